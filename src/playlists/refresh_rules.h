// Decisions of the playlist opening road that need no window: which workers
// an opening starts, whether a refresh of a URL already runs, which workers a
// stop cancels, which foreground result is still wanted (a newer opening
// supersedes older ones), and whether a refreshed list restores the open
// category. GUI thread.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace playlists {

// What the window knows of one running playlist worker.
struct WorkerView {
    bool background = false;
    QString url{};
    bool cancelled = false;
    bool running = true;
};

// An uncancelled background refresh of `url` is still running. One whose
// thread has ended but is not yet forgotten has delivered its answer: the
// header already offers Reload, so a click then starts a new one.
bool refresh_already_running(const QList<WorkerView>& workers, const QString& url);
// A running, uncancelled background refresh of the open source `source`.
bool refresh_running_for(const QList<WorkerView>& workers, const QString& source);
// Indices of the workers a stop cancels: every background worker of `source`.
QList<int> refreshes_to_cancel(const QList<WorkerView>& workers, const QString& source);

struct UrlOpenPlan {
    bool read_cached_copy = false;  // a worker reads the cache file
    bool download = false;          // a foreground worker downloads into the cache
    bool background_refresh = false;
};
// Cache first: a copy is always read when there is one; a stale copy is also
// refreshed in the background; no copy is downloaded in the foreground.
UrlOpenPlan plan_url_open(bool copy_exists, bool copy_fresh);

// Display name of a local playlist file: `name`, else the file name without
// its extension, else the whole file name.
QString file_display_name(const QString& path, const QString& name);

// A background result still belongs to what is open.
bool refresh_is_current(const QString& url, const QString& open_source, bool xtream_mode);

// The category to reopen after a refreshed list was handed over: the one that
// was listed, when it still exists.
std::optional<QString> category_to_restore(bool was_in_category, const QString& prev_category,
                                           const QStringList& categories);

// Generations of foreground openings: each opening takes the next number and
// only the newest one's result or error reaches the window.
class OpenGenerations {
public:
    quint64 begin() { return ++newest_; }
    bool is_current(quint64 generation) const { return generation != 0 && generation == newest_; }
    quint64 newest() const { return newest_; }

private:
    quint64 newest_ = 0;
};

}  // namespace playlists
