// Reading the keys and entries the help and shortcut texts and the menu
// labels name, for the check that each one does what its text says. The
// texts write keys as a user reads them ("Ctrl+Left / Ctrl+Right",
// ". (period)", "↑/← or ↓/→", "# / Shift+3"); these turn them into key
// presses the key dispatcher can be asked about.
#pragma once

#include "help/keys.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextDocumentFragment>

#include <optional>
#include <vector>

namespace named_keys {

// One key press as a text names it; `sequence` is what a menu action's
// shortcut would hold for it.
struct Press {
    QString written;
    help::KeyInput input;
    QKeySequence sequence;
};

inline std::optional<Press> press(QString written) {
    written = written.trimmed();
    Press p;
    p.written = written;
    Qt::KeyboardModifiers mods;
    QString rest = written;
    for (;;) {
        if (rest.startsWith(QStringLiteral("Ctrl+"))) {
            mods |= Qt::ControlModifier;
            rest = rest.mid(5);
        } else if (rest.startsWith(QStringLiteral("Shift+")) && rest.size() > 6) {
            mods |= Qt::ShiftModifier;
            rest = rest.mid(6);
        } else {
            break;
        }
    }
    struct Named {
        const char16_t* text;
        int key;
    };
    static const Named named[] = {
        {u"Space", Qt::Key_Space},       {u"ESC", Qt::Key_Escape},        {u"Esc", Qt::Key_Escape},
        {u"Backspace", Qt::Key_Backspace}, {u"PgUp", Qt::Key_PageUp},     {u"Page Up", Qt::Key_PageUp},
        {u"PgDown", Qt::Key_PageDown},   {u"Page Down", Qt::Key_PageDown}, {u"Left", Qt::Key_Left},
        {u"Right", Qt::Key_Right},       {u"Up", Qt::Key_Up},             {u"Down", Qt::Key_Down},
        {u"\u2190", Qt::Key_Left},       {u"\u2192", Qt::Key_Right},      {u"\u2191", Qt::Key_Up},
        {u"\u2193", Qt::Key_Down},       {u"F11", Qt::Key_F11},           {u"F1", Qt::Key_F1},
        {u".", Qt::Key_Period},          {u",", Qt::Key_Comma},           {u"#", Qt::Key_NumberSign},
    };
    int key = 0;
    QString text;
    for (const Named& n : named) {
        if (rest == QString::fromUtf16(n.text)) key = n.key;
    }
    if (key == Qt::Key_Period || key == Qt::Key_Comma || key == Qt::Key_NumberSign) text = rest;
    if (key == 0 && rest.size() == 1 && (rest[0].isLetterOrNumber())) {
        const QChar c = rest[0].toUpper();
        key = c.isDigit() ? Qt::Key_0 + (c.unicode() - u'0') : Qt::Key_A + (c.unicode() - u'A');
        text = (mods & Qt::ShiftModifier) ? QString(c) : QString(c.toLower());
    }
    // "Shift+3" is the key that types "#" on the keyboards the texts assume.
    if (key == Qt::Key_3 && (mods & Qt::ShiftModifier)) {
        key = Qt::Key_NumberSign;
        text = QStringLiteral("#");
    }
    if (key == 0) return std::nullopt;
    p.input.key = key;
    p.input.text = (mods & Qt::ControlModifier) ? QString() : text;
    p.input.modifiers = mods;
    p.sequence = QKeySequence(int(mods) | key);
    return p;
}

// The presses of a key text: alternatives are parted by "/" or " or ", and a
// note in parentheses (". (period)", "# (Shift+3)", "(Right/Down)") names
// nothing more. Unreadable parts come back in `unread`.
inline std::vector<Press> presses(QString written, QStringList* unread) {
    written.remove(QRegularExpression(QStringLiteral("\\s*\\([^)]*\\)")));
    std::vector<Press> out;
    for (const QString& group : written.split(QStringLiteral(" or "))) {
        // "/" parts alternatives, except where it is the key itself.
        const QStringList parts = group.trimmed() == QStringLiteral("/")
                                      ? QStringList{group}
                                      : group.split(QRegularExpression(QStringLiteral("\\s*/\\s*")));
        for (const QString& part : parts) {
            if (part.trimmed().isEmpty()) continue;
            if (std::optional<Press> p = press(part)) out.push_back(*p);
            else if (unread) *unread << part;
        }
    }
    return out;
}

// A menu entry's text split into its title and the keys it shows: after a
// tab ("Stop\tCtrl+S") or in closing parentheses that hold only keys
// ("Multi-View (M)"). `keys` is empty when it shows none.
struct Label {
    QString title;
    QString keys;
};

inline Label label(const QString& text) {
    const qsizetype tab = text.indexOf(u'\t');
    if (tab >= 0) return {text.left(tab), text.mid(tab + 1)};
    static const QRegularExpression trailing(QStringLiteral("^(.*\\S)\\s*\\(([^()]+)\\)$"));
    const QRegularExpressionMatch m = trailing.match(text);
    if (m.hasMatch()) {
        QStringList unread;
        const std::vector<Press> keys = presses(m.captured(2), &unread);
        if (!keys.empty() && unread.isEmpty()) return {m.captured(1), m.captured(2)};
    }
    return {text, {}};
}

// Every entry of `menu` and its submenus, with the path of titles to it.
struct Entry {
    QStringList path;  // titles of the menus above, then the entry's own title
    QAction* action;
};

inline void walk(QMenu* menu, const QStringList& above, std::vector<Entry>& out) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        const QStringList path = above + QStringList{label(a->text()).title};
        out.push_back({path, a});
        if (a->menu() != nullptr) walk(a->menu(), path, out);
    }
}

// The rows of the tables of an HTML page: the plain text of each cell, in
// order; header rows are left out.
inline std::vector<QStringList> table_rows(const QString& html) {
    std::vector<QStringList> rows;
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"));
    static const QRegularExpression cell(QStringLiteral("<td[^>]*>(.*?)</td>"));
    for (auto it = row.globalMatch(html); it.hasNext();) {
        const QString inner = it.next().captured(1);
        QStringList cells;
        for (auto c = cell.globalMatch(inner); c.hasNext();)
            cells << QTextDocumentFragment::fromHtml(c.next().captured(1)).toPlainText().trimmed();
        if (!cells.isEmpty()) rows.push_back(cells);
    }
    return rows;
}

}  // namespace named_keys
