// The sources of the settings as records: a saved playlist (a value of
// savedPlaylists), an Xtream account (an element of xtreamAccounts) and a proxy
// (proxySettings, a value of savedProxies). Each record keeps the stored value
// it was read from (`rest`) and is written back by patching that value with
// the members that changed, so a record nobody changed goes back to the file
// byte for byte, whatever older or foreign members it carries.
//
// The network identity of a request (its User-Agent and proxy) comes from one
// rule, `identity_for`: the source's own choice, else the defaults of the
// settings. Every door that makes a request for a source, and the players,
// take it from there and put it on the request with `apply`.
//
// Plain values and functions; any thread.
#pragma once

#include "config/last_channel.h"
#include "config/network_identity.h"
#include "config/record_patch.h"
#include "config/source_status.h"
#include "core/channel_ref.h"
#include "core/request_identity.h"
#include "core/server_address.h"
#include "core/source_key.h"
#include "core/json.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace config {

// ---- the network identity ------------------------------------------------------

// What a source without a choice of its own gets: the default agent, the
// global proxy, and the saved proxies by name (those that give a proxy URL).
struct NetworkDefaults {
    QString user_agent;
    std::optional<QString> global_proxy_url;
    QHash<QString, QString> saved_proxy_urls;
};

using core::RequestIdentity;

// The rule: own agent when not blank (trimmed), else the default; own proxy
// when it names a usable saved proxy, else none for requests (they take the
// global proxy) and the global one for the players.
RequestIdentity identity_for(const NetworkIdentity& own, const NetworkDefaults& defaults);
using core::apply;

// ---- proxies -------------------------------------------------------------------

// `proxySettings` or a value of `savedProxies`. Fields of the wrong type read
// as empty; `port` stays as stored (a number, a text, or null when absent).
struct ProxyRecord {
    bool enabled = false;  // proxySettings only
    QString host;
    Json port;
    QString username;
    QString password;
    Json rest;
};
ProxyRecord read_proxy(const Json& stored);
// With Members::All, `enabled` is written only where it is stored or changed
// (a saved proxy has none).
Json write_proxy(const ProxyRecord& record, Members members = Members::Changed);
// "http://" + percent-encoded credentials + host + ":" + port; none without a
// host. The host and user name are trimmed, the password taken as typed, a
// password without a user name dropped, and a port that is no whole number
// reads as 8080. `enabled` is not looked at.
std::optional<QString> proxy_url(const ProxyRecord& proxy);
// A port field: empty means 8080; a decimal whole number with an optional
// sign is taken as it is; anything else has no port.
std::optional<long long> parse_port_text(const QString& text);

// ---- saved playlists and accounts -----------------------------------------------

// A value of savedPlaylists: a record, or the plain address text of older
// files (then only `source` is known).
struct PlaylistRecord {
    QString name;     // the key
    QString mode;     // "url" or "file"
    QString source;   // `value`, else `url`, else `path`; the text itself for a plain entry
    QString epg_url;
    bool epg_auto = true;
    Json epg_offset;  // as stored
    NetworkChoices network;
    GuideStatus guide;
    CacheStatus cache;
    Json rest;
};
PlaylistRecord read_playlist(const QString& name, const Json& stored);
// With Members::All the source goes to `value` (an older `url` or `path` is
// left to the caller to drop). A plain entry that changed becomes the record
// {mode "url", value <its text>} first.
Json write_playlist(const PlaylistRecord& record, Members members = Members::Changed);
// The savedPlaylists map of `playlists`, in their order, each patched.
Json write_playlists(const std::vector<PlaylistRecord>& playlists);

// An element of xtreamAccounts. The id keeps its JSON type; missing stays null.
struct AccountRecord {
    Json id;
    QString name;
    QString username;
    QString password;
    QString server;
    QString epg_url;
    bool epg_auto = true;
    Json epg_offset;  // as stored
    NetworkChoices network;
    GuideStatus guide;
    Json rest;
    // Listed as an account: an object whose server and user name are given.
    // Its password may be missing (a credential store that could not give
    // it): the account is still shown, edited, removed and replaced as
    // itself, and the password is asked for where it is opened. The other
    // elements are kept where they are stored.
    bool listed = true;
    // Listed, and with the password a request to its server needs.
    bool can_log_in() const { return listed && !password.isEmpty(); }
};
AccountRecord read_account(const Json& stored);
// With Members::All the id is written only when there is one.
Json write_account(const AccountRecord& record, Members members = Members::Changed);

// The members a guide download writes into an account or a saved playlist,
// and those a playlist download writes into a saved playlist; the older
// source members of a saved playlist.
extern const std::span<const char* const> GUIDE_STATUS_MEMBERS;
extern const std::span<const char* const> CACHE_STATUS_MEMBERS;
extern const std::span<const char* const> OLDER_SOURCE_MEMBERS;
// What `rest` keeps without `keys` (an object; anything else stays as it is).
Json without_members(const Json& rest, std::span<const char* const> keys);

// ---- the account list -------------------------------------------------------------

// Every element of a stored xtreamAccounts list as a record, in stored order,
// the ones that are not listed included; none for a list that is no list.
std::vector<AccountRecord> read_accounts(const Json& stored);
// The list again, each element patched.
Json write_accounts(const std::vector<AccountRecord>& accounts);
// The listed accounts only, each with its position in `accounts`.
std::vector<std::pair<std::size_t, const AccountRecord*>> listed_accounts(const std::vector<AccountRecord>& accounts);
// The list after `record` is stored last: the element at `replacing` (when
// given) and every listed account of the record's name are dropped; the
// others keep their order, the elements that are not listed included.
std::vector<AccountRecord> accounts_with_last(const std::vector<AccountRecord>& accounts,
                                             std::optional<std::size_t> replacing, const AccountRecord& record);
// The list without the element at `index`.
std::vector<AccountRecord> accounts_without(const std::vector<AccountRecord>& accounts, std::size_t index);

// The identity a source's own choices ask for: the agent and the proxy name
// only where each is enabled.
NetworkIdentity network_identity(const NetworkChoices& choices);
// The own choice of a saved playlist or an account.
inline NetworkIdentity network_identity(const PlaylistRecord& playlist) { return network_identity(playlist.network); }
inline NetworkIdentity network_identity(const AccountRecord& account) { return network_identity(account.network); }
// The choices stored in a source: off and empty for members of the wrong shape.
NetworkChoices read_network_choices(const Json& entry);
// {userAgent: {enabled, value}, proxy: {enabled, name}}, as a new entry stores them.
Json network_choices_json(const NetworkChoices& choices);

// ---- what was open last ----------------------------------------------------------

// The source the player opened last, as the settings remember it.
struct LastSource {
    QString type;           // lastPlaylistType: a text, "playlist" when absent or no text
    QString playlist_url;   // lastPlaylistURL: a text, else empty
    AccountRecord account;  // lastXtreamAccount as stored (no object: not listed)
    bool xtream() const { return type == QLatin1String("xtream"); }
};
LastSource read_last_source(const Json& settings);

LastChannel read_last_channel(const Json& settings);

// Every source of a settings object, in stored order.
struct Sources {
    std::vector<PlaylistRecord> playlists;
    std::vector<AccountRecord> accounts;
    ProxyRecord global_proxy;
    std::vector<std::pair<QString, ProxyRecord>> saved_proxies;
};
Sources read_sources(const Json& settings);
// The saved playlist stored under `name` in `sources`; null when there is none.
const PlaylistRecord* find_playlist(const Sources& sources, const QString& name);
// Which lists a cleared proxy choice changed.
struct ClearedProxyChoices {
    bool playlists = false;
    bool accounts = false;
};
// A saved proxy was removed: every saved playlist and account whose proxy
// choice names it, enabled or not, chooses none from here on (off, no
// name). The empty name names none.
ClearedProxyChoices clear_proxy_choice(Sources& sources, const QString& proxy_name);

// ---- a saved source by its key ---------------------------------------------------

// Which account a name finds. Every case takes the first match in stored
// order: of two accounts stored under one name, the earlier one answers.
enum class AccountMatch {
    // The stored account of that very name, listed or not (an element that
    // is no object has no name).
    Stored,
    // As Stored, else the first one stored without a name whose server is
    // the name, as stored or as the requests spell it: the account a source
    // key names, where the downloads write their status.
    Keyed,
    // An account that can log in, by its name; else one stored without a
    // name whose server is the name, as stored or as the requests spell it.
    // The name the windows offer an account under and open it under, and so
    // the name of its guide and of its channels' source.
    Offered,
};
std::optional<std::size_t> account_at(const std::vector<AccountRecord>& accounts, const QString& name,
                                      AccountMatch match);
// The name an account is offered under: its name, or its server (as the
// requests spell it) when it has none. Its key, that of its guide, its
// index and its status, is SourceKey::xtream of it (source_key).
inline QString offered_name(const AccountRecord& account) {
    return account.name.isEmpty() ? core::server_address(account.server) : account.name;
}
inline SourceKey source_key(const AccountRecord& account) { return SourceKey::xtream(offered_name(account)); }
// The Offered rule over any list of sources: the first of `items` that
// `can_open` and whose `name_of` is `name`, else the first such one with no
// name whose `server_of` is it.
template <typename T, typename CanOpen, typename NameOf, typename ServerOf>
std::optional<std::size_t> offered_at(const std::vector<T>& items, const QString& name, CanOpen can_open,
                                      NameOf name_of, ServerOf server_of) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (can_open(items[i]) && name_of(items[i]) == name) return i;
    if (name.isEmpty()) return std::nullopt;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!can_open(items[i]) || !name_of(items[i]).isEmpty()) continue;
        const QString& server = server_of(items[i]);
        if (server == name || core::server_address(server) == name) return i;
    }
    return std::nullopt;
}
const AccountRecord* find_account(const std::vector<AccountRecord>& accounts, const QString& name,
                                  AccountMatch match);
// The saved source `key` names: the playlist saved under its name, or the
// account offered under it; none of them when nothing is saved so.
struct SavedSource {
    const PlaylistRecord* playlist = nullptr;
    const AccountRecord* account = nullptr;
};
SavedSource find_source(const Sources& sources, const SourceKey& key);
// The saved source's own choice of user agent and proxy; none of its own
// when it is not saved.
NetworkIdentity network_identity_of(const Sources& sources, const SourceKey& key);

// A copy of an account kept beside the list (lastXtreamAccount, the account
// of a watchLater entry) and where it sits in the settings object.
struct AccountCopy {
    Json::json_pointer at;
    AccountRecord record;
};
std::vector<AccountCopy> read_account_copies(const Json& settings);

// The xtreamAccounts list of a settings object alone, as read_sources reads it.
std::vector<AccountRecord> read_account_list(const Json& settings);
// The defaults a source without a choice of its own gets from `sources` (the
// global proxy, the saved proxies) and the settings' default agent
// (keys::default_playlist_user_agent).
NetworkDefaults network_defaults(const Sources& sources, const QString& default_user_agent);
// Patches the source members of `settings` with `sources`; a list or map that
// was not one when read is left as it is.
void write_sources(const Sources& sources, Json& settings);

}  // namespace config
