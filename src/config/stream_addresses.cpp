#include "config/stream_addresses.h"

#include "config/sources.h"
#include "core/json_reader.h"

#include <QUrl>

#include <optional>
#include <string>
#include <vector>

namespace config {

namespace {

// "server/kind/user/" of one account and kind, and the password segment as a
// stream address holds it.
struct Prefix {
    std::string head;
    std::string password;
};

std::vector<Prefix> prefixes(const std::vector<AccountRecord>& accounts) {
    std::vector<Prefix> out;
    for (const AccountRecord& account : accounts) {
        QString server = account.server.trimmed();
        const QString& user = account.username;
        const QString& password = account.password;
        while (server.endsWith(QLatin1Char('/'))) server.chop(1);
        if (server.isEmpty() || user.isEmpty() || password.isEmpty()) continue;
        const std::string user_segment = QUrl::toPercentEncoding(user).toStdString();
        const std::string password_segment = QUrl::toPercentEncoding(password).toStdString();
        for (const char* kind : {"/live/", "/movie/", "/series/"})
            out.push_back({server.toStdString() + kind + user_segment + '/', password_segment});
    }
    return out;
}

// The last segment of an address: not empty, no further '/'.
bool is_last_segment(std::string_view rest) { return !rest.empty() && rest.find('/') == std::string_view::npos; }

std::optional<std::string> stripped(const std::string& text, const std::vector<Prefix>& known) {
    for (const Prefix& p : known) {
        const std::string_view view(text);
        if (!view.starts_with(p.head)) continue;
        std::string_view rest = view.substr(p.head.size());
        if (!rest.starts_with(p.password) || rest.size() <= p.password.size() || rest[p.password.size()] != '/')
            continue;
        rest.remove_prefix(p.password.size() + 1);
        if (!is_last_segment(rest)) continue;
        return p.head + '/' + std::string(rest);
    }
    return std::nullopt;
}

std::optional<std::string> restored(const std::string& text, const std::vector<Prefix>& known) {
    for (const Prefix& p : known) {
        const std::string_view view(text);
        if (!view.starts_with(p.head)) continue;
        std::string_view rest = view.substr(p.head.size());
        if (!rest.starts_with('/')) continue;
        rest.remove_prefix(1);
        if (!is_last_segment(rest)) continue;
        return p.head + p.password + '/' + std::string(rest);
    }
    return std::nullopt;
}

using Rewrite = std::optional<std::string> (*)(const std::string&, const std::vector<Prefix>&);

// Rewrites texts and member names of `value` in place; true when any changed.
bool rewrite(Json& value, const std::vector<Prefix>& known, Rewrite change) {
    bool any = false;
    switch (value.type()) {
    case Json::value_t::string:
        if (auto now = change(value.get_ref<const std::string&>(), known)) {
            value = std::move(*now);
            any = true;
        }
        break;
    case Json::value_t::array:
        for (Json& item : value) any |= rewrite(item, known, change);
        break;
    case Json::value_t::object: {
        bool renamed = false;
        for (auto& [key, member] : value.get_ref<Json::object_t&>()) {
            any |= rewrite(member, known, change);
            renamed = renamed || change(key, known).has_value();
        }
        if (!renamed) break;
        // Member names are const inside the object: build it again in order.
        // Two names that become one keep the later value, as a repeated key
        // of the file would.
        Json rebuilt = Json::object();
        core::JsonObjectFiller members(rebuilt);
        for (auto& [key, member] : value.get_ref<Json::object_t&>()) {
            std::string name = change(key, known).value_or(key);
            members.slot(std::move(name)) = std::move(member);
        }
        value = std::move(rebuilt);
        any = true;
        break;
    }
    default: break;
    }
    return any;
}

}  // namespace

Json stream_addresses_for_file(const Json& settings, const std::vector<AccountRecord>& accounts, bool* changed) {
    Json out = settings;
    const std::vector<Prefix> known = prefixes(accounts);
    const bool any = !known.empty() && rewrite(out, known, &stripped);
    if (changed) *changed = any;
    return out;
}

void restore_stream_addresses(Json& settings, const std::vector<AccountRecord>& accounts) {
    const std::vector<Prefix> known = prefixes(accounts);
    if (!known.empty()) rewrite(settings, known, &restored);
}

}  // namespace config
