// The guide state of the window, without widgets: the index store (at most
// two indices in memory, the open source's kept), the download queue (two
// slots, the open source first, one download per guide URL at a time), the
// index queue (one build at a time), the guide updates by hand, in the
// background and by the reload policy, and the due test. It reaches the
// window only through GuideHost. Lives on the GUI thread; its workers run
// on their own threads and report through queued signals.
#pragma once

#include "core/http_client.h"
#include "core/json.h"
#include "core/request_identity.h"
#include "epg/index.h"
#include "epg/workers.h"
#include "playlists/guide_sources.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace epg {

class EPGIndexThread;
class EPGXmlFetchThread;

inline constexpr int EPG_MAX_CONCURRENT_DOWNLOADS = 2;
inline constexpr int EPG_MAX_CONCURRENT_INDEXERS = 1;
inline constexpr int EPG_INDEX_CACHE_MAX = 2;
inline constexpr int EPG_STARTUP_SWEEP_DELAY_MS = 15000;
// Under a policy with a reload interval the reload timer ticks this often:
// a guide is downloaded again at most this long after its interval is up,
// however its last update falls against the timer.
inline constexpr int EPG_RELOAD_CHECK_MS = 600000;

// What the guide state asks of the window. GUI thread.
class GuideHost {
public:
    virtual ~GuideHost() = default;
    // The guide settings of every source as the settings hold them now: the
    // saved playlists in stored order, then the complete accounts.
    virtual std::vector<playlists::GuideSource> guide_sources() = 0;
    // Patches `status` into the stored source `source` (type, name); nothing
    // for a source no longer stored.
    virtual void store_guide_status(const core::SourceKey& source, const playlists::GuideStatus& status) = 0;
    virtual std::optional<QString> current_epg_key() = 0;
    // The open source for the sweep order: a playlist name or an account name.
    struct OpenSource {
        QString playlist;
        QString account;
    };
    virtual OpenSource open_source() = 0;
    // The guide cache file of a URL, whether it exists or not.
    virtual QString guide_file_for_url(const QString& url) = 0;
    virtual QString reload_policy() = 0;
    // The speed cap for guide downloads now, and the registry that keeps it current.
    virtual qint64 rate_limit() = 0;
    virtual void add_rate_worker(QObject* worker, std::function<void(qint64)> set_rate) = 0;
    virtual void remove_rate_worker(QObject* worker) = 0;
    // The agent and own proxy of a guide download for the source (type, name).
    virtual core::RequestIdentity identity_for(const core::SourceKey& source) = 0;
    // An index was installed: the now-playing lines and a guide window showing `key`.
    virtual void index_installed(const QString& key) = 0;
    // Guide statuses changed: the playlist manager's lines (and lists, when asked).
    virtual void statuses_changed(bool reload_lists) = 0;
    // A guide update the user asked for by hand failed; `error` is the whole
    // (redacted) text. `type` is "playlist" or "xtream".
    virtual void manual_update_failed(const core::SourceKey& source, const QString& error) = 0;
};

struct EpgIndexSource {
    QString path;
    double mtime = 0;
};

class GuideState : public QObject {
    Q_OBJECT
public:
    explicit GuideState(GuideHost& host, QObject* parent = nullptr);
    ~GuideState() override;

    // ---- store ----
    std::optional<QString> _current_epg_key() { return host_.current_epg_key(); }
    bool _epg_index_is_stale(const QString& key);
    void _note_epg_index_source(const QString& key, const QString& xml_path);
    void _remember_epg_index(const QString& key);
    void install(const QString& key, std::shared_ptr<const EpgIndex> index, ChannelTextMap names, ChannelTextMap logos,
                 const QString& path);
    void clear_store();
    void drop_index(const QString& key) { _epg_indices.remove(key); }
    // The source `was` is called `now` from here on: what is held, queued or
    // marked for it (its index, channel names and logos, their place in the
    // store, the guide file they were read from, its downloads and index
    // builds) is its under the new key, and a download or build already
    // running reports to the new key when it ends. Nothing is downloaded.
    void rename_source(const core::SourceKey& was, const core::SourceKey& now);

    // ---- loading and lookup ----
    void _ensure_epg_index_loaded(const QString& key);
    // An index build of `key` (its own or one it shares) runs or waits in the queue.
    bool index_build_pending(const QString& key) const;
    // The open source's list for a channel, or null; the list held in the index.
    const ProgrammeList* _match_epg_programmes(const QString& channel_name, const QString& tvg_id,
                                               const QString& tvg_name);

    // ---- downloads ----
    void _start_epg_xml_fetch(const QString& epg_url, const FetchContext& context);
    bool _is_open_source(const FetchContext& context);
    void _pump_epg_download_queue();
    void _launch_epg_xml_fetch(const QString& epg_url, const FetchContext& context);
    // `index_keys`: where to collect the source's key instead of starting its
    // index build (sources sharing a download share one build).
    void _on_epg_xml_ready(const XmlFetchResult& info, QStringList* index_keys = nullptr);
    void _on_epg_xml_error(const core::Error& err, const FetchContext& ctx);

    // ---- index builds ----
    // `cache_first`: try the index cache file on the worker before building.
    // `also`: further sources of the same guide file, installed from the same build.
    void _start_epg_index(const QString& path, const QString& key, bool cache_first = false,
                          const QStringList& also = {});
    void _pump_epg_index_queue();
    void _launch_epg_index(const QString& path, const QString& key, bool cache_first, const QStringList& also = {});
    void _on_epg_index_ready(const EpgIndexResult& payload, bool from_cache);

    // ---- updates ----
    enum class Handover { Started, NotFound, NoUrl };
    Handover update_playlist(const QString& playlist_name, bool manual);
    Handover update_xtream(const QString& account_name, bool manual);

    // ---- automatic reload ----
    // `missing_cache_due` false: a missing or too small guide cache file does
    // not make a source due by itself; its last update decides.
    void _auto_update_due_epg(const QString& reason, bool missing_cache_due = true);
    bool _auto_update_playlist_epg(const QString& playlist_name, const QString& policy, const QString& reason,
                                   bool missing_cache_due = true);
    bool _auto_update_xtream_epg(const QString& account_name, const QString& policy, const QString& reason,
                                 bool missing_cache_due = true);
    // playlists::guide_due with this guide's cache folder and clock;
    // `last_update`: the source's last try as stored (empty: never).
    bool _epg_due_for_update(const QString& last_update, const QString& policy, const QString& epg_url,
                             bool missing_cache_due = true);
    // The reload timer's period: EPG_RELOAD_CHECK_MS under a policy with an
    // interval, none (timer stopped) otherwise.
    static std::optional<int> _epg_reload_check_ms(const QString& policy);
    // One tick of the reload timer. Every tick downloads the guides whose last
    // update is an interval old. The ticks a whole interval after the timer
    // started are full sweeps that also take a missing cache file as due; the
    // ticks between them do not, so a guide that keeps failing before it ever
    // had a cache file is tried once an interval, not at every tick.
    void _on_reload_check();
    // The reload timer started again: its ticks count from now.
    void _restart_reload_checks() { reload_checks_ = 0; }

    void cancel_workers(int wait_ms);
    // Cancels running and queued downloads and index builds and forgets their
    // in-flight marks, so none writes back into a just-emptied guide cache.
    void cancel_all_work();
    int running_downloads() const;
    int running_index_builds() const;

    // ---- state, read by the window's other areas and by tests ----
    QHash<QString, std::shared_ptr<const EpgIndex>> _epg_indices;
    QHash<QString, ChannelTextMap> _epg_channel_names;
    QHash<QString, ChannelTextMap> _epg_channel_logos;
    QStringList _epg_index_order;
    QHash<QString, EpgIndexSource> _epg_index_sources;
    QSet<QObject*> _epg_workers;
    QSet<core::SourceKey> _epg_inflight;
    QList<QPair<QString, FetchContext>> _epg_download_queue;
    struct IndexRequest {
        QString path;
        QString key;
        bool cache_first = false;
        QStringList also;
    };
    QList<IndexRequest> _epg_index_queue;
    // Sources waiting on a download of the same URL (running or queued).
    QHash<QString, QList<FetchContext>> _epg_url_waiters;

private:
    // The source (type, name) as the settings hold it now; none when gone.
    std::optional<playlists::GuideSource> source_of(const core::SourceKey& source);
    // Starts the download of `source`'s guide from `url`.
    void fetch_source(const playlists::GuideSource& source, const QString& url);
    // The automatic update of one source: started when it is due.
    bool auto_update(const playlists::GuideSource& source, const QString& policy, const QString& reason,
                     bool missing_cache_due);
    bool url_queued(const QString& url) const;
    void on_download_finished(QObject* worker, const QString& url);

    // The key a source has now: `source` itself unless it was renamed since
    // its work was started.
    core::SourceKey renamed(const core::SourceKey& source) const;
    QString renamed_key(const QString& key) const;

    GuideHost& host_;
    QHash<core::SourceKey, core::SourceKey> renamed_;  // old key -> the one it was renamed to
    QHash<QString, QObject*> running_urls_;
    QSet<core::SourceKey> manual_;  // sources whose running update the user asked for by hand
    QHash<QObject*, QStringList> index_sharers_;  // running build -> further keys it serves
    int work_generation_ = 0;  // bumped when all work is cancelled
    qint64 reload_checks_ = 0;  // reload timer ticks since it last started
};

// "%Y-%m-%d %H:%M:%S" of core::clock()'s local time.
QString local_time_text();

}  // namespace epg
