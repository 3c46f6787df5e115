// One libmpv player handle and the calls the program makes on it. Commands
// always travel as argument arrays, never as one command string, so a URL or
// path can never turn into a second command. Lives on the GUI thread; the
// owner (a video widget) creates it, drains its events and destroys it.
#pragma once

#include "core/result.h"
#include "player/libmpv.h"
#include "player/video_options.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace player {

class MpvPlayer {
public:
    // Creates a handle, sets `audio-display` no and every option of the map in
    // its order, and initialises it. Fails with libmpv's text.
    static core::Result<MpvPlayer*> create(const MpvApi* api, const OptionMap& options);
    ~MpvPlayer();  // terminates and destroys the player (waits for its threads)
    MpvPlayer(const MpvPlayer&) = delete;
    MpvPlayer& operator=(const MpvPlayer&) = delete;

    const MpvApi* api() const { return api_; }
    mpv_handle* handle() const { return handle_; }

    core::Result<void> command(const QStringList& args);
    core::Result<void> set_property(const QString& name, const QString& value);
    core::Result<void> set_flag(const QString& name, bool value);
    core::Result<void> set_double(const QString& name, double value);

    // Queued requests: they return at once and the core runs them later, in
    // the order they were queued (one queue per core); each answer comes back
    // as a reply event, which the owner hands to `request_replied`. A
    // synchronous call waits for the core's lock and may run before requests
    // still queued, so a request that has to follow a queued one is queued
    // too. An error here means the request was refused before queuing.
    // `reply_id` comes back in the reply event's user data (0: nobody waits
    // for this answer).
    core::Result<void> command_async(const QStringList& args, uint64_t reply_id = 0);
    core::Result<void> set_flag_async(const QString& name, bool value);
    core::Result<void> set_double_async(const QString& name, double value);
    // Queued requests not answered yet.
    int requests_in_flight() const { return in_flight_; }
    void request_replied() {
        if (in_flight_ > 0) --in_flight_;
    }

    std::optional<QString> get_string(const QString& name) const;
    std::optional<double> get_double(const QString& name) const;
    std::optional<qint64> get_int(const QString& name) const;
    std::optional<bool> get_flag(const QString& name) const;  // mpv flags are ints
    QVariant get_node(const QString& name) const;             // maps, lists, scalars; null when unavailable
    // The property asked on a thread of its own, waited for at most
    // `at_most`: none when the core did not answer by then (it is busy, or
    // stuck in a library it loaded). A read still out when the player is
    // destroyed is waited for there, as the destruction waits for the core.
    std::optional<double> get_double_within(const QString& name, std::chrono::milliseconds at_most);

    core::Error error(int code) const;

    // Players of this process not destroyed yet, wherever they were made or
    // are being ended: none may outlive the windows they draw into.
    static int alive();

private:
    MpvPlayer(const MpvApi* api, mpv_handle* handle);
    static std::atomic<int> alive_;
    const MpvApi* api_;
    mpv_handle* handle_;
    int in_flight_ = 0;
    // Reads of get_double_within still on their threads.
    std::mutex readers_mutex_;
    std::condition_variable readers_done_;
    int readers_ = 0;
};

// A libmpv node as a Qt value (maps keep libmpv's order through QVariantMap's sort).
QVariant node_to_variant(const mpv_node& node);

}  // namespace player
