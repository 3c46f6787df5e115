#include "preferences/network_rules.h"

namespace preferences {

Json playlist_headers(const Json& entry, const QString& default_agent) {
    const Json& ua = core::member(entry, "userAgent");
    QString agent = core::is_truthy(core::member(ua, "enabled")) ? core::to_qstring(core::member(ua, "value")).trimmed()
                                                                   : QString();
    if (agent.isEmpty()) agent = default_agent;
    return Json{{"User-Agent", core::ss(agent)}};
}

std::optional<int> reload_policy_interval_seconds(const QString& policy) {
    if (policy == QLatin1String("startup") || policy == QLatin1String("24h")) return 86400;
    if (policy == QLatin1String("6h")) return 21600;
    if (policy == QLatin1String("12h")) return 43200;
    return std::nullopt;
}

}  // namespace preferences
