// The playlist manager's rules without a window: the order of the saved
// playlists, which account a row stands for, the account records the form
// writes and how the account list and the copies of an account (the last
// account, watch-later entries) follow an add, edit or removal, and the
// guide and cache status lines. Plain functions on the settings' records
// (config/sources.h): every stored element comes back as it was unless the
// rule changes it, the elements the list does not show included. The caller
// owns the settings object. Texts come in already translated.
#pragma once

#include "manager/form_values.h"
#include "config/sources.h"
#include "core/json.h"
#include "lists/entries.h"
#include "xtream/records.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace manager {

// ---- saved playlists ----

// True when `a` sorts before `b` by whole code points (capitals before small
// letters, no locale, digits as characters).
bool code_point_less(const QString& a, const QString& b);

// The names of the saved playlists in code-point order.
QStringList playlist_names_in_order(const std::vector<config::PlaylistRecord>& saved);

// How a saved playlist is opened: from its file, from its web address, or
// not at all because its file is gone (or it names no web address).
enum class OpenRoute { File, Url, Missing };
OpenRoute open_route(const QString& source, bool is_existing_file);

// True for an http:// or https:// address (scheme in any letter case).
bool is_web_address(const QString& source);

// Whether removing the saved playlist `name` with `source` unloads the open
// playlist: the last opened source is that source, or the open key is its name.
bool removal_unloads(const QString& name, const QString& source, const QString& last_playlist_url,
                     const std::optional<QString>& current_key);

// The entry the editor writes: the old one with its older source members
// dropped, its mode kept ("url" when it has none) and the seven members of
// the editor written. Its guide status stays while its guide comes from the
// same address (guide_kept), its cache status while its address is the same;
// otherwise they are dropped. Members this program does not know stay. It
// is the record as stored from here on, under the edited name.
config::PlaylistRecord edited_playlist_entry(const config::PlaylistRecord& old_entry, const PlaylistEdit& edit);

// The edited source still takes its guide from the address it was
// downloaded from: what was downloaded (its file, its status, its index)
// is still its guide, under whatever name, and need not be fetched again.
// False when no guide was ever kept for it.
bool guide_kept(const config::PlaylistRecord& old_entry, const config::PlaylistRecord& entry);
bool guide_kept(const config::AccountRecord& old_account, const config::AccountRecord& account);

// The saved playlists in stored order with `entry` stored under its name: in
// the place of an entry already holding that name, else last.
std::vector<config::PlaylistRecord> saved_with(const std::vector<config::PlaylistRecord>& saved,
                                               const config::PlaylistRecord& entry);

// The saved playlists in stored order after the edit: the old name gone,
// the entry under the new name (in the place of an entry already holding
// that name, else last).
std::vector<config::PlaylistRecord> saved_after_edit(const std::vector<config::PlaylistRecord>& saved,
                                                     const QString& old_name, const QString& new_name,
                                                     const config::PlaylistRecord& entry);

// ---- accounts ----

// What a row of the account list stands for: the listed account at `index`
// of the stored list, known by its name, server and user name.
struct AccountRef {
    int index = -1;
    QString name;
    QString server;
    QString username;
};

// The account at stored position `index`; index -1 when there is no listed
// account there.
AccountRef account_ref(const Accounts& accounts, int index);

// The row text: the name, else the server, else `fallback`.
QString account_row_text(const config::AccountRecord& account, const QString& fallback);

// The stored position of the account `ref` stands for: its own position
// while the listed account there is still the same one, else the first
// listed account with the same name, server and user name; -1 when it is gone.
int resolve_account(const Accounts& accounts, const AccountRef& ref);

// User name, password and server all given.
bool account_form_complete(const AccountForm& form);

// The name the account is stored under: the name, else the server (in the
// form every request spells it).
QString account_name_of(const AccountForm& form);

// The record add and edit store: `base` (the edited account; none for a new
// one) without its guide status members unless its guide is kept
// (guide_kept), with name, username, password,
// server, epg_url, epg_auto, epg_offset, userAgent and proxy written from
// the form; the server as the requests spell it (core::server_address), so
// every door finds the same address. Its id and the members this program
// does not know stay.
config::AccountRecord account_record(const AccountForm& form, const config::AccountRecord& base = {});

// True when a listed account other than the one at `except` is named `name`.
bool account_name_taken(const Accounts& accounts, const QString& name, int except = -1);

// The list after adding `record`: listed accounts of its name dropped, it appended.
Accounts accounts_after_add(const Accounts& accounts, const config::AccountRecord& record);

// The list after the account at `index` became `record`: that account and
// every other listed one of the record's name dropped, the record appended.
Accounts accounts_after_edit(const Accounts& accounts, int index, const config::AccountRecord& record);

// The list without the account at `index`.
Accounts accounts_after_remove(const Accounts& accounts, int index);

// Server addresses compare after this normalisation (the Xtream rule).
using ServerNormalizer = std::function<QString(const QString&)>;

// The copies of one account kept elsewhere in the settings, after it was
// edited (`updated` its new record) or removed (`updated` none).
struct AccountCopies {
    config::AccountRecord last_account;               // the lastXtreamAccount value
    std::vector<lists::WatchLaterEntry> watch_later;  // the watchLater list
    bool last_account_changed = false;
    bool watch_later_changed = false;
};

// A copy belongs to `old` when its server and user name are the old ones.
// When another remaining listed account has that same login, only copies of
// the old name follow an edit. Edited copies take the new record's members
// (their own others stay); a removal leaves every copy as it is.
AccountCopies follow_account_copies(const config::AccountRecord& last_account,
                                    const std::vector<lists::WatchLaterEntry>& watch_later,
                                    const config::AccountRecord& old, const config::AccountRecord* updated,
                                    const Accounts& remaining, const ServerNormalizer& normalize);

// ---- status lines ----

struct StatusTexts {
    QString updating = QStringLiteral("Updating TV guide...");
    QString last_update = QStringLiteral("Last TV guide update:");
    QString error = QStringLiteral("Error:");
    QString playlist = QStringLiteral("Playlist:");
    QString not_cached = QStringLiteral("Not cached");
    QString not_updated = QStringLiteral("TV guide not updated");
};

// The guide part of a status line of an entry or account ("" when nothing).
QString guide_status_part(const config::GuideStatus& guide, const StatusTexts& texts);

// The account line; `account` none when no row or no such account.
QString xtream_status_text(const config::AccountRecord* account, bool updating, const StatusTexts& texts);

// The playlist lines; `entry` none when no row or no such playlist.
// `age_text`: the cache age text when a cached copy exists; `is_local`: the
// source is a local file.
QString playlist_status_text(const config::PlaylistRecord* entry, bool updating,
                             const std::optional<QString>& age_text, bool is_local, const StatusTexts& texts);

}  // namespace manager
