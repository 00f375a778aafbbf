#pragma once

// The tables and the model hold their texts as UTF-8 in std::string; Qt wants them as QString.

#include <QString>
#include <QStringDecoder>
#include <string>
#include <string_view>

namespace chargen::ui {

// Every character of the text, a byte-order mark at its start too, which QString::fromUtf8 drops: in a
// box's text or a file's name it is a character like any other.
inline QString toQString(std::string_view text) {
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    return utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace chargen::ui
