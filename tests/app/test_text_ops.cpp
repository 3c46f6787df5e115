#include "app_base/text_ops.h"

#include <QtTest>

using app::VersionTuple;
Q_DECLARE_METATYPE(VersionTuple)

class TestTextOps : public QObject {
    Q_OBJECT

private slots:
    void stream_id_data();
    void stream_id();
    void version_tuple_data();
    void version_tuple();
    void version_order();
    void site_link_data();
    void site_link();
};

void TestTextOps::stream_id_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("id");
    QTest::newRow("xtream live .ts") << "http://h:8080/live/u/p/12345.ts" << "12345";
    QTest::newRow(".m3u8") << "http://h:8080/live/u/p/12345.m3u8" << "12345";
    QTest::newRow("upper-case ext") << "http://h/live/u/p/12345.TS" << "12345";
    QTest::newRow("id keeps its case") << "http://h/movie/u/p/AbC.Mp4" << "AbC";
    QTest::newRow("query after ext") << "http://h/movie/u/p/77.mp4?token=a&b=c" << "77";
    QTest::newRow("fragment after ext") << "http://h/x/88.mkv#t=10" << "88";
    QTest::newRow("trailing slash") << "http://h/live/u/p/" << "";
    QTest::newRow("no slash") << "991.mkv" << "991";
    QTest::newRow("two extensions") << "http://h/name.mkv.ts" << "name.mkv";
    QTest::newRow("unknown .m3u") << "http://h/get/list.m3u" << "list.m3u";
    QTest::newRow("unknown .php") << "http://h/get.php" << "get.php";
    QTest::newRow("no extension") << "http://h/live/u/p/4242" << "4242";
    QTest::newRow("slash in query") << "http://h/play/1.ts?next=/a/b/9.ts?x" << "9";
    QTest::newRow("mpeg, not mpg") << "http://h/v/5.mpeg" << "5";
    QTest::newRow("empty") << "" << "";
}

void TestTextOps::stream_id() {
    QFETCH(QString, url);
    QFETCH(QString, id);
    QCOMPARE(app::stream_id_from_url(url), id);
}

void TestTextOps::version_tuple_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<VersionTuple>("expected");
    QTest::newRow("running version") << "1.31.1" << VersionTuple{1, 31, 1};
    QTest::newRow("blanks outside") << "  2.0 \n" << VersionTuple{2, 0};
    QTest::newRow("blanks in parts") << "1. 2 .3" << VersionTuple{1, 2, 3};
    QTest::newRow("leading zeros") << "01.002" << VersionTuple{1, 2};
    QTest::newRow("signs") << "+1.-2" << VersionTuple{1, -2};
    QTest::newRow("single") << "7" << VersionTuple{7};
    QTest::newRow("64-bit limit") << "9223372036854775807.-9223372036854775808"
                                  << VersionTuple{9223372036854775807LL, -9223372036854775807LL - 1};
    QTest::newRow("beyond 64 bits") << "9223372036854775808" << VersionTuple{};
    QTest::newRow("suffix") << "1.2.3-beta" << VersionTuple{};
    QTest::newRow("v prefix") << "v1.2" << VersionTuple{};
    QTest::newRow("empty part") << "1..2" << VersionTuple{};
    QTest::newRow("trailing dot") << "1.2." << VersionTuple{};
    QTest::newRow("bare sign") << "1.+" << VersionTuple{};
    QTest::newRow("sign apart") << "1.- 2" << VersionTuple{};
    QTest::newRow("underscore") << "1_0.2" << VersionTuple{};
    QTest::newRow("empty") << "" << VersionTuple{};
}

void TestTextOps::version_tuple() {
    QFETCH(QString, text);
    QFETCH(VersionTuple, expected);
    QCOMPARE(app::_version_tuple(text), expected);
}

void TestTextOps::version_order() {
    using app::_version_tuple;
    QVERIFY(_version_tuple(QStringLiteral("1.2")) < _version_tuple(QStringLiteral("1.2.0")));
    QVERIFY(_version_tuple(QStringLiteral("1.10")) > _version_tuple(QStringLiteral("1.9")));
    QVERIFY(_version_tuple(QStringLiteral("1.31.1")) < _version_tuple(QStringLiteral("1.32")));
    // An unreadable version sorts below every release.
    QVERIFY(_version_tuple(QStringLiteral("garbage")) < _version_tuple(QStringLiteral("0")));
    QVERIFY(_version_tuple(QStringLiteral("garbage")) < _version_tuple(QStringLiteral("-5")));
    QCOMPARE(_version_tuple(2), VersionTuple{2});
}

void TestTextOps::site_link_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("store");
    QTest::addColumn<QString>("expected");
    QTest::newRow("not store") << "https://x.app/feedback#a" << false << "https://x.app/feedback#a";
    QTest::newRow("plain") << "https://x.app/privacy" << true << "https://x.app/privacy?from=mas";
    QTest::newRow("has query") << "https://x.app/p?lang=de" << true << "https://x.app/p?lang=de&from=mas";
    QTest::newRow("ends with ?") << "https://x.app/p?" << true << "https://x.app/p?&from=mas";
    QTest::newRow("anchor") << "https://x.app/manual#epg" << true << "https://x.app/manual?from=mas#epg";
    QTest::newRow("query and anchor") << "https://x.app/m?a=1#s" << true << "https://x.app/m?a=1&from=mas#s";
    QTest::newRow("several #") << "https://x.app/m#a?b#c" << true << "https://x.app/m?from=mas#a?b#c";
}

void TestTextOps::site_link() {
    QFETCH(QString, url);
    QFETCH(bool, store);
    QFETCH(QString, expected);
    QCOMPARE(app::site_link(url, store), expected);
}

QTEST_GUILESS_MAIN(TestTextOps)
#include "test_text_ops.moc"
