#include "config/sources.h"

#include "config/keys.h"

#include <QRegularExpression>
#include <QUrl>

#include <limits>

namespace config {

namespace {

// Texts only: a number or a list where a text belongs reads as empty.
QString text_of(const Json& record, std::string_view key) {
    const Json& v = core::member(record, key);
    return v.is_string() ? core::to_qstring(v) : QString();
}

bool enabled_in(const Json& record) {
    const Json& v = core::member(record, "enabled");
    return v.is_boolean() && v.get<bool>();
}

QString encoded(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

// The base a record is written onto: the stored object, or a new one when
// what was stored was no object.
Json base_of(const Json& rest) { return rest.is_object() ? rest : Json::object(); }

void put(Json& out, const char* key, const QString& now, const QString& was) {
    if (now != was) out[key] = core::ss(now);
}
void put(Json& out, const char* key, bool now, bool was) {
    if (now != was) out[key] = now;
}
void put(Json& out, const char* key, const Json& now, const Json& was) {
    if (now == was) return;
    if (now.is_null() && out.is_object()) out.erase(key);
    else out[key] = now;
}

UserAgentChoice read_user_agent(const Json& entry) {
    const Json& ua = core::member(entry, "userAgent");
    return {enabled_in(ua), text_of(ua, "value")};
}
ProxyChoice read_proxy_choice(const Json& entry) {
    const Json& proxy = core::member(entry, "proxy");
    return {enabled_in(proxy), text_of(proxy, "name")};
}

// One `{enabled, <text_key>}` choice under `key`, patched only when it changed.
void put_choice(Json& out, const char* key, const char* text_key, bool enabled, const QString& text, bool enabled_was,
                const QString& text_was, const Json& rest) {
    if (enabled == enabled_was && text == text_was) return;
    Json nested = base_of(core::member(rest, key));
    put(nested, "enabled", enabled, enabled_was);
    if (!nested.contains("enabled")) nested["enabled"] = enabled;
    put(nested, text_key, text, text_was);
    out[key] = std::move(nested);
}

void put_choices(Json& out, const UserAgentChoice& ua, const ProxyChoice& proxy, const Json& rest) {
    const UserAgentChoice ua_was = read_user_agent(rest);
    put_choice(out, "userAgent", "value", ua.enabled, ua.value, ua_was.enabled, ua_was.value, rest);
    const ProxyChoice proxy_was = read_proxy_choice(rest);
    put_choice(out, "proxy", "name", proxy.enabled, proxy.name, proxy_was.enabled, proxy_was.name, rest);
}

}  // namespace

// ---- the network identity ------------------------------------------------------

NetworkIdentity network_identity(const UserAgentChoice& user_agent, const ProxyChoice& proxy) {
    NetworkIdentity out;
    if (user_agent.enabled) out.user_agent = user_agent.value;
    if (proxy.enabled) out.proxy_name = proxy.name;
    return out;
}

NetworkIdentity network_identity(const Json& entry) {
    if (!entry.is_object()) return {};
    return network_identity(read_user_agent(entry), read_proxy_choice(entry));
}

NetworkDefaults network_defaults(const Json& settings) {
    NetworkDefaults out;
    out.user_agent = default_playlist_user_agent(settings);
    const ProxyRecord global = read_proxy(core::member(settings, keys::PROXY_SETTINGS));
    if (global.enabled) out.global_proxy_url = proxy_url(global);
    const Json& saved = core::member(settings, keys::SAVED_PROXIES);
    if (saved.is_object()) {
        for (auto it = saved.begin(); it != saved.end(); ++it) {
            if (!it.value().is_object()) continue;
            if (auto url = proxy_url(read_proxy(it.value()))) out.saved_proxy_urls.insert(core::qs(it.key()), *url);
        }
    }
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

RequestIdentity request_identity(const Json& entry, const Json& settings) {
    return identity_for(network_identity(entry), network_defaults(settings));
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
    out.host = text_of(stored, "host");
    out.port = core::member(stored, "port");
    out.username = text_of(stored, "username");
    out.password = text_of(stored, "password");
    out.rest = stored;
    return out;
}

Json write_proxy(const ProxyRecord& record) {
    const ProxyRecord was = read_proxy(record.rest);
    if (!record.rest.is_object() && record.enabled == was.enabled && record.host == was.host &&
        record.port == was.port && record.username == was.username && record.password == was.password)
        return record.rest;
    Json out = base_of(record.rest);
    put(out, "enabled", record.enabled, was.enabled);
    put(out, "host", record.host, was.host);
    put(out, "port", record.port, was.port);
    put(out, "username", record.username, was.username);
    put(out, "password", record.password, was.password);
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
    out.mode = text_of(stored, "mode");
    for (const char* field : {"value", "url", "path"}) {
        out.source = text_of(stored, field);
        if (!out.source.isEmpty()) break;
    }
    out.user_agent = read_user_agent(stored);
    out.proxy = read_proxy_choice(stored);
    return out;
}

Json write_playlist(const PlaylistRecord& record) {
    const PlaylistRecord was = read_playlist(record.name, record.rest);
    const bool same_choices = record.user_agent.enabled == was.user_agent.enabled &&
                              record.user_agent.value == was.user_agent.value &&
                              record.proxy.enabled == was.proxy.enabled && record.proxy.name == was.proxy.name;
    if (record.mode == was.mode && record.source == was.source && same_choices) return record.rest;
    Json out = base_of(record.rest);
    put(out, "mode", record.mode, was.mode);
    if (record.source != was.source) {
        // The member the source was read from takes the new one.
        const char* field = "value";
        for (const char* f : {"value", "url", "path"})
            if (!text_of(record.rest, f).isEmpty()) { field = f; break; }
        out[field] = core::ss(record.source);
    }
    put_choices(out, record.user_agent, record.proxy, record.rest);
    return out;
}

AccountRecord read_account(const Json& stored) {
    AccountRecord out;
    out.rest = stored;
    out.id = core::member(stored, "id");
    out.name = core::to_qstring(core::member(stored, "name"));
    out.username = core::to_qstring(core::member(stored, "username"));
    out.password = core::to_qstring(core::member(stored, "password"));
    out.server = core::to_qstring(core::member(stored, "server"));
    out.epg_url = core::to_qstring(core::member(stored, "epg_url"));
    out.epg_auto = core::truthy_or(core::member(stored, "epg_auto"), true);
    out.epg_offset = core::member(stored, "epg_offset");
    out.user_agent = read_user_agent(stored);
    out.proxy = read_proxy_choice(stored);
    return out;
}

Json write_account(const AccountRecord& r) {
    const AccountRecord was = read_account(r.rest);
    const bool same = r.id == was.id && r.name == was.name && r.username == was.username &&
                      r.password == was.password && r.server == was.server && r.epg_url == was.epg_url &&
                      r.epg_auto == was.epg_auto && r.epg_offset == was.epg_offset &&
                      r.user_agent.enabled == was.user_agent.enabled && r.user_agent.value == was.user_agent.value &&
                      r.proxy.enabled == was.proxy.enabled && r.proxy.name == was.proxy.name;
    if (same) return r.rest;
    Json out = base_of(r.rest);
    put(out, "id", r.id, was.id);
    put(out, "name", r.name, was.name);
    put(out, "username", r.username, was.username);
    put(out, "password", r.password, was.password);
    put(out, "server", r.server, was.server);
    put(out, "epg_url", r.epg_url, was.epg_url);
    put(out, "epg_auto", r.epg_auto, was.epg_auto);
    put(out, "epg_offset", r.epg_offset, was.epg_offset);
    put_choices(out, r.user_agent, r.proxy, r.rest);
    return out;
}

Sources read_sources(const Json& settings) {
    Sources out;
    const Json& playlists = core::member(settings, keys::SAVED_PLAYLISTS);
    if (playlists.is_object())
        for (auto it = playlists.begin(); it != playlists.end(); ++it)
            out.playlists.push_back(read_playlist(core::qs(it.key()), it.value()));
    const Json& accounts = core::member(settings, keys::XTREAM_ACCOUNTS);
    if (accounts.is_array())
        for (const Json& a : accounts) out.accounts.push_back(read_account(a));
    out.global_proxy = read_proxy(core::member(settings, keys::PROXY_SETTINGS));
    const Json& saved = core::member(settings, keys::SAVED_PROXIES);
    if (saved.is_object())
        for (auto it = saved.begin(); it != saved.end(); ++it)
            out.saved_proxies.emplace_back(core::qs(it.key()), read_proxy(it.value()));
    return out;
}

void write_sources(const Sources& sources, Json& settings) {
    if (!settings.is_object()) return;
    const auto patch = [&settings](std::string_view key, auto&& fill) {
        auto it = settings.find(key);
        if (it != settings.end()) fill(*it);
    };
    patch(keys::SAVED_PLAYLISTS, [&](Json& map) {
        if (!map.is_object()) return;
        for (const PlaylistRecord& p : sources.playlists) map[core::ss(p.name)] = write_playlist(p);
    });
    patch(keys::XTREAM_ACCOUNTS, [&](Json& list) {
        if (!list.is_array()) return;
        Json out = Json::array();
        for (const AccountRecord& a : sources.accounts) out.push_back(write_account(a));
        list = std::move(out);
    });
    patch(keys::PROXY_SETTINGS, [&](Json& proxy) { proxy = write_proxy(sources.global_proxy); });
    patch(keys::SAVED_PROXIES, [&](Json& map) {
        if (!map.is_object()) return;
        for (const auto& [name, proxy] : sources.saved_proxies) map[core::ss(name)] = write_proxy(proxy);
    });
}

}  // namespace config
