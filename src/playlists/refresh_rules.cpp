#include "playlists/refresh_rules.h"

#include <QFileInfo>

namespace playlists {

bool refresh_already_running(const QList<WorkerView>& workers, const QString& url) {
    for (const auto& w : workers)
        if (w.background && w.url == url && w.running && !w.cancelled) return true;
    return false;
}

bool refresh_running_for(const QList<WorkerView>& workers, const QString& source) {
    if (source.isEmpty()) return false;
    for (const auto& w : workers)
        if (w.background && w.url == source && w.running && !w.cancelled) return true;
    return false;
}

QList<int> refreshes_to_cancel(const QList<WorkerView>& workers, const QString& source) {
    QList<int> out;
    for (int i = 0; i < workers.size(); ++i)
        if (workers[i].background && workers[i].url == source) out.append(i);
    return out;
}

UrlOpenPlan plan_url_open(bool copy_exists, bool copy_fresh) {
    UrlOpenPlan plan;
    if (!copy_exists) {
        plan.download = true;
        return plan;
    }
    plan.read_cached_copy = true;
    plan.background_refresh = !copy_fresh;
    return plan;
}

QString file_display_name(const QString& path, const QString& name) {
    if (!name.isEmpty()) return name;
    const QString file = QFileInfo(path).fileName();
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? file.left(dot) : file;
    return stem.isEmpty() ? file : stem;
}

bool refresh_is_current(const QString& url, const QString& open_source, bool xtream_mode) {
    return !xtream_mode && url == open_source;
}

std::optional<QString> category_to_restore(bool was_in_category, const QString& prev_category,
                                           const QStringList& categories) {
    if (!was_in_category || prev_category.isEmpty() || !categories.contains(prev_category)) return std::nullopt;
    return prev_category;
}

}  // namespace playlists
