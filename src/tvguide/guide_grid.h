// The rules of the TV guide window that need no window: which channels and
// programmes make up one day of a source, where each programme sits in the
// day's half-hour slots, the cell texts, the search order and the time axis.
// Plain values and functions, any thread.
#pragma once

#include "core/channel_ref.h"
#include "core/json.h"
#include "core/result.h"
#include "epg/index.h"
#include "m3u/m3u_parser.h"
#include "xtream/records.h"
#include "xtream/stream_urls.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tvguide {

using core::Json;

// One grid row: the guide channel id, its name and logo, and the channel
// it plays, made with the row: a playlist row's own channel, an Xtream row's
// live stream of that guide id; none for a guide channel nothing plays.
// Each row carries its own, so a row can never play another source's stream.
struct GuideChannelRow {
    QString id;
    QString name;
    QString logo;
    std::optional<core::ChannelRef> channel{};
};

// The names of an account's live categories by their trimmed id, each the
// name the program lists and protects it under.
using CategoryNames = QHash<QString, QString>;
CategoryNames category_names(const xtream::Categories& categories);

// What the guide window learns of an account's live streams, read in the
// worker: the streams and, when they were asked for (a category is
// protected) and came, the names of their categories.
struct GuideStreams {
    xtream::LiveStreams live;
    std::optional<CategoryNames> categories;
};

// The rows of one day and, per row, the channel's whole programme list, which
// holds at least one programme of that day. The day's programmes of a row are
// made only when the row is shown or searched (day_programmes): a day step of a
// thousand channels copies nothing it does not show.
struct GuideDay {
    std::vector<GuideChannelRow> rows;
    std::vector<epg::ProgrammeListPtr> sources;
    double day_start = 0;
    int offset_hours = 0;
    int matched = 0;  // playlist sources: channels found in the guide, with or without programmes that day
};

inline constexpr double DAY_SECONDS = 86400.0;

// The programmes of `list` whose times, shifted by the source's guide offset
// (epg::shifted_time), overlap [day_start, day_start + 86400), sorted by start
// (stably) and carrying the shifted times: everything the window shows of a
// programme (its cell, the now line, tooltips, footer, details) reads these.
epg::ProgrammeList day_programmes(const epg::ProgrammeList& list, double day_start, int offset_hours = 0);
// Whether day_programmes would give any, without copying: a binary search on
// the start, the list being sorted by start.
bool has_day_programmes(const epg::ProgrammeList& list, double day_start, int offset_hours = 0);

// Playlist rows: channels whose tvg-id, lower-cased, is a key of the index,
// in playlist order, each with its programmes of the day and its channel
// (listed under `source`, with its group as its category).
GuideDay playlist_day(const QList<m3u::Channel>& channels, const epg::EpgIndex& index, double day_start,
                      int offset_hours = 0, const std::optional<core::SourceKey>& source = {});

// Xtream rows: one per guide channel, keyed by its channel id (the keys
// sharing a programme list are one channel's id and display names; the id is
// the key the names map knows, else the first of them, ids coming before
// their names in the index), in code-point order of the ids, named as the
// guide names the channel (the id itself for a channel without a name) and
// given its logo from the index's maps.
GuideDay xtream_day(const epg::EpgIndex& index, const epg::ChannelTextMap& names, const epg::ChannelTextMap& logos,
                    double day_start, int offset_hours = 0);

// Gives the rows the live streams read from a get_live_streams answer: each
// row whose lower-cased id is a stream's trimmed, lower-cased epg_channel_id
// plays that stream (the last stream of an id wins), under the name of its
// category in `categories` (not known without them, or for an id they lack);
// the first row of that id takes the stream's name and, when it has none,
// its logo. Stream URLs carry the credentials percent-encoded. Fails on an
// answer that is not a list of objects (changes made before the failure stay).
core::Result<void> apply_live_streams(const xtream::LiveStreams& answer, const xtream::ServerLogin& account,
                                      const QString& live_extension, std::vector<GuideChannelRow>& rows,
                                      const CategoryNames* categories = nullptr, const std::optional<core::SourceKey>& source = {});

// A get_live_streams answer worth keeping: a non-empty list of streams (an
// error object, an empty or broken answer is asked for again next time).
bool usable_live_streams(const xtream::LiveStreams& answer);

// Where one programme sits in the day's slot columns.
struct CellPlacement {
    int program = 0;  // index in the row's list
    int column = 0;
    int span = 1;
};

struct SlotGrid {
    double day_start = 0;
    int slot_seconds = 1800;
    int slot_count = 48;
    double day_end() const { return day_start + DAY_SECONDS; }
};

// The cells of one row. A programme takes the free slots of its own range
// from the first one on; one whose slots are all taken by earlier programmes
// gets no cell. Programmes outside the day or of no length get none either.
std::vector<CellPlacement> layout_row(const epg::ProgrammeList& programmes, const SlotGrid& grid);

// The cell text: the title, cut to span x 10 characters with "...".
QString cell_text(const QString& title, int span);
// The cell tooltip (rich text, guide texts escaped): title, times, and the
// description cut at 200 characters.
QString cell_tooltip(const epg::EpgProgramme& p);
// "HH:MM" of local time.
QString clock_text(double secs);

// The first programme of the list overlapping slot `col`; -1 when none.
int program_at(const epg::ProgrammeList& programmes, const SlotGrid& grid, int col);

// The column where a programme starting at `start` is revealed.
int start_column(double start, const SlotGrid& grid);

// Where the next hit of `query` (already trimmed and lower-cased) lies,
// row-major and cyclic from `last` ((-1, -1): from the first row); nothing
// when no programme of the day matches.
std::optional<std::pair<int, int>> next_match(const std::vector<epg::ProgrammeList>& programs, const QString& query,
                                              std::pair<int, int> last);
// The same over `count` rows whose lists `row` gives.
std::optional<std::pair<int, int>> next_match(int count, const std::function<const epg::ProgrammeList&(int)>& row,
                                              const QString& query, std::pair<int, int> last);
bool programme_matches(const epg::EpgProgramme& p, const QString& query);

// Local midnight of the day `offset` days after the local date of `now_secs`.
double day_start_for(double now_secs, int offset);

// The rich-text footer for a programme of a channel, and the details box.
// `title`: the programme's title, or the caller's word for none.
QString footer_html(const QString& channel_name, const QString& title, const epg::EpgProgramme& p);
QString details_html(const QString& title, const epg::EpgProgramme& p, const QString& channel_line,
                     const QString& time_line);

// Rows visible for a scroll position: (first, last), (0, -1) when empty.
std::pair<int, int> visible_rows(int count, int row_height, int top, int height, int buffer);

}  // namespace tvguide
