#include "platform/channel.h"

#include "platform/_darwin.h"
#include "platform/_win32.h"
#include "platform/runtime.h"

#include <array>

namespace platform::distribution {

namespace {

constexpr std::array<std::pair<Channel, const char*>, 9> TEXTS{{
    {Channel::SOURCE, "source"},
    {Channel::SNAP, "snap"},
    {Channel::APPIMAGE, "appimage"},
    {Channel::FLATPAK, "flatpak"},
    {Channel::MSIX, "msix"},
    {Channel::WIN_INSTALLER, "win-installer"},
    {Channel::MAC_WEBSITE, "mac-website"},
    {Channel::MAC_APPSTORE, "mac-appstore"},
    {Channel::MAC_MISMATCH, "mac-mismatch"},
}};

struct Memo {
    Probes probes;
    std::optional<bool> packaged;
    bool sandbox_probed = false;
    std::optional<bool> sandboxed;
};

Memo& memo() {
    static Memo m;
    return m;
}

bool set(const EnvMap& env, const char* name) { return !env_value(env, QString::fromLatin1(name)).isEmpty(); }

}  // namespace

QString channel_text(Channel channel) {
    for (const auto& [c, text] : TEXTS)
        if (c == channel) return QString::fromLatin1(text);
    return {};
}

std::optional<Channel> channel_from_text(const QString& text) {
    for (const auto& [c, t] : TEXTS)
        if (text == QLatin1String(t)) return c;
    return std::nullopt;
}

Channel decide(const QString& os_name, const EnvMap& env, bool standalone, bool packaged,
               const std::optional<QString>& build_channel, std::optional<bool> sandboxed) {
    if (os_name == QLatin1String("darwin")) {
        if (!standalone) return Channel::SOURCE;
        if (build_channel == BUILD_MAC_APPSTORE && sandboxed == true) return Channel::MAC_APPSTORE;
        if (build_channel == BUILD_MAC_WEBSITE && sandboxed == false) return Channel::MAC_WEBSITE;
        return Channel::MAC_MISMATCH;
    }
    if (os_name == QLatin1String("win32")) {
        if (packaged) return Channel::MSIX;
        if (standalone) return Channel::WIN_INSTALLER;
        return Channel::SOURCE;
    }
    if (set(env, "SNAP")) return Channel::SNAP;
    if (set(env, "APPIMAGE")) return Channel::APPIMAGE;
    if (set(env, "FLATPAK_ID")) return Channel::FLATPAK;
    return Channel::SOURCE;
}

bool _is_packaged() {
    Memo& m = memo();
    if (!m.packaged) {
        const core::Result<bool> answer = m.probes.package_identity ? m.probes.package_identity() : has_package_identity();
        // A process whose identity cannot be told counts as packaged.
        m.packaged = answer ? *answer : true;
    }
    return *m.packaged;
}

std::optional<bool> _is_sandboxed() {
    Memo& m = memo();
    if (!m.sandbox_probed) {
        const core::Result<bool> answer = m.probes.sandbox_entitlement ? m.probes.sandbox_entitlement()
                                                                      : own_entitlement(QString(SANDBOX_ENTITLEMENT));
        m.sandboxed = answer ? std::optional<bool>(*answer) : std::nullopt;
        m.sandbox_probed = true;
    }
    return m.sandboxed;
}

void _set_probes_for_tests(Probes probes) { memo() = Memo{std::move(probes), std::nullopt, false, std::nullopt}; }

Channel current(const CurrentOptions& options) {
    const QString os = _platform(options.os_name);
    const EnvMap env = options.env ? *options.env : process_environment();
    const bool packaged = options.packaged ? *options.packaged : (os == QLatin1String("win32") && _is_packaged());
    const bool standalone = is_standalone();
    if (os == QLatin1String("darwin")) {
        const QString build = options.build_channel.value_or(QString(CHANNEL));
        std::optional<bool> sandboxed = options.sandboxed;
        if (!sandboxed && standalone) sandboxed = _is_sandboxed();
        return decide(os, env, standalone, packaged, build, sandboxed);
    }
    return decide(os, env, standalone, packaged);
}

bool is_mac_appstore() {
    if (build_platform() != QLatin1String("darwin")) return false;
    CurrentOptions options;
    options.os_name = QStringLiteral("darwin");
    return current(options) == Channel::MAC_APPSTORE;
}

UpdatePolicy policy_for(Channel channel, const QString& os_name) {
    using namespace appcast;
    if (os_name == QLatin1String("darwin"))
        return {channel == Channel::MAC_WEBSITE ? std::optional<QString>(MACOS_APPCAST_URL) : std::nullopt,
                QString(MACOS_APPCAST_KIND), DOWNLOAD_URL_PREFIX, QString(MACOS_URL_SUFFIX)};
    if (os_name == QLatin1String("win32"))
        return {channel == Channel::WIN_INSTALLER ? std::optional<QString>(WINDOWS_APPCAST_URL) : std::nullopt,
                QString(WINDOWS_APPCAST_KIND), DOWNLOAD_URL_PREFIX, QString(WINDOWS_URL_SUFFIX)};
    return {channel == Channel::SNAP ? std::nullopt : std::optional<QString>(LINUX_APPCAST_URL),
            QString(LINUX_APPCAST_KIND), DOWNLOAD_URL_PREFIX, QString()};
}

std::optional<UpdatePolicy> policy_for(const QString& channel, const QString& os_name) {
    const std::optional<Channel> c = channel_from_text(channel);
    if (!c) return std::nullopt;
    return policy_for(*c, os_name);
}

UpdatePolicy update_policy(const QString& os_name, const std::optional<EnvMap>& env, std::optional<bool> packaged) {
    const QString os = _platform(os_name);
    CurrentOptions options;
    options.os_name = os;
    options.env = env;
    options.packaged = packaged;
    return policy_for(current(options), os);
}

}  // namespace platform::distribution
