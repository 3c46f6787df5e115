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

#include "core/request_identity.h"
#include "core/json.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace config {

// ---- the network identity ------------------------------------------------------

// A source's own choice as it stores it (`userAgent` {enabled, value},
// `proxy` {enabled, name}): set only while enabled, kept as stored (a blank
// agent or an empty proxy name falls back to the defaults).
struct NetworkIdentity {
    std::optional<QString> user_agent;
    std::optional<QString> proxy_name;
};

// What a source without a choice of its own gets: the default agent, the
// global proxy, and the saved proxies by name (those that give a proxy URL).
struct NetworkDefaults {
    QString user_agent;
    std::optional<QString> global_proxy_url;
    QHash<QString, QString> saved_proxy_urls;
};

using core::RequestIdentity;

// The choice stored in `entry` (a saved playlist or an account); none for an
// entry that is not an object or members of the wrong shape.
NetworkIdentity network_identity(const Json& entry);
// The defaults of the settings object `settings`.
NetworkDefaults network_defaults(const Json& settings);
// The rule: own agent when not blank (trimmed), else the default; own proxy
// when it names a usable saved proxy, else none for requests (they take the
// global proxy) and the global one for the players.
RequestIdentity identity_for(const NetworkIdentity& own, const NetworkDefaults& defaults);
// The same from a stored entry and the settings.
RequestIdentity request_identity(const Json& entry, const Json& settings);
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
Json write_proxy(const ProxyRecord& record);
// "http://" + percent-encoded credentials + host + ":" + port; none without a
// host. The host and user name are trimmed, the password taken as typed, a
// password without a user name dropped, and a port that is no whole number
// reads as 8080. `enabled` is not looked at.
std::optional<QString> proxy_url(const ProxyRecord& proxy);
// The port as decimal text (8080 when absent or unreadable).
QString proxy_port_text(const Json& port);
// A port field: empty means 8080; a decimal whole number with an optional
// sign is taken as it is; anything else has no port.
std::optional<long long> parse_port_text(const QString& text);

// ---- saved playlists and accounts -----------------------------------------------

struct UserAgentChoice {
    bool enabled = false;
    QString value;
};
struct ProxyChoice {
    bool enabled = false;
    QString name;
};

// A value of savedPlaylists: a record, or the plain address text of older
// files (then only `source` is known).
struct PlaylistRecord {
    QString name;     // the key
    QString mode;     // "url" or "file"
    QString source;   // `value`, else `url`, else `path`; the text itself for a plain entry
    UserAgentChoice user_agent;
    ProxyChoice proxy;
    Json rest;
};
PlaylistRecord read_playlist(const QString& name, const Json& stored);
Json write_playlist(const PlaylistRecord& record);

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
    UserAgentChoice user_agent;
    ProxyChoice proxy;
    Json rest;
};
AccountRecord read_account(const Json& stored);
Json write_account(const AccountRecord& record);

NetworkIdentity network_identity(const UserAgentChoice& user_agent, const ProxyChoice& proxy);

// Every source of a settings object, in stored order.
struct Sources {
    std::vector<PlaylistRecord> playlists;
    std::vector<AccountRecord> accounts;
    ProxyRecord global_proxy;
    std::vector<std::pair<QString, ProxyRecord>> saved_proxies;
};
Sources read_sources(const Json& settings);
// Patches the source members of `settings` with `sources`; a list or map that
// was not one when read is left as it is.
void write_sources(const Sources& sources, Json& settings);

}  // namespace config
