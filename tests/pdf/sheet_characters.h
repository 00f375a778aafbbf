#pragma once

// Characters for the PDF tests and tools, built as values the way the window's record would hold them.

#include <string>

#include "core/character.h"

namespace chargen::pdftest {

// Every check box and option button of the window's option panels ticked, each with its table caption.
OptionTicks everyOptionTicked();

// Every slot full, with the longest cards the options make: Telepathy, Teleportation and both masteries
// with every option, a level-0 action keeping its accepted card, eight modifiers with option lines, five
// challenges with long names; an identity in Latin, Cyrillic, Greek and Georgian letters.
Character richCharacter();

// A hero such as docs/view-page2.png shows: three actions, two modifiers, one challenge.
Character smallCharacter(const std::string& name);

}  // namespace chargen::pdftest
