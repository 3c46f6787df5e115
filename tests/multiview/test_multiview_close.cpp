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

#include "support/x_display.h"

#include <xcb/xcb.h>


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

        support::XDisplay x;
        QVERIFY(x.connected());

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
        std::optional<xcb_window_t> window;
        QTRY_VERIFY_WITH_TIMEOUT((window = x.largest_window_of(pid)).has_value(), 10000);

        x.request_close(*window);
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
