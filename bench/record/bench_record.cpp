// How long the GUI thread stands still when a recording stops, along the
// user's road: the real window plays a live channel from the loopback server
// with real libmpv, the key R starts a recording, it runs a few seconds, and
// R stops it. Three live channels: a rich one (about 110 KB/s) and an
// ordinary one (about 34 KB/s), both sent quicker than they play, and a slow
// one (about 30 KB/s, a weak channel's rate), whose stop makes the player
// write out most of the file. Each is recorded and stopped several times;
// the worst gap of a 5 ms timer around each stop and the worst the window's
// own stall watchdog saw are printed next to the 50 ms budget, with what
// held the event loop when the budget is missed.
// Usage (under Xvfb): bench_record
#include "platform/runtime.h"
#include "window/main_window.h"
#include "epg/guide.h"
#include "playback/playback.h"
#include "area/ui.h"

#include "player/mpv_widget.h"
#include "player/video_options.h"

#include "common/bench_common.h"
#include "common/playing_window.h"
#include "common/timed_application.h"
#include "support/clips.h"
#include "support/http_server.h"

#include <QDir>
#include <QMessageBox>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

using bench::spin;
using bench::StallWatchdog;
using bench::wait_until;

constexpr int kRounds = 5;
constexpr int kRecordMs = 3000;
constexpr double kBudgetMs = 50.0;

// Message boxes that come up are answered as a user would, a moment
// later; how many came is told beside the figures (a recording that works
// shows none).
class BoxAnswerer {
public:
    BoxAnswerer() {
        timer_.setInterval(200);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            ++answered_;
            box->accept();
        });
        timer_.start();
    }
    int take() { return std::exchange(answered_, 0); }

private:
    QTimer timer_;
    int answered_ = 0;
};

struct Phase {
    double worst_gap = 0;       // the 5 ms timer, around the stops
    qint64 window_worst = 0;    // the window's own watchdog, around the stops
    int stopped = 0;            // rounds whose recording ran until the second R stopped it
    int boxes = 0;              // message boxes that came up
    qint64 smallest_file = -1;  // bytes of the smallest file kept
};

bool recording(MainWindow& window) { return window.ui().toggleRecordAction->text().startsWith(QStringLiteral("Stop")); }

void press_r(MainWindow& window) { QTest::keyClick(&window, Qt::Key_R); }

Phase record_and_stop(MainWindow& window, const QString& url, bench::TimedApplication& app, BoxAnswerer& boxes,
                      const char* name, int rounds = kRounds) {
    Phase phase;
    boxes.take();
    window.playback()._play_channel(url, QStringLiteral("Bench Live"));
    if (!wait_until([&] { return window.ui().videoWidget->playback_started; }, 20000, 5)) {
        std::printf("%s: the channel never started\n", name);
        return phase;
    }
    spin(2000);
    StallWatchdog watchdog;
    watchdog.start();
    QString held;
    for (int round = 0; round < rounds; ++round) {
        // R, a few seconds, R, as the user does, whatever the window shows
        // meanwhile.
        press_r(window);
        if (!wait_until([&] { return recording(window); }, 1000, 5))
            std::printf("%s: round %d: no recording shown after R\n", name, round + 1);
        spin(kRecordMs);
        const bool running = recording(window);
        if (!running) std::printf("%s: round %d: no recording shown before the second R\n", name, round + 1);
        watchdog.take_worst_ms();
        window.guide().reset_stall_report();
        (void)app.take_slowest();
        press_r(window);
        // The player writes out and closes the file on its own thread.
        spin(1500);
        const double gap = watchdog.take_worst_ms();
        phase.window_worst = std::max(phase.window_worst, window.guide().stall_report().worst_ms);
        if (gap > phase.worst_gap) {
            phase.worst_gap = gap;
            held = app.take_slowest(&watchdog);
        }
        if (running && !recording(window)) ++phase.stopped;
        // Nothing left running into the next round.
        if (recording(window)) press_r(window);
        spin(500);
    }
    const QDir folder(window.playback().record_dir());
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files)) {
        if (phase.smallest_file < 0 || file.size() < phase.smallest_file) phase.smallest_file = file.size();
        QFile::remove(file.filePath());
    }
    phase.boxes = boxes.take();
    std::printf("%s: %d/%d stopped, smallest file kept %lld bytes, %d message boxes\n", name, phase.stopped, rounds,
                phase.smallest_file, phase.boxes);
    std::printf("%s: recording stop worst GUI gap %.1f ms, window watchdog %lld ms (budget %.0f ms) %s\n", name,
                phase.worst_gap, phase.window_worst, kBudgetMs,
                std::max(phase.worst_gap, double(phase.window_worst)) <= kBudgetMs ? "ok" : "OVER");
    if (phase.worst_gap > kBudgetMs) std::printf("  held by: %s\n", qPrintable(held));
    return phase;
}

}  // namespace

int main(int argc, char** argv) {
    platform::limit_allocator_arenas();  // as the program starts
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each phase's line as it comes
    QTemporaryDir home;
    bench::use_home(home.path());
    bench::TimedApplication app(argc, argv);

    // No sound device is needed to record.
    player::OptionMap quiet;
    quiet.set(QStringLiteral("ao"), QStringLiteral("null"));
    player::set_extra_player_options(quiet);

    support::LoopbackServer server;
    server.route(QStringLiteral("/fast.ts"), support::live_clip_response());
    server.route(QStringLiteral("/live.ts"), support::live_stream_response());
    server.route(QStringLiteral("/slow.ts"), support::slow_live_stream_response());

    BoxAnswerer boxes;
    MainWindow window;
    bench::show_for_playing(window);
    if (window.ui().videoWidget->player == nullptr) {
        std::printf("the window has no player\n");
        return 1;
    }
    // A 30 s clip sent at once: three rounds fit in it.
    const Phase fast = record_and_stop(window, server.url(QStringLiteral("/fast.ts")), app, boxes, "fast live channel", 3);
    const Phase live = record_and_stop(window, server.url(QStringLiteral("/live.ts")), app, boxes, "live channel");
    const Phase slow = record_and_stop(window, server.url(QStringLiteral("/slow.ts")), app, boxes, "slow live channel");
    window.close();
    spin(300);
    const double worst = std::max({fast.worst_gap, live.worst_gap, slow.worst_gap, double(fast.window_worst),
                                   double(live.window_worst), double(slow.window_worst)});
    std::printf("recording stop worst GUI gap: %.1f ms (budget %.0f ms) %s\n", worst, kBudgetMs,
                worst <= kBudgetMs ? "ok" : "OVER");
    return 0;
}
