// Reading XMLTV guides: time stamps, the history cut, the streaming index
// build and the quick element count. expat underneath, one pass, bounded
// memory (each channel and programme is dropped once handled), external
// entities never loaded and entity amplification limited. Window-free; runs
// on worker threads.
#pragma once

#include "core/result.h"
#include "epg/index.h"

#include <QString>

#include <atomic>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace epg {

inline constexpr int EPG_INDEX_YIELD_EVERY = 4000;
inline constexpr int EPG_KEEP_HISTORY_DAYS = 1;

// Local wall-clock times as seconds since the epoch, exactly as QDateTime's
// local time gives them, asking the system's zone about each local hour only
// a few times. With TZ unset (the usual desktop), every such question makes the C
// library look at /etc/localtime again, and a guide whose times carry no zone
// asked it for every time it holds: such guides indexed at a tenth of the
// speed of zoned ones. One per index build, so a zone changed between builds
// is seen; used on one thread.
class LocalTimes {
public:
    double seconds(int y, int mo, int d, int h, int mi, int s);

private:
    // A local hour (hours since 1970-01-01 00:00 on the local calendar) to
    // the zone's offset east of UTC in seconds throughout it; NaN for an hour
    // near a change of offset, whose times are converted one by one.
    std::unordered_map<qint64, double> offsets_;
    qint64 last_hour_ = std::numeric_limits<qint64>::min();
    double last_offset_ = 0;
};

// Seconds since the epoch of an XMLTV time stamp: "YYYYMMDDhhmmss +zzzz"
// (or with the zone attached, "+hh:mm" or "Z"), "YYYY-MM-DD hh:mm[:ss]" in
// local time, else the first fourteen digits after removing spaces, in local
// time. Nothing for anything else, and for dates and times that do not exist.
std::optional<double> _parse_ts(std::string_view text);
// The same, with local times read through `local` (an index build's).
std::optional<double> _parse_ts(std::string_view text, LocalTimes& local);

// Local midnight EPG_KEEP_HISTORY_DAYS days before today (core::clock()).
double history_cut();

// The three maps of one build.
struct IndexData {
    std::shared_ptr<EpgIndex> index = std::make_shared<EpgIndex>();
    ChannelTextMap channel_names;
    ChannelTextMap channel_logos;
    qint64 programmes = 0;  // programmes kept, for figures
};

// Builds the index of the guide at `path`. An error for a file that cannot
// be read or is not well-formed XML (truncated included): no partial index.
// nullopt when `cancelled` was seen while parsing.
core::Result<std::optional<IndexData>> build_index(const QString& path, double cut, const std::atomic<bool>& cancelled);

// Elements counted as channels and programmes (name ending so, any case, any
// depth). A malformed document ends the count where it broke; a cancel too.
struct QuickCount {
    qint64 channels = 0;
    qint64 programmes = 0;
    QString error;  // why the document is not whole and well-formed; empty when it is
};
QuickCount quick_count(const QString& path, const std::atomic<bool>& cancelled);

}  // namespace epg
