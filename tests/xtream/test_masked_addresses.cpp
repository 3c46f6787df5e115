// Every address the program builds from an account passes through redact
// without its user name and password: the stream paths per kind, with and
// without extension, the multi-view picker's short address, the API,
// short-guide and guide queries. The table is built by the program's own
// builders, so a new form that redact does not know fails here.
#include "core/diagnostics.h"
#include "core/known_logins.h"
#include "multiview/channel_picker_loader.h"
#include "xtream/api.h"
#include "xtream/guide_url.h"
#include "xtream/stream_urls.h"

#include <QtTest>

namespace {

const QString USER = QStringLiteral("zed.user");
const QString PASSWORD = QStringLiteral("Hx7-q2Lp");

xtream::ServerLogin account(const QString& server) { return xtream::ServerLogin{server, USER, PASSWORD}; }

QString stream(const QString& kind, const std::optional<QString>& extension) {
    auto built = xtream::build_stream_url(account(QStringLiteral("http://tv.example:8080")), kind,
                                          QStringLiteral("4711"), extension, QString());
    return built ? *built : QString();
}

}  // namespace

class MaskedAddressesTest : public QObject {
    Q_OBJECT
private slots:
    void built_addresses_lose_their_credentials_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("kept");  // what stays readable
        QTest::newRow("live") << stream(QStringLiteral("live"), std::nullopt) << QStringLiteral("/live/***/***/4711.ts");
        QTest::newRow("live, m3u8") << stream(QStringLiteral("live"), QStringLiteral("m3u8"))
                                    << QStringLiteral("/live/***/***/4711.m3u8");
        QTest::newRow("movie") << stream(QStringLiteral("vod"), QStringLiteral("mkv"))
                               << QStringLiteral("/movie/***/***/4711.mkv");
        QTest::newRow("series") << stream(QStringLiteral("series"), std::nullopt)
                                << QStringLiteral("/series/***/***/4711.mp4");
        QTest::newRow("picker, no kind, no extension")
            << multiview::xtream_live_url(account(QStringLiteral("http://tv.example:8080/")),
                                          QStringLiteral("4711"))
            << QStringLiteral("http://tv.example:8080/***/***/4711");
        QTest::newRow("api query")
            << multiview::xtream_api_url(account(QStringLiteral("http://tv.example")),
                                         QStringLiteral("get_live_streams"),
                                         core::ServerValue::read(core::Json("3")))
            << QStringLiteral("username=***&password=***&action=get_live_streams&category_id=3");
        QTest::newRow("short guide query")
            << xtream::player_api_url(account(QStringLiteral("http://tv.example")), QStringLiteral("get_short_epg"),
                                      {{QStringLiteral("stream_id"), core::ServerValue::read(core::Json(4711))}})
            << QStringLiteral("username=***&password=***&action=get_short_epg&stream_id=4711");
        QTest::newRow("guide query")
            << xtream::compute_autodetect_epg_url(QStringLiteral("http://tv.example:8080"), USER, PASSWORD)
            << QStringLiteral("xmltv.php?username=***&password=***");
    }
    void built_addresses_lose_their_credentials() {
        QFETCH(QString, address);
        QFETCH(QString, kept);
        QVERIFY2(address.contains(PASSWORD) && address.contains(USER), qPrintable(address));
        core::set_known_logins({});  // the address alone must give them away
        const QString masked = core::redact(address);
        QVERIFY2(!masked.contains(PASSWORD) && !masked.contains(USER), qPrintable(masked));
        QVERIFY2(masked.contains(kept), qPrintable(masked));
        QVERIFY(masked.contains(QStringLiteral("tv.example")));
    }
};

QTEST_GUILESS_MAIN(MaskedAddressesTest)
#include "test_masked_addresses.moc"
