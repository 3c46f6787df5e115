#include "preferences/preferences.h"

#include "core/diagnostics.h"
#include "playlists/playlists.h"
#include "preferences/network_rules.h"
#include "player/mpv_player.h"
#include "xtream/xtream.h"

#include <QFileInfo>
#include <QWidget>

namespace preferences {

Preferences::Preferences(window::WindowServices& services, QObject* parent)
    : QObject(parent), window::Area(services) {}

void Preferences::_apply_network_to_player(player::MpvPlayer* player, const QString& proxy_url, const QString& ua) {
    if (player == nullptr) return;
    // Each command stands alone: a refused proxy still lets the agent through.
    if (auto done = player->command({QStringLiteral("set"), QStringLiteral("http-proxy"), proxy_url}); !done) {
        core::debug_print(QStringLiteral("Failed to set mpv http-proxy: ") + done.error().message);
    }
    if (auto done = player->command({QStringLiteral("set"), QStringLiteral("user-agent"), ua}); !done) {
        core::debug_print(QStringLiteral("Failed to set mpv user-agent: ") + done.error().message);
    }
}

std::optional<int> Preferences::_reload_policy_interval_seconds(const QString& policy) {
    return reload_policy_interval_seconds(policy);
}

void Preferences::show_preferences() {}                           // stand-in
void Preferences::_set_proxy_env_vars() {}                        // stand-in
bool Preferences::_local_file_needs_reopening(const QString&) { return false; }  // stand-in
void Preferences::_tell_to_open_file_again() {}                   // stand-in
Json Preferences::_entry_proxies(const Json&) { return nullptr; }  // stand-in
void Preferences::_apply_entry_network_to_player(const Json&) {}  // stand-in

bool Preferences::_is_local_file(const QString& source) { return !source.isEmpty() && QFileInfo(source).isFile(); }

Json Preferences::_build_playlist_headers(const Json& entry) {
    return playlist_headers(entry, settings()._get_default_playlist_user_agent());
}

Json Preferences::_active_entry() {
    const xtream::Xtream& xt = services().xtream();
    if (xt.xtream_mode() && xt.xtream_account() && xt.xtream_account()->is_object()) return *xt.xtream_account();
    const QString key = services().playlists().current_playlist_key().value_or(QString());
    const Json saved = _get_config_dict("savedPlaylists");
    if (!key.isEmpty() && saved.contains(core::ss(key)) && saved[core::ss(key)].is_object()) {
        return saved[core::ss(key)];
    }
    return nullptr;
}

QString Preferences::_get_playlist_reload_policy() { return settings()._get_playlist_reload_policy(); }

std::pair<QWidget*, std::function<Json()>> Preferences::_build_ua_proxy_widgets(const Json&) {  // stand-in
    return {new QWidget(), [] {
                return Json{{"userAgent", {{"enabled", false}, {"value", ""}}},
                            {"proxy", {{"enabled", false}, {"name", ""}}}};
            }};
}

}  // namespace preferences
