// The saved multi-view state: which stored state can be restored. Plain
// functions, any thread.
#pragma once

#include "core/json.h"

#include <optional>

namespace multiview {

// The `lastMultiView` settings value when it names a layout and at least
// one stream with a URL; nothing otherwise.
std::optional<Json> restorable_state(const Json& stored);

}  // namespace multiview
