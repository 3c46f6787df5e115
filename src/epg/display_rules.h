// The rules of the guide on screen, without widgets: the programme on air
// for a channel row, the rows a refresh covers, the widths of the side
// panel's rows, the texts of one programme row, the live guide context's
// completion and its stored form, and the stall watchdog's figures. Every
// view shifts guide times by one rule (shifted_time, index.h): the real time
// of a stored time is stored + offset hours. Plain functions, any thread.
#pragma once

#include "core/json.h"
#include "core/server_value.h"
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

// The live guide context of the playing channel as the guide and its
// followers read it: whether there is one, whom it names and the offset its
// times are shown with. A door makes it with what it knows of the channel;
// the guide completes it (the offset, the guide name) when it is set.
struct LiveContext {
    bool present = false;
    bool xtream_live = false;  // a live stream of an account, else a playlist channel
    QString channel_name;
    QString tvg_id;
    int offset_hours = 0;     // the guide offset its times are shown with
    bool has_offset = false;  // false: not completed yet, or its account's offset is no number
    QString tvg_name;
    QString logo;
    core::ServerValue stream_id;  // as the server sent it; none for a playlist channel
    bool names_account = false; // it names an account (the name may be empty)
    QString account_name;       // the account it names, by name
    // The guide settings of the account as the door had it in full, when it
    // carried its own offset: they count before the stored account of that
    // name. Used by the completion and dropped by it; never stored.
    std::optional<playlists::GuideSource> account{};

    // The same live channel as far as its short guide goes.
    bool same_live_channel(const LiveContext& other) const;
};

// A live stream of an account: the stream id as the server sent it.
LiveContext xtream_live_context(const core::ServerValue& stream_id, const QString& account_name, const QString& tvg_id,
                                const QString& channel_name, const QString& logo);
// A playlist channel, known by its guide id.
LiveContext playlist_live_context(const QString& tvg_id, const QString& channel_name, const QString& logo);

// Completes a guide context in place: the offset (when it has none) from
// the offset of `account` (the context's own or the open Xtream account,
// null for none) else `source_offset` (the open playlist's); the guide name
// from the channel name when empty. An account offset that is no number
// leaves the context without an offset and without a filled name. The
// account's settings are dropped either way.
void complete_live_context(LiveContext& ctx, const playlists::GuideSource* account, int source_offset);

// Reads a guide context in its stored form (as a recent entry keeps it);
// not present for anything but a non-empty object. Texts as texts, numbers
// written out; an account it carries whole is reduced to its name; the
// offset in whole hours (a member that is no number counts as 0).
LiveContext read_live_context(const Json& ctx);
// The stored form of a context: null when there is none. Its account is a
// reference by name, so the context is stored without the password.
Json live_context_json(const LiveContext& ctx);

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
