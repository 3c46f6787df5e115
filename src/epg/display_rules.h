// The rules of the guide on screen, without widgets: the programme on air
// for a channel row, the rows a refresh covers, the widths of the side
// panel's rows, the texts of one programme row, the live guide context's
// completion and its stored form, and the stall watchdog's figures. Every
// view shifts guide times by one rule (shifted_time, index.h): the real time
// of a stored time is stored + offset hours. Plain functions, any thread.
#pragma once

#include "core/json.h"
#include "epg/index.h"
#include "playlists/guide_sources.h"

#include <QString>

#include <optional>
#include <utility>

namespace epg {

// The programme on air at one moment and how much of it has run.
struct NowMatch {
    const EpgProgramme* programme = nullptr;
    double percent = 0.0;  // 0.0 to 1.0
};

// Binary search of a list sorted by start for a programme whose shifted
// times hold `now` (both ends included); none in a gap, before the first or
// after the last. Real seconds since the epoch in, stored times out.
std::optional<NowMatch> programme_on_air(const ProgrammeList& list, double now, int offset_hours);

// The rows a refresh covers: the probed first row, the probed last row (or
// none when the rows end above the viewport's bottom), widened by `buffer`
// on each side and kept inside the list. (0, -1) for an empty list.
std::pair<int, int> visible_row_range(int count, int top_row, std::optional<int> bottom_row, int viewport_height,
                                      int first_row_height, int buffer = 8);

// Widths of the side panel's rows for a viewport width.
struct PanelWidths {
    int item = 160;
    int text = 148;
};
PanelWidths panel_widths(int viewport_width);

// The title and description lines of a programme row: trimmed; an empty
// title takes the description's place; an empty result is the caller's "(No title)".
std::pair<QString, QString> programme_lines(const QString& title, const QString& desc);

// "yyyy-MM-dd HH:mm:ss  -  HH:mm:ss" in local time, times already shifted.
QString panel_time_line(double shown_start, double shown_stop);
// "HH:mm" in local time.
QString clock_text(double secs);

// An account as a guide context keeps it: its name only. The password and
// the server stay in the account store; the account is found again by name.
Json account_reference(const Json& account);

// Completes a guide context in place: `offset` (when absent) from the
// offset of `account` (the context's own or the open Xtream account, null
// for none) else `source_offset` (the open playlist's); `tvg_name` from
// `channel_name` when empty; the account reduced to its reference. An
// account offset that is no number leaves the context without `offset` and
// without a filled name.
void complete_live_context(Json& ctx, const playlists::GuideSource* account, int source_offset);

// A guide context's `offset` as whole hours; missing or unusable: 0.
int context_offset_hours(const Json& ctx);

// The live guide context of the playing channel as the guide and its
// followers read it: whether there is one, and whom it names.
struct LiveContext {
    bool present = false;
    bool xtream_live = false;  // a live stream of an account, else a playlist channel
    QString channel_name;
    QString tvg_id;
    int offset_hours = 0;  // the guide offset its times are shown with
    QString tvg_name;
    QString logo;
    Json stream_id;        // as the server sent it; null for a playlist channel
    QString account_name;  // the account it names, by name

    // The same live channel as far as its short guide goes.
    bool same_live_channel(const LiveContext& other) const;
};
// Reads a (completed) guide context; not present for anything but a
// non-empty object. Texts as texts, numbers written out.
LiveContext read_live_context(const Json& ctx);

// The figures of the GUI-thread stall watchdog.
class StallFigures {
public:
    // One tick `gap_ms` after the one before; true when the gap counts as a stall.
    bool tick(qint64 gap_ms) {
        if (gap_ms > worst_ms) worst_ms = gap_ms;
        if (gap_ms <= 100) return false;
        ++over_100;
        return true;
    }
    void reset() {
        worst_ms = 0;
        over_100 = 0;
    }
    qint64 worst_ms = 0;
    int over_100 = 0;
};

}  // namespace epg
