#include "core/http_json.h"

#include <QtTest>

class HttpJsonTest : public QObject {
    Q_OBJECT
private slots:
    void headers_keep_order_and_skip_non_text() {
        const core::Json map = core::Json{{"User-Agent", "Tavrin/1"}, {"X-Number", 5}, {"Referer", "http://a/"}};
        const core::HttpHeaders expected{{"User-Agent", "Tavrin/1"}, {"Referer", "http://a/"}};
        QCOMPARE(core::headers_from_json(map), expected);
    }

    void headers_from_anything_but_a_map_are_empty() {
        QVERIFY(core::headers_from_json(core::Json()).isEmpty());
        QVERIFY(core::headers_from_json(core::Json::array({"User-Agent"})).isEmpty());
    }

    void proxies_by_scheme() {
        const auto got = core::proxies_from_json(
            core::Json{{"http", "socks5h://h:1080"}, {"https", "http://p:3128"}, {"all", nullptr}});
        QVERIFY(got);
        const core::ProxyMap expected{{"http", "socks5h://h:1080"}, {"https", "http://p:3128"}};
        QCOMPARE(*got, expected);
    }

    // No map, or an empty one, leaves the process-wide proxy in force; a map
    // whose values are all skipped still asks for a direct connection.
    void proxies_absent_or_empty() {
        QCOMPARE(core::proxies_from_json(core::Json()), std::nullopt);
        QCOMPARE(core::proxies_from_json(core::Json::object()), std::nullopt);
        QCOMPARE(core::proxies_from_json(core::Json("http://p:3128")), std::nullopt);
        const auto skipped = core::proxies_from_json(core::Json{{"http", 1}});
        QVERIFY(skipped);
        QVERIFY(skipped->isEmpty());
    }
};

QTEST_GUILESS_MAIN(HttpJsonTest)
#include "test_http_json.moc"
