#include "player/background_players.h"

#include "player/mpv_player.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <deque>
#include <thread>

namespace player {

namespace {

// One thread takes the jobs in turn: libmpv keeps some state of its X11
// output for the whole process, so players start and end one at a time, as
// they would on the GUI thread, only not there. The queue lives as long as
// the process (its thread may still wait on it at exit).
struct Queue {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    int unfinished = 0;  // queued or running
    bool started = false;
};

Queue& queue() {
    static Queue* q = new Queue;
    return *q;
}

void work_through(Queue& q) {
    std::unique_lock lock(q.mutex);
    for (;;) {
        q.wake.wait(lock, [&q] { return !q.jobs.empty(); });
        std::function<void()> job = std::move(q.jobs.front());
        q.jobs.pop_front();
        lock.unlock();
        job();
        job = nullptr;
        lock.lock();
        if (--q.unfinished == 0) q.idle.notify_all();
    }
}

// Queues `work`; it counts as unfinished until it has handed its result on,
// so that waiting for background players also waits for that.
void run_counted(std::function<void()> work) {
    Queue& q = queue();
    const std::lock_guard lock(q.mutex);
    q.jobs.push_back(std::move(work));
    ++q.unfinished;
    if (!q.started) {
        q.started = true;
        std::thread([&q] { work_through(q); }).detach();
    }
    q.wake.notify_one();
}

// Queues `fn` for the GUI thread, where it runs only if `context` still lives.
void post_to_gui(QPointer<QObject> context, std::function<void()> fn) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || !fn) return;
    QMetaObject::invokeMethod(
        app,
        [context = std::move(context), fn = std::move(fn)] {
            if (context) fn();
        },
        Qt::QueuedConnection);
}

}  // namespace

PlayerTicket::~PlayerTicket() {
    if (!taken_ && result_ && *result_) delete **result_;
}

void PlayerTicket::fulfil(core::Result<MpvPlayer*> result) {
    const std::lock_guard lock(mutex_);
    result_ = std::move(result);
    ready_.notify_all();
}

std::optional<core::Result<MpvPlayer*>> PlayerTicket::take(bool wait) {
    std::unique_lock lock(mutex_);
    if (wait) ready_.wait(lock, [this] { return result_.has_value(); });
    if (taken_ || !result_) return std::nullopt;
    taken_ = true;
    return std::move(*result_);
}

void create_in_background(const MpvApi* api, OptionMap options, std::function<void(MpvPlayer&)> prepare,
                          std::shared_ptr<PlayerTicket> ticket, QObject* context, std::function<void()> arrived) {
    QPointer<QObject> guard(context);
    run_counted([api, options = std::move(options), prepare = std::move(prepare), ticket = std::move(ticket),
                 guard = std::move(guard), arrived = std::move(arrived)]() mutable {
        core::Result<MpvPlayer*> created = MpvPlayer::create(api, options);
        if (created && prepare) prepare(**created);
        ticket->fulfil(std::move(created));
        post_to_gui(std::move(guard), std::move(arrived));
    });
}

void destroy_in_background(MpvPlayer* player, QObject* context, std::function<void()> done) {
    QPointer<QObject> guard(context);
    run_counted([player, guard = std::move(guard), done = std::move(done)]() mutable {
        delete player;  // terminate-and-destroy; waits for the player's threads
        post_to_gui(std::move(guard), std::move(done));
    });
}

bool wait_for_background_players(std::optional<std::chrono::milliseconds> at_most) {
    Queue& q = queue();
    std::unique_lock lock(q.mutex);
    const auto done = [&q] { return q.unfinished == 0; };
    if (!at_most) {
        q.idle.wait(lock, done);
        return true;
    }
    return q.idle.wait_for(lock, *at_most, done);
}

namespace {

// A process whose main returns while a player is still being taken apart
// (a window closed just before, as the last thing a test does) would tear
// libmpv's threads down in the middle of their ending; a leak checker that
// stops every thread at exit meets them on their way out and fails. The end
// of the process waits for such players a while, as the program's own exit
// does before it returns (a player stuck for good is not waited for).
struct PlayersEndedAtExit {
    ~PlayersEndedAtExit() { (void)wait_for_background_players(std::chrono::seconds(10)); }
};
const PlayersEndedAtExit players_ended_at_exit;

}  // namespace

}  // namespace player
