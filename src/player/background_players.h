// libmpv's set-up and tear-down each wait for the player's core and video
// output, tens of milliseconds a player; a grid that made or ended a dozen
// players on the GUI thread would hold it for the sum. These run them on
// threads of their own and hand the outcome back on the GUI thread.
#pragma once

#include "core/result.h"
#include "player/video_options.h"

#include <QObject>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace player {

class MpvPlayer;
struct MpvApi;

// The outcome of one creation, shared by the creating thread and the player's
// owner. The owner takes it when the hand-over arrives, or waits for it when
// it must end before then. A player nobody took is destroyed with the ticket.
class PlayerTicket {
public:
    PlayerTicket() = default;
    PlayerTicket(const PlayerTicket&) = delete;
    PlayerTicket& operator=(const PlayerTicket&) = delete;
    ~PlayerTicket();

    void fulfil(core::Result<MpvPlayer*> result);
    // The outcome, once; none when it was taken before or (without `wait`)
    // is not there yet.
    std::optional<core::Result<MpvPlayer*>> take(bool wait);

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::optional<core::Result<MpvPlayer*>> result_;
    bool taken_ = false;
};

// Creates a player from `options` on a thread of its own, runs `prepare` on
// it there (commands that only talk to the player), fulfils `ticket` and
// then runs `arrived` on the GUI thread unless `context` is gone.
void create_in_background(const MpvApi* api, OptionMap options, std::function<void(MpvPlayer&)> prepare,
                          std::shared_ptr<PlayerTicket> ticket, QObject* context, std::function<void()> arrived);

// Destroys `player` on a thread of its own; `done` (may be empty) runs on the
// GUI thread afterwards unless `context` is gone.
void destroy_in_background(MpvPlayer* player, QObject* context, std::function<void()> done);

// Waits until no player is being created or destroyed in the background, at
// most `at_most` when given; false when some still were at the end. (A player
// can hang inside a library it loads, its audio output's for one, and then
// never ends.)
bool wait_for_background_players(std::optional<std::chrono::milliseconds> at_most = std::nullopt);

}  // namespace player
