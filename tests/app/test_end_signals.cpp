// The real program asked to end by a signal, as a logout or shutdown (SIGTERM),
// a terminal's Ctrl+C (SIGINT) or a closed terminal (SIGHUP) asks it: it
// closes its window as the user would and ends with status 0, with what the
// user just did in config.json. A second signal while it closes ends it at
// once; a signal ignored at start stays ignored. Another player holds the
// settings file's lock meanwhile (this test), so nothing reaches the file
// before the close but the close's own save.
#include "support/clips.h"
#include "support/http_server.h"
#include "support/temp_home.h"

#include "core/json.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QtTest>

#include <csignal>

#include <sys/types.h>

class TestEndSignals : public QObject {
    Q_OBJECT

    struct Started {
        std::unique_ptr<support::TempHome> home;
        std::unique_ptr<support::LoopbackServer> server;
        std::unique_ptr<QLockFile> lock;
        std::unique_ptr<QProcess> program;
        QByteArray out;
        QString config_file;
        QString live_url;
        ~Started() {
            if (!program || program->state() == QProcess::NotRunning) return;
            program->kill();
            program->waitForFinished(5000);
        }
    };

    // Keeps the lock this test holds from looking abandoned to the program
    // (a lock file untouched for long counts as left by a hung player).
    static void keep_fresh(const Started& s) {
        QFile lock_file(s.config_file.left(s.config_file.lastIndexOf(u'/')) + QStringLiteral("/config.lock"));
        if (lock_file.open(QIODevice::ReadWrite))
            lock_file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    }

    // Waits (keeping the lock fresh) until the program has written `line`
    // to its diagnostic output; false when it did not within `ms`.
    static bool wait_for_line(Started& s, const QByteArray& line, int ms) {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < ms) {
            s.out += s.program->readAllStandardOutput();
            if (s.out.contains(line)) return true;
            if (s.program->state() == QProcess::NotRunning) return false;
            keep_fresh(s);
            s.program->waitForReadyRead(100);
        }
        return false;
    }

    // The program started on a private home whose start-up action plays a
    // loopback live channel: the recent list gains it, which only a save can
    // bring to config.json. This test holds the settings file's lock first.
    static bool start(Started& s, int ignored_signal = 0) {
        s.home = std::make_unique<support::TempHome>();
        s.server = std::make_unique<support::LoopbackServer>();
        s.server->route(QStringLiteral("/news.ts"), support::live_clip_response());
        s.live_url = s.server->url(QStringLiteral("/news.ts"));
        const Json settings{{"startupAction", "lastChannel"},
                            {"lastChannel", {{"name", "News"}, {"url", core::ss(s.live_url)}}}};
        s.config_file = s.home->file(QStringLiteral("data/Tavrin/config.json"));
        support::write_file(s.config_file, QByteArray::fromStdString(settings.dump()));
        // No sound device on a test machine: the player's audio goes nowhere.
        support::write_file(s.home->file(QStringLiteral(".asoundrc")), "pcm.!default { type null }\n");
        s.lock = std::make_unique<QLockFile>(s.home->file(QStringLiteral("data/Tavrin/config.lock")));
        if (!s.lock->tryLock(1000)) return false;

        s.program = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUARVO_DEBUG"), QStringLiteral("1"));
        env.insert(QStringLiteral("TMPDIR"), s.home->path());
        s.program->setProcessEnvironment(env);
        if (ignored_signal != 0)
            s.program->setChildProcessModifier([ignored_signal] { ::signal(ignored_signal, SIG_IGN); });
        s.program->start(QStringLiteral(TAVRIN_PROGRAM), {});
        if (!s.program->waitForStarted(10000)) return false;
        return wait_for_line(s, "mpv playback started", 60000);
    }

    static Json saved(const Started& s) {
        return core::parse_json(support::read_file(s.config_file)).value_or(Json());
    }

private Q_SLOTS:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs the X server of the test run");
    }

    void a_signal_closes_like_the_window_and_keeps_what_was_done_data() {
        QTest::addColumn<int>("signal_number");
        QTest::newRow("SIGTERM (logout, shutdown, kill)") << int(SIGTERM);
        QTest::newRow("SIGINT (Ctrl+C)") << int(SIGINT);
        QTest::newRow("SIGHUP (a closed terminal)") << int(SIGHUP);
    }
    void a_signal_closes_like_the_window_and_keeps_what_was_done() {
        QFETCH(int, signal_number);
        Started s;
        QVERIFY2(start(s), s.out.right(3000).constData());
        QVERIFY(!saved(s).contains("recentChannels"));

        ::kill(pid_t(s.program->processId()), signal_number);
        QVERIFY2(wait_for_line(s, "[Exit] Signal", 20000), s.out.right(3000).constData());
        // The close waits for the lock, which is let go now.
        s.lock->unlock();
        QVERIFY2(s.program->waitForFinished(30000), "the program did not end after the signal");
        const QByteArray errors = s.program->readAllStandardError();
        QVERIFY2(s.program->exitStatus() == QProcess::NormalExit, errors.right(3000).constData());
        QCOMPARE(s.program->exitCode(), 0);
        const Json recent = core::member(saved(s), "recentChannels");
        QVERIFY2(recent.is_array() && !recent.empty(), saved(s).dump().c_str());
        QCOMPARE(core::to_qstring(core::member(recent[0], "url")), s.live_url);
    }

    // Started with a signal ignored, as `nohup` or a shell's background job
    // starts it, the program goes on through that signal: the one sent
    // after it is the first the program hears, and closes it as before.
    void a_signal_ignored_at_start_stays_ignored_data() {
        QTest::addColumn<int>("ignored");
        QTest::newRow("SIGHUP (nohup)") << int(SIGHUP);
        QTest::newRow("SIGINT (a background job)") << int(SIGINT);
    }
    void a_signal_ignored_at_start_stays_ignored() {
        QFETCH(int, ignored);
        Started s;
        QVERIFY2(start(s, ignored), s.out.right(3000).constData());
        const pid_t pid = pid_t(s.program->processId());
        ::kill(pid, ignored);
        ::kill(pid, SIGTERM);
        const auto told = [](int number) -> QByteArray { return QByteArray("[Exit] Signal ") + QByteArray::number(number) + ':'; };
        QVERIFY2(wait_for_line(s, told(SIGTERM), 20000), s.out.right(3000).constData());
        QVERIFY(!s.out.contains(told(ignored)));
        s.lock->unlock();
        QVERIFY2(s.program->waitForFinished(30000), "the program did not end after the signal");
        QCOMPARE(s.program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(s.program->exitCode(), 0);
    }

    // The close cannot finish while another player holds the settings file:
    // a second signal then ends the program at once, by the signal itself.
    void a_second_signal_while_closing_ends_at_once() {
        Started s;
        QVERIFY2(start(s), s.out.right(3000).constData());
        const pid_t pid = pid_t(s.program->processId());
        ::kill(pid, SIGTERM);
        QVERIFY2(wait_for_line(s, "[Exit] Signal", 20000), s.out.right(3000).constData());
        ::kill(pid, SIGTERM);
        // Ended with the lock still held: the close never got to its save.
        QElapsedTimer ended;
        ended.start();
        while (s.program->state() != QProcess::NotRunning && ended.elapsed() < 10000) {
            keep_fresh(s);
            s.program->waitForFinished(100);
        }
        QVERIFY2(s.program->state() == QProcess::NotRunning, "the second signal did not end the program");
        QCOMPARE(s.program->exitStatus(), QProcess::CrashExit);
        QVERIFY(!saved(s).contains("recentChannels"));
    }
};

QTEST_GUILESS_MAIN(TestEndSignals)
#include "test_end_signals.moc"
