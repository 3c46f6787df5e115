// Which fields of the settings object are secrets, and how they move between
// the settings object (which always holds them in memory), the credential
// store (where they are kept) and config.json (which never gets them).
//
// Each secret is filed under a key naming the record it belongs to: an Xtream
// login by its server and user name (so the copies in lastXtreamAccount and
// watchLater share the account's entry), a proxy login by type, host, port and
// user name, and the parental PIN by itself. The PIN is only ever held in its
// one-way Argon2id form, which stays in config.json when the store cannot take
// it; a PIN that is in the store but cannot be read keeps the protected
// categories locked. Pure logic over a SecretStore; any thread.
#pragma once

#include "config/secret_store.h"
#include "core/json.h"

#include <QHash>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace config {

struct SecretSlot {
    QString key;              // entry in the credential store
    Json::json_pointer field; // where the secret sits in the settings object
    int rank = 0;             // on save, a higher rank wins for a shared key
    // An absent field means the secret is kept in the store (an account, a
    // proxy with a user name); for the PIN it may simply mean "no PIN".
    bool expected = true;
};

// Every record of `settings` that carries (or may carry) a secret, whether or
// not its field is present. Malformed containers are skipped.
std::vector<SecretSlot> secret_slots(const Json& settings);

// What the credential store held for the keys asked, nullopt for "nothing".
using StoreState = std::map<QString, std::optional<QString>>;

struct FillOutcome {
    QHash<QString, QString> plain;  // secrets found in clear in the object, by key
    StoreState store_state;         // store answers gathered while filling
    std::optional<QString> store_error;  // the store could not be asked
    bool secrets_missing = false;        // and a secret it keeps is therefore not in the object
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

// Removes the entries of records that `before` had and `after` no longer has.
void remove_orphaned_secrets(const Json& before, const Json& after, SecretStore& store);

}  // namespace config
