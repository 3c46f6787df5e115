// Which fields of the settings object are secrets, and how they move between
// the settings object (which always holds them in memory), the credential
// store (where they are kept) and config.json (which never gets them).
//
// Each record has a credential item of its own, never shared with another
// record through equal fields: an Xtream account by the id it carries (the
// copies in lastXtreamAccount and watchLater share their account's item), the
// global proxy by itself, each saved proxy by its name, and the parental PIN by
// itself. Items filed the older way (by server and user name, or by proxy type,
// host, port and user name) are read once and moved. The PIN is only ever held
// in its one-way Argon2id form, which stays in config.json when the store
// cannot take it; a PIN that is in the store but cannot be read keeps the
// protected categories locked. Pure logic over a SecretStore; any thread.
#pragma once

#include "config/secret_store.h"
#include "config/sources_fwd.h"
#include "core/json.h"

#include <QHash>
#include <QString>

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace config {

struct SecretSlot {
    QString key;              // entry in the credential store
    Json::json_pointer field; // where the secret sits in the settings object
    int rank = 0;             // on save, a higher rank wins for a shared key
    // An absent field means the secret is kept in the store (an account, a
    // proxy with a user name); for the PIN it may simply mean "no PIN".
    bool expected = true;
    QString legacy;  // where an older version filed it; empty when nowhere
};

// The identity of each element of an account list, in order (it survives a
// rename and a reorder, so the account's secret stays its own): the id it
// carries, else one derived from its name and login (the same in every
// player), made unique within the list.
std::vector<QString> account_ids(const std::vector<AccountRecord>& accounts);

// `accounts` with an id given to every account (an object) that has none:
// the id of the account of the same name in `previous` (a record rebuilt by
// an edit or a load), else the derived one.
std::vector<AccountRecord> with_account_ids(std::vector<AccountRecord> accounts,
                                            const std::vector<AccountRecord>& previous);

// The copies of the accounts kept beside the list (config/sources.h).
struct AccountCopy;

// Every record that carries (or may carry) a secret, whether or not its
// field is present, made from the sources and the copies of a settings
// object. Malformed containers are skipped.
std::vector<SecretSlot> secret_slots(const Sources& sources, const std::vector<AccountCopy>& copies);

// What the credential store held for the keys asked, nullopt for "nothing".
using StoreState = std::map<QString, std::optional<QString>>;

struct FillOutcome {
    QHash<QString, QString> plain;  // secrets found in clear in the object, by key
    StoreState store_state;         // store answers gathered while filling
    std::optional<QString> store_error;  // the store could not be asked
    bool secrets_missing = false;        // and a secret it keeps is therefore not in the object
    std::set<QString> legacy_read;       // older items that filled a field: remove once moved
};

// Fills the secret fields that are absent or empty from the store. A plain
// value already in the object (an older file) takes effect; a plain PIN is
// turned into its one-way form on the spot, before it can reach the store.
// A PIN the store keeps but cannot give, with categories protected, becomes
// the marker that no typed PIN matches (and the user is told).
// When the store cannot be asked, `session` (the secrets this process already
// holds in memory, by key) fills in instead, so they last for the session.
// With `keep_empty`, an empty field stays empty: in an imported object it is
// an explicit "no secret", where absence only means "not in this file".
FillOutcome fill_secrets(Json& settings, SecretStore& store, const QHash<QString, QString>* session = nullptr,
                         bool keep_empty = false);

// The non-empty secrets of `settings` by key (the owning record's value wins).
QHash<QString, QString> collect_secrets(const Json& settings);

// A record without its secret field leaves the stored secret alone, in every
// kind of save: only an empty field (a cleared secret) or a removed record
// (remove_orphaned_secrets) takes one out of the store.
struct StoreSecretsOptions {
    const StoreState* known = nullptr;               // answers already fetched under the same lock
    const QHash<QString, QString>* plain_in_file = nullptr;  // clear values the file holds now
};

struct StoreSecretsOutcome {
    Json file_object;  // `settings` without its secrets, ready to be written
    std::optional<QString> store_error;
    bool secrets_unsaved = false;  // a secret could be kept neither in the store nor in the file
};

// Brings the store in line with the secrets of `settings` (writing only what
// changed) and returns the object to write to the file. When the store cannot
// be reached nothing new is written in clear: a secret is kept in the file only
// when the file already held that very value in clear, so nothing is lost.
StoreSecretsOutcome store_secrets(const Json& settings, SecretStore& store, const StoreSecretsOptions& options = {});

// `settings` without the secrets it holds in clear, as the file is to have it.
Json without_secrets(const Json& settings);

// `as_written` (a file's object as it was on disk) with a parental PIN held in
// clear replaced by the one-way form `filled` (the same file after
// fill_secrets) holds, or dropped when there is none: no copy of the file
// keeps a PIN that can be read.
Json without_plain_pin(const Json& as_written, const Json& filled);
// Whether `plain` (the secrets found in clear in a file) holds a readable PIN.
bool has_plain_pin(const QHash<QString, QString>& plain);

// Removes the entries of records that `before` had and `after` no longer has.
void remove_orphaned_secrets(const Json& before, const Json& after, SecretStore& store);

// Tells redact the user names and passwords of the accounts and their
// copies, so that any address carrying one is masked.
void publish_account_logins(const std::vector<AccountRecord>& accounts, const std::vector<AccountCopy>& copies);

// Removes older items once their secrets are kept in the records' own items.
void remove_legacy_secrets(const std::set<QString>& legacy, SecretStore& store);

}  // namespace config
