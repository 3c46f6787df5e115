#include "playlists/reload_policy.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace playlists {

std::optional<int> reload_policy_interval_seconds(const QString& policy) {
    if (policy == u"startup" || policy == u"24h") return 86400;
    if (policy == u"6h") return 21600;
    if (policy == u"12h") return 43200;
    return std::nullopt;
}

std::optional<int> epg_reload_interval_ms(const QString& policy) {
    if (policy == u"startup") return std::nullopt;
    if (const auto seconds = reload_policy_interval_seconds(policy)) return *seconds * 1000;
    return std::nullopt;
}

bool epg_policy_requires_startup(const QString& policy) { return reload_policy_interval_seconds(policy).has_value(); }

std::optional<QDateTime> parse_guide_stamp(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}$"));
    if (!form.match(text).hasMatch()) return std::nullopt;
    QDateTime when = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!when.isValid()) return std::nullopt;
    when.setTimeSpec(Qt::LocalTime);
    return when;
}

bool guide_cache_file_present(const QString& path) {
    const QFileInfo file(path);
    return file.exists() && file.size() > GUIDE_CACHE_MIN_BYTES;
}

GuideDue guide_due(const QString& last_try, const QString& policy, const std::function<bool()>& cache_present,
                   qint64 now_ms) {
    const std::optional<int> interval = reload_policy_interval_seconds(policy);
    if (!interval) return {};
    if (cache_present && !cache_present()) return {.due = true, .cache_missing = true};
    const std::optional<QDateTime> last = parse_guide_stamp(last_try);
    if (!last) return {.due = true};
    const double elapsed = double(now_ms - last->toMSecsSinceEpoch()) / 1000.0;
    return {.due = elapsed >= double(*interval)};
}

}  // namespace playlists
