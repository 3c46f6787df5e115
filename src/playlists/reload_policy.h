// The reload policies as plain rules: the interval of each policy, the guide
// reload timer's interval, whether the start-up guide sweep is owed, and the
// one test of whether a source's guide is due for a download. The guide's
// automatic updates and the preferences both ask here, so a guide is due by
// the same rule wherever the question is put.
//
// Plain functions; any thread.
#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace playlists {

// A cached guide file of this size or smaller counts as missing.
inline constexpr qint64 GUIDE_CACHE_MIN_BYTES = 1024;

// Seconds between reloads of a policy ("startup" and "24h": a day, "6h",
// "12h"); none for "manual" and anything that is no policy.
std::optional<int> reload_policy_interval_seconds(const QString& policy);
// The guide reload timer's interval in milliseconds: only "6h", "12h" and
// "24h" have one ("startup" loads once, at start).
std::optional<int> epg_reload_interval_ms(const QString& policy);
// Whether the one-time start-up guide sweep is owed under `policy`.
bool epg_policy_requires_startup(const QString& policy);

// A guide time stamp, "%Y-%m-%d %H:%M:%S" exactly, as local time; none for
// anything else (fractions, a "T" between date and time, a zone, a time the
// clock never showed).
std::optional<QDateTime> parse_guide_stamp(const QString& text);
// Whether the cached guide file at `path` is there and larger than
// GUIDE_CACHE_MIN_BYTES.
bool guide_cache_file_present(const QString& path);

struct GuideDue {
    bool due = false;
    bool cache_missing = false;  // due because the cached guide is missing
};
// Whether a guide should be downloaded now, `last_try` being the stamp of
// its last download (GuideSource::last_try: a failed attempt counts, so a
// failing guide waits its interval like any other): never under a policy
// without an interval; then always when `cache_present` is given and says
// the cached guide is missing (it is asked only then); then when the stamp
// is unreadable or at least the interval has passed since it, in real time
// (a change of summer time neither adds nor takes an hour). A stamp in the
// future is not due.
GuideDue guide_due(const QString& last_try, const QString& policy, const std::function<bool()>& cache_present,
                   qint64 now_ms);

}  // namespace playlists
