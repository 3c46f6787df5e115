// The few start-up services the window shell reads (folders, resource paths,
// the distribution flag, diagnostic output), gathered in one place so the
// shell reaches them through one door. GUI thread unless noted.
#pragma once

#include "app_base/constants.h"
#include "core/diagnostics.h"

#include <QString>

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

// One diagnostic line (only with debug output on); callable from any thread.
template <class... Args>
void debug_line(const Args&... values) {
    core::debug_print(values...);
}

inline const QString PLAYER_NAME = QString(app::PLAYER_NAME);
inline constexpr int CHANNEL_ICON_W = app::CHANNEL_ICON_W;
inline constexpr int CHANNEL_ICON_H = app::CHANNEL_ICON_H;
inline constexpr bool STALL_WATCHDOG = app::STALL_WATCHDOG;

}  // namespace window
