#include "player/reconnect_backoff.h"

namespace player {

std::optional<int> ReconnectBackoff::next_delay_ms() {
    if (attempts_ >= int(DELAYS_MS.size())) return std::nullopt;
    return DELAYS_MS[size_t(attempts_++)];
}

}  // namespace player
