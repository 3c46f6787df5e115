// What the guide keeps per source: its guide settings and status, as the
// settings' source records read them (a saved playlist, an Xtream account),
// seen the way the guide uses them. A status goes back into the stored value
// by patching only the members that changed, so the members nobody
// modelled, and the bytes of the file where nothing changed, stay.
//
// Plain values and functions; any thread.
#pragma once

#include "config/sources.h"
#include "core/json.h"

#include <QPair>
#include <QString>

#include <optional>
#include <vector>

namespace playlists {

// The guide status members of a source. A member left unset is not written.
struct GuideStatus {
    std::optional<QString> path{};           // epg_path
    std::optional<qint64> size{};            // epg_size
    std::optional<qint64> channels{};        // epg_channels
    std::optional<qint64> programmes{};      // epg_programmes
    std::optional<QString> last_update{};    // epg_last_update
    std::optional<QString> last_attempt{};   // epg_last_attempt
    std::optional<QString> last_error{};     // epg_last_error
};

// A source's guide settings and status, from its settings record.
struct GuideSource {
    enum class Kind { Playlist, Account };
    Kind kind = Kind::Playlist;
    QString name;            // the playlist's key, the account's `name`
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
    QPair<QString, QString> id() const;
    // When the guide was last tried, successfully or not: the later of the
    // last update and the last attempt (local "%Y-%m-%d %H:%M:%S" texts,
    // which order as they read); empty when never.
    QString last_try() const;
};

GuideSource guide_source(const config::PlaylistRecord& playlist);
GuideSource guide_source(const config::AccountRecord& account);
// The saved playlists in stored order, then the listed accounts (so every
// guide member the settings hold counts).
std::vector<GuideSource> guide_sources(const config::Sources& sources);

// Whole hours of a stored offset (digits read as a number, fractions cut
// toward zero, bounded); anything that is no number counts as 0.
int offset_hours_of(const Json& stored_offset);

// The status members `entry` holds, each of its own type (a text, a whole
// number); a member missing or of another type stays unset.
GuideStatus read_guide_status(const Json& entry);

// Patches `status` into the stored object `entry`: a member is written only
// when it differs from what is stored. True when something changed.
bool patch_guide_status(Json& entry, const GuideStatus& status);
// The same for the playlist `name` of a savedPlaylists map; a playlist kept
// as its address only becomes the record {mode "url", value address} first.
// False (nothing changed) when the map holds no such playlist.
bool store_playlist_guide_status(Json& saved_playlists, const QString& name, const GuideStatus& status);
// The same for the first account of `accounts` named `name`.
bool store_account_guide_status(Json& accounts, const QString& name, const GuideStatus& status);

}  // namespace playlists
