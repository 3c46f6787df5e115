#include "config/keys.h"

#include "app_base/constants.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace config {

namespace {

const Json* find(const Json& settings, std::string_view key) {
    if (!settings.is_object()) return nullptr;
    auto it = settings.find(key);
    return it == settings.end() ? nullptr : &*it;
}

bool truth(const Json& v) {
    switch (v.type()) {
    case Json::value_t::null: return false;
    case Json::value_t::boolean: return v.get<bool>();
    case Json::value_t::number_integer: return v.get<std::int64_t>() != 0;
    case Json::value_t::number_unsigned: return v.get<std::uint64_t>() != 0;
    case Json::value_t::number_float: return v.get<double>() != 0.0;  // NaN counts as true
    case Json::value_t::string: return !v.get_ref<const std::string&>().empty();
    case Json::value_t::array:
    case Json::value_t::object: return !v.empty();
    default: return false;
    }
}

std::string_view strip(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

QString policy(const Json& settings, std::string_view key) {
    const Json* v = find(settings, key);
    if (v && v->is_string()) {
        const QString text = core::qs(v->get<std::string>());
        for (const auto& allowed : app::RELOAD_POLICY_KEYS)
            if (text == allowed) return text;
    }
    return QString(app::DEFAULT_RELOAD_POLICY);
}

}  // namespace

Json read_dict(const Json& settings, std::string_view key) {
    const Json* v = find(settings, key);
    return v && v->is_object() ? *v : Json::object();
}

Json read_list(const Json& settings, std::string_view key) {
    const Json* v = find(settings, key);
    return v && v->is_array() ? *v : Json::array();
}

bool read_bool(const Json& settings, std::string_view key, bool fallback) {
    const Json* v = find(settings, key);
    if (!v) return fallback;
    if (v->is_string()) {
        const QString lower = core::qs(v->get<std::string>()).toLower();
        return lower == u"1" || lower == u"true" || lower == u"yes" || lower == u"on";
    }
    return truth(*v);
}

std::optional<double> read_number(const Json& settings, std::string_view key, std::optional<double> fallback) {
    const Json* v = find(settings, key);
    if (!v) return fallback;
    if (auto d = core::loose_double(*v)) return d;
    return fallback;
}

QString read_text(const Json& settings, std::string_view key, const QString& fallback) {
    const Json* v = find(settings, key);
    return v && v->is_string() ? core::qs(v->get<std::string>()) : fallback;
}

std::optional<std::int64_t> whole_number(const Json& value) {
    switch (value.type()) {
    case Json::value_t::boolean: return value.get<bool>() ? 1 : 0;
    case Json::value_t::number_integer: return value.get<std::int64_t>();
    case Json::value_t::number_unsigned: {
        const auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    case Json::value_t::number_float: {
        const double d = value.get<double>();
        if (!std::isfinite(d)) return std::nullopt;
        const double t = std::trunc(d);
        if (t < -9.2e18 || t > 9.2e18) return std::nullopt;
        return static_cast<std::int64_t>(t);
    }
    case Json::value_t::string: {
        std::string_view s = strip(value.get_ref<const std::string&>());
        bool negative = false;
        if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
            negative = s.front() == '-';
            s.remove_prefix(1);
        }
        if (s.empty()) return std::nullopt;
        for (char c : s)
            if (c < '0' || c > '9') return std::nullopt;
        std::int64_t out = 0;
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
        return negative ? -out : out;
    }
    default: return std::nullopt;
    }
}

int default_epg_offset(const Json& settings) {
    const Json* v = find(settings, keys::DEFAULT_EPG_OFFSET);
    if (!v) return 0;
    const auto n = whole_number(*v);
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(*n);
}

QString default_playlist_user_agent(const Json& settings) {
    const Json* v = find(settings, keys::DEFAULT_PLAYLIST_USER_AGENT);
    if (v && v->is_string()) {
        const QString text = core::qs(v->get<std::string>()).trimmed();
        if (!text.isEmpty()) return text;
    }
    return QString(app::DEFAULT_PLAYLIST_USER_AGENT);
}

QString epg_reload_policy(const Json& settings) { return policy(settings, keys::EPG_RELOAD_POLICY); }
QString playlist_reload_policy(const Json& settings) { return policy(settings, keys::PLAYLIST_RELOAD_POLICY); }

std::int64_t background_rate_limit(const Json& settings) {
    const Json* v = find(settings, keys::BACKGROUND_RATE_BPS);
    if (v) {
        if (const auto n = whole_number(*v)) {
            for (const auto& choice : app::BACKGROUND_RATE_CHOICES)
                if (choice.bytes_per_second == *n) return *n;
        }
    }
    return app::PLAYLIST_BACKGROUND_RATE_BPS;
}

QString stored_theme(const Json& settings) {
    const Json& v = core::member(settings, keys::THEME);
    return v.is_null() ? QStringLiteral("light") : core::to_qstring(v);
}

QString stored_language(const Json& settings) {
    return core::loose_text_member(settings, keys::LANGUAGE, QStringLiteral("en"));
}

QString xtream_live_extension(const Json& settings) {
    const Json& v = core::member(settings, keys::XTREAM_LIVE_EXTENSION);
    const QString text = core::is_empty_value(v) ? QString() : core::to_qstring(v);
    return text.isEmpty() ? QStringLiteral("ts") : text;
}

QString stored_startup_action(const Json& settings) {
    const Json* v = find(settings, keys::STARTUP_ACTION);
    if (!v) return QString(startup::LAST_PLAYLIST);
    // A hand-edited value that is not text matches no choice: nothing opens.
    return v->is_string() ? core::qs(v->get<std::string>()) : QString();
}

QString normalize_startup_action(const QString& mode) {
    QString value = mode == startup::LAST_STREAM ? QString(startup::LAST_CHANNEL) : mode;
    if (value != startup::NONE && value != startup::LAST_PLAYLIST && value != startup::LAST_CHANNEL &&
        value != startup::LAST_MULTI_VIEW)
        value = QString(startup::NONE);
    return value;
}

std::optional<double> restart_stamp(const Json& settings) {
    const Json* v = find(settings, keys::RESTART_REQUEST);
    if (!v || !truth(*v)) return 0.0;
    return core::loose_double(*v);
}

}  // namespace config
