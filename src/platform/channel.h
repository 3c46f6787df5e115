// How the running program was distributed (snap, AppImage, Flatpak, MSIX,
// Windows installer, macOS web-site or App Store build, or from sources) and
// the update policy that follows from it. decide and policy_for are pure;
// current gathers the facts of the running process, each replaceable. The
// two probes (Windows package identity, macOS sandbox) are asked once per
// process. GUI thread.
#pragma once

#include "core/result.h"
#include "platform/paths.h"
#include "platform/site.h"

#include <QLatin1StringView>
#include <QString>

#include <functional>
#include <optional>

namespace platform::distribution {

enum class Channel { SOURCE, SNAP, APPIMAGE, FLATPAK, MSIX, WIN_INSTALLER, MAC_WEBSITE, MAC_APPSTORE, MAC_MISMATCH };

// "source", "snap", "appimage", "flatpak", "msix", "win-installer",
// "mac-website", "mac-appstore", "mac-mismatch".
QString channel_text(Channel channel);
// Exactly the nine texts; nothing for any other.
std::optional<Channel> channel_from_text(const QString& text);

inline constexpr QLatin1StringView BUILD_MAC_WEBSITE{"mac-website"};
inline constexpr QLatin1StringView BUILD_MAC_APPSTORE{"mac-appstore"};
// The build constant (TAVRIN_BUILD_CHANNEL build setting), "mac-website" by default.
inline constexpr QLatin1StringView CHANNEL{TAVRIN_BUILD_CHANNEL};

Channel decide(const QString& os_name, const EnvMap& env, bool standalone, bool packaged,
               const std::optional<QString>& build_channel = std::nullopt,
               std::optional<bool> sandboxed = std::nullopt);

struct CurrentOptions {
    QString os_name;                       // empty: the running system
    std::optional<EnvMap> env;             // empty: the process environment
    std::optional<bool> packaged;          // empty: probed on Windows, false elsewhere
    std::optional<QString> build_channel;  // empty: CHANNEL
    std::optional<bool> sandboxed;         // empty: probed on a standalone macOS build
};
Channel current(const CurrentOptions& options = {});

bool is_mac_appstore();

// The memoised probes.
bool _is_packaged();
std::optional<bool> _is_sandboxed();
// Tests only: the probes, replaceable, and their memos emptied.
struct Probes {
    std::function<core::Result<bool>()> package_identity;
    std::function<core::Result<bool>()> sandbox_entitlement;
};
void _set_probes_for_tests(Probes probes);

// ---- update policy ----

struct UpdatePolicy {
    std::optional<QString> appcast_url;  // none: no update check
    QString appcast_kind;
    QString url_prefix;
    QString url_suffix;
    bool operator==(const UpdatePolicy&) const = default;
};

std::optional<UpdatePolicy> policy_for(const QString& channel, const QString& os_name);
UpdatePolicy policy_for(Channel channel, const QString& os_name);
UpdatePolicy update_policy(const QString& os_name = {}, const std::optional<EnvMap>& env = std::nullopt,
                           std::optional<bool> packaged = std::nullopt);

}  // namespace platform::distribution

namespace platform::appcast {

inline const QString SITE_URL = QStringLiteral("https://" TAVRIN_SITE_HOST);
inline const QString DOWNLOAD_URL_PREFIX = SITE_URL + QStringLiteral("/download/");
inline const QString LINUX_APPCAST_URL = SITE_URL + QStringLiteral("/download/latest.json");
inline constexpr QLatin1StringView LINUX_APPCAST_KIND{"appcast"};
inline const QString WINDOWS_APPCAST_URL = SITE_URL + QStringLiteral("/download/latest-windows.json");
inline constexpr QLatin1StringView WINDOWS_APPCAST_KIND{"appcast-windows"};
inline constexpr QLatin1StringView WINDOWS_URL_SUFFIX{".exe"};
inline const QString MACOS_APPCAST_URL = SITE_URL + QStringLiteral("/download/latest-macos.json");
inline constexpr QLatin1StringView MACOS_APPCAST_KIND{"appcast-macos"};
inline constexpr QLatin1StringView MACOS_URL_SUFFIX{".dmg"};

}  // namespace platform::appcast
