// The program's global proxy, held in the process: requests that name no
// proxy of their own go through it (the HTTP client reads it), and every
// video player takes it when it is made. It replaces the proxy variables of
// the environment, so proxy credentials never reach the environment, child
// processes or /proc. Any thread.
#pragma once

#include <QString>

#include <optional>

namespace core {

// The proxy URL for both http and https addresses; nullopt: connect directly.
void set_global_proxy_url(const std::optional<QString>& url);
std::optional<QString> global_proxy_url();

}  // namespace core
