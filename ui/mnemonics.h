#pragma once

// Menu captions with a mnemonic, so that Alt and a letter open a menu and a letter chooses its command.
// The captions read as the tables give them; only the marker that underlines one letter is added.

#include <QSet>
#include <QString>

namespace chargen::ui {

// caption with an '&' before the first character not in taken, a word's first character preferred to any
// other; a '&' of the caption itself is doubled so it is drawn, not taken for a marker. The chosen
// character (lower case) is added to taken. A caption with no free character gets no marker.
QString withMnemonic(const QString& caption, QSet<QChar>& taken);

}  // namespace chargen::ui
