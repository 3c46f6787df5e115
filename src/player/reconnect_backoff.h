// How a player tries a live stream again once it has ended: after 1, 2, 4, 8
// and 15 seconds, five attempts in all without a confirmed start in between,
// then it gives up. One rule for every player that reconnects (the main
// video and each multi-view cell). Pure; any thread.
#pragma once

#include <array>
#include <optional>

namespace player {

class ReconnectBackoff {
public:
    // The wait before each attempt; its length is the number of attempts.
    static constexpr std::array<int, 5> DELAYS_MS{1000, 2000, 4000, 8000, 15000};

    // The wait before the next attempt, which it counts; nothing once every
    // attempt has been used (the player gives up then, and stays given up
    // until reset).
    std::optional<int> next_delay_ms();
    // A confirmed start, a new stream or a stop: the next end starts over.
    void reset() { attempts_ = 0; }
    // Attempts counted since the last reset (0 to the number of delays).
    int attempts() const { return attempts_; }

private:
    int attempts_ = 0;
};

}  // namespace player
