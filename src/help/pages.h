// The rich-text pages of the help guide and of the keyboard shortcuts
// reference, translated in the main window's context when built. Plain text
// building; GUI thread (translation).
#pragma once

#include <QString>

namespace help {

QString help_page();
QString shortcuts_page();

}  // namespace help
