#include "ui/accessibility.h"

#include <QAccessibleWidget>
#include <array>
#include <mutex>
#include <string_view>

#include "ui/caption_label.h"

namespace chargen::ui {

namespace {

struct NameRow {
    std::string_view control;
    // "%1" stands for the index of a control array's element.
    std::string_view name;
};

// clang-format off
constexpr std::array kNames = {
    // Info: the fields beside lblifo's names.
    NameRow{"txtname", "Character's name"}, NameRow{"txtrealname", "Character's real name"},
    NameRow{"cmbfeet", "Height in feet"}, NameRow{"cmbInches", "Height in inches"},
    NameRow{"txtWeight", "Weight"}, NameRow{"cmbeye", "Eye color"}, NameRow{"cmbhair", "Hair color"},
    NameRow{"cmbspecies", "Species"}, NameRow{"txtTeam", "Team affiliation"},
    // Abilities: the levels and their costs.
    NameRow{"cmBint1", "Intelligence level"}, NameRow{"cmbstrength1", "Strength level"},
    NameRow{"cmbagil1", "Agility level"}, NameRow{"cmbspeed1", "Speed level"},
    NameRow{"cmbdur1", "Durability level"}, NameRow{"lblintcost", "Intelligence cost"},
    NameRow{"lblstrengthcost", "Strength cost"}, NameRow{"lblagilitycost", "Agility cost"},
    NameRow{"lblspeedcost", "Speed cost"}, NameRow{"lbldurcost", "Durability cost"},
    NameRow{"lbl1", "Abilities note 1"}, NameRow{"lbl2", "Abilities note 2"},
    // The action editor.
    NameRow{"action", "Action type"}, NameRow{"cmbLevel", "Action level"}, NameRow{"txtenter", "Action detail"},
    NameRow{"ad1", "Advantage 1"}, NameRow{"range1", "Range of advantage 1"},
    NameRow{"ad2", "Advantage 2"}, NameRow{"range2", "Range of advantage 2"},
    NameRow{"dad1", "Disadvantage 1"}, NameRow{"dad2", "Disadvantage 2"},
    // The modifier editor and the challenges.
    NameRow{"Modifier", "Modifier type"}, NameRow{"cmbModLevel", "Modifier level"},
    NameRow{"cmbChallenge1", "Challenge"}, NameRow{"txtchallenge1", "Challenge detail"},
    NameRow{"cmb13", "Challenge value"}, NameRow{"cmb15", "Challenge value"}, NameRow{"cmb24", "Challenge value"},
    NameRow{"cmb35", "Challenge value"}, NameRow{"cmb45", "Challenge value"},
    // Labels whose caption is a number or a card's text.
    NameRow{"lbltotal", "Total cost"}, NameRow{"lblCost", "Cost"}, NameRow{"cad1", "Character sheet"},
    NameRow{"actionbox", "Action card %1"}, NameRow{"ModifierBox", "Modifier card %1"},
    NameRow{"ChallengeBox", "Challenge card %1"},
    // The About box.
    NameRow{"imgLogo", "Logo"},
};
// clang-format on

// Static text named by its caption, or by the accessible name it was given; the caption is then its
// description, so a total or a card still reads out what it shows.
class CaptionLabelAccessible : public QAccessibleWidget {
  public:
    explicit CaptionLabelAccessible(CaptionLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const auto* label = static_cast<const CaptionLabel*>(widget());
        const QString caption = label->text().simplified();
        switch (t) {
            case QAccessible::Name:
                return label->accessibleName().isEmpty() ? caption : label->accessibleName();
            case QAccessible::Description:
                return label->accessibleName().isEmpty() ? label->accessibleDescription() : caption;
            default:
                return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* captionLabelFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("chargen::ui::CaptionLabel")) {
        if (auto* label = qobject_cast<CaptionLabel*>(object)) {
            return new CaptionLabelAccessible(label);
        }
    }
    return nullptr;
}

}  // namespace

QString accessibleNameFor(const FormModel& model, ControlId id) {
    const Control& c = model.control(id);
    for (const NameRow& row : kNames) {
        if (row.control == c.name) {
            const QString name = QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size()));
            return name.contains(QLatin1String("%1")) ? name.arg(c.index) : name;
        }
    }
    return {};
}

void installAccessibleCaptionLabels() {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(captionLabelFactory); });
}

}  // namespace chargen::ui
