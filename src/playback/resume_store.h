// The resume store of movies and episodes: its keys, the rule that records a
// position report, the trim to a fixed number of records, the decision
// whether to offer "resume from …", and time codes. The store is a Json map
// key → {position, duration, updated}, kept in insertion order. Plain
// functions; the window calls them on the GUI thread.
#pragma once

#include "core/json.h"

#include <QString>

#include <map>
#include <optional>
#include <string>

namespace playback {

inline constexpr int RESUME_STORE_LIMIT = 500;
// A record reaches the settings at most once per this many seconds per key.
inline constexpr double RESUME_SAVE_INTERVAL_SECS = 5.0;

// "server|username" of an account (both trimmed); none when either is empty.
std::optional<QString> resume_account_key(const Json& account);
// "<account>|movie|<id>" and "<account>|series|<series>|ep|<episode>"; none
// without an account key or when an id is missing, empty or the number 0.
std::optional<QString> resume_key_for_movie(const Json& account, const Json& stream_id);
std::optional<QString> resume_key_for_episode(const Json& account, const Json& series_id, const Json& episode_id);

// "movie", "series", "episode" and "vod": the types whose URL keys a resume record.
bool is_on_demand_type(const QString& entry_type);

// Keeps the `limit` records with the largest `updated` (a stable sort, so
// ties keep their order), newest first; a store at or under the limit is left
// exactly as it is. A store that is no map becomes an empty map.
void trim_resume_positions(Json& store, int limit = RESUME_STORE_LIMIT);

enum class ResumeVerdict {
    NoEntry,   // no record: start over
    Live,      // no duration: start over
    NearEnd,   // within 20 s of the end: start over
    TooSmall,  // under 3 s: start over
    Ask,       // offer to resume at `position`
};
struct ResumeDecision {
    ResumeVerdict verdict = ResumeVerdict::NoEntry;
    double position = 0.0;
    double duration = 0.0;
};
ResumeDecision decide_resume(const Json& store, const QString& key);

// H:MM:SS from one hour on, else M:SS; fractions are cut off.
QString format_timecode(double seconds);
// A number as the diagnostic lines show it: shortest form, at least one
// decimal place (5400.0, 125.9).
QString format_seconds(double value);

struct PositionOutcome {
    bool replaced = false;  // the record moved
    bool save = false;      // the caller now writes the whole store to the settings
};
// Applies one position report of the item keyed `key` at wall time `now`
// (seconds since the epoch): a move of under 1 s changes nothing; otherwise
// the record is replaced, and when the key was last written 5 s or more ago
// the write time is noted and the store trimmed for saving.
PositionOutcome record_position(Json& store, std::map<std::string, double>& last_save, const QString& key,
                                double position, double duration, double now);
// Applies where the item keyed `key` was when its playback ended: the
// record is replaced however little it moved (a missing duration keeps the
// previous one), the write time is noted and the store trimmed, and the
// caller writes it to the settings at once.
void record_final_position(Json& store, std::map<std::string, double>& last_save, const QString& key,
                           double position, double duration, double now);

}  // namespace playback
