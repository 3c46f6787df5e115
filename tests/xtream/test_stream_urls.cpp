// Stream addresses of an Xtream account: paths per kind, extensions, and
// credentials that stay single path segments whatever they contain.
#include "xtream/stream_urls.h"

#include <QtTest>

class StreamUrlsTest : public QObject {
    Q_OBJECT
private slots:
    void urls_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("extension");  // empty: none given
        QTest::addColumn<QString>("live_extension");
        QTest::addColumn<QString>("url");
        QTest::newRow("live, default ts") << "http://h:8080" << "u" << "p" << "live" << "" << ""
                                          << "http://h:8080/live/u/p/42.ts";
        QTest::newRow("live, account extension") << "http://h" << "u" << "p" << "live" << "" << "m3u8"
                                                 << "http://h/live/u/p/42.m3u8";
        QTest::newRow("movie, default mp4") << "http://h/" << "u" << "p" << "vod" << "" << "ts"
                                            << "http://h/movie/u/p/42.mp4";
        QTest::newRow("series, given mkv") << "http://h//" << "u" << "p" << "series" << "mkv" << ""
                                           << "http://h/series/u/p/42.mkv";
        QTest::newRow("credentials with / ? # and space")
            << "http://h" << "a b" << "p/w?x#y" << "live" << "" << ""
            << "http://h/live/a%20b/p%2Fw%3Fx%23y/42.ts";
        QTest::newRow("unknown kind") << "http://h" << "u" << "p" << "radio" << "" << "" << "";
    }
    void urls() {
        QFETCH(QString, server);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, kind);
        QFETCH(QString, extension);
        QFETCH(QString, live_extension);
        QFETCH(QString, url);
        const auto built = xtream::build_stream_url(
            xtream::ServerLogin{server, user, password}, kind, QStringLiteral("42"),
            extension.isEmpty() ? std::nullopt : std::optional<QString>(extension), live_extension);
        QVERIFY(built.has_value());
        QCOMPARE(*built, url);
    }

    void incomplete_account_is_an_error_data() {
        QTest::addColumn<QString>("missing");
        QTest::newRow("server") << "server";
        QTest::newRow("username") << "username";
        QTest::newRow("password") << "password";
    }
    void incomplete_account_is_an_error() {
        QFETCH(QString, missing);
        xtream::ServerLogin account{QStringLiteral("http://h"), QStringLiteral("u"), QStringLiteral("p")};
        (missing == u"server" ? account.server : missing == u"username" ? account.username : account.password).clear();
        QVERIFY(!xtream::build_stream_url(account, QStringLiteral("live"), QStringLiteral("1"), std::nullopt, {}));
        QVERIFY(!xtream::build_stream_url(xtream::ServerLogin{}, QStringLiteral("vod"), QStringLiteral("1"), std::nullopt, {}));
    }
};

QTEST_GUILESS_MAIN(StreamUrlsTest)
#include "test_stream_urls.moc"
