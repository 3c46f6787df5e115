#include "preferences/network_rules.h"

#include "app/constants.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QDir>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace preferences {

namespace {

QString text_of(const Json& record, std::string_view key) {
    const Json& v = core::member(record, key);
    return v.is_string() ? core::to_qstring(v) : QString();
}

// A stored port as decimal text: an integer as it is, a text that reads as a
// whole number the same; absent (or unreadable) ports are 8080.
QString port_text(const Json& cfg) {
    const Json& port = core::member(cfg, "port");
    if (port.is_number_integer() || port.is_number_unsigned()) return core::to_qstring(port);
    if (port.is_number_float()) return QString::number(static_cast<long long>(port.get<double>()));
    if (port.is_string()) {
        if (const auto n = parse_port_text(core::to_qstring(port)); n && !core::to_qstring(port).trimmed().isEmpty())
            return QString::number(*n);
    }
    return QStringLiteral("8080");
}

QString encoded(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

}  // namespace

std::optional<QString> proxy_config_to_url(const Json& cfg) {
    if (!cfg.is_object()) return std::nullopt;
    QString host = text_of(cfg, "host").trimmed();
    if (host.isEmpty()) return std::nullopt;
    if (host.contains(u':') && !host.startsWith(u'[')) host = u'[' + host + u']';
    const QString user = text_of(cfg, "username").trimmed();
    const QString password = text_of(cfg, "password");
    QString credentials;
    if (!user.isEmpty()) {
        credentials = encoded(user);
        if (!password.isEmpty()) credentials += u':' + encoded(password);
        credentials += u'@';
    }
    return QStringLiteral("http://") + credentials + host + u':' + port_text(cfg);
}

std::optional<QString> global_proxy_url(const Json& proxy_settings) {
    if (!proxy_settings.is_object()) return std::nullopt;
    const Json& enabled = core::member(proxy_settings, "enabled");
    if (!(enabled.is_boolean() && enabled.get<bool>())) return std::nullopt;
    return proxy_config_to_url(proxy_settings);
}

std::optional<QString> saved_proxy_url(const Json& saved_proxies, const QString& name) {
    if (name.isEmpty() || !saved_proxies.is_object()) return std::nullopt;
    const auto it = saved_proxies.find(core::ss(name));
    if (it == saved_proxies.end() || !it->is_object()) return std::nullopt;
    return proxy_config_to_url(*it);
}

QString proxy_log_text(const QString& url) { return url.mid(url.lastIndexOf(u'@') + 1); }

namespace {

const Json& enabled_proxy(const Json& entry) {
    static const Json none;
    const Json& proxy = core::member(entry, "proxy");
    if (!proxy.is_object()) return none;
    const Json& enabled = core::member(proxy, "enabled");
    return enabled.is_boolean() && enabled.get<bool>() ? proxy : none;
}

}  // namespace

std::optional<QString> entry_own_proxy_url(const Json& entry, const Json& saved_proxies) {
    const Json& proxy = enabled_proxy(entry);
    if (proxy.is_null()) return std::nullopt;
    return saved_proxy_url(saved_proxies, text_of(proxy, "name"));
}

std::optional<QString> entry_effective_proxy_url(const Json& entry, const Json& saved_proxies,
                                                 const Json& proxy_settings) {
    if (auto own = entry_own_proxy_url(entry, saved_proxies)) return own;
    return global_proxy_url(proxy_settings);
}

Json entry_proxies(const Json& entry, const Json& saved_proxies) {
    const auto own = entry_own_proxy_url(entry, saved_proxies);
    if (!own) return nullptr;
    return Json{{"http", core::ss(*own)}, {"https", core::ss(*own)}};
}

QString entry_user_agent(const Json& entry, const QString& default_agent) {
    const Json& ua = core::member(entry, "userAgent");
    const Json& enabled = core::member(ua, "enabled");
    if (enabled.is_boolean() && enabled.get<bool>()) {
        const QString own = text_of(ua, "value").trimmed();
        if (!own.isEmpty()) return own;
    }
    return default_agent;
}

Json playlist_headers(const Json& entry, const QString& default_agent) {
    return Json{{"User-Agent", core::ss(entry_user_agent(entry, default_agent))}};
}

std::optional<QString> entry_proxy_problem(const Json& entry, const Json& saved_proxies) {
    const Json& proxy = enabled_proxy(entry);
    if (proxy.is_null()) return std::nullopt;
    const QString name = text_of(proxy, "name");
    if (name.isEmpty() || saved_proxy_url(saved_proxies, name)) return std::nullopt;
    return name;
}

// ---- reload policies ---------------------------------------------------------

QString validated_reload_policy(const Json& stored) {
    if (stored.is_string()) {
        const QString value = core::to_qstring(stored);
        for (const auto key : app::RELOAD_POLICY_KEYS)
            if (value == key) return value;
    }
    return app::DEFAULT_RELOAD_POLICY;
}

std::optional<int> reload_policy_interval_seconds(const QString& policy) {
    if (policy == QLatin1String("startup") || policy == QLatin1String("24h")) return 86400;
    if (policy == QLatin1String("6h")) return 21600;
    if (policy == QLatin1String("12h")) return 43200;
    return std::nullopt;
}

std::optional<int> epg_reload_interval_ms(const QString& policy) {
    if (policy == QLatin1String("startup")) return std::nullopt;
    if (const auto secs = reload_policy_interval_seconds(policy)) return *secs * 1000;
    return std::nullopt;
}

bool epg_policy_requires_startup(const QString& policy) { return reload_policy_interval_seconds(policy).has_value(); }

std::optional<QDateTime> parse_epg_last_update(const Json& last_update) {
    if (!last_update.is_string()) return std::nullopt;
    const QString text = core::to_qstring(last_update);
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$"));
    if (!form.match(text).hasMatch()) return std::nullopt;
    QDateTime when = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!when.isValid()) return std::nullopt;
    when.setTimeSpec(Qt::LocalTime);
    return when;
}

QString epg_cache_file_name(const QString& epg_url) {
    const QByteArray digest = QCryptographicHash::hash(epg_url.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QString::fromLatin1(digest.left(16)) + QStringLiteral(".xml");
}

bool epg_cache_file_present(const QString& cache_dir, const QString& epg_url) {
    const QFileInfo file(QDir(cache_dir).filePath(epg_cache_file_name(epg_url)));
    return file.exists() && file.size() > 1024;
}

DueAnswer epg_due_for_update(const Json& last_update, const QString& policy, bool has_url, bool cache_present,
                             const QDateTime& now) {
    const auto interval = reload_policy_interval_seconds(policy);
    if (!interval) return {};
    if (has_url && !cache_present) return {true, true};
    const auto last = parse_epg_last_update(last_update);
    if (!last) return {true, false};
    // Wall-clock difference without zones, as the stamp was written.
    const double age = double(last->msecsTo(now)) / 1000.0;
    return {age >= double(*interval), false};
}

// ---- texts and fields ----------------------------------------------------------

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

int clamped_port(const QString& text) {
    const auto port = parse_port_text(text);
    if (!port) return 8080;
    return int(std::clamp<long long>(*port, 1, 65535));
}

QString short_failure_text(const QString& failure) {
    const QString lower = failure.toLower();
    if (lower.contains(QStringLiteral("timed out"))) return QStringLiteral("Connection timed out");
    if (lower.contains(QStringLiteral("refused"))) return QStringLiteral("Connection refused");
    if (failure.size() <= 40) return failure;
    return failure.left(40) + QStringLiteral("...");
}

bool code_point_less(const QString& a, const QString& b) {
    const QList<uint> x = a.toUcs4();
    const QList<uint> y = b.toUcs4();
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
}

QStringList sorted_by_code_points(QStringList names) {
    std::stable_sort(names.begin(), names.end(), code_point_less);
    return names;
}

}  // namespace preferences
