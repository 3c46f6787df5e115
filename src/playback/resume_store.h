// The resume store of movies and episodes: its keys, made from the account
// and the item's reference, the rule that records a position report, the
// trim to a fixed number of records, the decision whether to offer "resume
// from …", and time codes. Plain data and functions; the window uses them on
// the GUI thread.
#pragma once

#include "core/channel_ref.h"
#include "core/json.h"

#include <QString>

#include <map>
#include <optional>
#include <string>

namespace playback {

inline constexpr int RESUME_STORE_LIMIT = 500;
// A record reaches the settings at most once per this many seconds per key.
inline constexpr double RESUME_SAVE_INTERVAL_SECS = 5.0;

// Whose records a key names: the account's server and user name as stored,
// only trimmed (no change of case, scheme or path).
struct ResumeAccount {
    QString server;
    QString username;
};
// The account of an open Xtream account's server and user name; none when
// either is blank.
std::optional<ResumeAccount> resume_account(const QString& server, const QString& username);

// "server|username" of an account.
QString resume_account_key(const ResumeAccount& account);
// "<account>|movie|<id>" of the movie `movie` names by its id, and
// "<account>|series|<series>|ep|<episode>" of an episode of a series, each
// by its id; none without an account or when an id is missing, empty or the
// number 0. Ids are written in their plain text form, as the server sent them.
std::optional<QString> resume_key_for_movie(const std::optional<ResumeAccount>& account, const core::ChannelRef& movie);
std::optional<QString> resume_key_for_episode(const std::optional<ResumeAccount>& account,
                                              const core::ChannelRef& series, const core::ChannelRef& episode);

// "movie", "series", "episode" and "vod": the types whose URL keys a resume record.
bool is_on_demand_type(const QString& entry_type);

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

struct PositionOutcome {
    bool replaced = false;  // the record moved
    bool save = false;      // the caller now writes the whole store to the settings
};

// The store: key -> {position, duration, updated}, in insertion order, with
// the time each key was last written to the settings. It keeps the settings
// form itself, so a record nobody replaced is written back exactly as it was
// read (an older file's integers, members we do not use); only a replaced
// record takes the three members in their number form.
class ResumeStore {
public:
    ResumeStore() = default;
    // The `resumePositions` value as read; anything but a map reads as empty.
    static ResumeStore read(const Json& stored);
    // What is written under `resumePositions`.
    const Json& stored() const { return records_; }
    bool empty() const { return records_.empty(); }
    size_t size() const { return records_.size(); }

    // Whether to offer "resume from …" for the item keyed `key`.
    ResumeDecision decide(const QString& key) const;
    // Applies one position report of the item keyed `key` at wall time `now`
    // (seconds since the epoch): a move of under 1 s changes nothing;
    // otherwise the record is replaced, and when the key was last written 5 s
    // or more ago the write time is noted and the store trimmed for saving.
    PositionOutcome record_position(const QString& key, double position, double duration, double now);
    // Applies where the item keyed `key` was when its playback ended: the
    // record is replaced however little it moved (a missing duration keeps
    // the previous one), the write time is noted and the store trimmed, and
    // the caller writes it to the settings at once.
    void record_final_position(const QString& key, double position, double duration, double now);
    // Keeps the `limit` records with the largest `updated` (a stable sort, so
    // ties keep their order), newest first; a store at or under the limit is
    // left exactly as it is.
    void trim(int limit = RESUME_STORE_LIMIT);
    // When `key` was last written to the settings; none when never.
    std::optional<double> last_saved(const QString& key) const;

private:
    void replace(const std::string& key, double position, double duration, double now);

    Json records_ = Json::object();
    std::map<std::string, double> last_save_;
};

// H:MM:SS from one hour on, else M:SS; fractions are cut off.
QString format_timecode(double seconds);
// A number as the diagnostic lines show it: shortest form, at least one
// decimal place (5400.0, 125.9).
QString format_seconds(double value);

}  // namespace playback
