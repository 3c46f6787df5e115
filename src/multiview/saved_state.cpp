#include "multiview/saved_state.h"

namespace multiview {

std::optional<Json> restorable_state(const Json& stored) {
    if (!stored.is_object() || core::is_empty_value(core::member(stored, "layout_id"))) return std::nullopt;
    const Json& streams = core::member(stored, "streams");
    if (!streams.is_array()) return std::nullopt;
    for (const Json& stream : streams) {
        if (!core::to_qstring(core::member(stream, "url")).isEmpty()) return stored;
    }
    return std::nullopt;
}

}  // namespace multiview

#include <QUrl>

#include <algorithm>
#include <vector>

namespace multiview {

const MultiViewLayout* replacement_layout(int wanted) {
    std::vector<const MultiViewLayout*> candidates;
    for (const MultiViewLayout& layout : MULTIVIEW_LAYOUTS)
        if (layout.cells.size() >= wanted) candidates.push_back(&layout);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const MultiViewLayout* a, const MultiViewLayout* b) { return a->cells.size() < b->cells.size(); });
    return candidates.empty() ? nullptr : candidates.front();
}

QString stream_name_from_url(const QString& url) {
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid()) return {};
    const QString path = parsed.path(QUrl::FullyDecoded);
    if (path.isEmpty() || path == QLatin1String("/")) return {};
    QString last = path.section(u'/', -1);
    const qsizetype dot = last.indexOf(u'.');
    if (dot >= 0) last.truncate(dot);
    return last;
}

}  // namespace multiview
