// The few start-up services the window shell reads (folders, resource paths,
// the distribution flag, diagnostic output), gathered in one place so the
// shell reaches them through one door. GUI thread unless noted.
#pragma once

#include <QString>
#include <QStringList>

namespace window {

// Path of the program's resource file `name`; the file need not exist.
QString resource_path(const QString& name);
// The per-user configuration folder (not created).
QString config_dir();
// Recordings and screenshots folders (not created).
QString recordings_dir();
QString screenshots_dir();
// True when running as the Mac App Store distribution.
bool is_mac_appstore();
// True when QUARVO_DEBUG was "1" at start.
bool debug_enabled();
// One diagnostic line (only with debug output on); callable from any thread.
void debug_line(const QString& text);

inline constexpr const char* PLAYER_NAME = "Quarvo Player";
inline constexpr int CHANNEL_ICON_W = 48;
inline constexpr int CHANNEL_ICON_H = 28;
inline constexpr bool STALL_WATCHDOG = true;

}  // namespace window
