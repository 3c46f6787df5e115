// A source's own choice of user agent and proxy as it stores it, apart from
// the records so that what only carries it (the open source) does not pull
// them in. Plain value; any thread.
#pragma once

#include <QString>

#include <optional>

namespace config {

// `userAgent` {enabled, value}, `proxy` {enabled, name}: set only while
// enabled, kept as stored (a blank agent or an empty proxy name falls back
// to the defaults).
struct NetworkIdentity {
    std::optional<QString> user_agent;
    std::optional<QString> proxy_name;

    friend bool operator==(const NetworkIdentity&, const NetworkIdentity&) = default;
};

}  // namespace config
