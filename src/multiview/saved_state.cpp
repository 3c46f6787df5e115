#include "multiview/saved_state.h"

namespace multiview {

namespace {

// A saved cell is a channel entry, but for its name: a cell saved without
// one is named from its address when it is shown, so no stand-in is kept.
core::ChannelRef read_cell(const Json& entry) {
    core::ChannelRef cell = core::read_channel_entry(entry);
    if (const Json& name = core::member(entry, "name"); !name.is_string() && !name.is_number()) cell.name.clear();
    return cell;
}

Json cell_entry(const core::ChannelRef& cell) {
    Json entry{{"url", core::ss(cell.url)}, {"name", core::ss(cell.name)}, {"logo", core::ss(cell.logo)}};
    // A known category is kept, an empty one too, so a restored cell is not
    // taken for one saved without it.
    if (cell.category) entry["category"] = core::ss(*cell.category);
    return entry;
}

}  // namespace

std::optional<SavedGrid> read_saved_grid(const Json& stored) {
    if (!stored.is_object() || stored.empty()) return std::nullopt;
    SavedGrid grid;
    const Json& id = core::member(stored, "layout_id");
    grid.layout_id = id.is_null() ? QStringLiteral("2x2") : core::to_qstring(id);
    grid.names_layout = !core::is_empty_value(id);
    const Json& streams = core::member(stored, "streams");
    if (streams.is_array())
        for (const Json& entry : streams) grid.streams.append(read_cell(entry));
    const Json& active = core::member(stored, "active_cell");
    grid.active_cell = active.is_number_integer() ? int(active.get<long long>()) : 0;
    return grid;
}

Json write_saved_grid(const SavedGrid& grid) {
    Json streams = Json::array();
    for (const core::ChannelRef& cell : grid.streams) streams.push_back(cell_entry(cell));
    return Json{{"layout_id", core::ss(grid.layout_id)}, {"streams", std::move(streams)}, {"active_cell", grid.active_cell}};
}

bool is_restorable(const SavedGrid& grid) {
    return grid.names_layout &&
           std::ranges::any_of(grid.streams, [](const core::ChannelRef& cell) { return !cell.url.isEmpty(); });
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
