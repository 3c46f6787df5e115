// How the multi-view grid holds up with twelve players: a 4x3 grid plays
// twelve small live-like clips from the tests' loopback server, switches to
// 2x2 (four streams carried over) and back to 4x3. A 5 ms timer on the GUI
// thread measures the longest pause of the event loop in each step; while
// twelve streams play, the process's CPU time and resident memory are read
// and shared out per cell. Prints each figure next to its budget (worst gap
// 50 ms). Audio output is off (no sound device is assumed).
// Usage (under Xvfb): bench_multiview
#include "multiview/layouts.h"
#include "multiview/multiview_widget.h"
#include "player/libmpv.h"
#include "player/video_options.h"

#include "common/bench_common.h"
#include "support/clips.h"
#include "support/http_server.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using bench::spin;
using bench::StallWatchdog;
using bench::wait_until;
using multiview::MultiViewWidget;

constexpr double kBudgetMs = 50.0;
constexpr int kSteadyMs = 5000;

double cpu_seconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// What one step of the grid came to: the cells whose start was confirmed and
// the worst gap of the GUI thread meanwhile.
struct Step {
    int started = 0;
    double worst_gap = 0;
};

// Lays out `id`, starts its players as the multi-view control does (events
// first), plays `urls` into the first cells and waits for every start; prints
// which part of the step held the GUI thread longest.
Step show_layout(MultiViewWidget& grid, const char* id, const QStringList& urls, StallWatchdog& watchdog) {
    // Where the GUI thread's time goes: disposing of the old cells (their
    // players end), building the new ones, creating their players.
    QElapsedTimer t;
    t.start();
    grid.cleanup();
    const qint64 cleanup_ms = t.restart();
    grid.setup_grid(*multiview::MULTIVIEW_LAYOUTS.find(QString::fromLatin1(id)));
    const qint64 setup_ms = t.elapsed();
    QCoreApplication::processEvents();
    t.restart();
    grid.start_players();
    const qint64 start_ms = t.elapsed();
    QCoreApplication::processEvents();
    const double building_gap = watchdog.take_worst_ms();
    std::vector<std::unique_ptr<QSignalSpy>> started;
    const int n = std::min<int>(int(urls.size()), int(grid.cells.size()));
    for (int i = 0; i < n; ++i) {
        started.push_back(std::make_unique<QSignalSpy>(grid.cells[i]->player_widget, &player::MPVWidget::playbackStarted));
        grid.play_in_cell(i, urls[i], QStringLiteral("Channel %1").arg(i + 1));
    }
    wait_until([&] { return std::all_of(started.begin(), started.end(), [](const auto& s) { return s->count() > 0; }); },
               60000, 5);
    const double streams_gap = watchdog.take_worst_ms();
    std::printf("  %s: cleanup %lld ms, setup_grid %lld ms, start_players %lld ms; worst gap building %.1f ms, "
                "while the streams start %.1f ms\n",
                id, cleanup_ms, setup_ms, start_ms, building_gap, streams_gap);
    return {int(std::count_if(started.begin(), started.end(), [](const auto& s) { return s->count() > 0; })),
            std::max(building_gap, streams_gap)};
}

void report_gap(const char* step, double ms, int started, int wanted) {
    std::printf("%-34s worst gap %7.1f ms (budget %.0f ms) %s   started %d/%d\n", step, ms, kBudgetMs,
                ms <= kBudgetMs ? "ok" : "OVER", started, wanted);
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    bench::use_home(home.path());
    QApplication app(argc, argv);

    // The program loads libmpv once at start-up, before any window.
    if (player::mpv() == nullptr) {
        std::printf("libmpv could not be loaded: %s\n", qPrintable(player::mpv_load_error()));
        return 1;
    }
    player::OptionMap quiet;
    quiet.set("ao", "null");
    player::set_extra_player_options(quiet);

    support::LoopbackServer server;
    QStringList urls;
    for (int i = 0; i < 12; ++i) {
        const QString path = QStringLiteral("/ch%1.ts").arg(i);
        server.route(path, support::live_clip_response());
        urls << server.url(path);
    }

    QWidget window;
    window.setGeometry(0, 0, 1280, 720);
    auto* box = new QVBoxLayout(&window);
    box->setContentsMargins(0, 0, 0, 0);
    auto* grid = new MultiViewWidget(&window);
    box->addWidget(grid);
    window.show();
    spin(300);

    const qint64 rss_before = bench::status_kib("VmRSS");
    StallWatchdog watchdog;
    watchdog.start();
    spin(50);
    watchdog.take_worst_ms();

    double worst = 0;
    Step step = show_layout(*grid, "4x3", urls, watchdog);
    int started = step.started;
    double gap = std::max(step.worst_gap, watchdog.take_worst_ms());
    worst = std::max(worst, gap);
    report_gap("4x3: build, start, twelve streams", gap, started, 12);

    // Twelve streams playing: CPU time and memory per cell.
    const double cpu0 = cpu_seconds();
    QElapsedTimer wall;
    wall.start();
    spin(kSteadyMs);
    const double cpu_share = (cpu_seconds() - cpu0) / (double(wall.elapsed()) / 1000.0);
    gap = watchdog.take_worst_ms();
    worst = std::max(worst, gap);
    report_gap("4x3: twelve streams playing", gap, started, 12);
    const qint64 rss_playing = bench::status_kib("VmRSS");

    const QList<multiview::CellStream> carried = grid->get_all_streams();
    QStringList four;
    for (int i = 0; i < 4; ++i) four << carried[i].url;
    step = show_layout(*grid, "2x2", four, watchdog);
    started = step.started;
    gap = std::max(step.worst_gap, watchdog.take_worst_ms());
    worst = std::max(worst, gap);
    report_gap("switch to 2x2, four streams", gap, started, 4);

    step = show_layout(*grid, "4x3", urls, watchdog);
    started = step.started;
    gap = std::max(step.worst_gap, watchdog.take_worst_ms());
    worst = std::max(worst, gap);
    report_gap("back to 4x3, twelve streams", gap, started, 12);

    spin(500);
    QElapsedTimer t;
    t.start();
    grid->cleanup();
    std::printf("  cleanup of twelve cells: %lld ms\n", t.elapsed());
    gap = watchdog.take_worst_ms();
    worst = std::max(worst, gap);
    report_gap("cleanup", gap, 0, 0);

    std::printf("CPU while twelve play: %.0f%% of one core, %.1f%% per cell\n", cpu_share * 100, cpu_share * 100 / 12);
    std::printf("resident memory: %lld MiB before the grid, %lld MiB with twelve playing, %.1f MiB per cell\n",
                rss_before / 1024, rss_playing / 1024, double(rss_playing - rss_before) / 1024.0 / 12.0);
    std::printf("multiview worst gap: %.1f ms (budget %.0f ms) %s\n", worst, kBudgetMs, worst <= kBudgetMs ? "ok" : "OVER");
    return 0;
}
