// libFuzzer over character-script's reader and player: any bytes, played as a scenario on the headless
// program, answers to input boxes queued by the text itself. Besides what the sanitizers catch, two
// faults abort the run: an exception out of the program (the player reports it as "the program failed"),
// and a rule of the walks broken when the scenario ends (tests/walk/invariants.h).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>

#include "tests/walk/invariants.h"
#include "tools/character-script/headless_driver.h"
#include "tools/character-script/player.h"

namespace {

using namespace chargen;

// Throws the player's output away but for the first line that says the program itself failed: the
// output of a "dump" repeated a thousand times would cost more than the playing.
class FailureSpotter : public std::streambuf {
  public:
    const std::string& failure() const { return failure_; }

  protected:
    int overflow(int c) override {
        if (c != traits_type::eof()) {
            see(static_cast<char>(c));
        }
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        for (std::streamsize i = 0; i < n; ++i) {
            see(s[i]);
        }
        return n;
    }

  private:
    static constexpr std::string_view kPrefix = R"({"error":"the program failed)";

    void see(char c) {
        if (c == '\n') {
            if (line_.starts_with(kPrefix) && failure_.empty()) {
                failure_ = line_;
            }
            line_.clear();
        } else if (line_.size() < 1000) {
            line_ += c;
        }
    }

    std::string line_;
    std::string failure_;
};

[[noreturn]] void fail(const std::string& what, std::string_view scenario) {
    std::fprintf(stderr, "%s\n--- the scenario:\n%.*s\n", what.c_str(), static_cast<int>(scenario.size()),
                 scenario.data());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view scenario(reinterpret_cast<const char*>(data), size);
    FailureSpotter spotter;
    std::ostream out(&spotter);
    script::Player player(out);
    const auto driver = script::makeHeadlessDriver(player);
    std::istringstream in{std::string(scenario)};
    player.play(in, *driver);

    if (!spotter.failure().empty()) {
        fail(spotter.failure(), scenario);
    }
    for (const auto& fault : walk::brokenRules(walk::observe(*driver))) {
        fail("a rule of the walks is broken: " + fault.what, scenario);
    }
    return 0;
}
