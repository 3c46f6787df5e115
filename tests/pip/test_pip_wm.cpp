// Fullscreen under a real window manager (openbox on a display of its own),
// with real libmpv playing a generated clip: the manager answers a request
// in steps, and can leave fullscreen on its own.
#include "window/main_window.h"
#include "pip/pip.h"
#include "playback/playback.h"
#include "area/ui.h"

#include "support/clips.h"
#include "support/http_server.h"
#include "support/prompt_recorder.h"
#include "support/shown_window.h"
#include "support/temp_home.h"

#include <QLabel>
#include <QMenuBar>
#include <QWindow>
#include <QtTest>

#include "support/x_display.h"

#include <xcb/xcb.h>

#include <memory>

namespace {

// Counts the window states the window system reports for a window.
class Reports : public QObject {
public:
    explicit Reports(QWindow* window) : window_(window) { window->installEventFilter(this); }
    int fullscreen = 0;
    int other = 0;
    bool eventFilter(QObject* obj, QEvent* event) override {
        if (obj == window_ && event->type() == QEvent::WindowStateChange && event->spontaneous())
            ++(window_->windowStates().testFlag(Qt::WindowFullScreen) ? fullscreen : other);
        return false;
    }

private:
    QWindow* window_;
};

}  // namespace

class TestPipWm : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<support::LoopbackServer> server_;
    std::unique_ptr<support::PromptRecorder> prompts_;

private Q_SLOTS:
    void initTestCase() {
        support::quiet_players();
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "needs X");
    }
    void init() {
        home_ = std::make_unique<support::TempHome>();
        prompts_ = std::make_unique<support::PromptRecorder>();
        server_ = std::make_unique<support::LoopbackServer>();
        server_->route_file(QStringLiteral("/long.ts"), support::clip("long.ts"), "video/mp2t");
    }
    void cleanup() {
        server_.reset();
        prompts_.reset();
        home_.reset();
    }

    // From the maximised window the manager first takes the maximised state
    // away and shows the plain window, then grants fullscreen: the window
    // stays fullscreen without its chrome, each time. When the manager
    // itself leaves fullscreen, the chrome comes back.
    void fullscreen_from_maximised_under_a_window_manager() {
        auto w = support::shown_window();
        w->showMaximized();
        QTRY_VERIFY_WITH_TIMEOUT(w->windowHandle()->windowStates().testFlag(Qt::WindowMaximized), 10000);
        w->playback()._play_channel(server_->url(QStringLiteral("/long.ts")), QStringLiteral("News - Channel One"));
        QVERIFY(support::wait_playback_started(*w, 15000));
        support::XDisplay wm;
        const auto xid = xcb_window_t(w->winId());
        Reports reports(w->windowHandle());
        pip::Pip& pip = w->pip();

        for (int round = 0; round < 3; ++round) {
            const int granted = reports.fullscreen;
            pip.toggle_fullscreen();
            QVERIFY(pip.is_fullscreen());
            // The manager's last word on the request has been handled, and
            // whatever it queued has run.
            QTRY_VERIFY_WITH_TIMEOUT(reports.fullscreen > granted && wm.fullscreen(xid), 10000);
            QTest::qWait(0);
            QVERIFY2(pip.is_fullscreen(), qPrintable(QStringLiteral("round %1").arg(round)));
            QVERIFY(w->isFullScreen());
            QVERIFY(!w->menuBar()->isVisible());
            QVERIFY(!w->ui().sidebar_container->isVisible());

            const int others = reports.other;
            pip.toggle_fullscreen();
            QVERIFY(!pip.is_fullscreen());
            QTRY_VERIFY_WITH_TIMEOUT(reports.other > others && !wm.fullscreen(xid), 10000);
            QVERIFY(w->menuBar()->isVisible());
            QVERIFY(w->ui().sidebar_container->isVisible());
        }

        // The manager leaves fullscreen on its own: the leave branch runs.
        const int granted = reports.fullscreen;
        pip.toggle_fullscreen();
        QTRY_VERIFY_WITH_TIMEOUT(reports.fullscreen > granted && wm.fullscreen(xid), 10000);
        wm.remove_fullscreen(xid);
        QTRY_VERIFY_WITH_TIMEOUT(!pip.is_fullscreen(), 10000);
        QVERIFY(w->menuBar()->isVisible());
        QVERIFY(w->ui().sidebar_container->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!wm.fullscreen(xid), 10000);
    }
};

QTEST_MAIN(TestPipWm)
#include "test_pip_wm.moc"
