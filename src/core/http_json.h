// The HTTP client's header list and proxy map as the settings store them: a
// JSON map of names to texts. Every caller that hands stored headers or
// proxies to a download reads them here, so they all skip the same values.
#pragma once

#include "core/http_client.h"
#include "core/json.h"

#include <optional>

namespace core {

// {"User-Agent": "..."} in member order; non-text values are skipped and
// anything but a map gives no headers.
HttpHeaders headers_from_json(const Json& map);

// {"http": url, "https": url}; non-text values are skipped. Anything but a
// non-empty map answers nullopt, which leaves the process-wide proxy in force.
std::optional<ProxyMap> proxies_from_json(const Json& map);

}  // namespace core
