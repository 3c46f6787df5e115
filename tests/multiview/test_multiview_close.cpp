// The real program, started on a saved 2x2 grid of loopback live streams and
// closed the way a window manager closes a window (WM_DELETE_WINDOW), while
// the grid comes up and once every cell plays: it ends on its own with
// status 0, writes no X error and no warning about timers stopped from
// another thread, and has saved the grid.
#include "support/clips.h"
#include "support/http_server.h"
#include "support/temp_home.h"

#include "core/json.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t out = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return out;
}

// The largest viewable top-level window of process `pid`, or 0.
xcb_window_t main_window_of(xcb_connection_t* c, qint64 pid) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t pid_atom = atom(c, "_NET_WM_PID");
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (tree == nullptr) return 0;
    xcb_window_t best = 0;
    int best_area = 0;
    const xcb_window_t* kids = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        xcb_get_property_reply_t* prop = xcb_get_property_reply(
            c, xcb_get_property(c, 0, kids[i], pid_atom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        const bool ours = prop != nullptr && xcb_get_property_value_length(prop) == 4 &&
                          *static_cast<const uint32_t*>(xcb_get_property_value(prop)) == uint32_t(pid);
        std::free(prop);
        if (!ours) continue;
        xcb_get_window_attributes_reply_t* attr =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, kids[i]), nullptr);
        xcb_get_geometry_reply_t* geom = xcb_get_geometry_reply(c, xcb_get_geometry(c, kids[i]), nullptr);
        const int area = geom != nullptr ? geom->width * geom->height : 0;
        if (attr != nullptr && attr->map_state == XCB_MAP_STATE_VIEWABLE && area > best_area) {
            best = kids[i];
            best_area = area;
        }
        std::free(attr);
        std::free(geom);
    }
    std::free(tree);
    return best;
}

// What a window manager sends when the user closes the window.
void ask_to_close(xcb_connection_t* c, xcb_window_t window) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(c, "WM_PROTOCOLS");
    event.data.data32[0] = atom(c, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

}  // namespace

class TestMultiviewClose : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs the X server of the test run");
    }

    void closing_the_program_in_multi_view_data() {
        QTest::addColumn<QString>("close_after");  // a line of the program's diagnostic output
        QTest::addColumn<int>("times");            // ... seen this often
        QTest::newRow("as the grid comes up") << "[MultiView] Entered multi-view mode" << 1;
        QTest::newRow("once every cell plays") << "] Playback started: " << 4;
    }
    void closing_the_program_in_multi_view() {
        QFETCH(QString, close_after);
        QFETCH(int, times);
        support::TempHome home;
        support::LoopbackServer server;
        Json streams = Json::array();
        for (int i = 1; i <= 4; ++i) {
            const QString path = QStringLiteral("/live%1.ts").arg(i);
            server.route(path, support::live_stream_response());
            streams.push_back({{"url", core::ss(server.url(path))}, {"name", core::ss(QStringLiteral("Ch %1").arg(i))},
                               {"logo", ""}});
        }
        const Json settings{{"startupAction", "lastMultiView"},
                            {"lastMultiView", {{"layout_id", "2x2"}, {"streams", streams}, {"active_cell", 0}}}};
        const QString config_file = home.file(QStringLiteral("data/Tavrin/config.json"));
        support::write_file(config_file, QByteArray::fromStdString(settings.dump()));
        // No sound device on a test machine: the players' first audio output
        // (ALSA's default device) takes the sound and drops it. Without one
        // they would go on to outputs that a dozen players in one process
        // bring down (SDL's, JACK's).
        support::write_file(home.file(QStringLiteral(".asoundrc")), "pcm.!default { type null }\n");

        xcb_connection_t* x = xcb_connect(nullptr, nullptr);
        QVERIFY(xcb_connection_has_error(x) == 0);
        const auto disconnect = qScopeGuard([x] { xcb_disconnect(x); });

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUARVO_DEBUG"), QStringLiteral("1"));
        env.insert(QStringLiteral("TMPDIR"), home.path());
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TAVRIN_PROGRAM), {});
        QVERIFY(program.waitForStarted(10000));
        const qint64 pid = program.processId();
        const auto stop = qScopeGuard([&program] {
            if (program.state() == QProcess::NotRunning) return;
            program.kill();
            program.waitForFinished(5000);
        });
        QByteArray out;
        const auto seen = [&] {
            out += program.readAllStandardOutput();
            return int(out.count(close_after.toUtf8()));
        };
        // A cell may never start: an audio output that hangs while it opens
        // holds its player for good. The close has to end the program then too.
        QElapsedTimer waited;
        waited.start();
        while (seen() < times && waited.elapsed() < 30000) QTest::qWait(50);
        xcb_window_t window = 0;
        QTRY_VERIFY_WITH_TIMEOUT((window = main_window_of(x, pid)) != 0, 10000);

        ask_to_close(x, window);
        QVERIFY2(program.waitForFinished(30000), "the program did not end after its window was closed");
        const QByteArray errors = program.readAllStandardError();
        QVERIFY2(program.exitStatus() == QProcess::NormalExit, errors.right(3000).constData());
        QVERIFY2(!errors.contains("X Error"), errors.right(3000).constData());
        QVERIFY2(!errors.contains("Timers cannot be stopped"), errors.right(3000).constData());
        QCOMPARE(program.exitCode(), 0);
        // The grid was saved on the way out.
        const Json saved = core::parse_json(support::read_file(config_file)).value_or(Json());
        QCOMPARE(core::member(core::member(saved, "lastMultiView"), "streams").size(), size_t(4));
    }
};

QTEST_GUILESS_MAIN(TestMultiviewClose)
#include "test_multiview_close.moc"
