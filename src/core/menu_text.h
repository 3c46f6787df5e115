// Text that comes from outside (a channel name, a track title, an output
// device's description) as a menu entry shows it, and whether an entry's
// label already names its key. Pure; any thread.
#pragma once

#include <QString>

namespace core {

// Qt reads a single "&" in an entry's text as the mark of its keyboard
// accelerator and hides it; doubled, every "&" shows as written.
inline QString menu_entry_text(QString text) {
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return text;
}

// Whether `label` names `key` ("F1" in "View Help (F1)", "F11" in "Toggle
// Fullscreen (F11/F)") as a word of its own, not as letters inside a word
// ("R" in "Start Recording").
inline bool label_names_key(const QString& label, const QString& key) {
    if (key.isEmpty()) return false;
    for (qsizetype at = label.indexOf(key); at >= 0; at = label.indexOf(key, at + 1)) {
        const qsizetype end = at + key.size();
        const bool open_before = at == 0 || !label.at(at - 1).isLetterOrNumber();
        const bool open_after = end == label.size() || !label.at(end).isLetterOrNumber();
        if (open_before && open_after) return true;
    }
    return false;
}

}  // namespace core
