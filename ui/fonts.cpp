#include "ui/fonts.h"

namespace chargen::ui {

void installFontSubstitutions() {
    // Without this "MS Sans Serif" falls to a generic sans font that is wider than the one the tables
    // were laid out with, and captions overflow their boxes.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

QFont fontFor(const FontSpec& named) {
    QFont font(QString::fromStdString(named.family));
    font.setPointSizeF(named.points);
    font.setBold(named.bold);
    return font;
}

}  // namespace chargen::ui
