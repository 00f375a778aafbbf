// The program's own start-up, built exactly as character-creator builds it, and gone after its first
// frame, so that it can be timed against the bare window.

#include "bench/first_frame.h"
#include "bench/program_start.h"

int main(int argc, char** argv) {
    return chargen::bench::runProgram(argc, argv, "startup_window", [](chargen::ui::Program& program) {
        chargen::bench::endAfterFirstFrame(program.window());
    });
}
