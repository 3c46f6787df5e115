#include "playback/resume_store.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <vector>

namespace playback {

namespace {

// Ids are written in their plain text form; missing, empty and 0 give none.
std::optional<QString> id_text(const Json& id) {
    if (id.is_null()) return std::nullopt;
    if (id.is_string()) {
        QString text = core::to_qstring(id);
        if (text.isEmpty()) return std::nullopt;
        return text;
    }
    if (id.is_number_integer() || id.is_number_unsigned()) {
        if (id.get<long long>() == 0) return std::nullopt;
        return core::to_qstring(id);
    }
    if (id.is_number_float()) {
        const double value = id.get<double>();
        if (value == 0.0 || !std::isfinite(value)) return std::nullopt;
        if (value == std::trunc(value) && std::abs(value) < 1e15) return QString::number(static_cast<long long>(value));
        return core::to_qstring(id);
    }
    return std::nullopt;
}

double number_of(const Json& record, std::string_view field) {
    return core::loose_double(core::member(record, field)).value_or(0.0);
}

}  // namespace

std::optional<QString> resume_account_key(const Json& account) {
    if (!account.is_object() || account.empty()) return std::nullopt;
    const QString server = core::to_qstring(core::member(account, "server")).trimmed();
    const QString user = core::to_qstring(core::member(account, "username")).trimmed();
    if (server.isEmpty() || user.isEmpty()) return std::nullopt;
    return server + QLatin1Char('|') + user;
}

std::optional<QString> resume_key_for_movie(const Json& account, const Json& stream_id) {
    const std::optional<QString> base = resume_account_key(account);
    const std::optional<QString> id = id_text(stream_id);
    if (!base || !id) return std::nullopt;
    return *base + QStringLiteral("|movie|") + *id;
}

std::optional<QString> resume_key_for_episode(const Json& account, const Json& series_id, const Json& episode_id) {
    const std::optional<QString> base = resume_account_key(account);
    const std::optional<QString> series = id_text(series_id);
    const std::optional<QString> episode = id_text(episode_id);
    if (!base || !series || !episode) return std::nullopt;
    return *base + QStringLiteral("|series|") + *series + QStringLiteral("|ep|") + *episode;
}

bool is_on_demand_type(const QString& entry_type) {
    return entry_type == u"movie" || entry_type == u"series" || entry_type == u"episode" || entry_type == u"vod";
}

void trim_resume_positions(Json& store, int limit) {
    if (!store.is_object()) {
        store = Json::object();
        return;
    }
    const auto cap = static_cast<size_t>(std::max(limit, 0));
    if (store.size() <= cap) return;
    std::vector<std::pair<std::string, Json>> entries;
    entries.reserve(store.size());
    for (auto it = store.begin(); it != store.end(); ++it) entries.emplace_back(it.key(), std::move(it.value()));
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return number_of(a.second, "updated") > number_of(b.second, "updated");
    });
    entries.resize(cap);
    Json kept = Json::object();
    for (auto& [key, record] : entries) kept[key] = std::move(record);
    store = std::move(kept);
}

ResumeDecision decide_resume(const Json& store, const QString& key) {
    ResumeDecision out;
    const Json& record = core::member(store, key.toStdString());
    if (core::is_empty_value(record)) return out;
    out.position = number_of(record, "position");
    out.duration = number_of(record, "duration");
    if (out.duration <= 0) out.verdict = ResumeVerdict::Live;
    else if (out.position >= std::max(0.0, out.duration - 20)) out.verdict = ResumeVerdict::NearEnd;
    else if (out.position < 3) out.verdict = ResumeVerdict::TooSmall;
    else out.verdict = ResumeVerdict::Ask;
    return out;
}

QString format_timecode(double seconds) {
    const long long total = std::isfinite(seconds) ? static_cast<long long>(std::trunc(seconds)) : 0;
    const long long hours = total / 3600;
    const long long rest = total - hours * 3600;
    const long long minutes = rest / 60;
    const long long secs = rest % 60;
    const auto two = [](long long v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    if (hours != 0) return QString::number(hours) + QLatin1Char(':') + two(minutes) + QLatin1Char(':') + two(secs);
    return QString::number(minutes) + QLatin1Char(':') + two(secs);
}

QString format_seconds(double value) {
    if (!std::isfinite(value)) return QString::number(value);
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
    return text;
}

namespace {

void replace_record(Json& store, const std::string& k, const Json& previous, double position, double duration,
                    double now) {
    const double kept_duration = duration != 0.0 ? duration : number_of(previous, "duration");
    Json record = Json::object();
    record["position"] = position;
    record["duration"] = kept_duration;
    record["updated"] = now;
    store[k] = std::move(record);  // a replaced record keeps its place
}

}  // namespace

PositionOutcome record_position(Json& store, std::map<std::string, double>& last_save, const QString& key,
                                double position, double duration, double now) {
    PositionOutcome out;
    if (!store.is_object()) store = Json::object();
    const std::string k = key.toStdString();
    const Json previous = store.contains(k) ? store[k] : Json::object();
    const double previous_position = number_of(previous, "position");
    if (std::abs(position - previous_position) < 1.0) return out;
    replace_record(store, k, previous, position, duration, now);
    out.replaced = true;
    const auto it = last_save.find(k);
    const double last = it == last_save.end() ? 0.0 : it->second;
    if (now - last >= RESUME_SAVE_INTERVAL_SECS) {
        last_save[k] = now;
        trim_resume_positions(store);
        out.save = true;
    }
    return out;
}

void record_final_position(Json& store, std::map<std::string, double>& last_save, const QString& key,
                           double position, double duration, double now) {
    if (!store.is_object()) store = Json::object();
    const std::string k = key.toStdString();
    const Json previous = store.contains(k) ? store[k] : Json::object();
    replace_record(store, k, previous, position, duration, now);
    last_save[k] = now;
    trim_resume_positions(store);
}

}  // namespace playback
