#include "core/network_settings.h"

#include "core/http_client.h"

namespace core {

// The HTTP client's process-wide proxy map is the one place the value lives,
// so the client and the players can never disagree.
void set_global_proxy_url(const std::optional<QString>& url) {
    if (!url || url->trimmed().isEmpty()) {
        set_default_proxies(std::nullopt);
        return;
    }
    set_default_proxies(ProxyMap{{QStringLiteral("http"), *url}, {QStringLiteral("https"), *url}});
}

std::optional<QString> global_proxy_url() {
    const std::optional<ProxyMap> map = default_proxies();
    if (!map) return std::nullopt;
    const QString url = map->value(QStringLiteral("http"));
    if (url.isEmpty()) return std::nullopt;
    return url;
}

}  // namespace core
