// Whether what a player plays is a live stream: one rule for every place that
// treats live and on-demand playback differently (flushing the buffers on a
// resume, the buffer bar's length and labels). Pure; any thread.
#pragma once

#include <QVariant>

#include <functional>
#include <optional>

namespace player {

// What the player reports about the item it plays; each is nothing while the
// player gives no answer.
struct StreamShape {
    std::optional<bool> seekable;            // "seekable"
    std::optional<bool> partially_seekable;  // "partially-seekable": only within the player's cache
    std::optional<double> duration;          // "duration"
};

// Live: the player cannot seek in the item by itself (not seekable, or only
// within what it has cached) or the item has no length. A live stream's
// length, when the player reports one, is only how much has arrived so far.
// An item the player has not described yet (nothing known) is not live.
bool is_live_stream(const StreamShape& shape);

// Reads the three answers through `read` (a null QVariant for no answer).
StreamShape read_stream_shape(const std::function<QVariant(const QString&)>& read);

}  // namespace player
