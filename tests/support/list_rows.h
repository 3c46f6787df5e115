// Reading and choosing rows and menu entries the way a user sees them, for
// window tests.
#pragma once

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QStringList>
#include <QTimer>

namespace support {

// The visible texts of the list's rows, top to bottom.
inline QStringList texts(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// The first row showing `text`, or null.
inline QListWidgetItem* find_row(QListWidget* list, const QString& text) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text) return list->item(i);
    return nullptr;
}

// Triggers the entry `text` of the next popup menu once it is open, then
// closes the menu; `*chosen` tells whether the entry was there.
inline void choose_in_next_menu(const QString& text, bool* chosen) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, text, chosen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        timer->stop();
        timer->deleteLater();
        for (QAction* action : menu->actions()) {
            if (action->text() == text) {
                action->trigger();
                *chosen = true;
            }
        }
        menu->close();
    });
    timer->start();
}

}  // namespace support
