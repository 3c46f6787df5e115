#include "theme/themed_icon.h"

#include "theme/overlay_geometry.h"

#include <QAbstractButton>
#include <QEvent>
#include <QIcon>
#include <QPointer>

namespace theme {

namespace {

class Retint : public QObject {
public:
    Retint(QAbstractButton* button) : QObject(button), button_(button) { button->installEventFilter(this); }

    void set_path(const QString& path) {
        path_ = path;
        apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == button_ && !busy_) {
            switch (event->type()) {
            case QEvent::PaletteChange:
            case QEvent::ApplicationPaletteChange:
            case QEvent::StyleChange:
                apply();
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    void apply() {
        if (!button_ || path_.isEmpty()) return;
        busy_ = true;  // setting the icon may post a change of its own
        const QString colour = button_->palette().color(QPalette::ButtonText).name();
        button_->setIcon(tint_icon(QIcon(path_), colour, button_->iconSize()));
        busy_ = false;
    }

    QPointer<QAbstractButton> button_;
    QString path_;
    bool busy_ = false;
};

}  // namespace

void set_themed_icon(QAbstractButton* button, const QString& path) {
    if (button == nullptr) return;
    Retint* retint = button->findChild<Retint*>(QString(), Qt::FindDirectChildrenOnly);
    if (retint == nullptr) retint = new Retint(button);
    retint->set_path(path);
}

}  // namespace theme
