#include "playback/channel_stepping.h"

#include "sidebar/rows.h"

namespace playback {

RowKind classify_row_value(const QVariant& value, QString* url) {
    const sidebar::RowTarget target = sidebar::row_target(value);
    if (target.node) return RowKind::Navigation;
    if (target.url.isEmpty()) return RowKind::Other;
    if (url) *url = target.url;
    return RowKind::Playable;
}

StepResult step_to_playable(int current, int count, int direction, const std::function<RowKind(int)>& kind_of) {
    StepResult out;
    if (count <= 0 || direction == 0) return out;
    const int dir = direction > 0 ? 1 : -1;
    int index = current + dir;
    if (dir > 0 && index >= count) index = 0;
    if (dir < 0 && index < 0) index = count - 1;
    if (index < 0 || index >= count) return out;  // previous from far beyond a shortened list
    for (int tried = 0; tried < count; ++tried) {
        const RowKind kind = kind_of(index);
        if (kind == RowKind::Playable) {
            out.index = index;
            return out;
        }
        if (kind == RowKind::Navigation) out.skipped_navigation.push_back(index);
        index += dir;
        if (index >= count) index = 0;
        if (index < 0) index = count - 1;
    }
    return out;
}

}  // namespace playback
