#include "sheet/action_card.h"

namespace chargen {

std::string formatCardHeader(std::string_view name, std::string_view level) {
    std::string header(name);
    header += "       ";
    header += level;
    header += kLineBreak;
    return header;
}

void appendCardLine(std::string& card, std::string_view line) {
    card += kLineBreak;
    card += line;
}

}  // namespace chargen
