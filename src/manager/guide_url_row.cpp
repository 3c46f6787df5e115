#include "manager/guide_url_row.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

namespace manager {

namespace {

// Disabled widgets get no mouse events of their own, but their event
// filters still see them.
class FocusToEnabler : public QObject {
public:
    FocusToEnabler(QLineEdit* field, QCheckBox* enabler) : QObject(field), field_(field), enabler_(enabler) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == field_ && !field_->isEnabled() && event->type() == QEvent::MouseButtonPress && enabler_)
            enabler_->setFocus(Qt::MouseFocusReason);
        return false;
    }

private:
    QLineEdit* field_;
    QPointer<QCheckBox> enabler_;
};

}  // namespace

void tie_guide_url_to_auto(QLineEdit* url, QCheckBox* automatic) {
    url->setEnabled(!automatic->isChecked());
    QObject::connect(automatic, &QCheckBox::toggled, url, [url](bool checked) { url->setEnabled(!checked); });
    url->installEventFilter(new FocusToEnabler(url, automatic));
}

}  // namespace manager
