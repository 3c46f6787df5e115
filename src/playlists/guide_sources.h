// What the guide keeps per source: its guide settings and status, as the
// settings' source records read them (a saved playlist, an Xtream account),
// seen the way the guide uses them. A status is set on the record and goes
// back with it (config::write_playlists, write_accounts), which patches only
// the members that changed, so the members nobody modelled, and the bytes of
// the file where nothing changed, stay.
//
// Plain values and functions; any thread.
#pragma once

#include "config/source_status.h"
#include "config/sources_fwd.h"
#include "core/json.h"
#include "core/source_key.h"

#include <QString>

#include <optional>
#include <vector>

namespace playlists {

// The guide status members of a source, as its record holds them.
using config::GuideStatus;

// A source's guide settings and status, from its settings record.
struct GuideSource {
    enum class Kind { Playlist, Account };
    Kind kind = Kind::Playlist;
    QString name;            // the playlist's key, the account's offered name (config::offered_name)
    bool record = true;      // false: not a stored object (a playlist kept as its address only)
    bool usable = true;      // a record or an address, and not empty
    // Where a detected guide URL comes from: the playlist's address, or the
    // account's server and credentials.
    QString source;
    QString username;
    QString password;
    QString own_url;         // epg_url as stored
    bool automatic = true;   // epg_auto (missing: on)
    int offset_hours = 0;    // epg_offset in whole hours; anything that is no number: 0
    // The stored offset is empty or a number or a text of a whole number.
    bool offset_readable = true;
    // The stored offset is empty or a number or a text of one (no yes or no).
    bool offset_is_number = true;
    QString path;            // epg_path
    bool path_readable = true;  // epg_path is empty or a text
    QString last_update;     // epg_last_update
    QString last_attempt;    // epg_last_attempt

    bool is_account() const { return kind == Kind::Account; }
    // ("playlist" or "xtream", name): how the guide names the source.
    core::SourceKey id() const;
    // When the guide was last tried, successfully or not: the later of the
    // last update and the last attempt (local "%Y-%m-%d %H:%M:%S" texts,
    // which order as they read); empty when never.
    QString last_try() const;
};

GuideSource guide_source(const config::PlaylistRecord& playlist);
GuideSource guide_source(const config::AccountRecord& account);
// The saved playlists in stored order, then the accounts that can log in (so every
// guide member the settings hold counts).
std::vector<GuideSource> guide_sources(const config::Sources& sources);

// The source `name` names among `sources` (playlists or accounts): the
// playlist of that name; the account offered under it
// (config::AccountMatch::Offered), as the TV guide window and the manager's
// list offer it.
const GuideSource* find_guide_source(const std::vector<GuideSource>& sources, bool account, const QString& name);

// Whole hours of a stored offset (digits read as a number, fractions cut
// toward zero, bounded); anything that is no number counts as 0.
int offset_hours_of(const Json& stored_offset);

// Sets `status` on the saved playlist `name` of `playlists`: its set members
// replace the record's. False (nothing to write) when there is no such
// playlist, it is neither a record nor a plain address, or the record holds
// the status already; a plain address becomes a record when written.
bool set_playlist_guide_status(std::vector<config::PlaylistRecord>& playlists, const QString& name,
                               const GuideStatus& status);
// The same for the account of `accounts` that the key name `name` names
// (config::AccountMatch::Keyed): the first stored as an object under that
// name, else the first stored without a name whose server it is.
bool set_account_guide_status(std::vector<config::AccountRecord>& accounts, const QString& name,
                              const GuideStatus& status);

}  // namespace playlists
