#include "config/sources.h"

#include "config/keys.h"

#include <QRegularExpression>
#include <QUrl>

#include <limits>
#include <type_traits>

namespace config {

namespace {

bool enabled_in(const Json& record) {
    const Json& v = core::member(record, "enabled");
    return v.is_boolean() && v.get<bool>();
}

QString encoded(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

// A member written when it changed, or always when every member is written.
void put(Json& out, const char* key, const QString& now, const QString& was, bool all = false) {
    if (all || now != was) out[key] = core::ss(now);
}
void put(Json& out, const char* key, bool now, bool was, bool all = false) {
    if (all || now != was) out[key] = now;
}
void put(Json& out, const char* key, const Json& now, const Json& was, bool all = false) {
    if (!all && now == was) return;
    if (now.is_null() && out.is_object()) out.erase(key);
    else out[key] = now;
}

// One `{enabled, <text_key>}` choice under `key`, patched only when it
// changed (or whole, with `all`); members of its own it keeps.
void put_choice(Json& out, const char* key, const char* text_key, bool enabled, const QString& text, bool enabled_was,
                const QString& text_was, const Json& rest, bool all) {
    if (!all && enabled == enabled_was && text == text_was) return;
    Json nested = core::object_or_empty(core::member(rest, key));
    put(nested, "enabled", enabled, enabled_was, all);
    if (!nested.contains("enabled")) nested["enabled"] = enabled;
    put(nested, text_key, text, text_was, all);
    out[key] = std::move(nested);
}

void put_choices(Json& out, const UserAgentChoice& ua, const ProxyChoice& proxy, const Json& rest, bool all) {
    const UserAgentChoice ua_was = read_user_agent(rest);
    put_choice(out, "userAgent", "value", ua.enabled, ua.value, ua_was.enabled, ua_was.value, rest, all);
    const ProxyChoice proxy_was = read_proxy_choice(rest);
    put_choice(out, "proxy", "name", proxy.enabled, proxy.name, proxy_was.enabled, proxy_was.name, rest, all);
}

bool same_choices(const UserAgentChoice& ua, const ProxyChoice& proxy, const UserAgentChoice& ua_was,
                  const ProxyChoice& proxy_was) {
    return ua.enabled == ua_was.enabled && ua.value == ua_was.value && proxy.enabled == proxy_was.enabled &&
           proxy.name == proxy_was.name;
}

constexpr const char* GUIDE_STATUS[] = {"epg_path",        "epg_size",         "epg_channels",  "epg_programmes",
                                        "epg_last_update", "epg_last_attempt", "epg_last_error"};
constexpr const char* CACHE_STATUS[] = {"cache_size", "cache_channels", "cache_last_update", "cache_last_error"};
constexpr const char* OLDER_SOURCE[] = {"url", "path"};

// A status member as the status lines read it: a text, a number or a yes or
// no as its text; missing or of another type it is unset.
std::optional<QString> stored_text(const Json& entry, const char* key) {
    const Json& v = core::member(entry, key);
    if (!v.is_string() && !v.is_number() && !v.is_boolean()) return std::nullopt;
    return core::to_qstring(v);
}
// A whole number, or what reads as one (12.0, "12"); unset otherwise.
std::optional<qint64> stored_whole(const Json& entry, const char* key) {
    const Json& v = core::member(entry, key);
    if (v.is_null()) return std::nullopt;
    const std::optional<long long> n = core::loose_int(v);
    if (!n) return std::nullopt;
    return *n;
}

GuideStatus read_guide_status(const Json& entry) {
    const Json& path = core::member(entry, "epg_path");
    return {.path = path.is_string() ? std::optional(core::to_qstring(path)) : std::nullopt,
            .size = stored_whole(entry, "epg_size"),
            .channels = stored_whole(entry, "epg_channels"),
            .programmes = stored_whole(entry, "epg_programmes"),
            .last_update = stored_text(entry, "epg_last_update"),
            .last_attempt = stored_text(entry, "epg_last_attempt"),
            .last_error = stored_text(entry, "epg_last_error"),
            .path_readable = core::is_empty_value(path) || path.is_string()};
}

CacheStatus read_cache_status(const Json& entry) {
    return {.size = stored_whole(entry, "cache_size"),
            .channels = stored_whole(entry, "cache_channels"),
            .last_update = stored_text(entry, "cache_last_update"),
            .last_error = stored_text(entry, "cache_last_error")};
}

// A status member a download set and the file does not hold as it is.
template <typename T>
bool status_changes(const std::optional<T>& now, const std::optional<T>& was) {
    return now && now != was;
}
template <typename T>
void put_status(Json& out, const char* key, const std::optional<T>& now, const std::optional<T>& was) {
    if (!status_changes(now, was)) return;
    if constexpr (std::is_same_v<T, QString>) out[key] = core::ss(*now);
    else out[key] = *now;
}

bool guide_changes(const GuideStatus& now, const GuideStatus& was) {
    return status_changes(now.path, was.path) || status_changes(now.size, was.size) ||
           status_changes(now.channels, was.channels) || status_changes(now.programmes, was.programmes) ||
           status_changes(now.last_update, was.last_update) || status_changes(now.last_attempt, was.last_attempt) ||
           status_changes(now.last_error, was.last_error);
}
bool cache_changes(const CacheStatus& now, const CacheStatus& was) {
    return status_changes(now.size, was.size) || status_changes(now.channels, was.channels) ||
           status_changes(now.last_update, was.last_update) || status_changes(now.last_error, was.last_error);
}

// In the order a download writes them when they are new.
void put_guide_status(Json& out, const GuideStatus& now, const GuideStatus& was) {
    put_status(out, "epg_path", now.path, was.path);
    put_status(out, "epg_size", now.size, was.size);
    put_status(out, "epg_channels", now.channels, was.channels);
    put_status(out, "epg_programmes", now.programmes, was.programmes);
    put_status(out, "epg_last_update", now.last_update, was.last_update);
    put_status(out, "epg_last_attempt", now.last_attempt, was.last_attempt);
    put_status(out, "epg_last_error", now.last_error, was.last_error);
}
void put_cache_status(Json& out, const CacheStatus& now, const CacheStatus& was) {
    put_status(out, "cache_size", now.size, was.size);
    put_status(out, "cache_channels", now.channels, was.channels);
    put_status(out, "cache_last_update", now.last_update, was.last_update);
    put_status(out, "cache_last_error", now.last_error, was.last_error);
}

}  // namespace

UserAgentChoice read_user_agent(const Json& entry) {
    const Json& ua = core::member(entry, "userAgent");
    return {enabled_in(ua), core::text_member(ua, "value")};
}
ProxyChoice read_proxy_choice(const Json& entry) {
    const Json& proxy = core::member(entry, "proxy");
    return {enabled_in(proxy), core::text_member(proxy, "name")};
}

NetworkChoices read_network_choices(const Json& entry) { return {read_user_agent(entry), read_proxy_choice(entry)}; }

Json network_choices_json(const NetworkChoices& choices) {
    return Json{{"userAgent", {{"enabled", choices.user_agent.enabled}, {"value", core::ss(choices.user_agent.value)}}},
                {"proxy", {{"enabled", choices.proxy.enabled}, {"name", core::ss(choices.proxy.name)}}}};
}

// ---- the network identity ------------------------------------------------------

NetworkIdentity network_identity(const UserAgentChoice& user_agent, const ProxyChoice& proxy) {
    NetworkIdentity out;
    if (user_agent.enabled) out.user_agent = user_agent.value;
    if (proxy.enabled) out.proxy_name = proxy.name;
    return out;
}

NetworkDefaults network_defaults(const Sources& sources, const QString& default_user_agent) {
    NetworkDefaults out;
    out.user_agent = default_user_agent;
    if (sources.global_proxy.enabled) out.global_proxy_url = proxy_url(sources.global_proxy);
    // proxy_url gives none for a saved proxy that is no object.
    for (const auto& [name, proxy] : sources.saved_proxies)
        if (auto url = proxy_url(proxy)) out.saved_proxy_urls.insert(name, *url);
    return out;
}

RequestIdentity identity_for(const NetworkIdentity& own, const NetworkDefaults& defaults) {
    RequestIdentity out;
    const QString agent = own.user_agent ? own.user_agent->trimmed() : QString();
    out.user_agent = (agent.isEmpty() ? defaults.user_agent : agent).toUtf8();
    std::optional<QString> own_proxy;
    if (own.proxy_name && !own.proxy_name->isEmpty()) {
        auto it = defaults.saved_proxy_urls.constFind(*own.proxy_name);
        if (it != defaults.saved_proxy_urls.constEnd()) own_proxy = *it;
        else out.unusable_proxy = *own.proxy_name;
    }
    if (own_proxy) out.proxies = core::ProxyMap{{QStringLiteral("http"), *own_proxy}, {QStringLiteral("https"), *own_proxy}};
    out.player_proxy_url = own_proxy.value_or(defaults.global_proxy_url.value_or(QString()));
    return out;
}

// ---- proxies -------------------------------------------------------------------

std::optional<long long> parse_port_text(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return 8080;
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+$"));
    if (!number.match(t).hasMatch()) return std::nullopt;
    bool ok = false;
    const long long value = t.toLongLong(&ok);
    if (!ok) return t.startsWith(u'-') ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    return value;
}

QString proxy_port_text(const Json& port) {
    if (port.is_number_integer() || port.is_number_unsigned()) return core::to_qstring(port);
    if (port.is_number_float()) return QString::number(static_cast<long long>(port.get<double>()));
    if (port.is_string()) {
        if (const auto n = parse_port_text(core::to_qstring(port)); n && !core::to_qstring(port).trimmed().isEmpty())
            return QString::number(*n);
    }
    return QStringLiteral("8080");
}

ProxyRecord read_proxy(const Json& stored) {
    ProxyRecord out;
    out.enabled = enabled_in(stored);
    out.host = core::text_member(stored, "host");
    out.port = core::member(stored, "port");
    out.username = core::text_member(stored, "username");
    out.password = core::text_member(stored, "password");
    out.rest = stored;
    return out;
}

Json write_proxy(const ProxyRecord& record, Members members) {
    const bool all = members == Members::All;
    const ProxyRecord was = read_proxy(record.rest);
    if (!all && !record.rest.is_object() && record.enabled == was.enabled && record.host == was.host &&
        record.port == was.port && record.username == was.username && record.password == was.password)
        return record.rest;
    Json out = core::object_or_empty(record.rest);
    put(out, "enabled", record.enabled, was.enabled, all && out.contains("enabled"));
    put(out, "host", record.host, was.host, all);
    put(out, "port", record.port, was.port, all);
    put(out, "username", record.username, was.username, all);
    put(out, "password", record.password, was.password, all);
    return out;
}

std::optional<QString> proxy_url(const ProxyRecord& proxy) {
    if (!proxy.rest.is_object()) return std::nullopt;
    QString host = proxy.host.trimmed();
    if (host.isEmpty()) return std::nullopt;
    if (host.contains(u':') && !host.startsWith(u'[')) host = u'[' + host + u']';
    const QString user = proxy.username.trimmed();
    QString credentials;
    if (!user.isEmpty()) {
        credentials = encoded(user);
        if (!proxy.password.isEmpty()) credentials += u':' + encoded(proxy.password);
        credentials += u'@';
    }
    return QStringLiteral("http://") + credentials + host + u':' + proxy_port_text(proxy.port);
}

// ---- saved playlists and accounts -----------------------------------------------

PlaylistRecord read_playlist(const QString& name, const Json& stored) {
    PlaylistRecord out;
    out.name = name;
    out.rest = stored;
    if (stored.is_string()) {
        out.source = core::to_qstring(stored);
        return out;
    }
    out.mode = core::text_member(stored, "mode");
    for (const char* field : {"value", "url", "path"}) {
        out.source = core::text_member(stored, field);
        if (!out.source.isEmpty()) break;
    }
    out.epg_url = core::text_member(stored, "epg_url");
    // A member that is there but null reads as off, as the guide reads it.
    out.epg_auto = stored.is_object() && stored.contains("epg_auto") ? core::is_truthy(stored["epg_auto"]) : true;
    out.epg_offset = core::member(stored, "epg_offset");
    out.user_agent = read_user_agent(stored);
    out.proxy = read_proxy_choice(stored);
    out.guide = read_guide_status(stored);
    out.cache = read_cache_status(stored);
    return out;
}

Json write_playlist(const PlaylistRecord& record, Members members) {
    const bool all = members == Members::All;
    const PlaylistRecord was = read_playlist(record.name, record.rest);
    const bool same = record.mode == was.mode && record.source == was.source && record.epg_url == was.epg_url &&
                      record.epg_auto == was.epg_auto && record.epg_offset == was.epg_offset &&
                      same_choices(record.user_agent, record.proxy, was.user_agent, was.proxy) &&
                      !guide_changes(record.guide, was.guide) && !cache_changes(record.cache, was.cache);
    if (!all && same) return record.rest;
    // A plain address entry that changes becomes the record it stands for,
    // so its address stays with it.
    Json out = record.rest.is_string() ? Json{{"mode", "url"}, {"value", record.rest.get<std::string>()}}
                                       : core::object_or_empty(record.rest);
    put(out, "mode", record.mode, was.mode, all);
    if (all || record.source != was.source) {
        // The member the source was read from takes the new one.
        const char* field = "value";
        if (!all)
            for (const char* f : {"value", "url", "path"})
                if (!core::text_member(record.rest, f).isEmpty()) { field = f; break; }
        out[field] = core::ss(record.source);
    }
    put(out, "epg_url", record.epg_url, was.epg_url, all);
    if (all || record.epg_auto != was.epg_auto) out["epg_auto"] = record.epg_auto;
    put(out, "epg_offset", record.epg_offset, was.epg_offset, all);
    put_choices(out, record.user_agent, record.proxy, record.rest, all);
    put_guide_status(out, record.guide, was.guide);
    put_cache_status(out, record.cache, was.cache);
    return out;
}

Json write_playlists(const std::vector<PlaylistRecord>& playlists) {
    Json out = Json::object();
    for (const PlaylistRecord& p : playlists) out[core::ss(p.name)] = write_playlist(p);
    return out;
}

AccountRecord read_account(const Json& stored) {
    AccountRecord out;
    out.rest = stored;
    out.id = core::member(stored, "id");
    out.name = core::loose_text_member(stored, "name");
    const Json& username = core::member(stored, "username");
    const Json& password = core::member(stored, "password");
    const Json& server = core::member(stored, "server");
    out.username = core::to_qstring(username);
    out.password = core::to_qstring(password);
    out.server = core::to_qstring(server);
    out.epg_url = core::loose_text_member(stored, "epg_url");
    out.epg_auto = core::truthy_or(core::member(stored, "epg_auto"), true);
    out.epg_offset = core::member(stored, "epg_offset");
    out.user_agent = read_user_agent(stored);
    out.proxy = read_proxy_choice(stored);
    out.guide = read_guide_status(stored);
    out.listed = stored.is_object() && !core::is_falsy(server) && !core::is_falsy(username) && !core::is_falsy(password);
    return out;
}

Json write_account(const AccountRecord& r, Members members) {
    const bool all = members == Members::All;
    const AccountRecord was = read_account(r.rest);
    const bool same = r.id == was.id && r.name == was.name && r.username == was.username &&
                      r.password == was.password && r.server == was.server && r.epg_url == was.epg_url &&
                      r.epg_auto == was.epg_auto && r.epg_offset == was.epg_offset &&
                      same_choices(r.user_agent, r.proxy, was.user_agent, was.proxy) &&
                      !guide_changes(r.guide, was.guide);
    if (!all && same) return r.rest;
    Json out = core::object_or_empty(r.rest);
    put(out, "id", r.id, was.id, all && !r.id.is_null());
    put(out, "name", r.name, was.name, all);
    put(out, "username", r.username, was.username, all);
    put(out, "password", r.password, was.password, all);
    put(out, "server", r.server, was.server, all);
    put(out, "epg_url", r.epg_url, was.epg_url, all);
    put(out, "epg_auto", r.epg_auto, was.epg_auto, all);
    put(out, "epg_offset", r.epg_offset, was.epg_offset, all);
    put_choices(out, r.user_agent, r.proxy, r.rest, all);
    put_guide_status(out, r.guide, was.guide);
    return out;
}

const std::span<const char* const> GUIDE_STATUS_MEMBERS(GUIDE_STATUS);
const std::span<const char* const> CACHE_STATUS_MEMBERS(CACHE_STATUS);
const std::span<const char* const> OLDER_SOURCE_MEMBERS(OLDER_SOURCE);

Json without_members(const Json& rest, std::span<const char* const> keys) {
    if (!rest.is_object()) return rest;
    Json out = rest;
    for (const char* key : keys) out.erase(key);
    return out;
}

// ---- the account list -------------------------------------------------------------

std::vector<AccountRecord> read_accounts(const Json& stored) {
    std::vector<AccountRecord> out;
    if (stored.is_array())
        for (const Json& a : stored) out.push_back(read_account(a));
    return out;
}

Json write_accounts(const std::vector<AccountRecord>& accounts) {
    Json out = Json::array();
    for (const AccountRecord& a : accounts) out.push_back(write_account(a));
    return out;
}

std::vector<std::pair<std::size_t, const AccountRecord*>> listed_accounts(const std::vector<AccountRecord>& accounts) {
    std::vector<std::pair<std::size_t, const AccountRecord*>> out;
    for (std::size_t i = 0; i < accounts.size(); ++i)
        if (accounts[i].listed) out.emplace_back(i, &accounts[i]);
    return out;
}

std::vector<AccountRecord> accounts_with_last(const std::vector<AccountRecord>& accounts,
                                             std::optional<std::size_t> replacing, const AccountRecord& record) {
    std::vector<AccountRecord> out;
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        if (replacing && i == *replacing) continue;
        if (accounts[i].listed && accounts[i].name == record.name) continue;
        out.push_back(accounts[i]);
    }
    out.push_back(record);
    return out;
}

std::vector<AccountRecord> accounts_without(const std::vector<AccountRecord>& accounts, std::size_t index) {
    std::vector<AccountRecord> out;
    for (std::size_t i = 0; i < accounts.size(); ++i)
        if (i != index) out.push_back(accounts[i]);
    return out;
}

Sources read_sources(const Json& settings) {
    Sources out;
    const Json& playlists = core::member(settings, keys::SAVED_PLAYLISTS);
    if (playlists.is_object())
        for (auto it = playlists.begin(); it != playlists.end(); ++it)
            out.playlists.push_back(read_playlist(core::qs(it.key()), it.value()));
    out.accounts = read_account_list(settings);
    out.global_proxy = read_proxy(core::member(settings, keys::PROXY_SETTINGS));
    const Json& saved = core::member(settings, keys::SAVED_PROXIES);
    if (saved.is_object())
        for (auto it = saved.begin(); it != saved.end(); ++it)
            out.saved_proxies.emplace_back(core::qs(it.key()), read_proxy(it.value()));
    return out;
}

const PlaylistRecord* find_playlist(const Sources& sources, const QString& name) {
    for (const PlaylistRecord& playlist : sources.playlists)
        if (playlist.name == name) return &playlist;
    return nullptr;
}

std::vector<AccountRecord> read_account_list(const Json& settings) {
    return read_accounts(core::member(settings, keys::XTREAM_ACCOUNTS));
}

LastSource read_last_source(const Json& settings) {
    return {.type = read_text(settings, keys::LAST_PLAYLIST_TYPE, QStringLiteral("playlist")),
            .playlist_url = read_text(settings, keys::LAST_PLAYLIST_URL),
            .account = read_last_account(settings)};
}

AccountRecord read_last_account(const Json& settings) {
    return read_account(core::member(settings, keys::LAST_XTREAM_ACCOUNT));
}

LastChannel read_last_channel(const Json& settings) {
    const Json& stored = core::member(settings, keys::LAST_CHANNEL);
    return {core::read_channel_entry(stored), !core::scalar_text_member(stored, "name").isEmpty()};
}

void write_sources(const Sources& sources, Json& settings) {
    if (!settings.is_object()) return;
    const auto patch = [&settings](std::string_view key, auto&& fill) {
        auto it = settings.find(key);
        if (it != settings.end()) fill(*it);
    };
    patch(keys::SAVED_PLAYLISTS, [&](Json& map) {
        if (!map.is_object()) return;
        map = write_playlists(sources.playlists);
    });
    patch(keys::XTREAM_ACCOUNTS, [&](Json& list) {
        if (!list.is_array()) return;
        list = write_accounts(sources.accounts);
    });
    patch(keys::PROXY_SETTINGS, [&](Json& proxy) { proxy = write_proxy(sources.global_proxy); });
    patch(keys::SAVED_PROXIES, [&](Json& map) {
        if (!map.is_object()) return;
        for (const auto& [name, proxy] : sources.saved_proxies) map[core::ss(name)] = write_proxy(proxy);
    });
}

}  // namespace config
