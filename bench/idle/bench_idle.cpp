// What an idle player costs: the real main window as a new user first sees
// it (maximised, nothing playing, the placeholder clip looping), left to
// settle, then the whole process's CPU time (user and system, all threads,
// libmpv's and the OpenGL driver's included) over ten seconds, as a share of
// one core next to the budget (20%). The same while the window is hidden and
// minimised, where the clip pauses, and after each when it plays again.
// Usage (under Xvfb): bench_idle [seconds]
#include "platform/runtime.h"
#include "window/main_window.h"
#include "area/ui.h"

#include "player/libmpv.h"
#include "player/placeholder_video_widget.h"

#include "common/bench_common.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

using bench::spin;
using bench::wait_until;

constexpr double kBudgetPercent = 20.0;

double cpu_seconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The process's CPU time over `seconds` of an event loop left alone, as a
// percentage of one core.
double measure(int seconds) {
    const double cpu0 = cpu_seconds();
    QElapsedTimer wall;
    wall.start();
    spin(seconds * 1000);
    return (cpu_seconds() - cpu0) / (double(wall.elapsed()) / 1000.0) * 100.0;
}

void report(const char* phase, double percent) {
    std::printf("%-40s %6.1f%% of one core (budget %.0f%%) %s\n", phase, percent, kBudgetPercent,
                percent <= kBudgetPercent ? "ok" : "OVER");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    platform::limit_allocator_arenas();  // as the program starts
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    QTemporaryDir home;
    bench::use_home(home.path());
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    if (player::mpv() == nullptr) {
        std::printf("libmpv could not be loaded: %s\n", qPrintable(player::mpv_load_error()));
        return 1;
    }

    // As the program starts: the screen's working area, maximised.
    MainWindow window;
    if (QScreen* screen = QGuiApplication::primaryScreen()) window.setGeometry(screen->availableGeometry());
    window.show();
    window.setWindowState(Qt::WindowMaximized);
    window.activateWindow();

    player::PlaceholderVideoWidget* clip = window.ui().videoPlaceholderVideo;
    if (clip == nullptr) {
        std::printf("no placeholder clip among the resources (base.mp4)\n");
        return 1;
    }
    if (!wait_until([&] { return clip->is_playing(); }, 30000, 50)) {
        std::printf("the placeholder clip never started\n");
        return 1;
    }
    spin(3000);  // the window's own start-up work settles
    std::printf("video area %dx%d, clip %s shown at %d fps\n", clip->width(), clip->height(),
                qPrintable(clip->video_path), player::PLACEHOLDER_FPS);

    report("idle, window shown", measure(seconds));

    // The clip pauses while nobody can see it, and goes on when the window is back.
    window.hide();
    spin(1000);
    report("idle, window hidden", measure(seconds));
    window.show();
    if (!wait_until([&] { return clip->is_playing(); }, 10000, 50)) std::printf("the clip did not go on\n");
    spin(1000);
    report("idle, window shown again", measure(seconds));

    // Last: without a window manager (Xvfb) Qt takes a window mapped again
    // after minimising for a minimised one.
    window.showMinimized();
    spin(1000);
    report("idle, window minimised", measure(seconds));
    window.showMaximized();
    if (!wait_until([&] { return clip->is_playing(); }, 10000, 50)) std::printf("the clip did not go on\n");
    spin(1000);
    report("idle, window restored", measure(seconds));
    window.close();
    return 0;
}
