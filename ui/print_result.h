#pragma once

namespace chargen::ui {

// What became of a print. Refused: the page was drawn, but the printer's queue took no job for it (a queue
// that rejects jobs). Failed also stands for printing that could not be loaded.
enum class PrintResult { Printed, NoPrinter, NoDefaultPrinter, Refused, Failed };

}  // namespace chargen::ui
