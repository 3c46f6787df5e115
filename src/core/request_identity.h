// The identity a request goes out with: its User-Agent and the source's own
// proxy. Made by config::identity_for from a source's settings and the
// defaults; every worker that makes a request for a source carries one and
// puts it on its request with `apply`. Plain value; any thread.
#pragma once

#include "core/http_client.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace core {

struct RequestIdentity {
    QByteArray user_agent;                 // empty: the caller's own default
    std::optional<ProxyMap> proxies;       // the own proxy; absent: the global one
    QString player_proxy_url;              // own, else global, else empty (the players)
    // The name of an enabled own proxy that gives no URL (deleted, no host).
    std::optional<QString> unusable_proxy;
};

// Puts the agent on `request` (replacing one already there; none when empty,
// or `fallback_agent` when that is given) and the own proxy.
inline void apply(const RequestIdentity& identity, HttpRequest& request, const QByteArray& fallback_agent = {}) {
    for (qsizetype i = request.headers.size(); i-- > 0;)
        if (request.headers[i].first.compare("User-Agent", Qt::CaseInsensitive) == 0) request.headers.removeAt(i);
    const QByteArray& agent = identity.user_agent.isEmpty() ? fallback_agent : identity.user_agent;
    if (!agent.isEmpty()) request.headers.append({QByteArrayLiteral("User-Agent"), agent});
    request.proxies = identity.proxies;
}

}  // namespace core
