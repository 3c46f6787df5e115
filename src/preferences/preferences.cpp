#include "preferences/preferences.h"

#include "config/keys.h"
#include "config/sources.h"
#include "core/clock.h"
#include "core/diagnostics.h"
#include "core/header_text.h"
#include "core/network_settings.h"
#include "core/prompt.h"
#include "epg/guide.h"
#include "multiview/multiview.h"
#include "player/mpv_player.h"
#include "platform/fsutil.h"
#include "player/mpv_widget.h"
#include "playlists/playlists.h"
#include "playlists/reload_policy.h"
#include "preferences/local_files.h"
#include "preferences/network_rules.h"
#include "updates/updates.h"
#include "area/ui.h"
#include "xtream/xtream.h"

#include <QTimer>

namespace preferences {

namespace {

const char* const PROXY_VARIABLES[] = {"HTTP_PROXY", "HTTPS_PROXY", "http_proxy", "https_proxy"};

}  // namespace

Preferences::Preferences(window::WindowServices& services, QObject* parent)
    : QObject(parent), window::Area(services), _ip_echo_url(QString::fromUtf8(TAVRIN_IP_ECHO_URL)) {
    _store_build = services.updates().is_store_build();
}

// ---- proxies -------------------------------------------------------------------

config::ProxyRecord Preferences::_get_proxy_settings() {
    return config::read_proxy(_get_config_dict(config::keys::PROXY_SETTINGS));
}

std::optional<QString> Preferences::_build_proxy_url() { return global_proxy_url(_get_proxy_settings()); }

std::optional<QString> Preferences::_saved_proxy_url(const QString& name) {
    return saved_proxy_url(*settings().sources(), name);
}

void Preferences::_set_proxy_env_vars() {
    // Inherited variables were removed at start; none of ours is ever set.
    for (const char* name : PROXY_VARIABLES) qunsetenv(name);
    const std::optional<QString> url = _build_proxy_url();
    core::set_global_proxy_url(url);
    if (url) core::debug_print(QStringLiteral("[Proxy] Environment set early: ") + proxy_log_text(*url));
}

void Preferences::_apply_proxy_settings() {
    for (const char* name : PROXY_VARIABLES) qunsetenv(name);
    const std::optional<QString> url = _build_proxy_url();
    core::set_global_proxy_url(url);
    if (url) {
        core::debug_print(QStringLiteral("[Proxy] Enabled: ") + proxy_log_text(*url));
    } else {
        core::debug_print(QStringLiteral("[Proxy] Disabled"));
    }
}

void Preferences::_strip_saved_proxy_references(const QString& proxy_name) {
    // The records patch the one member they change: every other member of an
    // entry, and every entry that kept its choice, stays as stored.
    config::Sources sources = *settings().sources();
    const config::ClearedProxyChoices cleared = config::clear_proxy_choice(sources, proxy_name);
    if (cleared.playlists)
        _update_config_value(config::keys::SAVED_PLAYLISTS, config::write_playlists(sources.playlists));
    if (cleared.accounts) _update_config_value(config::keys::XTREAM_ACCOUNTS, config::write_accounts(sources.accounts));
}

// ---- a source's own user agent and proxy ------------------------------------------

config::RequestIdentity Preferences::_entry_identity(const config::NetworkIdentity& own) {
    return settings().request_identity(own);
}

config::NetworkIdentity Preferences::_active_identity() {
    const xtream::Xtream& xt = services().xtream();
    if (open_source_ && open_source_->xtream() && xt.xtream_account())
        return config::network_identity(*xt.xtream_account());
    const QString key = services().playlists().current_playlist_key().value_or(QString());
    if (key.isEmpty()) return {};
    // Asked for every logo that loads: the store's records are read once per change.
    return config::network_identity_of(*settings().sources(), core::SourceKey::playlist(key));
}

// ---- the players -------------------------------------------------------------------

void Preferences::_apply_network_to_player(player::MpvPlayer* player, const QString& proxy_url, const QString& ua,
                                           bool queued) {
    if (player == nullptr) return;
    const auto send = [player, queued](const QStringList& args) {
        return queued ? player->command_async(args) : player->command(args);
    };
    // Each command stands alone: a refused proxy still lets the agent through.
    if (auto done = send({QStringLiteral("set"), QStringLiteral("http-proxy"), proxy_url}); !done) {
        core::debug_print(QStringLiteral("Failed to set mpv http-proxy: ") + done.error().message);
    }
    // libmpv sends the agent as a header line of its own.
    if (auto done = send({QStringLiteral("set"), QStringLiteral("user-agent"), core::header_text(ua)}); !done) {
        core::debug_print(QStringLiteral("Failed to set mpv user-agent: ") + done.error().message);
    }
}

QList<player::MpvPlayer*> Preferences::_all_players() {
    QList<player::MpvPlayer*> out;
    player::MPVWidget* video = ui().videoWidget;
    if (video != nullptr && video->player != nullptr) out.append(video->player);
    if (services().multiview().has_multiview_widget()) out.append(services().multiview().cell_players());
    return out;
}

void Preferences::_apply_entry_network_to_player(const config::NetworkIdentity& own) {
    _network_entry = own;
    const config::RequestIdentity identity = _entry_identity(own);
    const QString ua = QString::fromUtf8(identity.user_agent);
    for (player::MpvPlayer* player : _all_players()) _apply_network_to_player(player, identity.player_proxy_url, ua);

    // A chosen proxy that cannot be used is not dropped in silence: the
    // source goes out through the global setting, and the user is told why.
    if (const auto& gone = identity.unusable_proxy) {
        const QString text =
            tr("The proxy \"%1\" chosen for this source cannot be used: it is no longer saved or has no host. "
               "The source connects through the global proxy setting instead. Choose its proxy again in the "
               "playlist manager.")
                .arg(*gone);
        core::debug_print(QStringLiteral("[Proxy] Unusable own proxy: ") + *gone);
        // After the loading step has finished, not inside it.
        QTimer::singleShot(0, this, [this, text] { core::prompts().warning(window_widget(), tr("Proxy"), text); });
    }
}

void Preferences::on_source_opened(const window::SourceRef& source) {
    open_source_ = source;
    _apply_entry_network_to_player(source.network);
}

void Preferences::_apply_network_to_multiview_cells() {
    multiview::MultiView& mv = services().multiview();
    if (!mv.has_multiview_widget()) return;
    const config::RequestIdentity identity = _entry_identity(_network_entry);
    const QString& proxy_url = identity.player_proxy_url;
    const QString ua = QString::fromUtf8(identity.user_agent);
    for (player::MpvPlayer* player : mv.cell_players()) _apply_network_to_player(player, proxy_url, ua, true);
    core::debug_print(QStringLiteral("[MultiView] Applied network settings to ") + QString::number(mv.cell_count()) +
                      QStringLiteral(" cells (proxy=") +
                      (proxy_url.isEmpty() ? QStringLiteral("none") : QStringLiteral("yes")) + QStringLiteral(")"));
}

void Preferences::_apply_network_to_cell_player(player::MpvPlayer* player) {
    if (player == nullptr) return;
    const config::RequestIdentity identity = _entry_identity(_network_entry);
    // Queued as the cell's loads are, so it still comes before them: a new
    // player is busy setting up its video output as it arrives.
    _apply_network_to_player(player, identity.player_proxy_url, QString::fromUtf8(identity.user_agent), true);
}

// ---- reload policies -------------------------------------------------------------------

QString Preferences::_reload_option_label(const QString& key) {
    if (key == QLatin1String("startup")) return tr("On Startup");
    if (key == QLatin1String("6h")) return tr("Every 6 Hours");
    if (key == QLatin1String("12h")) return tr("Every 12 Hours");
    if (key == QLatin1String("24h")) return tr("Every 24 Hours");
    if (key == QLatin1String("manual")) return tr("Manual Only");
    return key;
}

QString Preferences::_get_epg_reload_policy() { return settings()._get_epg_reload_policy(); }
QString Preferences::_get_playlist_reload_policy() { return settings()._get_playlist_reload_policy(); }

bool Preferences::_epg_cache_file_present(const QString& epg_url) {
    return epg_cache_file_present(services().playlists()._epg_cache_dir(), epg_url);
}

bool Preferences::_epg_due_for_update(const QString& last_update, const QString& policy, const QString& epg_url) {
    std::function<bool()> cache_present;
    if (!epg_url.isEmpty()) cache_present = [&] { return _epg_cache_file_present(epg_url); };
    const playlists::GuideDue answer = playlists::guide_due(last_update, policy, cache_present, core::clock().now_ms());
    if (answer.cache_missing)
        core::debug_print(QStringLiteral("[EPG] Due: cached guide is missing regardless of timestamp"));
    return answer.due;
}

// The guide keeps its reload timer and the start-up sweep it owes; a changed
// policy re-arms them there.
void Preferences::_configure_epg_auto_reload(bool reset_startup) {
    services().guide()._configure_epg_auto_reload({.reset_startup = reset_startup});
}

// ---- local playlist files -------------------------------------------------------------------

std::optional<QString> Preferences::_store_playlist_file(const QString& src_path, const QString& playlist_name) {
    const auto stored = store_playlist_file(src_path, playlist_name, services().playlists().playlists_dir());
    if (stored) return *stored;
    if (stored.error().not_found) {
        core::prompts().warning(window_widget(), tr("Playlist Import"), tr("File not found:") + u'\n' + src_path);
    } else {
        core::debug_print(QStringLiteral("Failed to store playlist file: ") + stored.error().message);
        core::prompts().warning(window_widget(), tr("Playlist Import"),
                                tr("Failed to import playlist file:") + u'\n' + stored.error().message);
    }
    return std::nullopt;
}

bool Preferences::_is_local_file(const QString& source) { return platform::is_local_file(source); }

bool Preferences::_local_file_needs_reopening(const QString& source) {
    return local_file_needs_reopening(source, _store_build);
}

void Preferences::_tell_to_open_file_again() {
    core::prompts().information(window_widget(), tr("File"),
                                tr("macOS lets Quarvo Player open a file from an earlier session only after you "
                                   "choose it again. Drag the file onto the window, or open it again from the File "
                                   "menu."));
}

}  // namespace preferences
