// The stored forms of what the lists remember (recent streams, the last
// channel, favourites, watch later, the playlist history, a saved
// multi-view's cells) as records, and their tolerant readers: an entry of an
// older settings file, without a category or a logo, or with members of
// another type, still reads.
//
// A record keeps the stored value it was read from (`rest`) and is written
// back by patching that value with what changed, so an entry nobody changed
// goes back to the file as it was read. An entry in an older form is written
// in today's form; members the list no longer keeps are left out then.
//
// Also here: the one door through which a detail page's title becomes a
// watch-later entry. Window-free; any thread.
#pragma once

#include "config/optional_account.h"
#include "config/sources_fwd.h"
#include "core/channel_ref.h"
#include "core/json.h"
#include "epg/display_rules.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace lists {

// ---- one channel ---------------------------------------------------------------

// The channel a stored entry names; the settings store reads the last
// channel with the same reader.
using core::read_channel_entry;

// The `lastChannel` value: {name, url} as before, with the category when
// known and the logo when it has one (the start-up replay keeps both).
Json last_channel_entry(const core::ChannelRef& channel);

// ---- parental control ------------------------------------------------------------

// What the settings say of the parental PIN: the stored PIN (in its
// protected form, or the plain text of an older file; empty when the settings
// object holds none), whether it can be checked, and the protected category
// names (`protectedCategories` when it is a list, else none). Read afresh at
// each use, so a change another player saved applies to the next check.
enum class PinState {
    NotSet,      // no PIN: protected names (an edited file) open freely
    Set,         // a PIN that a typed one is checked against
    OutOfReach,  // kept by a credential store that cannot be asked now
    Gone,        // set, but the credential store no longer holds it
};
struct ParentalSettings {
    QString pin;
    QStringList protected_names;
    PinState pin_state = PinState::NotSet;
    bool pin_set() const { return pin_state != PinState::NotSet; }
    // Set, but no typed PIN can open what it guards.
    bool pin_unreadable() const { return pin_state == PinState::OutOfReach || pin_state == PinState::Gone; }
};
// A PIN the settings object does not hold counts as set and gone when
// `parentalPinSet` says one was set, or, where the mark is absent (a file of
// an earlier version), while categories are protected: the credential item
// alone must not decide whether protected categories open. Only a mark of
// false, which only an edited file has beside protected names, lets them
// open without a PIN.
ParentalSettings read_parental_settings(const Json& settings);

// ---- starred playlist categories -----------------------------------------------------

// One element of `favoriteCategories`, a starred category of a playlist. Only
// a text names a category; an element of another type stars none and stays
// where it is stored.
struct StarredName {
    QString name;
    std::optional<Json> rest{};  // the stored element (a null one too); none for a new star
};
// The setting read; none at all when the value is not a list.
std::vector<StarredName> read_starred_names(const Json& stored);
// The list as it is written: stored elements unchanged, new stars as texts.
Json write_starred_names(const std::vector<StarredName>& entries);
// The names the list stars, in stored order.
QStringList starred_names(const std::vector<StarredName>& entries);

// ---- starred Xtream categories -------------------------------------------------------

// One element of `xtreamFavoriteCategories`, known by its name alone,
// whatever its kind. The name and kind count only as texts: a record whose
// name is stored as a number stars no category, so the row and its menu
// agree; it is still written back as it was stored.
struct StarredCategory {
    QString name;
    QString kind;  // "live", "vod" or "series"; empty in the older form
    core::ServerValue category_id{};  // as stored; none in the older form
    Json rest = nullptr;  // the stored record; none for an older plain text or a new star
};
// The setting read: records as stored, an older plain text as a record of
// that name without kind or id, other elements skipped; none at all when
// the value is not a list.
std::vector<StarredCategory> read_starred_categories(const Json& stored);
// The list as it is written: stored records unchanged, the others as
// {name, kind (null when empty), category_id}.
Json write_starred_categories(const std::vector<StarredCategory>& entries);
// Whether some entry has exactly that name (case and spaces count).
bool is_starred(const std::vector<StarredCategory>& entries, const QString& name);

// ---- recent streams --------------------------------------------------------------

// One entry of `recentChannels`. Read back from the settings it names its
// channel (url, name as stored, category and logo when kept); an entry added
// while the player runs also carries the resume key, the kind (`channel.kind`,
// stored as `type`) and the guide context it was played with.
struct RecentEntry {
    core::ChannelRef channel;
    QString resume_key;  // the key of its resume record; empty: none
    // The guide context in force when it was played, in full: the replay
    // and the video's menu hand it back to playback. Not present: none.
    epg::LiveContext epg_ctx{};
    Json rest = nullptr;  // the stored element it was read from

    // The shown name: the name, else the address, trimmed.
    QString shown_name() const;
};

// The stored list read back: older plain texts count, entries without an
// address and repeated addresses are dropped, at most `limit` entries. The
// resume key, kind and guide context of a past session are not read back.
std::vector<RecentEntry> read_recent_entries(const Json& stored, int limit);
// The list as it is written; a guide context in its stored form (its account
// a reference by name, so without a password).
Json write_recent_entries(const std::vector<RecentEntry>& entries);

// ---- favourites --------------------------------------------------------------------

// One entry of `favorites`: {url, name, category, logo}. A plain text is an
// address; `title` stands in for a missing name, the address for both.
struct FavoriteEntry {
    core::ChannelRef channel;
    Json rest = nullptr;
};
std::vector<FavoriteEntry> read_favorites(const Json& stored);
Json write_favorites(const std::vector<FavoriteEntry>& entries);
Json write_favorite(const FavoriteEntry& entry);

// ---- playlist history ----------------------------------------------------------------

struct HistoryEntry {
    QString url;
    QString name;
    Json rest = nullptr;
};
// Texts are addresses without a name; records without an address and
// repeated addresses are dropped; no length limit.
std::vector<HistoryEntry> read_history(const Json& stored);
Json write_history(const std::vector<HistoryEntry>& entries);

// ---- watch later -----------------------------------------------------------------------

// The login an entry's account copy opens, matched against the saved accounts.
struct AccountLogin {
    QString name;
    QString username;
    QString password;
    QString server;
};

// One entry of `watchLater`: an Xtream movie or series. The ids keep the
// JSON kind they are stored in (one that is no scalar is none); the item's
// metadata, extension and account copy travel in `rest` untouched. An
// element that is no map (a null one too) keeps only `rest` and is written
// back as it is.
struct WatchLaterEntry {
    QString key;   // as stored; empty when the entry has none
    QString type;  // "movie", "series" or as stored
    bool has_type = false;  // the entry has a `type` member, even an empty one
    core::ServerValue id{};
    core::ServerValue stream_id{};
    core::ServerValue series_id{};
    QString name;
    QString title;
    QString url;
    std::optional<QString> category;   // known when stored as a text
    // The account copy, read as the saved accounts are; none when the entry
    // holds no map there.
    config::OptionalAccount account;
    Json rest = nullptr;

    bool is_record() const { return rest.is_object(); }
    // The first non-empty of series_id, stream_id and id, as text.
    QString any_id() const;
    // The channel reference the parental gate looks at.
    core::ChannelRef channel() const;
};
WatchLaterEntry read_watch_later_entry(const Json& stored);
std::vector<WatchLaterEntry> read_watch_later(const Json& stored);
Json write_watch_later_entry(const WatchLaterEntry& entry);
Json write_watch_later(const std::vector<WatchLaterEntry>& entries);

// What a detail page keeps for later: the movie or series it shows, as it
// was opened, with the account copy that opens it again.
struct SavedTitle {
    QString type;  // "movie" or "series"
    QString id;    // the movie's stream id or the series id, as text
    QString name;
    Json meta = Json::object();  // the item's meta map the page was opened with, stored again unchanged
    std::optional<QString> ext;  // a movie's container extension
    config::OptionalAccount account{};  // the open account; none: an empty copy
};
// The entry as it is stored: {key ("<type>:<id>"), type, id, name, meta,
// ext (a movie's), account}.
WatchLaterEntry watch_later_entry(const SavedTitle& title);

}  // namespace lists
