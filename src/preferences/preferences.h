// Preferences and network settings: the preferences dialog and its apply
// step, saved proxies, per-source user agent and proxy for downloads and
// players, and reload policies. A child of the main window; GUI thread. The
// dialog and proxies are not built yet: those members are neutral stand-ins.
#pragma once

#include "core/json.h"
#include "window/area.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QWidget;

namespace player {
class MpvPlayer;
}

namespace preferences {

class Preferences : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit Preferences(window::WindowServices& services, QObject* parent);

    // libmpv `set` of http-proxy then user-agent, each guarded by itself.
    static void _apply_network_to_player(player::MpvPlayer* player, const QString& proxy_url, const QString& ua);
    static std::optional<int> _reload_policy_interval_seconds(const QString& policy);

    void show_preferences();
    void _set_proxy_env_vars();
    bool _is_local_file(const QString& source);
    bool _local_file_needs_reopening(const QString& source);
    void _tell_to_open_file_again();
    // {"User-Agent": …} for a saved entry's downloads.
    Json _build_playlist_headers(const Json& entry);
    // null, or {"http", "https"} proxy URLs for a saved entry.
    Json _entry_proxies(const Json& entry);
    void _apply_entry_network_to_player(const Json& entry);
    // The saved entry of what is open: the Xtream account, or the saved
    // playlist; null for an unsaved source.
    Json _active_entry();
    QString _get_playlist_reload_policy();
    // (container, getter of {userAgent, proxy})
    std::pair<QWidget*, std::function<Json()>> _build_ua_proxy_widgets(const Json& entry = nullptr);

private:
    TAVRIN_AREA_TESTS;
};

}  // namespace preferences
