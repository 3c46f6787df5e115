// Per-source network settings and reload policies as plain rules: the
// request headers of a saved entry and the interval of a reload policy.
// Plain functions, any thread.
#pragma once

#include "core/json.h"

#include <QString>

#include <optional>

namespace preferences {

// {"User-Agent": …}: the entry's own agent when it is enabled and not blank,
// otherwise `default_agent`.
Json playlist_headers(const Json& entry, const QString& default_agent);

// Seconds between reloads for a reload policy ("startup" and "24h": a day,
// "6h", "12h"); none for "manual" or an unknown policy.
std::optional<int> reload_policy_interval_seconds(const QString& policy);

}  // namespace preferences
