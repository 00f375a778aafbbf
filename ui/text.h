#pragma once

// The tables and the model hold their texts as UTF-8 in std::string; Qt wants them as QString.

#include <QString>
#include <string>
#include <string_view>

namespace chargen::ui {

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace chargen::ui
