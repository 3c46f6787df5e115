// The worker base (DaemonWorker) and the workers built on it or beside it:
// the JSON fetchers and the verified file download, against the loopback server.
#include "core/http_client.h"
#include "core/worker.h"
#include "net/binary_downloader.h"
#include "net/head_fetcher.h"
#include "net/json_fetchers.h"
#include "signal_log.h"
#include "support/http_server.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

using support::LoopbackServer;
using support::Response;
using testing::SignalLog;

// A job that takes `ms` milliseconds and then reports the name of its thread.
class SleepyJob : public core::DaemonWorker {
    Q_OBJECT
public:
    explicit SleepyJob(int ms) : ms_(ms) {}
    std::atomic<bool> finished_job{false};
    QString thread_name;
Q_SIGNALS:
    void resultReady(QString value);

protected:
    void run() override {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms_));
        thread_name = QThread::currentThread()->objectName();
        finished_job = true;
        _emit(&SleepyJob::resultReady, QStringLiteral("done"));
    }

private:
    int ms_;
};

// A subclass without a job of its own.
class NoJob : public core::DaemonWorker {
    Q_OBJECT
Q_SIGNALS:
    void resultReady(QString value);
};

namespace {

QByteArray sha256_hex(const QByteArray& data) {
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

QStringList leftovers(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.part")}, QDir::Files);
}

}  // namespace

class FetchersTest : public QObject {
    Q_OBJECT
private slots:
    void daemon_never_started() {
        SleepyJob job(10);
        QVERIFY(!job.isRunning());
        QVERIFY(job.wait());
        QVERIFY(job.wait(100));
    }

    void daemon_runs_reports_and_deletes_itself() {
        QPointer<SleepyJob> job = new SleepyJob(50);
        SignalLog log(job.data(), &SleepyJob::resultReady);
        job->start();
        QVERIFY(job->isRunning());
        QVERIFY(job->wait());
        QVERIFY(!job->isRunning());
        QCOMPARE(job->thread_name, QStringLiteral("SleepyJob"));
        QTRY_COMPARE(log.count(), 1);
        QTRY_VERIFY(job.isNull());
    }

    void daemon_terminate_before_start_runs_silently() {
        QPointer<SleepyJob> job = new SleepyJob(20);
        SignalLog log(job.data(), &SleepyJob::resultReady);
        job->terminate();
        job->start();
        QVERIFY(job->wait());
        QVERIFY(job->finished_job);
        testing::settle();
        QCOMPARE(log.count(), 0);
    }

    void daemon_terminate_during_job() {
        QPointer<SleepyJob> job = new SleepyJob(400);
        SignalLog log(job.data(), &SleepyJob::resultReady);
        job->start();
        job->terminate();
        QVERIFY(job->isRunning());
        QVERIFY(!job->wait(100));
        QVERIFY(job->isRunning());
        QVERIFY(job->wait());
        QVERIFY(job->finished_job);
        testing::settle();
        QCOMPARE(log.count(), 0);
    }

    void daemon_without_job_emits_nothing() {
        QPointer<NoJob> job = new NoJob;
        SignalLog log(job.data(), &NoJob::resultReady);
        job->start();
        QVERIFY(job->wait(2000));
        testing::settle();
        QCOMPARE(log.count(), 0);
    }

    void cancel_and_wait_is_bounded() {
        QPointer<SleepyJob> slow = new SleepyJob(3000);
        slow->start();
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!core::cancel_and_wait({QPointer<QObject>(slow.data())}, 100));
        // Back well before the 3 s the job takes.
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(slow->_cancelled);
        QVERIFY(slow->wait());
    }

    // The first bytes of an answer: no more than asked for, decoded, and the
    // transfer ends there (an endless body would otherwise never end).
    void head_fetch_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("head");  // empty: an error
        const QByteArray prefix = "#EXTM3U\n#EXT-X-TARGETDURATION:2\n";
        QTest::newRow("shorter body, whole") << "/short" << prefix;
        QTest::newRow("endless body, cut") << "/endless" << QByteArray(prefix + QByteArray("#EXTINF:2.0,\nx.ts\n").repeated(40)).left(512);
        QTest::newRow("gzip body, decoded") << "/gzip" << prefix;
        QTest::newRow("missing") << "/missing" << QByteArray();
    }
    void head_fetch() {
        QFETCH(QString, path);
        QFETCH(QByteArray, head);
        const QByteArray prefix = "#EXTM3U\n#EXT-X-TARGETDURATION:2\n";
        LoopbackServer server;
        server.route("/short", Response::with_body(prefix));
        Response endless = Response::with_body(prefix);
        endless.endless = true;
        endless.fill = "#EXTINF:2.0,\nx.ts\n";
        server.route("/endless", endless);
        Response gzip = Response::with_body(prefix);
        gzip.gzip = true;
        server.route("/gzip", gzip);
        core::RequestIdentity identity;
        identity.user_agent = "Tester/1";
        auto* fetcher = new net::HeadFetcher(server.url(path), identity, 512);
        SignalLog results(fetcher, &net::HeadFetcher::resultReady);
        SignalLog errors(fetcher, &net::HeadFetcher::error);
        fetcher->start();
        QTRY_COMPARE_WITH_TIMEOUT(results.count() + errors.count(), 1, 15000);
        QCOMPARE(server.requests().first().headers.value("user-agent"), QByteArray("Tester/1"));
        if (head.isEmpty()) {
            QCOMPARE(std::get<0>(errors.first()).message, "404 Client Error: Not Found for url: " + server.url(path));
            QCOMPARE(std::get<0>(errors.first()).code, 404);
            return;
        }
        QCOMPARE(std::get<0>(results.first()), head);
    }

    void json_object_results_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("expect");  // dumped object, or a word of the failure
        QTest::newRow("object") << QByteArray("{\"version\":\"2.0\",\"n\":1}") << true << "{\"version\":\"2.0\",\"n\":1}";
        QTest::newRow("array gives empty map") << QByteArray("[1,2]") << true << "{}";
        QTest::newRow("number gives empty map") << QByteArray("42") << true << "{}";
        QTest::newRow("empty body") << QByteArray() << false << "JSON";
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF{}") << false << "JSON";
        QTest::newRow("invalid utf-8") << QByteArray("{\"a\":\"\xff\"}") << false << "utf-8";
        QTest::newRow("html") << QByteArray("<html>") << false << "JSON";
        QByteArray exact = "{\"a\":\"" + QByteArray(65536 - 8, 'x') + "\"}";
        QTest::newRow("exactly 65536 bytes") << exact << true << "";
        QTest::newRow("65537 bytes") << QByteArray(exact).insert(1, ' ') << false << "manifest too large";
    }
    void json_object_results() {
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        QFETCH(QString, expect);
        LoopbackServer server;
        server.route("/feed.json", Response::with_body(body, "application/json"));
        auto* fetcher = new net::JsonObjectFetcher(server.url("/feed.json"));
        SignalLog results(fetcher, &net::JsonObjectFetcher::resultReady);
        SignalLog errors(fetcher, &net::JsonObjectFetcher::error);
        fetcher->start();
        QTRY_COMPARE(results.count() + errors.count(), 1);
        QCOMPARE(results.count(), ok ? 1 : 0);
        if (ok && !expect.isEmpty())
            QCOMPARE(QString::fromStdString(std::get<0>(results.first()).dump()), expect);
        if (!ok) QVERIFY2(std::get<0>(errors.first()).message.contains(expect), qPrintable(std::get<0>(errors.first()).message));
    }

    void json_object_errors() {
        LoopbackServer server;
        Response stall;
        stall.stall = true;
        server.route("/stall", stall);
        Response to_file;
        to_file.redirect_to = "file:///etc/hostname";
        server.route("/to-file", to_file);
        auto* missing = new net::JsonObjectFetcher(server.url("/missing?token=abc"));
        auto* stalled = new net::JsonObjectFetcher(server.url("/stall"), 0.5);
        auto* redirected = new net::JsonObjectFetcher(server.url("/to-file"));
        SignalLog missing_errors(missing, &net::JsonObjectFetcher::error);
        SignalLog stalled_errors(stalled, &net::JsonObjectFetcher::error);
        SignalLog redirected_errors(redirected, &net::JsonObjectFetcher::error);
        missing->start();
        stalled->start();
        redirected->start();
        QTRY_COMPARE(redirected_errors.count(), 1);
        QVERIFY(std::get<0>(redirected_errors.first()).message.contains(QStringLiteral("redirect")));
        QTRY_COMPARE(missing_errors.count(), 1);
        QCOMPARE(std::get<0>(missing_errors.first()).message,
                 "404 Client Error: Not Found for url: " + server.url("/missing?token=***"));
        QTRY_COMPARE_WITH_TIMEOUT(stalled_errors.count(), 1, 5000);
        QVERIFY(std::get<0>(stalled_errors.first()).message.contains(QStringLiteral("timed out")));
    }

    void json_object_terminate_lets_transfer_finish() {
        LoopbackServer server;
        Response slow = Response::with_body("{\"a\":1}", "application/json");
        slow.drip_bytes = 2;
        slow.drip_interval_ms = 60;
        server.route("/slow", slow);
        QPointer<net::JsonObjectFetcher> fetcher = new net::JsonObjectFetcher(server.url("/slow"));
        SignalLog results(fetcher.data(), &net::JsonObjectFetcher::resultReady);
        fetcher->start();
        QTest::qWait(50);
        fetcher->terminate();
        QVERIFY(fetcher->wait(5000));
        testing::settle();
        QCOMPARE(results.count(), 0);
        QCOMPARE(server.hits("/slow"), 1);
    }

    void json_key_extract_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        QTest::newRow("text member") << "{\"url\":\"http://x/y\",\"n\":1}" << "http://x/y";
        QTest::newRow("number") << "{\"url\":12}" << "12";
        QTest::newRow("float") << "{\"url\":1.5}" << "1.5";
        QTest::newRow("missing") << "{\"other\":\"a\"}" << "";
        QTest::newRow("null") << "{\"url\":null}" << "";
        QTest::newRow("false") << "{\"url\":false}" << "";
        QTest::newRow("zero") << "{\"url\":0}" << "";
        QTest::newRow("empty list") << "{\"url\":[]}" << "";
        QTest::newRow("blank text kept") << "{\"url\":\"  \"}" << "  ";
        QTest::newRow("not json, found by search") << "garbage \"url\" : \"http://a/b\" more" << "http://a/b";
        QTest::newRow("not json, nothing found") << "garbage url=1" << "";
        QTest::newRow("escaped quote ends the value") << "x \"url\": \"a\\\"b\"" << "a\\";
        QTest::newRow("array top level uses search") << "[{\"url\":\"in-list\"}]" << "in-list";
    }
    void json_key_extract() {
        QFETCH(QString, text);
        QFETCH(QString, value);
        QCOMPARE(net::JsonKeyFetcher::extract(text, QStringLiteral("url")), value);
    }

    void json_key_over_http() {
        LoopbackServer server;
        server.route("/k", Response::with_body("{\"epg\":\"http://guide/x.xml\"}", "application/json"));
        auto* fetcher = new net::JsonKeyFetcher(server.url("/k"), QStringLiteral("epg"));
        core::delete_when_finished(fetcher);
        SignalLog results(fetcher, &net::JsonKeyFetcher::resultReady);
        fetcher->start();
        QTRY_COMPARE(results.count(), 1);
        QCOMPARE(std::get<0>(results.first()), QStringLiteral("http://guide/x.xml"));
    }

    void json_key_failures() {
        LoopbackServer server;
        Response stall;
        stall.stall = true;
        server.route("/stall", stall);
        auto* missing = new net::JsonKeyFetcher(server.url("/missing"), QStringLiteral("k"));
        auto* stalled = new net::JsonKeyFetcher(server.url("/stall"), QStringLiteral("k"), 0.5);
        core::delete_when_finished(missing);
        core::delete_when_finished(stalled);
        SignalLog missing_errors(missing, &net::JsonKeyFetcher::error);
        SignalLog stalled_errors(stalled, &net::JsonKeyFetcher::error);
        missing->start();
        stalled->start();
        QTRY_COMPARE(missing_errors.count(), 1);
        QCOMPARE(std::get<0>(missing_errors.first()).message, "404 Client Error: Not Found for url: " + server.url("/missing"));
        QTRY_COMPARE_WITH_TIMEOUT(stalled_errors.count(), 1, 5000);
        QVERIFY(std::get<0>(stalled_errors.first()).message.contains(QStringLiteral("timed out")));
    }

    // Requests without a proxy of their own go through the process-wide one.
    void default_proxy_serves_the_daemon_workers() {
        LoopbackServer proxy;
        proxy.route("/feed.json", Response::with_body("{\"v\":1}", "application/json"));
        proxy.route("/file.bin", Response::with_body("payload"));
        core::set_default_proxies(core::ProxyMap{{"all", proxy.base_url()}});
        auto* fetcher = new net::JsonObjectFetcher(QStringLiteral("http://updates.example.invalid/feed.json"));
        QTemporaryDir dir;
        auto* dl = new net::BinaryDownloader(QStringLiteral("http://updates.example.invalid/file.bin"),
                                             dir.filePath(QStringLiteral("file.bin")));
        SignalLog results(fetcher, &net::JsonObjectFetcher::resultReady);
        SignalLog downloads(dl, &net::BinaryDownloader::resultReady);
        fetcher->start();
        dl->start();
        QTRY_COMPARE(results.count(), 1);
        QTRY_COMPARE(downloads.count(), 1);
        core::set_default_proxies(std::nullopt);
        QCOMPARE(std::get<0>(results.first())["v"].get<int>(), 1);
        QCOMPARE(proxy.requests().size(), 2);
        QVERIFY(proxy.requests()[0].via_proxy && proxy.requests()[1].via_proxy);
    }

    void download_success_and_digest_data() {
        QTest::addColumn<QString>("digest");
        QTest::addColumn<bool>("ok");
        const QByteArray body = LoopbackServer::pattern_bytes(0, 200000);
        QTest::newRow("no digest") << QString() << true;
        QTest::newRow("upper-case digest") << QString::fromLatin1(sha256_hex(body).toUpper()) << true;
        QTest::newRow("digest with blank") << QString::fromLatin1(" " + sha256_hex(body)) << false;
        QTest::newRow("wrong digest") << QString(64, u'0') << false;
    }
    void download_success_and_digest() {
        QFETCH(QString, digest);
        QFETCH(bool, ok);
        LoopbackServer server;
        Response r;
        r.generated_size = 200000;
        server.route("/image.bin", r);
        QTemporaryDir dir;
        const QString dest = dir.filePath(QStringLiteral("new/sub/image.bin"));  // folder created
        if (!ok) {
            QDir().mkpath(QFileInfo(dest).absolutePath());
            QFile old(dest);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("previous");
        }
        auto* dl = new net::BinaryDownloader(server.url("/image.bin"), dest, 15.0, digest);
        SignalLog results(dl, &net::BinaryDownloader::resultReady);
        SignalLog errors(dl, &net::BinaryDownloader::error);
        dl->start();
        QTRY_COMPARE(results.count() + errors.count(), 1);
        QCOMPARE(results.count(), ok ? 1 : 0);
        QFile f(dest);
        QVERIFY(f.open(QIODevice::ReadOnly));
        if (ok) {
            QCOMPARE(std::get<0>(results.first()), dest);
            QCOMPARE(f.readAll(), LoopbackServer::pattern_bytes(0, 200000));
        } else {
            QCOMPARE(std::get<0>(errors.first()),
                     QStringLiteral("Failed to download '%1' to '%2': Exception: Downloaded image failed its signed hash check")
                         .arg(server.url("/image.bin"), dest));
            QCOMPARE(f.readAll(), QByteArray("previous"));
        }
        QVERIFY(leftovers(QFileInfo(dest).absolutePath()).isEmpty());
    }

    void download_failures_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");  // %1 the URL, %2 the destination
        QTest::newRow("empty body")
            << "/empty" << "Failed to download '%1' to '%2': Exception: Download completed but file is empty";
        QTest::newRow("404") << "/missing" << "HTTP error 404 downloading '%1': 404 Client Error: Not Found for url: %1";
        QTest::newRow("stall before answer") << "/stall" << "Timeout downloading '%1' (timeout=1.0s): ";
        QTest::newRow("stall mid-body") << "/stall-body" << "Connection failed for '%1': ";
        QTest::newRow("redirect to file") << "/to-file" << "Failed to download '%1' to '%2': InvalidSchema: ";
    }
    void download_failures() {
        QFETCH(QString, path);
        QFETCH(QString, message);
        LoopbackServer server;
        server.route("/empty", Response::with_body(QByteArray()));
        Response stall;
        stall.stall = true;
        server.route("/stall", stall);
        Response stall_body;
        stall_body.generated_size = 100000;
        stall_body.close_after_bytes = -1;
        stall_body.drip_bytes = 1000;
        stall_body.drip_interval_ms = 3000;
        server.route("/stall-body", stall_body);
        Response to_file;
        to_file.redirect_to = "file:///etc/hostname";
        server.route("/to-file", to_file);

        QTemporaryDir dir;
        const QString dest = dir.filePath(QStringLiteral("file.bin"));
        QFile old(dest);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("previous");
        old.close();
        const QString url = server.url(path);
        auto* dl = new net::BinaryDownloader(url, dest, 1.0);
        SignalLog errors(dl, &net::BinaryDownloader::error);
        dl->start();
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 8000);
        const QString got = std::get<0>(errors.first());
        QVERIFY2(got.startsWith(QString(message).replace(QStringLiteral("%1"), url).replace(QStringLiteral("%2"), dest)),
                 qPrintable(got));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("previous"));
        QVERIFY(leftovers(dir.path()).isEmpty());
    }

    void download_terminate_still_moves_file() {
        LoopbackServer server;
        Response r;
        r.generated_size = 30000;
        r.drip_bytes = 10000;
        r.drip_interval_ms = 100;
        server.route("/f", r);
        QTemporaryDir dir;
        const QString dest = dir.filePath(QStringLiteral("f.bin"));
        QPointer<net::BinaryDownloader> dl = new net::BinaryDownloader(server.url("/f"), dest);
        SignalLog results(dl.data(), &net::BinaryDownloader::resultReady);
        dl->start();
        dl->terminate();
        QVERIFY(dl->wait(5000));
        testing::settle();
        QCOMPARE(results.count(), 0);
        QCOMPARE(QFileInfo(dest).size(), 30000);
    }
};

QTEST_GUILESS_MAIN(FetchersTest)
#include "test_fetchers.moc"
