// How much a channel switch in the real window adds to libmpv's own time to
// the first frame. Two generated clips are served by the loopback server; the
// window switches between them 20 times, and each switch is timed from the
// request to libmpv's "playback-restart" (seen by a second client of the
// window's own player). Bare libmpv then does "loadfile <url> replace" on the
// same clips in the same run (no video output of its own: it only decodes).
// Prints the median and worst of both and "zap overhead: N ms", the median of
// ours less the median of bare libmpv.
// Usage (under Xvfb): bench_zap
#include "platform/runtime.h"
#include "window/main_window.h"
#include "playback/playback.h"
#include "area/ui.h"

#include "player/libmpv.h"
#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "player/video_options.h"

#include "common/bench_common.h"
#include "common/playing_window.h"
#include "support/clips.h"
#include "support/http_server.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

namespace {

using bench::spin;
using bench::wait_until;

constexpr int kSwitches = 20;
constexpr double kBudgetMs = 50.0;

QElapsedTimer& clock_() {
    static QElapsedTimer c;
    return c;
}

using CreateClient = mpv_handle* (*)(mpv_handle*, const char*);
using DestroyClient = void (*)(mpv_handle*);

// Counts the "playback-restart" events of one libmpv core on a thread of its
// own, with the time of the last one, through a client handle of its own.
// The client functions are in libmpv but not in the program's table, so they
// are looked up here. The handle goes before the core does: a core waits for
// all its clients when it shuts down.
class RestartWatch {
public:
    RestartWatch(const player::MpvApi* api, mpv_handle* core) : api_(api) {
        const auto create = reinterpret_cast<CreateClient>(dlsym(api->handle, "mpv_create_client"));
        destroy_ = reinterpret_cast<DestroyClient>(dlsym(api->handle, "mpv_destroy"));
        client_ = create && destroy_ ? create(core, "bench") : nullptr;
        if (!client_) return;
        thread_ = std::thread([this] {
            while (!stopping_.load()) {
                const mpv_event* e = api_->mpv_wait_event(client_, -1);
                if (e->event_id == MPV_EVENT_SHUTDOWN) break;
                if (e->event_id == MPV_EVENT_PLAYBACK_RESTART) {
                    last_ns_.store(clock_().nsecsElapsed());
                    count_.fetch_add(1);
                }
            }
            destroy_(client_);
        });
    }
    ~RestartWatch() {
        if (!client_) return;
        stopping_ = true;
        api_->mpv_wakeup(client_);
        thread_.join();
    }
    bool valid() const { return client_ != nullptr; }
    int count() const { return count_.load(); }
    qint64 last_ns() const { return last_ns_.load(); }

private:
    const player::MpvApi* api_;
    DestroyClient destroy_ = nullptr;
    mpv_handle* client_ = nullptr;
    std::thread thread_;
    std::atomic<int> count_{0};
    std::atomic<qint64> last_ns_{0};
    std::atomic<bool> stopping_{false};
};

// One switch: the request, then the restart it causes; milliseconds, or -1
// when none came within 15 s.
double timed_switch(RestartWatch& watch, const std::function<void()>& request) {
    const int before = watch.count();
    const qint64 start = clock_().nsecsElapsed();
    request();
    if (!wait_until([&] { return watch.count() > before; }, 15000, 1)) return -1;
    return (watch.last_ns() - start) / 1e6;
}

struct Stats {
    double median = 0, worst = 0;
    int failed = 0;
};

Stats stats_of(std::vector<double> ms) {
    Stats s;
    std::vector<double> ok;
    for (double v : ms) {
        if (v < 0) ++s.failed;
        else ok.push_back(v);
    }
    if (ok.empty()) return s;
    std::sort(ok.begin(), ok.end());
    s.median = ok.size() % 2 ? ok[ok.size() / 2] : (ok[ok.size() / 2 - 1] + ok[ok.size() / 2]) / 2;
    s.worst = ok.back();
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    platform::limit_allocator_arenas();  // as the program starts
    QTemporaryDir home;
    bench::use_home(home.path());
    QApplication app(argc, argv);
    clock_().start();

    // No sound device is needed to time a switch.
    player::OptionMap quiet;
    quiet.set(QStringLiteral("ao"), QStringLiteral("null"));
    player::set_extra_player_options(quiet);

    support::LoopbackServer server;
    const QByteArray ts = "video/mp2t";
    server.route_file(QStringLiteral("/a.ts"), support::clip(QStringLiteral("clip.ts")), ts);
    server.route_file(QStringLiteral("/b.ts"), support::clip(QStringLiteral("clip.ts")), ts);
    const QString urls[] = {server.url(QStringLiteral("/a.ts")), server.url(QStringLiteral("/b.ts"))};

    const player::MpvApi* api = player::mpv();
    if (!api) {
        std::fprintf(stderr, "libmpv: %s\n", qPrintable(player::mpv_load_error()));
        return 1;
    }

    // Ours: the whole window, a channel at a time.
    std::vector<double> ours;
    {
        MainWindow window;
        bench::show_for_playing(window);
        player::MPVWidget* video = window.ui().videoWidget;
        if (!video->player) {
            std::fprintf(stderr, "the window has no player\n");
            return 1;
        }
        RestartWatch watch(api, video->player->handle());
        if (!watch.valid()) {
            std::fprintf(stderr, "libmpv gave no second client\n");
            return 1;
        }
        // A first channel brings the render path up; it is not counted.
        if (timed_switch(watch, [&] { window.playback()._play_channel(urls[1], QStringLiteral("B")); }) < 0) {
            std::fprintf(stderr, "the first channel never started\n");
            return 1;
        }
        spin(300);
        for (int i = 0; i < kSwitches; ++i) {
            const int n = i % 2;
            ours.push_back(timed_switch(watch, [&] {
                window.playback()._play_channel(urls[n], n ? QStringLiteral("B") : QStringLiteral("A"));
            }));
            spin(300);  // a moment of playing, as a viewer zapping through
        }
        window.close();
    }

    // Bare libmpv on the same clips.
    std::vector<double> bare;
    {
        player::OptionMap options;
        options.set(QStringLiteral("vo"), QStringLiteral("null"));
        options.set(QStringLiteral("ao"), QStringLiteral("null"));
        auto created = player::MpvPlayer::create(api, options);
        if (!created) {
            std::fprintf(stderr, "bare libmpv: %s\n", qPrintable(created.error().message));
            return 1;
        }
        std::unique_ptr<player::MpvPlayer> mpv(*created);
        RestartWatch watch(api, mpv->handle());
        if (!watch.valid()) return 1;
        const auto load = [&](const QString& url) { (void)mpv->command({QStringLiteral("loadfile"), url, QStringLiteral("replace")}); };
        timed_switch(watch, [&] { load(urls[1]); });
        spin(300);
        for (int i = 0; i < kSwitches; ++i) {
            bare.push_back(timed_switch(watch, [&] { load(urls[i % 2]); }));
            spin(300);
        }
    }

    const Stats o = stats_of(ours), b = stats_of(bare);
    std::printf("switches: %d each\n", kSwitches);
    std::printf("window:      median %.1f ms, worst %.1f ms%s\n", o.median, o.worst,
                o.failed ? qPrintable(QStringLiteral(", %1 never started").arg(o.failed)) : "");
    std::printf("bare libmpv: median %.1f ms, worst %.1f ms%s\n", b.median, b.worst,
                b.failed ? qPrintable(QStringLiteral(", %1 never started").arg(b.failed)) : "");
    const double overhead = o.median - b.median;
    std::printf("zap overhead: %.1f ms  (budget <= %.0f ms: %s)\n", overhead, kBudgetMs,
                overhead <= kBudgetMs && !o.failed ? "met" : "MISSED");
    return 0;
}
