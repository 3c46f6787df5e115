// The buffer bar's figures and how they are worked out from the main
// player's answers: the position, the duration, the seconds buffered ahead,
// the seekable spans and the two fills of the bar, and where a press on the
// bar seeks to. Plain values and pure functions: the area object reads the
// player and hands the answers in, so the rules are tested without libmpv.
#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace controls {

using SeekRange = std::pair<double, double>;  // start, end in seconds; end >= start

struct BufferState {
    double _buffer_play_pos = 0.0;
    double _buffer_duration = 0.0;
    std::optional<double> _buffer_cache_seconds;
    std::vector<SeekRange> _buffer_seekable_ranges;  // in the player's order, never merged
    double _buffer_progress_percent = 0.0;
    double _buffer_fill_percent = 0.0;
    bool _buffer_live = false;  // the item is a live stream
};

// One property of the polled player: its value, or a null QVariant when the
// player does not have it or the read failed.
using PropertyReader = std::function<QVariant(const QString& name)>;

// A number, or a text that reads as one; anything else (flags included) and
// values that are not finite give nothing.
std::optional<double> to_float(const QVariant& value);

// The seekable spans of a cache state's `seekable-ranges`: entries given as
// {start, end} maps or as two-element lists, in order; entries of another
// shape, with a part that is not a number, or that end before they start are
// left out.
std::vector<SeekRange> seekable_ranges_from(const QVariant& ranges);

// One tick of the buffer poll: reads `time-pos`, `duration`,
// `demuxer-cache-state`, `demuxer-cache-duration`, `demuxer-cache-time` and
// `cache-secs` through `read` and replaces the figures of `state`.
// `cache_fill_enabled` is asked only when the item has a duration. A `live`
// stream has none, whatever length the player reports for what has arrived
// so far: the bar shows no progress and seeks only within the cache.
void poll_buffer_state(BufferState& state, const PropertyReader& read, const std::function<bool()>& cache_fill_enabled,
                       bool live = false);

// Whether a press on the bar can seek: the item has a duration, or the
// cache has at least one seekable span.
bool buffer_bar_can_seek(const BufferState& state);

// The position a press at `ratio` of the bar's width seeks to (the ratio is
// clamped to 0..1): a share of the duration, or without one a share of the
// whole seekable span, gaps included. Nothing when there is nowhere to go.
std::optional<double> buffer_seek_target(const BufferState& state, double ratio);

// The state right after a seek to `target`: the position is the target and,
// with a duration, the progress follows it.
void apply_seek(BufferState& state, double target);

}  // namespace controls
