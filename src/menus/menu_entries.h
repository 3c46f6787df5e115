#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QString>

// Entry builders shared by the menu bar and the video context menu, so both
// create entries the same way (owned by their menu, fired through `context`).
namespace menus::entries {

// A plain entry owned by `menu` that calls `fn` when chosen.
template <class Fn>
QAction* add_entry(QMenu* menu, const QString& text, QObject* context, Fn fn) {
    auto* action = new QAction(text, menu);
    QObject::connect(action, &QAction::triggered, context, [fn](bool) { fn(); });
    menu->addAction(action);
    return action;
}

inline QMenu* add_submenu(QMenu* menu, const QString& title) {
    auto* sub = new QMenu(title, menu);
    menu->addMenu(sub);
    return sub;
}

}  // namespace menus::entries
