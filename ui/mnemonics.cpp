/*
 * Picks and marks a caption's access key; captions passed in turn with one shared taken set get
 * different keys.
 */
#include "ui/mnemonics.h"

namespace chargen::ui {

namespace {

qsizetype mnemonicPosition(const QString& caption, const QSet<QChar>& taken) {
    const auto freeAt = [&](qsizetype i) {
        const QChar c = caption[i];
        return c.isLetterOrNumber() && !taken.contains(c.toLower());
    };
    // With s taken, "Save As" gets the A of its second word, while "Sort" falls through to the
    // second pass and gets its o.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const bool startsWord = i == 0 || caption[i - 1].isSpace();
        if (startsWord && freeAt(i)) {
            return i;
        }
    }
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (freeAt(i)) {
            return i;
        }
    }
    // Matches no index in withMnemonic, so nothing is marked or taken.
    return -1;
}

}  // namespace

QString withMnemonic(const QString& caption, QSet<QChar>& taken) {
    const qsizetype at = mnemonicPosition(caption, taken);
    QString marked;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (i == at) {
            marked += QLatin1Char('&');
            taken.insert(caption[i].toLower());
        }
        marked += caption[i];
        if (caption[i] == QLatin1Char('&')) {
            marked += QLatin1Char('&');
        }
    }
    return marked;
}

}  // namespace chargen::ui
