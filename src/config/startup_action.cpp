// The startup action: what a player opens by itself once its window is on
// screen (last playlist or Xtream account, last channel, last multi-view), and
// the deferred cache pruning that start-up arms at the same moment.
#include "config/config_host.h"
#include "config/diag.h"
#include "config/keys.h"
#include "config/sources.h"
#include "config/store_internal.h"
#include "core/prompt.h"
#include "core/channel_ref.h"

#include <QApplication>
#include <QUrl>
#include <QCoreApplication>

namespace config {

namespace {

// The names as a list literal, the way the log has always shown them.
QString name_list(const std::vector<PlaylistRecord>& saved) {
    QStringList names;
    for (const PlaylistRecord& playlist : saved) names << u'\'' + playlist.name + u'\'';
    return u'[' + names.join(QStringLiteral(", ")) + u']';
}

}  // namespace

void ConfigStore::schedule_startup_action() {
    // The window is on screen now: what went wrong while loading is told first,
    // from the event loop.
    if (_startup_notice) QTimer::singleShot(0, this, &ConfigStore::show_startup_notice);
    QTimer::singleShot(CACHE_PRUNE_DELAY_MS, this, [this] {
        if (_host) _host->_prune_caches_background();
    });
    QTimer::singleShot(STARTUP_ACTION_DELAY_MS, this, &ConfigStore::_run_startup_action_when_no_box);
}

void ConfigStore::_run_startup_action_when_no_box() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr && QApplication::activeModalWidget() != nullptr) {
        QTimer::singleShot(STARTUP_ACTION_DELAY_MS, this, &ConfigStore::_run_startup_action_when_no_box);
        return;
    }
    _run_startup_action();
}

void ConfigStore::set_startup_action(const QString& mode) {
    const QString value = normalize_startup_action(mode);
    startup_action = value;
    _update_config_value(keys::STARTUP_ACTION, core::ss(value));
}

void ConfigStore::_run_startup_action() {
    const QString action = startup_action;
    log(QStringLiteral("[STARTUP] Action: ") + action);
    if (action == startup::NONE) {
        log(QStringLiteral("[STARTUP] Action is 'none' - skipping"));
        return;
    }
    if (!_host) return;

    const LastSource last = last_source();
    const QString& type = last.type;
    const QString& last_url = last.playlist_url;
    const AccountRecord& account = last.account;
    const LastChannel last_played = last_channel();
    const core::ChannelRef& channel = last_played.channel;

    if ((action == startup::LAST_CHANNEL || action == startup::LAST_STREAM) && !channel.url.isEmpty()) {
        // The reader names a channel saved without a name by its address;
        // the start-up plays that one as "Stream".
        const QString label = last_played.named ? channel.name : QCoreApplication::translate("MainWindow", "Stream");
        _host->_play_single_source(channel, label);
        return;
    }
    if (action == startup::LAST_MULTI_VIEW) {
        _host->_restore_saved_multiview_state();
        return;
    }
    if (action != startup::LAST_PLAYLIST) return;

    log(QStringLiteral("[STARTUP] lastPlaylistType: ") + type + QStringLiteral(", lastPlaylistURL: ") +
        (last_url.isEmpty() ? QStringLiteral("empty") : last_url.left(50)) + QStringLiteral("..."));

    const auto not_found = [&] {
        core::prompts().information(
            dialog_parent(), QCoreApplication::translate("MainWindow", "Playlist Not Found"),
            QCoreApplication::translate("MainWindow", "The last loaded playlist has been removed. Please select a new playlist from Manage Playlists."));
    };

    // The records of this moment: what the host does below may change the settings.
    const std::shared_ptr<const Sources> sources = this->sources();
    if (type == u"xtream" && account.rest.is_object() && !account.server.isEmpty()) {
        const QString name = account.name;
        // An account removed in the playlist manager stays removed: loading
        // the stored copy would quietly add it back.
        if (!account_at(sources->accounts, name, AccountMatch::Stored)) {
            log(QStringLiteral("[STARTUP] Last Xtream account '") + name +
                QStringLiteral("' not found in saved accounts - skipping load"));
            not_found();
            _update_config_value(keys::LAST_XTREAM_ACCOUNT, Json::object());
            return;
        }
        _host->load_xtream_account(name, account.username, account.password, account.server);
        return;
    }

    if (last_url.isEmpty()) {
        log(QStringLiteral("[STARTUP] lastPlaylistURL is empty - nothing to load"));
        return;
    }
    log(QStringLiteral("[STARTUP] Loading last playlist: ") + last_url);
    log(QStringLiteral("[STARTUP] Saved playlists: ") + name_list(sources->playlists));

    // A playlist's source is its `value`, `url` or `path`, or an older plain
    // entry's text; an entry of any other type has none.
    std::optional<QString> match;
    for (const PlaylistRecord& playlist : sources->playlists) {
        if (playlist.source == last_url) {
            match = playlist.name;
            break;
        }
    }
    if (!match) {
        // A playlist opened without saving it (dropped on the window, opened
        // from a file) opens again as it was. Removing a saved playlist clears
        // lastPlaylistURL, so only a local file that is gone is "not found".
        if (_host->_is_local_file(last_url)) {
            log(QStringLiteral("[STARTUP] Last playlist is an unsaved file - loading it"));
            _host->load_playlist_from_file(last_url, QString());
            return;
        }
        const QString scheme = QUrl(last_url).scheme().toLower();
        if (scheme == u"http" || scheme == u"https") {
            log(QStringLiteral("[STARTUP] Last playlist is an unsaved URL - loading it"));
            _host->load_playlist_from_url(last_url, QString());
            return;
        }
        log(QStringLiteral("[STARTUP] Last playlist '") + last_url +
            QStringLiteral("' not found in saved playlists - skipping load"));
        not_found();
        _update_config_value(keys::LAST_PLAYLIST_URL, "");
        return;
    }
    log(QStringLiteral("[STARTUP] Found playlist '") + *match + QStringLiteral("' - loading..."));
    if (_host->_is_local_file(last_url)) _host->load_playlist_from_file(last_url, *match);
    else _host->load_playlist_from_url(last_url, *match);
}

}  // namespace config
