// The names under which the program presents itself to each operating system,
// the folder names of its per-user files and the User-Agent texts it sends.
// Constants only; nothing here does any work.
#pragma once

#include <QLatin1StringView>

namespace platform {

inline constexpr QLatin1StringView APP_NAME{"Tavrin"};
// Folder name on Linux (flatpak included): no blanks.
inline constexpr QLatin1StringView APP_NAME_SHORT{"Tavrin"};
inline constexpr QLatin1StringView APP_AUTHOR{"Tavrin"};
// Not the version shown to the user; that one belongs to the application module.
inline constexpr QLatin1StringView APP_VERSION{"1.4.3"};
inline constexpr QLatin1StringView LINUX_APP_ID{"org.tavrin.Tavrin"};
inline constexpr QLatin1StringView WINDOWS_APP_ID{"Tavrin.Tavrin"};
inline constexpr QLatin1StringView MACOS_BUNDLE_ID{"org.tavrin.Tavrin"};
// Two constants of equal text on purpose: each platform's folder rule reads its own.
inline constexpr QLatin1StringView MACOS_DATA_FOLDER{"Quarvo Player"};
inline constexpr QLatin1StringView WINDOWS_DATA_FOLDER{"Quarvo Player"};
inline constexpr QLatin1StringView WINDOWS_AUMID{"Quarvo.QuarvoPlayer"};
inline constexpr QLatin1StringView SNAP_NAME{"tavrin"};
inline constexpr QLatin1StringView FLATPAK_APP_ID{"org.tavrin.Tavrin"};
// Sent to Xtream-style servers; the application module keeps equal copies.
inline constexpr QLatin1StringView XTREAM_USER_AGENT{"IPTV Smarters/1.8.5 (iPad; iOS 16.2; Scale/2.00)"};
inline constexpr QLatin1StringView DEFAULT_PLAYLIST_USER_AGENT = XTREAM_USER_AGENT;

}  // namespace platform
