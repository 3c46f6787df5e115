// Network settings and reload policies as plain rules: proxy records to proxy
// URLs, a source's own user agent and proxy with their precedence (own, then
// global, then direct), the reload policies and the due test of a guide, and
// the small text rules of the preferences (port fields, failure texts,
// code-point order). Plain functions, any thread.
#pragma once

#include "config/sources.h"
#include "core/json.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace preferences {

// ---- proxies ----------------------------------------------------------------

// The URL of one proxy record is config::proxy_url.
// The global proxy URL of the `proxySettings` record: none unless enabled.
std::optional<QString> global_proxy_url(const config::ProxyRecord& proxy_settings);
// The URL of the saved proxy named exactly `name`; none for an empty or
// unknown name, an entry that is not an object or one without a host.
std::optional<QString> saved_proxy_url(const config::Sources& sources, const QString& name);
// What a log may show of a proxy URL: the part after its last '@'.
QString proxy_log_text(const QString& url);

// A source's own user agent and proxy, with their precedence (own, then the
// defaults), are config::identity_for.

// ---- reload policies -------------------------------------------------------

// The policy as stored when it is one of the five keys, else "24h".
QString validated_reload_policy(const Json& stored);
// Seconds between reloads for a reload policy ("startup" and "24h": a day,
// "6h", "12h"); none for "manual" or an unknown policy.
std::optional<int> reload_policy_interval_seconds(const QString& policy);
// The guide reload interval in milliseconds: only "6h", "12h" and "24h" have
// one (the reload timer itself looks for due guides more often).
std::optional<int> epg_reload_interval_ms(const QString& policy);
// Whether the one-time start-up guide sweep is owed under `policy`.
bool epg_policy_requires_startup(const QString& policy);
// "%Y-%m-%d %H:%M:%S" exactly, as local time; none otherwise.
std::optional<QDateTime> parse_epg_last_update(const Json& last_update);
// The guide cache file name of a guide URL: 16 hex digits of its SHA-1 + ".xml".
QString epg_cache_file_name(const QString& epg_url);
// Whether the guide cache file of `epg_url` in `cache_dir` is there and holds
// more than 1024 bytes.
bool epg_cache_file_present(const QString& cache_dir, const QString& epg_url);

struct DueAnswer {
    bool due = false;
    bool cache_missing = false;  // due because the cached guide is missing
};
// Whether a guide should be downloaded now: never under a policy without an
// interval; always when its cache file is missing (for a non-empty URL) or its
// time stamp unreadable; otherwise when at least the interval has passed.
DueAnswer epg_due_for_update(const Json& last_update, const QString& policy, bool has_url, bool cache_present,
                             const QDateTime& now);

// ---- texts and fields ------------------------------------------------------

// A port field (config::parse_port_text).
std::optional<long long> parse_port_text(const QString& text);
// The same, clamped to 1..65535, and 8080 for text that is no number.
int clamped_port(const QString& text);
// The short failure text of the connection test.
QString short_failure_text(const QString& failure);
// Sorted by whole Unicode code points (no locale, no case folding).
QStringList sorted_by_code_points(QStringList names);
bool code_point_less(const QString& a, const QString& b);

}  // namespace preferences
