#include "config/sources.h"

#include "config/keys.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <type_traits>
#include <variant>

namespace config {

namespace {

QString encoded(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

// One `{enabled, <text_key>}` choice under `key` as a source stores it: off
// and empty for members of the wrong shape.
template <typename Choice>
Choice read_choice(const Json& entry, const char* key, const char* text_key) {
    const Json& choice = core::member(entry, key);
    return {core::member(choice, "enabled") == true, core::text_member(choice, text_key)};
}

// One choice patched only when it changed (or whole, with Members::All);
// members of its own it keeps.
void put_choice(RecordPatch& out, const char* key, const char* text_key, bool enabled, const QString& text,
                bool enabled_was, const QString& text_was) {
    if (out.members() == Members::Changed && enabled == enabled_was && text == text_was) return;
    RecordPatch nested = out.nested(key);
    nested.ensure("enabled", enabled, enabled_was);
    nested.put(text_key, text, text_was);
    out.put(key, std::move(nested));
}

void put_choices(RecordPatch& out, const NetworkChoices& now, const NetworkChoices& was) {
    put_choice(out, "userAgent", "value", now.user_agent.enabled, now.user_agent.value, was.user_agent.enabled,
               was.user_agent.value);
    put_choice(out, "proxy", "name", now.proxy.enabled, now.proxy.name, was.proxy.enabled, was.proxy.name);
}

constexpr const char* OLDER_SOURCE[] = {"url", "path"};

// The status members of a source, each a text or a whole number, in the
// order a download writes them when they are new. One table drives reading,
// comparing and writing them.
template <typename Status>
struct StatusMember {
    const char* key;
    std::variant<std::optional<QString> Status::*, std::optional<qint64> Status::*> field;
};
constexpr StatusMember<GuideStatus> GUIDE_STATUS_TABLE[] = {
    {"epg_path", &GuideStatus::path},
    {"epg_size", &GuideStatus::size},
    {"epg_channels", &GuideStatus::channels},
    {"epg_programmes", &GuideStatus::programmes},
    {"epg_last_update", &GuideStatus::last_update},
    {"epg_last_attempt", &GuideStatus::last_attempt},
    {"epg_last_error", &GuideStatus::last_error},
};
constexpr StatusMember<CacheStatus> CACHE_STATUS_TABLE[] = {
    {"cache_size", &CacheStatus::size},
    {"cache_channels", &CacheStatus::channels},
    {"cache_last_update", &CacheStatus::last_update},
    {"cache_last_error", &CacheStatus::last_error},
};
// The member names of a table, in its order, for those that handle the
// status members as a whole (the editors that keep them, the cleanup).
template <typename Status, std::size_t N>
constexpr std::array<const char*, N> status_keys(const StatusMember<Status> (&table)[N]) {
    std::array<const char*, N> keys{};
    for (std::size_t i = 0; i < N; ++i) keys[i] = table[i].key;
    return keys;
}
constexpr auto GUIDE_STATUS = status_keys(GUIDE_STATUS_TABLE);
constexpr auto CACHE_STATUS = status_keys(CACHE_STATUS_TABLE);

// Each member as the status lines read it: a text also from a number or a
// yes or no, a whole number also from what reads as one (12.0, "12");
// missing or of another type it is unset.
template <typename Status, std::size_t N>
Status read_status(const Json& entry, const StatusMember<Status> (&table)[N]) {
    Status out;
    for (const StatusMember<Status>& m : table) {
        const Json& v = core::member(entry, m.key);
        std::visit(
            [&]<typename T>(std::optional<T> Status::* field) {
                if constexpr (std::is_same_v<T, QString>) {
                    if (v.is_string() || v.is_number() || v.is_boolean()) out.*field = core::to_qstring(v);
                } else if (const std::optional<long long> n = core::loose_int(v)) {
                    out.*field = *n;
                }
            },
            m.field);
    }
    return out;
}

// A member a download set and the file does not hold as it is.
template <typename Status, std::size_t N>
bool status_changes(const Status& now, const Status& was, const StatusMember<Status> (&table)[N]) {
    return std::ranges::any_of(table, [&](const StatusMember<Status>& m) {
        return std::visit([&](auto field) { return (now.*field).has_value() && now.*field != was.*field; }, m.field);
    });
}

template <typename Status, std::size_t N>
void put_status(RecordPatch& out, const Status& now, const Status& was, const StatusMember<Status> (&table)[N]) {
    for (const StatusMember<Status>& m : table)
        std::visit([&](auto field) { out.put_set(m.key, now.*field, was.*field); }, m.field);
}

// The automatic guide switch of a saved playlist or an account: on when the
// member is missing; a member that is there counts by its truth, so a null
// one reads as off, as for every other stored switch.
bool read_epg_auto(const Json& stored) {
    return stored.is_object() && stored.contains("epg_auto") ? core::is_truthy(stored["epg_auto"]) : true;
}

GuideStatus read_guide_status(const Json& entry) {
    GuideStatus out = read_status(entry, GUIDE_STATUS_TABLE);
    // The guide file is a text only; any other member is no path.
    const Json& path = core::member(entry, "epg_path");
    if (!path.is_string()) out.path.reset();
    out.path_readable = core::is_empty_value(path) || path.is_string();
    return out;
}

// The port as decimal text (8080 when absent or unreadable).
QString proxy_port_text(const Json& port) {
    if (port.is_number_integer() || port.is_number_unsigned()) return core::to_qstring(port);
    if (port.is_number_float()) return QString::number(static_cast<long long>(port.get<double>()));
    if (port.is_string()) {
        if (const auto n = parse_port_text(core::to_qstring(port)); n && !core::to_qstring(port).trimmed().isEmpty())
            return QString::number(*n);
    }
    return QStringLiteral("8080");
}

}  // namespace

NetworkChoices read_network_choices(const Json& entry) {
    return {read_choice<UserAgentChoice>(entry, "userAgent", "value"), read_choice<ProxyChoice>(entry, "proxy", "name")};
}

Json network_choices_json(const NetworkChoices& choices) {
    return Json{{"userAgent", {{"enabled", choices.user_agent.enabled}, {"value", core::ss(choices.user_agent.value)}}},
                {"proxy", {{"enabled", choices.proxy.enabled}, {"name", core::ss(choices.proxy.name)}}}};
}

// ---- the network identity ------------------------------------------------------

NetworkIdentity network_identity(const NetworkChoices& choices) {
    NetworkIdentity out;
    if (choices.user_agent.enabled) out.user_agent = choices.user_agent.value;
    if (choices.proxy.enabled) out.proxy_name = choices.proxy.name;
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

ProxyRecord read_proxy(const Json& stored) {
    ProxyRecord out;
    out.enabled = core::member(stored, "enabled") == true;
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
    RecordPatch out(record.rest, members);
    const bool enabled_stored = record.rest.is_object() && record.rest.contains("enabled");
    out.put("enabled", record.enabled, was.enabled, enabled_stored ? members : Members::Changed);
    out.put("host", record.host, was.host);
    out.put("port", record.port, was.port);
    out.put("username", record.username, was.username);
    out.put("password", record.password, was.password);
    return std::move(out).value();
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
    out.epg_auto = read_epg_auto(stored);
    out.epg_offset = core::member(stored, "epg_offset");
    out.network = read_network_choices(stored);
    out.guide = read_guide_status(stored);
    out.cache = read_status(stored, CACHE_STATUS_TABLE);
    return out;
}

Json write_playlist(const PlaylistRecord& record, Members members) {
    const bool all = members == Members::All;
    const PlaylistRecord was = read_playlist(record.name, record.rest);
    const bool same = record.mode == was.mode && record.source == was.source && record.epg_url == was.epg_url &&
                      record.epg_auto == was.epg_auto && record.epg_offset == was.epg_offset &&
                      record.network == was.network && !status_changes(record.guide, was.guide, GUIDE_STATUS_TABLE) &&
                      !status_changes(record.cache, was.cache, CACHE_STATUS_TABLE);
    if (!all && same) return record.rest;
    // A plain address entry that changes becomes the record it stands for,
    // so its address stays with it.
    RecordPatch out(record.rest.is_string() ? Json{{"mode", "url"}, {"value", record.rest.get<std::string>()}}
                                            : record.rest,
                    members);
    out.put("mode", record.mode, was.mode);
    // The member the source was read from takes the new one.
    const char* field = "value";
    if (!all)
        for (const char* f : {"value", "url", "path"})
            if (!core::text_member(record.rest, f).isEmpty()) { field = f; break; }
    out.put(field, record.source, was.source);
    out.put("epg_url", record.epg_url, was.epg_url);
    out.put("epg_auto", record.epg_auto, was.epg_auto);
    out.put("epg_offset", record.epg_offset, was.epg_offset);
    put_choices(out, record.network, was.network);
    put_status(out, record.guide, was.guide, GUIDE_STATUS_TABLE);
    put_status(out, record.cache, was.cache, CACHE_STATUS_TABLE);
    return std::move(out).value();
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
    // A password that is no value (false, 0, an empty text) is none.
    out.password = core::is_falsy(password) ? QString() : core::to_qstring(password);
    out.server = core::to_qstring(server);
    out.epg_url = core::loose_text_member(stored, "epg_url");
    out.epg_auto = read_epg_auto(stored);
    out.epg_offset = core::member(stored, "epg_offset");
    out.network = read_network_choices(stored);
    out.guide = read_guide_status(stored);
    out.listed = stored.is_object() && !core::is_falsy(server) && !core::is_falsy(username);
    return out;
}

Json write_account(const AccountRecord& r, Members members) {
    const AccountRecord was = read_account(r.rest);
    const bool same = r.id == was.id && r.name == was.name && r.username == was.username &&
                      r.password == was.password && r.server == was.server && r.epg_url == was.epg_url &&
                      r.epg_auto == was.epg_auto && r.epg_offset == was.epg_offset &&
                      r.network == was.network && !status_changes(r.guide, was.guide, GUIDE_STATUS_TABLE);
    if (members == Members::Changed && same) return r.rest;
    RecordPatch out(r.rest, members);
    // Without an id of its own the account gets none written.
    out.put("id", r.id, was.id, r.id.is_null() ? Members::Changed : members);
    out.put("name", r.name, was.name);
    out.put("username", r.username, was.username);
    out.put("password", r.password, was.password);
    out.put("server", r.server, was.server);
    out.put("epg_url", r.epg_url, was.epg_url);
    out.put("epg_auto", r.epg_auto, was.epg_auto);
    out.put("epg_offset", r.epg_offset, was.epg_offset);
    put_choices(out, r.network, was.network);
    put_status(out, r.guide, was.guide, GUIDE_STATUS_TABLE);
    return std::move(out).value();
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

ClearedProxyChoices clear_proxy_choice(Sources& sources, const QString& proxy_name) {
    ClearedProxyChoices out;
    if (proxy_name.isEmpty()) return out;
    const auto clear = [&proxy_name](NetworkChoices& network) {
        if (network.proxy.name != proxy_name) return false;
        network.proxy = {};
        return true;
    };
    for (PlaylistRecord& playlist : sources.playlists) out.playlists |= clear(playlist.network);
    for (AccountRecord& account : sources.accounts) out.accounts |= clear(account.network);
    return out;
}

std::optional<std::size_t> account_at(const std::vector<AccountRecord>& accounts, const QString& name,
                                      AccountMatch match) {
    if (match == AccountMatch::Stored) {
        for (std::size_t i = 0; i < accounts.size(); ++i)
            if (accounts[i].rest.is_object() && accounts[i].name == name) return i;
        return std::nullopt;
    }
    if (match == AccountMatch::Keyed)
        return offered_at(
            accounts, name, [](const AccountRecord& a) { return a.rest.is_object(); },
            [](const AccountRecord& a) -> const QString& { return a.name; },
            [](const AccountRecord& a) -> const QString& { return a.server; });
    return offered_at(
        accounts, name, [](const AccountRecord& a) { return a.can_log_in(); },
        [](const AccountRecord& a) -> const QString& { return a.name; },
        [](const AccountRecord& a) -> const QString& { return a.server; });
}

const AccountRecord* find_account(const std::vector<AccountRecord>& accounts, const QString& name,
                                  AccountMatch match) {
    const std::optional<std::size_t> at = account_at(accounts, name, match);
    return at ? &accounts[*at] : nullptr;
}

SavedSource find_source(const Sources& sources, const SourceKey& key) {
    if (key.is_xtream()) return {.account = find_account(sources.accounts, key.name, AccountMatch::Offered)};
    return {.playlist = find_playlist(sources, key.name)};
}

NetworkIdentity network_identity_of(const Sources& sources, const SourceKey& key) {
    const SavedSource saved = find_source(sources, key);
    if (saved.playlist != nullptr) return network_identity(*saved.playlist);
    if (saved.account != nullptr) return network_identity(*saved.account);
    return {};
}

// The one reader of where the copies sit.
std::vector<AccountCopy> read_account_copies(const Json& settings) {
    std::vector<AccountCopy> out;
    const Json::json_pointer root;
    out.push_back({root / std::string(keys::LAST_XTREAM_ACCOUNT), read_last_source(settings).account});
    const Json& later = core::member(settings, keys::WATCH_LATER);
    if (later.is_array())
        for (size_t i = 0; i < later.size(); ++i)
            out.push_back({root / std::string(keys::WATCH_LATER) / i / "account",
                           read_account(core::member(later[i], "account"))});
    return out;
}

std::vector<AccountRecord> read_account_list(const Json& settings) {
    return read_accounts(core::member(settings, keys::XTREAM_ACCOUNTS));
}

LastSource read_last_source(const Json& settings) {
    return {.type = read_text(settings, keys::LAST_PLAYLIST_TYPE, QStringLiteral("playlist")),
            .playlist_url = read_text(settings, keys::LAST_PLAYLIST_URL),
            .account = read_account(core::member(settings, keys::LAST_XTREAM_ACCOUNT))};
}

LastChannel read_last_channel(const Json& settings) {
    const Json& stored = core::member(settings, keys::LAST_CHANNEL);
    return {core::read_channel_entry(stored), !core::scalar_text_member(stored, "name").isEmpty()};
}

void write_sources(const Sources& sources, Json& settings) {
    if (!settings.is_object()) return;
    const auto stored = [&settings](std::string_view key) -> Json* {
        auto it = settings.find(key);
        return it == settings.end() ? nullptr : &*it;
    };
    if (Json* map = stored(keys::SAVED_PLAYLISTS); map && map->is_object()) *map = write_playlists(sources.playlists);
    if (Json* list = stored(keys::XTREAM_ACCOUNTS); list && list->is_array()) *list = write_accounts(sources.accounts);
    if (Json* proxy = stored(keys::PROXY_SETTINGS)) *proxy = write_proxy(sources.global_proxy);
    if (Json* map = stored(keys::SAVED_PROXIES); map && map->is_object())
        for (const auto& [name, proxy] : sources.saved_proxies) (*map)[core::ss(name)] = write_proxy(proxy);
}

}  // namespace config
