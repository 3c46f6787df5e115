// A menu of the menu bar that tells each entry's key once: an entry whose own
// text already names its key ("View Help (F1)") shows no key column beside
// it. What the entry does and which key it answers stay as they are.
// GUI thread.
#pragma once

#include <QMenu>

class MenuBarMenu final : public QMenu {
    Q_OBJECT
public:
    using QMenu::QMenu;

    // The entry's text as the menu paints it: the label, then a tab and the
    // key column when there is one.
    QString shown_text(const QAction* action) const;

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
};
