// Text that comes from outside (a channel name, a track title, an output
// device's description) as a menu entry shows it. Pure; any thread.
#pragma once

#include <QString>

namespace core {

// Qt reads a single "&" in an entry's text as the mark of its keyboard
// accelerator and hides it; doubled, every "&" shows as written.
inline QString menu_entry_text(QString text) {
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return text;
}

}  // namespace core
