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
