// Preferences and network settings: the preferences dialog and its apply
// step, the global proxy and the saved-proxy library, the per-source user
// agent and proxy for downloads and players, the reload policies with the
// guide reload timer, and local playlist files. A child of the main window;
// GUI thread.
#pragma once

#include "config/network_identity.h"
#include "config/sources_fwd.h"
#include "core/json.h"
#include "area/area.h"
#include "area/source_ref.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QTimer;
class QWidget;
class PreferencesWindowTest;

namespace player {
class MpvPlayer;
}

namespace preferences {

class PreferencesDialog;

class Preferences : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit Preferences(window::WindowServices& services, QObject* parent);

    // ---- the dialog ----
    void show_preferences();
    // The OK step: stores what the dialog holds, makes the window follow and
    // closes the dialog; asks for a restart after a language change.
    void _apply(PreferencesDialog& dialog);

    // ---- proxies ----
    // The stored global proxy (`proxySettings`; an empty record for none).
    config::ProxyRecord _get_proxy_settings();
    std::optional<QString> _build_proxy_url();
    std::optional<QString> _saved_proxy_url(const QString& name);
    // The global proxy into the program's network settings while the window
    // is built (never into the environment: it would carry the credentials).
    void _set_proxy_env_vars();
    // The same after the preferences changed the global proxy.
    void _apply_proxy_settings();
    // Clears the `proxy` of every playlist and account naming `proxy_name`.
    void _strip_saved_proxy_references(const QString& proxy_name);

    // ---- a source's own user agent and proxy ----
    // Request doors take config::request_identity themselves; these are the
    // same rule for the preferences' own use.
    config::RequestIdentity _entry_identity(const config::NetworkIdentity& own);
    // The own user agent and proxy of what is open as its settings hold them
    // now: the Xtream account, or the saved playlist; none for an unsaved source.
    config::NetworkIdentity _active_identity();

    // ---- the players ----
    // libmpv `set` of http-proxy then user-agent, each guarded by itself;
    // `queued`: sent without waiting for the player, ahead of the loads
    // queued after them (a cell's players take every request so).
    static void _apply_network_to_player(player::MpvPlayer* player, const QString& proxy_url, const QString& ua,
                                         bool queued = false);
    QList<player::MpvPlayer*> _all_players();
    // Records the source loaded now and puts its proxy and agent on every
    // player; tells the user when its own proxy cannot be used.
    void _apply_entry_network_to_player(const config::NetworkIdentity& own);
    void _apply_network_to_multiview_cells();
    // The same for one cell's player, as it arrives.
    void _apply_network_to_cell_player(player::MpvPlayer* player);
    const config::NetworkIdentity& network_entry() const { return _network_entry; }
    // Follows the open source: the players take its own user agent and
    // proxy, and what is open is known when a logo asks for its identity.
    void on_source_opened(const window::SourceRef& source);
    void on_source_closed() { open_source_.reset(); }

    // ---- reload policies ----
    QString _reload_option_label(const QString& key);
    QString _get_epg_reload_policy();
    QString _get_playlist_reload_policy();
    // The intervals, the timer and the start-up sweep of each policy are
    // playlists/reload_policy.h.
    bool _epg_cache_file_present(const QString& epg_url);
    // playlists::guide_due with the window's guide cache folder and clock.
    bool _epg_due_for_update(const QString& last_update, const QString& policy, const QString& epg_url = {});
    void _configure_epg_auto_reload(bool reset_startup);

    // ---- local playlist files ----
    std::optional<QString> _store_playlist_file(const QString& src_path, const QString& playlist_name);
    bool _is_local_file(const QString& source);
    bool _local_file_needs_reopening(const QString& source);
    void _tell_to_open_file_again();

    // ---- the user-agent and proxy rows of the source editors ----
    // (container, getter of the choices as the rows stand); `stored` fills them.
    std::pair<QWidget*, std::function<config::NetworkChoices()>> _build_ua_proxy_widgets(
        const config::NetworkChoices& stored = {});

    // The language the running process shows (set by start-up); empty when unknown.
    QString active_language() const;

    // Where the connection test asks for the caller's address.
    const QString& ip_echo_url() const { return _ip_echo_url; }

Q_SIGNALS:
    // The OK step set deinterlacing (the box was touched) and stored it.
    void deinterlaceChanged(bool enabled);

private:
    TAVRIN_AREA_TESTS;

    QPointer<PreferencesDialog> _preferences_dialog;
    config::NetworkIdentity _network_entry;  // the choice of the source whose settings the players got last
    std::optional<window::SourceRef> open_source_;
    bool _store_build = false;
    QString _ip_echo_url;
};

}  // namespace preferences
