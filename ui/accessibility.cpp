#include "ui/accessibility.h"

#include <QAccessibleWidget>
#include <mutex>

#include "ui/caption_label.h"
#include "ui/text.h"

namespace chargen::ui {

namespace {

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
    return toQString(model.control(id).accessibleName);
}

void installAccessibleCaptionLabels() {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(captionLabelFactory); });
}

}  // namespace chargen::ui
