#include "playback/resume_store.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <vector>

namespace playback {

namespace {

double number_of(const Json& record, std::string_view field) {
    return core::loose_double(core::member(record, field)).value_or(0.0);
}

}  // namespace

std::optional<ResumeAccount> resume_account(const QString& server, const QString& username) {
    ResumeAccount out{server.trimmed(), username.trimmed()};
    if (out.server.isEmpty() || out.username.isEmpty()) return std::nullopt;
    return out;
}

QString resume_account_key(const ResumeAccount& account) { return account.server + QLatin1Char('|') + account.username; }

std::optional<QString> resume_key_for_movie(const std::optional<ResumeAccount>& account, const core::ChannelRef& movie) {
    const std::optional<QString> id = movie.id.key_text();
    if (!account || !id) return std::nullopt;
    return resume_account_key(*account) + QStringLiteral("|movie|") + *id;
}

std::optional<QString> resume_key_for_episode(const std::optional<ResumeAccount>& account,
                                              const core::ChannelRef& series, const core::ChannelRef& episode) {
    const std::optional<QString> series_id = series.id.key_text();
    const std::optional<QString> episode_id = episode.id.key_text();
    if (!account || !series_id || !episode_id) return std::nullopt;
    return resume_account_key(*account) + QStringLiteral("|series|") + *series_id + QStringLiteral("|ep|") + *episode_id;
}

bool is_on_demand_type(const QString& entry_type) {
    return entry_type == u"movie" || entry_type == u"series" || entry_type == u"episode" || entry_type == u"vod";
}

ResumeStore ResumeStore::read(const Json& stored) {
    ResumeStore out;
    if (stored.is_object()) out.records_ = stored;
    return out;
}

void ResumeStore::trim(int limit) {
    const auto cap = static_cast<size_t>(std::max(limit, 0));
    if (records_.size() <= cap) return;
    std::vector<std::pair<std::string, Json>> entries;
    entries.reserve(records_.size());
    for (auto it = records_.begin(); it != records_.end(); ++it) entries.emplace_back(it.key(), std::move(it.value()));
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return number_of(a.second, "updated") > number_of(b.second, "updated");
    });
    entries.resize(cap);
    Json kept = Json::object();
    for (auto& [key, record] : entries) kept[key] = std::move(record);
    records_ = std::move(kept);
}

ResumeDecision ResumeStore::decide(const QString& key) const {
    ResumeDecision out;
    const Json& record = core::member(records_, key.toStdString());
    if (core::is_empty_value(record)) return out;
    out.position = number_of(record, "position");
    out.duration = number_of(record, "duration");
    if (out.duration <= 0) out.verdict = ResumeVerdict::Live;
    else if (out.position >= std::max(0.0, out.duration - 20)) out.verdict = ResumeVerdict::NearEnd;
    else if (out.position < 3) out.verdict = ResumeVerdict::TooSmall;
    else out.verdict = ResumeVerdict::Ask;
    return out;
}

std::optional<double> ResumeStore::last_saved(const QString& key) const {
    const auto it = last_save_.find(key.toStdString());
    return it == last_save_.end() ? std::nullopt : std::optional<double>(it->second);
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

void ResumeStore::replace(const std::string& k, double position, double duration, double now) {
    const Json& previous = core::member(records_, k);
    const double kept_duration = duration != 0.0 ? duration : number_of(previous, "duration");
    Json record = Json::object();
    record["position"] = position;
    record["duration"] = kept_duration;
    record["updated"] = now;
    records_[k] = std::move(record);  // a replaced record keeps its place
}

PositionOutcome ResumeStore::record_position(const QString& key, double position, double duration, double now) {
    PositionOutcome out;
    const std::string k = key.toStdString();
    const double previous_position = number_of(core::member(records_, k), "position");
    if (std::abs(position - previous_position) < 1.0) return out;
    replace(k, position, duration, now);
    out.replaced = true;
    const auto it = last_save_.find(k);
    const double last = it == last_save_.end() ? 0.0 : it->second;
    if (now - last >= RESUME_SAVE_INTERVAL_SECS) {
        last_save_[k] = now;
        trim();
        out.save = true;
    }
    return out;
}

void ResumeStore::record_final_position(const QString& key, double position, double duration, double now) {
    const std::string k = key.toStdString();
    replace(k, position, duration, now);
    last_save_[k] = now;
    trim();
}

}  // namespace playback
