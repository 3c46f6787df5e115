// The saved multi-view state: which stored state can be restored, the layout
// a grid whose layout is gone restores into, and the name a stream without
// one is shown under. Plain functions, any thread.
#pragma once

#include "core/json.h"

#include <optional>

namespace multiview {

// The `lastMultiView` settings value when it names a layout and at least
// one stream with a URL; nothing otherwise.
std::optional<Json> restorable_state(const Json& stored);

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
