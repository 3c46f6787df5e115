#include "controls/buffer_state.h"

#include <QMetaType>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <array>
#include <cmath>

namespace controls {

namespace {

bool is_list(const QVariant& v) { return v.typeId() == QMetaType::QVariantList || v.typeId() == QMetaType::QStringList; }
bool is_map(const QVariant& v) { return v.typeId() == QMetaType::QVariantMap; }

// A value the player reports as "nothing": null, or an empty text, list or map.
bool is_empty_value(const QVariant& v) {
    if (v.isNull()) return true;
    if (v.typeId() == QMetaType::QString) return v.toString().isEmpty();
    if (is_list(v)) return v.toList().isEmpty();
    if (is_map(v)) return v.toMap().isEmpty();
    return false;
}

std::optional<SeekRange> range_of(const QVariant& entry) {
    std::optional<double> start;
    std::optional<double> end;
    if (is_map(entry)) {
        // libmpv's own form: {start, end}.
        const QVariantMap m = entry.toMap();
        start = to_float(m.value(QStringLiteral("start")));
        end = to_float(m.value(QStringLiteral("end")));
    } else if (is_list(entry)) {
        const QVariantList pair = entry.toList();
        if (pair.size() != 2) return std::nullopt;
        start = to_float(pair.at(0));
        end = to_float(pair.at(1));
    }
    if (!start || !end || *end < *start) return std::nullopt;
    return SeekRange{*start, *end};
}

// The keys a cache state may carry its buffered length under, in the order
// they are trusted.
constexpr std::array<const char*, 7> CACHE_LENGTH_KEYS = {
    "cache_duration", "cache-duration", "fw-duration", "forward-duration", "forward", "buffered-duration", "cache-time"};

// A position or duration read: no answer means 0.0, an answer that is no
// number keeps what the field held.
void read_seconds(double& field, const QVariant& value) {
    if (value.isNull()) {
        field = 0.0;
        return;
    }
    if (const auto v = to_float(value)) field = *v;
}

}  // namespace

std::optional<double> to_float(const QVariant& value) {
    double out = 0.0;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        out = value.toDouble();
        break;
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        bool ok = false;
        out = value.toString().trimmed().toDouble(&ok);
        if (!ok) return std::nullopt;
        break;
    }
    default:
        return std::nullopt;
    }
    if (!std::isfinite(out)) return std::nullopt;
    return out;
}

std::vector<SeekRange> seekable_ranges_from(const QVariant& ranges) {
    std::vector<SeekRange> out;
    if (!is_list(ranges)) return out;
    for (const QVariant& entry : ranges.toList()) {
        if (const auto r = range_of(entry)) out.push_back(*r);
    }
    return out;
}

void poll_buffer_state(BufferState& state, const PropertyReader& read, const std::function<bool()>& cache_fill_enabled,
                       bool live) {
    const QVariant time_pos = read(QStringLiteral("time-pos"));
    read_seconds(state._buffer_play_pos, time_pos);
    read_seconds(state._buffer_duration, read(QStringLiteral("duration")));
    // A negative length is no length.
    state._buffer_duration = std::max(0.0, state._buffer_duration);
    state._buffer_live = live;
    if (live) state._buffer_duration = 0.0;

    std::optional<double> cache_sec;
    std::vector<SeekRange> seekable;
    const QVariant cache_state = read(QStringLiteral("demuxer-cache-state"));
    if (cache_state.isNull() || is_map(cache_state)) {
        const QVariantMap m = cache_state.toMap();
        const auto reader_pts = to_float(m.value(QStringLiteral("reader-pts")));
        const auto cache_end = to_float(m.value(QStringLiteral("cache-end")));
        if (reader_pts && cache_end) cache_sec = std::max(0.0, *cache_end - *reader_pts);
        if (!cache_sec) {
            for (const char* key : CACHE_LENGTH_KEYS) {
                if (const auto v = to_float(m.value(QString::fromLatin1(key)))) {
                    cache_sec = std::max(0.0, *v);
                    break;
                }
            }
        }
        const QVariant ranges = m.value(QStringLiteral("seekable-ranges"));
        if (is_empty_value(ranges) || is_list(ranges)) {
            seekable = seekable_ranges_from(ranges);
            const double pos = state._buffer_play_pos;
            if (!cache_sec) {
                const auto inside = std::find_if(seekable.begin(), seekable.end(), [pos](const SeekRange& r) {
                    return r.first <= pos && pos <= r.second;
                });
                if (inside != seekable.end()) {
                    cache_sec = std::max(0.0, inside->second - pos);
                } else {
                    double best = 0.0;
                    for (const SeekRange& r : seekable) best = std::max(best, r.second - r.first);
                    if (best > 0) cache_sec = best;
                }
            }
        }
    }

    // The player's own cache length wins. Its cache time is the timestamp
    // the cache reaches, not a length: it counts only as the distance from
    // the position, and only when nothing else gave a figure (a live stream's
    // timestamps would otherwise read as hours of cache).
    if (const auto length = to_float(read(QStringLiteral("demuxer-cache-duration")))) {
        cache_sec = *length;
    } else if (!cache_sec) {
        const auto reached = to_float(read(QStringLiteral("demuxer-cache-time")));
        const auto pos = to_float(time_pos);
        if (reached && pos) cache_sec = *reached - *pos;
    }
    if (cache_sec) cache_sec = std::max(0.0, *cache_sec);

    const double target_cache = to_float(read(QStringLiteral("cache-secs"))).value_or(0.0);
    if (cache_sec && target_cache > 0) cache_sec = std::min(*cache_sec, target_cache);

    state._buffer_seekable_ranges = std::move(seekable);
    state._buffer_cache_seconds = cache_sec;

    if (state._buffer_duration > 0) {
        const double duration = state._buffer_duration;
        state._buffer_progress_percent = std::clamp(state._buffer_play_pos / duration * 100.0, 0.0, 100.0);
        if (cache_fill_enabled()) {
            state._buffer_fill_percent = state._buffer_progress_percent;
            if (cache_sec) {
                const double buffered_until =
                    std::min(duration, std::max(0.0, state._buffer_play_pos) + std::max(0.0, *cache_sec));
                const double buffered_pct = std::clamp(buffered_until / duration * 100.0, 0.0, 100.0);
                state._buffer_fill_percent = std::max(state._buffer_progress_percent, buffered_pct);
            }
        } else {
            state._buffer_fill_percent = 0.0;
        }
    } else {
        state._buffer_progress_percent = 0.0;
        state._buffer_fill_percent = 0.0;
    }
}

bool buffer_bar_can_seek(const BufferState& state) {
    if (std::max(0.0, state._buffer_duration) > 0) return true;
    return !state._buffer_seekable_ranges.empty();
}

std::optional<double> buffer_seek_target(const BufferState& state, double ratio) {
    ratio = std::isnan(ratio) ? 0.0 : std::clamp(ratio, 0.0, 1.0);
    const double duration = std::max(0.0, state._buffer_duration);
    if (duration > 0) return ratio * duration;
    const auto& ranges = state._buffer_seekable_ranges;
    if (ranges.empty()) return std::nullopt;
    double start = ranges.front().first;
    double end = ranges.front().second;
    for (const SeekRange& r : ranges) {
        start = std::min(start, r.first);
        end = std::max(end, r.second);
    }
    if (!(end > start)) return std::nullopt;
    return start + ratio * (end - start);
}

void apply_seek(BufferState& state, double target) {
    state._buffer_play_pos = target;
    const double duration = std::max(0.0, state._buffer_duration);
    if (duration > 0) state._buffer_progress_percent = std::clamp(target / duration * 100.0, 0.0, 100.0);
}

}  // namespace controls
