// What the main window's application-wide event filter adds to the events
// it does not select. It sees every event of the application, the channel
// list's included, so a pointer move over the list must cost no more than a
// few comparisons. Sends 200,000 pointer moves to the channel list's
// viewport with the window's filters in place and again with them removed,
// and prints the time per event of both and their difference.
// Usage: bench_controls_filter (any Qt platform; players are let go)
#include "platform/runtime.h"
#include "window/main_window.h"
#include "area/ui.h"

#include "common/bench_common.h"
#include "support/window_without_video.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kEvents = 200000;

double ns_per_move(QWidget* target) {
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kEvents; ++i) {
        const QPointF at(5 + i % 50, 5 + i % 30);
        QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }
    return double(t.nsecsElapsed()) / kEvents;
}

}  // namespace

int main(int argc, char** argv) {
    platform::limit_allocator_arenas();  // as the program starts
    QTemporaryDir home;
    bench::use_home(home.path());
    QApplication app(argc, argv);
    auto window = support::window_without_video();
    window->resize(1000, 700);
    window->show();
    bench::spin(200);
    QWidget* viewport = window->ui().sidebar->viewport();

    ns_per_move(viewport);  // warm up
    const double with_filter = ns_per_move(viewport);
    app.removeEventFilter(window.get());
    viewport->removeEventFilter(window.get());
    const double without_filter = ns_per_move(viewport);

    std::printf("pointer moves over the channel list: %d\n", kEvents);
    std::printf("with the window's filter:    %.0f ns per event\n", with_filter);
    std::printf("without it:                  %.0f ns per event\n", without_filter);
    std::printf("filter cost: %.0f ns per event\n", with_filter - without_filter);
    return 0;
}
