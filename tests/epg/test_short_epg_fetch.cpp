// The short guide of one Xtream channel, fetched by its worker from the
// loopback Xtream server: the shapes real panels answer in (stamps as text or
// numbers, only start and end dates, Base64 and plain titles, a map for the
// list, a byte-order mark) and the broken ones (no listings, no list, entries
// without times, garbage, a cut document), the request with credentials that
// need encoding, the source's user agent and proxy, and the time-out of a
// server that never answers.
#include "epg/workers.h"
#include "support/http_proxy.h"
#include "support/xtream_server.h"
#include "xtream/api.h"

#include <QSignalSpy>
#include <QtTest>

using core::Json;
using epg::EPGFetchThread;

namespace {

const QString USER = QStringLiteral("us er");
const QString PASSWORD = QStringLiteral("p&w/#1");

// 2025-05-01 10:00 and 11:00 UTC.
constexpr qint64 TEN = 1746093600;
constexpr qint64 ELEVEN = TEN + 3600;

std::string b64(const QString& text) { return text.toUtf8().toBase64().toStdString(); }

QByteArray body_of(const Json& answer) { return QByteArray::fromStdString(answer.dump()); }

// "title|description|start|stop" per listing.
QStringList shown(const xtream::ShortEpgListings& listings) {
    QStringList out;
    for (const xtream::ShortEpgListing& l : listings)
        out << l.title + QLatin1Char('|') + l.description + QLatin1Char('|') + QString::number(qint64(l.start)) +
                   QLatin1Char('|') + QString::number(qint64(l.stop));
    return out;
}

QString row(const QString& title, const QString& desc, qint64 start, qint64 stop) {
    return title + QLatin1Char('|') + desc + QLatin1Char('|') + QString::number(start) + QLatin1Char('|') +
           QString::number(stop);
}

QString short_epg_url(const support::XtreamServer& server, const Json& stream_id) {
    return xtream::player_api_url(xtream::ServerLogin{server.base_url(), USER, PASSWORD}, QStringLiteral("get_short_epg"),
                                  {{QStringLiteral("stream_id"), core::ServerValue::read(stream_id)}});
}

struct Outcome {
    QList<QVariantList> results;
    QList<QVariantList> errors;
};

Outcome run(EPGFetchThread& worker) {
    QSignalSpy results(&worker, &EPGFetchThread::resultReady);
    QSignalSpy errors(&worker, &EPGFetchThread::error);
    worker.start();
    worker.wait(60000);
    return {results, errors};
}

}  // namespace

class TestShortEpgFetch : public QObject {
    Q_OBJECT

private slots:
    void answer_shapes_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("listings");
        QTest::addColumn<QString>("error");  // empty: a result; else a part of the error text
        const Json stamps_as_text{{"title", b64(QStringLiteral("News"))},
                                  {"description", b64(QStringLiteral("The day's news"))},
                                  {"start", "2025-05-01 10:00:00"},
                                  {"end", "2025-05-01 11:00:00"},
                                  {"start_timestamp", std::to_string(TEN)},
                                  {"stop_timestamp", std::to_string(ELEVEN)}};
        const QString news = row(QStringLiteral("News"), QStringLiteral("The day's news"), TEN, ELEVEN);
        QTest::newRow("stamps as text, as panels send them")
            << body_of(Json{{"epg_listings", Json::array({stamps_as_text})}}) << QStringList{news} << QString();
        QTest::newRow("stamps as numbers")
            << body_of(Json{{"epg_listings", Json::array({{{"title", b64(QStringLiteral("News"))},
                                                           {"description", b64(QStringLiteral("The day's news"))},
                                                           {"start_timestamp", TEN},
                                                           {"stop_timestamp", double(ELEVEN)}}})}})
            << QStringList{news} << QString();
        QTest::newRow("start and end dates only, taken as UTC")
            << body_of(Json{{"epg_listings", Json::array({{{"title", b64(QStringLiteral("News"))},
                                                           {"start", "2025-05-01 10:00:00"},
                                                           {"end", "2025-05-01 11:00:00"}}})}})
            << QStringList{row(QStringLiteral("News"), QString(), TEN, ELEVEN)} << QString();
        QTest::newRow("start and stop as digits")
            << body_of(Json{{"epg_listings", Json::array({{{"title", b64(QStringLiteral("News"))},
                                                           {"start", std::to_string(TEN)},
                                                           {"stop", std::to_string(ELEVEN)}}})}})
            << QStringList{row(QStringLiteral("News"), QString(), TEN, ELEVEN)} << QString();
        QTest::newRow("unreadable stamps give way to the dates, offsets kept")
            << body_of(Json{{"epg_listings", Json::array({{{"title", b64(QStringLiteral("News"))},
                                                           {"start_timestamp", "n/a"},
                                                           {"stop_timestamp", ""},
                                                           {"start", "2025-05-01T12:00:00+02:00"},
                                                           {"end", "2025-05-01T11:00:00Z"}}})}})
            << QStringList{row(QStringLiteral("News"), QString(), TEN, ELEVEN)} << QString();
        QTest::newRow("texts in several scripts, markup kept as text")
            << body_of(Json{{"epg_listings", Json::array({{{"title", b64(QStringLiteral("Новости – 日本 <b>Live</b>"))},
                                                           {"description", b64(QStringLiteral("Tom & Jerry"))},
                                                           {"start_timestamp", TEN},
                                                           {"stop_timestamp", ELEVEN}}})}})
            << QStringList{row(QStringLiteral("Новости – 日本 <b>Live</b>"), QStringLiteral("Tom & Jerry"), TEN, ELEVEN)}
            << QString();
        QTest::newRow("titles sent plain or as bad Base64 are shown as sent")
            << body_of(Json{{"epg_listings", Json::array({{{"title", "Morning Show"},
                                                           {"description", "/w=="},  // one byte 0xFF: no text
                                                           {"start_timestamp", TEN},
                                                           {"stop_timestamp", ELEVEN}},
                                                          {{"title", 42},
                                                           {"description", Json::array({1})},
                                                           {"start_timestamp", TEN},
                                                           {"stop_timestamp", ELEVEN}}})}})
            << QStringList{row(QStringLiteral("Morning Show"), QStringLiteral("/w=="), TEN, ELEVEN),
                           row(QStringLiteral("42"), QString(), TEN, ELEVEN)}
            << QString();
        QTest::newRow("entries without times or not entries are left out, the others stay")
            << body_of(Json{{"epg_listings",
                             Json::array({5, nullptr, "x",
                                          {{"title", b64(QStringLiteral("No end"))}, {"start_timestamp", TEN}},
                                          {{"title", b64(QStringLiteral("Zero"))}, {"start_timestamp", "0"},
                                           {"stop_timestamp", ELEVEN}},
                                          {{"title", b64(QStringLiteral("Odd date"))}, {"start", "tomorrow"},
                                           {"end", "2025-05-01 11:00:00"}},
                                          stamps_as_text})}})
            << QStringList{news} << QString();
        QTest::newRow("listings as a map, in order")
            << body_of(Json{{"epg_listings", {{"0", stamps_as_text},
                                              {"1", {{"title", b64(QStringLiteral("Later"))},
                                                     {"start_timestamp", ELEVEN},
                                                     {"stop_timestamp", ELEVEN + 3600}}}}}})
            << QStringList{news, row(QStringLiteral("Later"), QString(), ELEVEN, ELEVEN + 3600)} << QString();
        QTest::newRow("byte-order mark")
            << QByteArray("\xEF\xBB\xBF") + body_of(Json{{"epg_listings", Json::array({stamps_as_text})}})
            << QStringList{news} << QString();
        QTest::newRow("no listings") << body_of(Json{{"js", Json::array()}}) << QStringList() << QString();
        QTest::newRow("listings not a list") << body_of(Json{{"epg_listings", "none"}}) << QStringList() << QString();
        QTest::newRow("an empty list for an unknown stream") << QByteArray("[]") << QStringList() << QString();
        QTest::newRow("garbage") << QByteArray("garbage\x01\x02") << QStringList()
                                 << QStringLiteral("The server's answer is not JSON");
        QTest::newRow("HTML page") << QByteArray("<html><body>Maintenance</body></html>") << QStringList()
                                   << QStringLiteral("The server's answer is not JSON");
        QTest::newRow("document cut") << QByteArray("{\"epg_listings\":[{\"title\":\"TmV3cw==\",") << QStringList()
                                      << QStringLiteral("The server's answer");
        QTest::newRow("login refused") << QByteArray("{\"user_info\":{\"auth\":0}}") << QStringList()
                                       << QStringLiteral("refused the login");
    }
    void answer_shapes() {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, listings);
        QFETCH(QString, error);
        support::XtreamServer server(USER, PASSWORD);
        server.set_raw_info(QStringLiteral("get_short_epg"), QStringLiteral("11"), body);
        EPGFetchThread worker(short_epg_url(server, Json(11)));
        const Outcome outcome = run(worker);
        QCOMPARE(outcome.results.size() + outcome.errors.size(), 1);
        if (error.isEmpty()) {
            QCOMPARE(outcome.errors.size(), 0);
            QCOMPARE(shown(outcome.results[0][0].value<xtream::ShortEpgListings>()), listings);
        } else {
            QCOMPARE(outcome.results.size(), 0);
            const QString text = outcome.errors[0][0].value<core::Error>().message;
            QVERIFY2(text.contains(error), qPrintable(text));
            QVERIFY2(!text.contains(PASSWORD) && !text.contains(QStringLiteral("p%26w")), qPrintable(text));
        }
    }

    // The credentials reach the server whole, the stream id as given, with
    // the source's user agent, through the source's proxy.
    void the_request_carries_the_source_identity() {
        support::XtreamServer server(USER, PASSWORD);
        server.set_short_epg(QStringLiteral("2001"), {{QStringLiteral("News"), QString(), TEN, ELEVEN}});
        support::LoopbackProxy proxy;
        core::RequestIdentity options;
        options.user_agent = "ShortGuide/1.0";
        options.proxies = core::ProxyMap{{QStringLiteral("http"), QStringLiteral("http://127.0.0.1:%1").arg(proxy.port())}};
        EPGFetchThread worker(short_epg_url(server, Json("2001")), options);
        const Outcome outcome = run(worker);
        QCOMPARE(outcome.errors.size(), 0);
        QCOMPARE(shown(outcome.results[0][0].value<xtream::ShortEpgListings>()),
                 QStringList{row(QStringLiteral("News"), QString(), TEN, ELEVEN)});
        const QList<QPair<QString, QString>> expected{{QStringLiteral("username"), USER},
                                                      {QStringLiteral("password"), PASSWORD},
                                                      {QStringLiteral("action"), QStringLiteral("get_short_epg")},
                                                      {QStringLiteral("stream_id"), QStringLiteral("2001")}};
        const QList<QList<QPair<QString, QString>>> received{expected};
        QCOMPARE(server.api_requests(), received);
        QCOMPARE(server.http().requests().last().headers.value("user-agent"), QByteArray("ShortGuide/1.0"));
        QCOMPARE(proxy.forwarded("get_short_epg"), 1);
    }

    void failures_data() {
        QTest::addColumn<support::XtreamFault>("fault");
        QTest::addColumn<QString>("error");
        QTest::newRow("not found") << support::XtreamFault::NotFound << QStringLiteral("404 Client Error");
        // Ended by the worker's own time-out, however long the server waits.
        QTest::newRow("never answers") << support::XtreamFault::Stall << QStringLiteral("timed out");
    }
    void failures() {
        QFETCH(support::XtreamFault, fault);
        QFETCH(QString, error);
        support::XtreamServer server(USER, PASSWORD);
        server.set_fault(fault);
        EPGFetchThread worker(short_epg_url(server, Json(11)));
        const Outcome outcome = run(worker);
        QCOMPARE(outcome.results.size(), 0);
        QCOMPARE(outcome.errors.size(), 1);
        const QString text = outcome.errors[0][0].value<core::Error>().message;
        QVERIFY2(text.contains(error), qPrintable(text));
        QVERIFY2(!text.contains(PASSWORD) && !text.contains(QStringLiteral("p%26w")), qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(TestShortEpgFetch)
#include "test_short_epg_fetch.moc"
