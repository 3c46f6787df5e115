#include "window/menu_role_guard.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QWidget>

MacMenuRoleGuard::MacMenuRoleGuard(QWidget* menubar) : QObject(menubar) {
    watch(menubar);
}

void MacMenuRoleGuard::watch(QWidget* widget) {
    if (widget == nullptr || widget->property(MARK).toBool()) {
        return;
    }
    widget->setProperty(MARK, true);
    widget->installEventFilter(this);
    settle(widget);
}

void MacMenuRoleGuard::settle(QWidget* widget) {
    if (widget == nullptr) {
        return;
    }
    const auto actions = widget->actions();
    for (QAction* action : actions) {
        if (action->menuRole() == QAction::TextHeuristicRole) {
            action->setMenuRole(QAction::NoRole);
        }
        // A submenu's own action has that submenu as its parent.
        if (auto* menu = qobject_cast<QMenu*>(action->parent())) {
            watch(menu);
        }
    }
}

bool MacMenuRoleGuard::eventFilter(QObject* obj, QEvent* event) {
    if (event->type() == QEvent::ActionAdded) {
        if (auto* widget = qobject_cast<QWidget*>(obj)) {
            settle(widget);
        }
    }
    return false;
}
