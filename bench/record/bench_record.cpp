// How long the GUI thread stands still when a recording stops, along the
// user's road: the real window plays a live channel from the loopback server
// with real libmpv, the key R starts a recording, it runs a few seconds, and
// R stops it. Two live channels: one sent quicker than it plays, and a slow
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
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

using bench::spin;
using bench::StallWatchdog;
using bench::wait_until;

constexpr int kRounds = 5;
constexpr int kRecordMs = 3000;
constexpr double kBudgetMs = 50.0;

struct Phase {
    double worst_gap = 0;       // the 5 ms timer, around the stops
    qint64 window_worst = 0;    // the window's own watchdog, around the stops
    int stopped = 0;            // rounds whose recording started and stopped
    qint64 smallest_file = -1;  // bytes of the smallest file kept
};

bool recording(MainWindow& window) { return window.ui().toggleRecordAction->text().startsWith(QStringLiteral("Stop")); }

void press_r(MainWindow& window) { QTest::keyClick(&window, Qt::Key_R); }

Phase record_and_stop(MainWindow& window, const QString& url, bench::TimedApplication& app, const char* name) {
    Phase phase;
    window.playback()._play_channel(url, QStringLiteral("Bench Live"));
    if (!wait_until([&] { return window.ui().videoWidget->playback_started; }, 20000, 5)) {
        std::printf("%s: the channel never started\n", name);
        return phase;
    }
    spin(2000);
    StallWatchdog watchdog;
    watchdog.start();
    QString held;
    for (int round = 0; round < kRounds; ++round) {
        press_r(window);
        if (!wait_until([&] { return recording(window); }, 10000, 5)) {
            std::printf("%s: round %d: the recording never started\n", name, round + 1);
            continue;
        }
        spin(kRecordMs);
        if (!recording(window)) {
            std::printf("%s: round %d: the recording ended by itself\n", name, round + 1);
            continue;
        }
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
        if (!recording(window)) ++phase.stopped;
        spin(500);
    }
    const QDir folder(window.playback().record_dir());
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files)) {
        if (phase.smallest_file < 0 || file.size() < phase.smallest_file) phase.smallest_file = file.size();
        QFile::remove(file.filePath());
    }
    std::printf("%s: %d/%d stopped, smallest file kept %lld bytes\n", name, phase.stopped, kRounds,
                phase.smallest_file);
    std::printf("%s: recording stop worst GUI gap %.1f ms, window watchdog %lld ms (budget %.0f ms) %s\n", name,
                phase.worst_gap, phase.window_worst, kBudgetMs,
                std::max(phase.worst_gap, double(phase.window_worst)) <= kBudgetMs ? "ok" : "OVER");
    if (phase.worst_gap > kBudgetMs) std::printf("  held by: %s\n", qPrintable(held));
    return phase;
}

}  // namespace

int main(int argc, char** argv) {
    platform::limit_allocator_arenas();  // as the program starts
    QTemporaryDir home;
    bench::use_home(home.path());
    bench::TimedApplication app(argc, argv);

    // No sound device is needed to record.
    player::OptionMap quiet;
    quiet.set(QStringLiteral("ao"), QStringLiteral("null"));
    player::set_extra_player_options(quiet);

    support::LoopbackServer server;
    server.route(QStringLiteral("/live.ts"), support::live_stream_response());
    server.route(QStringLiteral("/slow.ts"), support::slow_live_stream_response());

    MainWindow window;
    bench::show_for_playing(window);
    if (window.ui().videoWidget->player == nullptr) {
        std::printf("the window has no player\n");
        return 1;
    }
    const Phase live = record_and_stop(window, server.url(QStringLiteral("/live.ts")), app, "live channel");
    const Phase slow = record_and_stop(window, server.url(QStringLiteral("/slow.ts")), app, "slow live channel");
    window.close();
    spin(300);
    const double worst = std::max({live.worst_gap, slow.worst_gap, double(live.window_worst), double(slow.window_worst)});
    std::printf("recording stop worst GUI gap: %.1f ms (budget %.0f ms) %s\n", worst, kBudgetMs,
                worst <= kBudgetMs ? "ok" : "OVER");
    return 0;
}
