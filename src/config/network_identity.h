// A source's own choice of user agent and proxy, as its editors show and give
// it and as it stores it, apart from the records so that what only carries it
// (the open source, the forms) does not pull them in. Plain values; any thread.
#pragma once

#include <QString>

#include <optional>

namespace config {

struct UserAgentChoice {
    bool enabled = false;
    QString value;

    friend bool operator==(const UserAgentChoice&, const UserAgentChoice&) = default;
};
struct ProxyChoice {
    bool enabled = false;
    QString name;

    friend bool operator==(const ProxyChoice&, const ProxyChoice&) = default;
};
// A source's own user agent and proxy as its editors show and give them.
struct NetworkChoices {
    UserAgentChoice user_agent;
    ProxyChoice proxy;

    friend bool operator==(const NetworkChoices&, const NetworkChoices&) = default;
};

// `userAgent` {enabled, value}, `proxy` {enabled, name}: set only while
// enabled, kept as stored (a blank agent or an empty proxy name falls back
// to the defaults).
struct NetworkIdentity {
    std::optional<QString> user_agent;
    std::optional<QString> proxy_name;

    friend bool operator==(const NetworkIdentity&, const NetworkIdentity&) = default;
};

}  // namespace config
