// The saved multi-view state: its stored form and tolerant reader, which
// stored state can be restored, the layout a grid whose layout is gone
// restores into, and the name a stream without one is shown under. Plain
// functions, any thread.
#pragma once

#include "core/channel_ref.h"
#include "core/json.h"

#include <QList>

#include <optional>

namespace multiview {

// A grid as `lastMultiView` keeps it.
struct SavedGrid {
    QString layout_id;                // "2x2" when the value names none
    QList<core::ChannelRef> streams;  // in cell order; an empty address is an empty cell
    int active_cell = 0;              // 0 unless stored as a whole number
    // The value named a layout of its own (not a missing, empty or blank
    // one): only such a grid is restored.
    bool names_layout = false;
};

// The grid a stored value names; none when it is no map or an empty one.
// Members of other types read as missing; a cell's category is known only
// when stored (a cell of an older file has none).
std::optional<SavedGrid> read_saved_grid(const Json& stored);
// {"layout_id", "streams": [{"url", "name", "logo"} and "category" when
// known, an empty one included], "active_cell"}.
Json write_saved_grid(const SavedGrid& grid);

// Whether a grid read from `lastMultiView` is one to restore: it names a
// layout and at least one stream with a URL.
bool is_restorable(const SavedGrid& grid);

}  // namespace multiview

#include "multiview/layouts.h"

#include <QString>

namespace multiview {

// The layout a saved grid whose layout is gone restores into: the one with
// the fewest cells that still holds `wanted` streams (table order among
// equals); null when none is large enough.
const MultiViewLayout* replacement_layout(int wanted);

// A display name for a stream that came without one: the last segment of
// the URL's decoded path, cut before its first "."; empty when the path
// gives none or the URL does not parse.
QString stream_name_from_url(const QString& url);

}  // namespace multiview
