// MacMenuRoleGuard: keeps the native macOS menu bar from moving menu entries
// into the application menu because of their text. It watches the menu bar
// and every menu reached from it, and sets each action still carrying the
// text-heuristic role to no role, now and whenever an action is added.
// Explicit roles are left alone. Child of the menu bar; GUI thread only.
#pragma once

#include <QObject>

class QWidget;

class MacMenuRoleGuard : public QObject {
    Q_OBJECT

public:
    // Dynamic property set on every watched menu bar or menu.
    static constexpr const char* MARK = "quarvoMenuRoleGuard";

    explicit MacMenuRoleGuard(QWidget* menubar);

    void watch(QWidget* widget);
    void settle(QWidget* widget);
    bool eventFilter(QObject* obj, QEvent* event) override;
};
