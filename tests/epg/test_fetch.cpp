// The guide download worker against the loopback server: what replaces the
// cached guide and what leaves the last good one in place, gzip in both
// forms, error pages, the live speed cap and cancellation.
#include "epg/workers.h"
#include "support/http_server.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace epg;

namespace {

QByteArray small_guide() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n"
           "<channel id=\"a\"><display-name>A</display-name></channel>\n"
           "<channel id=\"b\"><display-name>B</display-name></channel>\n"
           "<programme channel=\"a\" start=\"20240115180000 +0000\" stop=\"20240115190000 +0000\"><title>1</title></programme>\n"
           "<programme channel=\"a\" start=\"20240115190000 +0000\" stop=\"20240115200000 +0000\"><title>2</title></programme>\n"
           "<x:programme xmlns:x=\"u\" channel=\"b\" start=\"20240115180000 +0000\" stop=\"20240115190000 +0000\"/>\n"
           "</tv>\n";
}

// A well-formed guide of about `bytes` bytes.
QByteArray big_guide(qsizetype bytes) {
    QByteArray out = "<?xml version=\"1.0\"?>\n<tv>\n";
    while (out.size() < bytes)
        out += "<programme channel=\"a\" start=\"20240115180000 +0000\" stop=\"20240115190000 +0000\">"
               "<title>Some programme with a title</title></programme>\n";
    return out + "</tv>\n";
}

QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

support::Response body(QByteArray bytes, QByteArray type = "application/xml") {
    return support::Response::with_body(std::move(bytes), std::move(type));
}

}  // namespace

class TestFetch : public QObject {
    Q_OBJECT

private slots:
    void outcomes_data() {
        QTest::addColumn<support::Response>("response");
        QTest::addColumn<QString>("error");  // empty: success; else the start of the error text
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("programmes");
        const QByteArray g = small_guide();
        QTest::newRow("plain") << body(g) << QString() << qint64(g.size()) << qint64(3);
        support::Response gz = body(g);
        gz.gzip = true;
        QTest::newRow("gzip transfer") << gz << QString() << qint64(g.size()) << qint64(3);
        QTest::newRow("gzip file") << body(support::LoopbackServer::gzip(g), "application/gzip") << QString()
                                   << qint64(g.size()) << qint64(3);
        const QByteArray tiny = "<tv>" + QByteArray(55, ' ') + "</tv>";
        // Well-formed but empty: the last good guide stays.
        QTest::newRow("64 bytes, no programme") << body(tiny) << "The TV guide holds no programmes" << qint64(0)
                                                << qint64(0);
        QTest::newRow("channels, no programme")
            << body("<?xml version=\"1.0\"?>\n<tv><channel id=\"a\"><display-name>A</display-name></channel></tv>\n")
            << "The TV guide holds no programmes" << qint64(0) << qint64(0);
        // A whole 2 GiB guide, refused on its announced length before any of it.
        support::Response huge = body("<?xml version=\"1.0\"?>\n<tv>\n");
        huge.generated_size = qint64(2) << 30;
        huge.fill = "<programme channel=\"a\" start=\"20240115180000 +0000\" stop=\"20240115190000 +0000\"/>\n";
        QTest::newRow("2 GiB announced") << huge << "The TV guide is larger than 512 MiB" << qint64(0) << qint64(0);
        QTest::newRow("63 bytes") << body(tiny.mid(1)) << "The server did not return a TV guide" << qint64(0)
                                  << qint64(0);
        support::Response cut = body(big_guide(600000));
        cut.close_after_bytes = 300000;
        QTest::newRow("connection cut") << cut << QString("") << qint64(-1) << qint64(0);
        QTest::newRow("document cut") << body(g.left(g.size() - 30)) << "The TV guide is incomplete or damaged"
                                      << qint64(0) << qint64(0);
        const QByteArray packed = support::LoopbackServer::gzip(big_guide(300000));
        QTest::newRow("gzip file cut") << body(packed.left(packed.size() / 2))
                                       << "The TV guide" << qint64(0) << qint64(0);
        QTest::newRow("html page") << body("\xef\xbb\xbf\n <!DOCTYPE HTML><html><tv></tv></html>" + QByteArray(200, ' '),
                                           "text/html")
                                   << "The server did not return a TV guide" << qint64(0) << qint64(0);
        QTest::newRow("json") << body("  [" + QByteArray(100, ' ') + "\"<tv>\"]", "application/json")
                              << "The server did not return a TV guide" << qint64(0) << qint64(0);
        QTest::newRow("tv after the first kilobyte") << body(QByteArray(1100, ' ') + g)
                                                     << "The server did not return a TV guide" << qint64(0) << qint64(0);
        support::Response missing;
        missing.status = 404;
        QTest::newRow("404") << missing << "404 Client Error: Not Found for url: " << qint64(0) << qint64(0);
    }
    void outcomes() {
        QFETCH(support::Response, response);
        QFETCH(QString, error);
        QFETCH(qint64, size);
        QFETCH(qint64, programmes);
        support::LoopbackServer server;
        server.route(QStringLiteral("/xmltv.php"), response);
        QTemporaryDir dir;
        const QString dest = dir.filePath(QStringLiteral("cache/abc.xml"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("cache"))));
        {
            QFile old(dest);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("LAST GOOD GUIDE");
        }
        const QString url = server.url(QStringLiteral("/xmltv.php?username=someone&password=secret"));
        XmlFetchOptions o;
        o.context = FetchContext{.source = core::SourceKey::playlist(QStringLiteral("P")), .offset = 2};
        EPGXmlFetchThread worker(url, dest, o);
        QSignalSpy results(&worker, &EPGXmlFetchThread::resultReady);
        QSignalSpy errors(&worker, &EPGXmlFetchThread::error);
        worker.start();
        QVERIFY(worker.wait(60000));
        const bool should_fail = !error.isNull();
        if (!should_fail) {
            QCOMPARE(errors.size(), 0);
            QCOMPARE(results.size(), 1);
            const XmlFetchResult info = results[0][0].value<XmlFetchResult>();
            QCOMPARE(info.size, size);
            QCOMPARE(info.programmes, programmes);
            QCOMPARE(info.path, dest);
            QVERIFY(info.context == o.context);
            QCOMPARE(read_all(dest).size(), size);
        } else {
            QCOMPARE(results.size(), 0);
            QCOMPARE(errors.size(), 1);
            const QString text = errors[0][0].value<core::Error>().message;
            QVERIFY2(text.startsWith(error), qPrintable(text));
            QVERIFY2(!text.contains(u"secret") && !text.contains(u"someone"), qPrintable(text));
            // The last good guide stays.
            QCOMPARE(read_all(dest), QByteArray("LAST GOOD GUIDE"));
        }
        // Nothing of a download stays beside the guide.
        QVERIFY(!QFile::exists(worker.temp_path()));
        QCOMPARE(QDir(dir.filePath(QStringLiteral("cache"))).entryList(QDir::Files), QStringList{"abc.xml"});
        QCOMPARE(worker.temp_path(), dir.filePath(QStringLiteral("cache/abc.tmp")));
    }

    void a_cap_set_to_nothing_lets_the_rest_run() {
        support::LoopbackServer server;
        const QByteArray g = big_guide(1 << 20);
        server.route(QStringLiteral("/g.xml"), body(g));
        QTemporaryDir dir;
        EPGXmlFetchThread worker(server.url(QStringLiteral("/g.xml")), dir.filePath(QStringLiteral("g.xml")));
        // At 1,000 bytes a second the guide would take a quarter of an hour.
        worker.rate_limit_bps.store(1000);
        QSignalSpy results(&worker, &EPGXmlFetchThread::resultReady);
        worker.start();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(worker.temp_path()).size() > 0, 30000);
        QVERIFY(worker.isRunning());
        worker.rate_limit_bps.store(0);
        QVERIFY(worker.wait(60000));
        QCOMPARE(results.size(), 1);
        QCOMPARE(read_all(dir.filePath(QStringLiteral("g.xml"))), g);
    }

    void cancel_ends_quietly_and_removes_the_temporary_file_data() {
        QTest::addColumn<bool>("paced");
        QTest::newRow("while pacing") << true;
        QTest::newRow("stalled body") << false;
    }
    void cancel_ends_quietly_and_removes_the_temporary_file() {
        QFETCH(bool, paced);
        support::LoopbackServer server;
        support::Response r = body(big_guide(1 << 20));
        if (!paced) {
            r.drip_bytes = 300000;
            r.drip_interval_ms = 600000;
        }
        server.route(QStringLiteral("/g.xml"), r);
        QTemporaryDir dir;
        EPGXmlFetchThread worker(server.url(QStringLiteral("/g.xml")), dir.filePath(QStringLiteral("g.xml")));
        if (paced) worker.rate_limit_bps.store(1000);
        QSignalSpy results(&worker, &EPGXmlFetchThread::resultReady);
        QSignalSpy errors(&worker, &EPGXmlFetchThread::error);
        worker.start();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(worker.temp_path()).size() > 0, 30000);
        worker.cancel();
        QVERIFY(worker.wait(60000));
        QCOMPARE(results.size() + errors.size(), 0);
        QVERIFY(!QFile::exists(worker.temp_path()));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("g.xml"))));
    }
};

QTEST_GUILESS_MAIN(TestFetch)
#include "test_fetch.moc"
