#include "ui/fonts.h"

namespace chargen::ui {

void installFontSubstitutions() {
    // Without this "MS Sans Serif" falls to a generic sans font that is wider than the one the tables
    // were laid out with, and captions overflow their boxes.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

QFont fontFor(const FontSpec& spec) {
    QFont font(QString::fromStdString(spec.family));
    font.setPointSizeF(spec.points);
    font.setBold(spec.bold);
    return font;
}

}  // namespace chargen::ui
