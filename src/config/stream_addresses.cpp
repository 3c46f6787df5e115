#include "config/stream_addresses.h"

#include "config/sources.h"
#include "core/json_reader.h"

#include <QUrl>

#include <optional>
#include <string>
#include <vector>

namespace config {

namespace {

// One saved account as its stream addresses name it: "server/" in front,
// then "kind/user/password/stream" (kind live, movie or series) or the short
// "user/password/stream", and the password segment as this player writes it.
struct Login {
    std::string server;  // with the '/' after it
    QString user;
    QString password;
    std::string password_segment;
};

std::vector<Login> logins(const std::vector<AccountRecord>& accounts) {
    std::vector<Login> out;
    for (const AccountRecord& account : accounts) {
        QString server = account.server.trimmed();
        while (server.endsWith(QLatin1Char('/'))) server.chop(1);
        if (server.isEmpty() || account.username.isEmpty() || account.password.isEmpty()) continue;
        out.push_back({server.toStdString() + '/', account.username, account.password,
                       QUrl::toPercentEncoding(account.password).toStdString()});
    }
    return out;
}

// Whether a path segment spells `value`: as typed, percent-encoded in either
// case of hex digit and with or without the characters that need no
// encoding ("!", "~" as "%7E"), or with "+" for a blank.
bool spells(std::string_view segment, const QString& value) {
    const QByteArray bytes(segment.data(), qsizetype(segment.size()));
    if (QString::fromUtf8(QByteArray::fromPercentEncoding(bytes)) == value) return true;
    if (!bytes.contains('+')) return false;
    QByteArray blanks = bytes;
    blanks.replace('+', "%20");
    return QString::fromUtf8(QByteArray::fromPercentEncoding(blanks)) == value;
}

// The last segment of an address: not empty, no further '/'.
bool is_last_segment(std::string_view rest) { return !rest.empty() && rest.find('/') == std::string_view::npos; }

// An address of `login` split at its password: what comes before the
// password segment (up to its '/'), the password segment, and the stream
// segment after it.
struct Split {
    std::string_view head;
    std::string_view password;
    std::string_view stream;
};

std::optional<Split> split(std::string_view text, const Login& login) {
    if (!text.starts_with(login.server)) return std::nullopt;
    const std::string_view path = text.substr(login.server.size());
    std::vector<std::string_view> segments;
    for (std::size_t from = 0;;) {
        const std::size_t slash = path.find('/', from);
        segments.push_back(path.substr(from, slash == std::string_view::npos ? std::string_view::npos : slash - from));
        if (slash == std::string_view::npos || segments.size() > 4) break;
        from = slash + 1;
    }
    const auto at = [&](std::size_t user_at) -> std::optional<Split> {
        if (segments.size() != user_at + 3 || !spells(segments[user_at], login.user) ||
            !is_last_segment(segments[user_at + 2]))
            return std::nullopt;
        const std::size_t head = std::size_t(segments[user_at + 1].data() - text.data());
        return Split{text.substr(0, head), segments[user_at + 1], segments[user_at + 2]};
    };
    if (segments.size() == 4 && (segments[0] == "live" || segments[0] == "movie" || segments[0] == "series"))
        return at(1);
    return at(0);
}

std::optional<std::string> stripped(const std::string& text, const std::vector<Login>& known) {
    for (const Login& login : known) {
        const std::optional<Split> parts = split(text, login);
        if (!parts || parts->password.empty() || !spells(parts->password, login.password)) continue;
        return std::string(parts->head) + '/' + std::string(parts->stream);
    }
    return std::nullopt;
}

std::optional<std::string> restored(const std::string& text, const std::vector<Login>& known) {
    for (const Login& login : known) {
        const std::optional<Split> parts = split(text, login);
        if (!parts || !parts->password.empty()) continue;
        return std::string(parts->head) + login.password_segment + '/' + std::string(parts->stream);
    }
    return std::nullopt;
}

using Rewrite = std::optional<std::string> (*)(const std::string&, const std::vector<Login>&);

// Rewrites texts and member names of `value` in place; true when any changed.
bool rewrite(Json& value, const std::vector<Login>& known, Rewrite change) {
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
    const std::vector<Login> known = logins(accounts);
    const bool any = !known.empty() && rewrite(out, known, &stripped);
    if (changed) *changed = any;
    return out;
}

void restore_stream_addresses(Json& settings, const std::vector<AccountRecord>& accounts) {
    const std::vector<Login> known = logins(accounts);
    if (!known.empty()) rewrite(settings, known, &restored);
}

}  // namespace config
