#include "window/menu_bar_menu.h"

#include "core/menu_text.h"

#include <QStyleOptionMenuItem>

QString MenuBarMenu::shown_text(const QAction* action) const {
    QStyleOptionMenuItem option;
    initStyleOption(&option, action);
    return option.text;
}

void MenuBarMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    QMenu::initStyleOption(option, action);
    const qsizetype tab = option->text.indexOf(u'\t');
    if (tab < 0) return;
    const QString label = option->text.left(tab);
    if (core::label_names_key(label, option->text.mid(tab + 1))) option->text = label;
}
