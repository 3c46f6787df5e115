#include "config/keys.h"

#include "app_base/constants.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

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

// A whole number as Python's int() takes it from a settings value: integers,
// finite floats cut toward zero, true/false, and texts holding a whole decimal
// number with an optional sign and blanks around it. Nothing else.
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

GeneralSettings read_general(const Json& settings) {
    GeneralSettings out;
    if (const Json* v = find(settings, keys::DEFAULT_EPG_OFFSET)) {
        const auto n = whole_number(*v);
        if (n && *n >= std::numeric_limits<int>::min() && *n <= std::numeric_limits<int>::max())
            out.epg_offset = static_cast<int>(*n);
    }
    if (const Json* v = find(settings, keys::DEFAULT_PLAYLIST_USER_AGENT); v && v->is_string()) {
        const QString text = core::qs(v->get<std::string>()).trimmed();
        if (!text.isEmpty()) out.playlist_user_agent = text;
    }
    for (auto [key, policy] : {std::pair{keys::EPG_RELOAD_POLICY, &out.epg_reload_policy},
                               std::pair{keys::PLAYLIST_RELOAD_POLICY, &out.playlist_reload_policy}}) {
        const Json* v = find(settings, key);
        if (!v || !v->is_string()) continue;
        const QString text = core::qs(v->get<std::string>());
        if (std::ranges::any_of(app::RELOAD_POLICY_KEYS, [&text](QLatin1StringView known) { return text == known; }))
            *policy = text;
    }
    if (const Json* v = find(settings, keys::BACKGROUND_RATE_BPS)) {
        const auto n = whole_number(*v);
        if (n && std::ranges::any_of(app::BACKGROUND_RATE_CHOICES,
                                     [&n](const auto& choice) { return choice.bytes_per_second == *n; }))
            out.background_rate_limit = *n;
    }
    if (const Json* v = find(settings, keys::THEME); v && !v->is_null()) out.theme = core::to_qstring(*v);
    if (const Json* v = find(settings, keys::LANGUAGE)) out.language = core::to_qstring(*v, out.language);
    if (const Json* v = find(settings, keys::XTREAM_LIVE_EXTENSION); v && !core::is_empty_value(*v)) {
        const QString text = core::to_qstring(*v);
        if (!text.isEmpty()) out.xtream_live_extension = text;
    }
    // A hand-edited value that is not text matches no choice: nothing opens.
    if (const Json* v = find(settings, keys::STARTUP_ACTION))
        out.startup_action = v->is_string() ? core::qs(v->get<std::string>()) : QString();
    if (const Json* v = find(settings, keys::RESTART_REQUEST); v && truth(*v))
        out.restart_request = core::loose_double(*v);
    return out;
}

QString normalize_startup_action(const QString& mode) {
    QString value = mode == startup::LAST_STREAM ? QString(startup::LAST_CHANNEL) : mode;
    if (value != startup::NONE && value != startup::LAST_PLAYLIST && value != startup::LAST_CHANNEL &&
        value != startup::LAST_MULTI_VIEW)
        value = QString(startup::NONE);
    return value;
}

}  // namespace config
