// Fullscreen under a real window manager (openbox on a display of its own),
// with real libmpv playing a generated clip: the manager answers a request
// in steps, and can leave fullscreen on its own.
#include "window/main_window.h"
#include "pip/pip.h"
#include "playback/playback.h"
#include "window/ui.h"

#include "support/clips.h"
#include "support/http_server.h"
#include "support/prompt_recorder.h"
#include "support/shown_window.h"
#include "support/temp_home.h"

#include <QLabel>
#include <QMenuBar>
#include <QWindow>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The window manager's side of our window, seen and asked over X.
class Wm {
public:
    Wm() : c_(xcb_connect(nullptr, nullptr)) {
        if (!xcb_connection_has_error(c_)) root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    }
    ~Wm() { xcb_disconnect(c_); }
    Wm(const Wm&) = delete;
    Wm& operator=(const Wm&) = delete;

    // Whether the manager's _NET_WM_STATE of `window` holds fullscreen.
    bool fullscreen(xcb_window_t window) {
        const xcb_atom_t state = atom("_NET_WM_STATE");
        const xcb_atom_t full = atom("_NET_WM_STATE_FULLSCREEN");
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, window, state, XCB_ATOM_ATOM, 0, 64), nullptr);
        bool found = false;
        if (reply != nullptr) {
            const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            const int n = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
            for (int i = 0; i < n; ++i) found = found || atoms[i] == full;
        }
        std::free(reply);
        return found;
    }

    // What a pager or the manager's own key asks: fullscreen off.
    void remove_fullscreen(xcb_window_t window) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom("_NET_WM_STATE");
        event.data.data32[0] = 0;  // remove
        event.data.data32[1] = atom("_NET_WM_STATE_FULLSCREEN");
        event.data.data32[3] = 2;  // from a pager: the user's own wish
        xcb_send_event(c_, false, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(c_);
    }

private:
    xcb_atom_t atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            c_, xcb_intern_atom(c_, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply != nullptr ? reply->atom : XCB_NONE;
        std::free(reply);
        return value;
    }

    xcb_connection_t* c_;
    xcb_window_t root_ = XCB_NONE;
};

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
        Wm wm;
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
