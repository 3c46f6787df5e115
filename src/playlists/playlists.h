// Playlist loading, import and caches: opening a playlist from a URL or a
// file (cache first, refreshed in the background), the hand-over of its
// channels, the playlist header with its reload button and age, the speed
// cap, the import dialog and the playlist and guide cache folders with their
// pruning. Holds the open playlist. A child of the main window; GUI thread.
#pragma once

#include "core/http_client.h"
#include "config/sources_fwd.h"
#include "core/json.h"
#include "core/result.h"
#include "m3u/channel_groups.h"
#include "m3u/m3u_parser.h"
#include "playlists/entries.h"
#include "playlists/guide_cache.h"
#include "playlists/refresh_rules.h"
#include "area/area.h"
#include "area/source_ref.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>

class QTimer;
class QWidget;

namespace net {
class PlaylistFetchThread;
struct PlaylistFetchResult;
}  // namespace net

namespace playlists {

class CachePruneThread;

class Playlists : public QObject, public window::Area {
    Q_OBJECT

public:
    // Named options of _start_playlist_worker.
    struct PlaylistWorkerOptions {
        QString local_path{};
        QString cache_path{};
        bool background = false;
        QString overlay{};
        bool throttled = true;
    };

    explicit Playlists(window::WindowServices& services, QObject* parent);

    // How every reader interprets a saved playlist, read into its record
    // (config::read_playlist): its address or path, "" when none; its guide
    // settings with their defaults.
    static QString _playlist_entry_source(const config::PlaylistRecord& entry);
    static EpgSettings _playlist_entry_epg_settings(const config::PlaylistRecord& entry);
    // A playlist is saved under `name`.
    bool _playlist_saved_as(const QString& name) const;

    // ---- opening and refresh ----
    void load_playlist_from_url(const QString& url, const QString& name = {});
    void load_playlist_from_file(const QString& path, const QString& name = {});
    void reload_current_playlist();
    net::PlaylistFetchThread* _start_playlist_refresh(const QString& url, const QString& name = {}, bool silent = false,
                                                      bool user_initiated = false);
    net::PlaylistFetchThread* _start_playlist_worker(const QString& url, const QString& name,
                                                     const PlaylistWorkerOptions& options);
    // `generation`: the opening the result belongs to (0 for a refresh).
    void _on_playlist_ready(const net::PlaylistFetchResult& result, quint64 generation = 0);
    void _on_playlist_error(const core::Error& error, const QPointer<net::PlaylistFetchThread>& worker);
    void _apply_refresh_keeping_place(const QString& data, const QString& url, const QString& name,
                                      const QList<m3u::Channel>& channels, const m3u::ChannelGroups* groups = nullptr);
    void _record_playlist_cache_meta(const QString& name, const QString& url, const QList<m3u::Channel>* channels);
    void _note_playlist_cache_error(const QString& name, const QString& error_text);
    // `groups`: `channels` by category, where the worker that read them grouped them.
    void _load_playlist_data(const QString& data, const QString& source, const QString& name = {},
                             const QList<m3u::Channel>* channels = nullptr, const m3u::ChannelGroups* groups = nullptr);
    std::optional<ImportResult> _prompt_playlist_import(QWidget* parent = nullptr, bool include_xtream = false);
    bool _playlist_refresh_running();
    void cancel_playlist_refresh();
    // Cancels every playlist worker; those that are threads get `wait_ms`
    // each to stop before the players go.
    void cancel_workers(int wait_ms);

    // ---- header ----
    void _on_reload_button_clicked();
    void _refresh_playlist_header();
    void _tick_playlist_age();
    static QString _human_age(double seconds);
    static QString _playlist_error_summary(const QString& error);
    void _show_playlist_header_message(const QString& text, int msecs = 8000, const QString& detail = {});
    void _set_playlist_header_busy(bool busy);
    void _set_reload_icon(const QString& which);
    void _apply_reload_button_theme(const QString& color);
    // Follows the theme: the reload button's icon takes the palette's text colour.
    void on_palette_changed(const std::map<QString, QString>& palette);

    // ---- speed cap ----
    qint64 _background_rate_limit();
    qint64 _playlist_refresh_rate_limit();
    void _ensure_refresh_rate_timer();
    void _update_playlist_refresh_rate_limits();
    // Guide downloads that take the speed cap register their rate setter here.
    void add_rate_worker(QObject* worker, std::function<void(qint64)> set_rate);
    void remove_rate_worker(QObject* worker);

    // ---- caches ----
    QString _playlist_cache_dir();
    QString _playlist_cache_path(const QString& url);  // empty: none
    std::optional<double> _playlist_cache_age(const QString& url);
    bool _playlist_cache_is_fresh(const QString& url);
    qint64 _playlist_cache_size();
    void clear_playlist_cache();
    bool _delete_cache_file(const QString& path, const QString& kind);
    void _prune_playlist_cache();
    QString _epg_cache_dir();
    std::optional<QString> _epg_cached_path_for_url(const QString& epg_url);
    qint64 _epg_cache_size();
    LiveKeys _epg_cache_live_keys();
    void _prune_epg_cache();
    void _prune_caches_background();
    void _wait_for_cache_prune(int msecs);

    // ---- the open playlist, as other areas read it ----
    const QList<m3u::Channel>& channels() const { return channels_; }
    const QStringList& categories() const { return groups_.categories; }
    // The channels of `category`; empty for an unknown one.
    const QList<m3u::Channel>& channels_in(const QString& category) const;
    // One group per category, in the order of first appearance (the
    // uncategorised channels under an empty name among them).
    using CategoryChannels = m3u::CategoryChannels;
    const QList<CategoryChannels>& channels_by_category() const { return groups_.by_category; }
    // Takes `channels` as the open list, grouped by category: by `grouped`
    // where the worker that read the list grouped it already.
    void _set_channels(QList<m3u::Channel> channels, const m3u::ChannelGroups* grouped = nullptr);
    bool only_default_category() const { return only_default_category_; }
    const QString& current_playlist_name() const { return current_playlist_name_; }
    const QString& current_playlist_source() const { return current_playlist_source_; }
    const std::optional<QString>& current_playlist_key() const { return current_playlist_key_; }
    const QString& playlists_dir() const { return playlists_dir_; }
    // Forgets the open playlist (its channels, categories, key, name and
    // source) and announces that no source is open. A playlist opened before
    // the account that is open now is forgotten without a word: the account
    // stays open under its name. An opening still under way goes on and
    // lands as usual.
    void unload_playlist();
    // Follows the open source: an opened account's name labels the header
    // and the title.
    void on_source_opened(const window::SourceRef& source);
    // An opening still under way of the playlist saved as `name`, or of
    // `source`, no longer reaches the window, and its loading overlay goes;
    // an opening of any other playlist goes on.
    void drop_opening_of(const QString& name, const QString& source);
    // Follows the manager: the saved playlist `was` is called `now`. When it
    // is the open one, it stays open under the new name (its key, header
    // and label), and that is announced; an opening of it under way lands
    // under the new name.
    void on_source_renamed(const core::SourceKey& was, const core::SourceKey& now);

Q_SIGNALS:
    // A playlist became the open source (its channels, key, name and address
    // taken, the account left): announced before the sidebar is filled.
    void sourceOpened(const window::SourceRef& source);
    // The open playlist was unloaded and nothing is open now.
    void sourceClosed();
    // The open playlist was renamed in the manager: `source` is what it is now.
    void openSourceRenamed(const window::SourceRef& source);
    // The cache members of a saved playlist were written (its cached copy
    // was stored, or refreshing it failed).
    void cacheStatusChanged();
    // A playlist opening the user waits for began (`text` says what loads;
    // empty: the usual words), or it ended: shown, failed or dropped.
    void loadingStarted(const QString& text);
    void loadingFinished();
    // The open playlist's channels are listed in the sidebar and its guide
    // asked for: the window title may name it.
    void playlistShown();

private:
    TAVRIN_AREA_TESTS;

    QList<playlists::WorkerView> _playlist_worker_views(QList<QPointer<net::PlaylistFetchThread>>* workers = nullptr);
    QSet<QString> _playlist_live_keys();

    // Seconds a playlist server may say nothing after connecting before the
    // download fails; every download gets it.
    double playlist_first_byte_timeout_ = core::DEFAULT_FIRST_BYTE_TIMEOUT;

    // The open source, as announced (an account's by the Xtream area).
    std::optional<window::SourceRef> open_source_;
    bool account_open() const { return open_source_ && open_source_->xtream(); }
    // The open playlist.
    QString current_playlist_name_;
    QString current_playlist_source_;
    std::optional<QString> current_playlist_key_;
    QString playlists_dir_;
    QList<m3u::Channel> channels_;
    // Categories in order of first appearance, with their channels.
    m3u::ChannelGroups groups_;
    bool only_default_category_ = false;
    QString _playlist_full_name;

    // Workers and their bookkeeping.
    QSet<QObject*> _playlist_workers;
    OpenGenerations _open_generations;  // newest foreground opening wins
    // The newest foreground opening, until its result or error is in.
    struct Opening {
        quint64 generation = 0;
        QString url;
        QString name;
    };
    std::optional<Opening> _opening;
    std::optional<QString> _reload_icon_state;     // "reload" or "stop"
    std::optional<QString> _reload_icon_colour;
    QTimer* _refresh_rate_timer = nullptr;  // made on first capped download
    std::map<QObject*, std::function<void(qint64)>> _epg_rate_workers;
    QPointer<CachePruneThread> _cache_prune_thread;
    bool _cache_prune_started = false;
};

}  // namespace playlists
