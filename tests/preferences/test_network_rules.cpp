// Proxy records to proxy URLs, the stored reload policy, the guide cache file, and the small
// field and text rules of the preferences.
#include "config/sources.h"
#include "playlists/cache_folder.h"
#include "preferences/network_rules.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

Json j(const char* text) { return Json::parse(text); }

// A library with a usable proxy, one without host, and a second usable one.
const char* const LIBRARY =
    "{\"Office\": {\"type\": \"http\", \"host\": \"10.0.0.5\", \"port\": 3128, \"username\": \"ann\", "
    "\"password\": \"pw\"}, \"Broken\": {\"type\": \"http\", \"host\": \"  \", \"port\": 1}, "
    "\"home\": {\"host\": \"proxy.example.com\"}}";

}  // namespace

class NetworkRulesTest : public QObject {
    Q_OBJECT
private slots:
    void proxy_urls_data() {
        QTest::addColumn<QString>("record");  // JSON text
        QTest::addColumn<QString>("url");     // empty: none
        QTest::newRow("full") << R"({"host": "h", "port": 3128, "username": "u", "password": "p"})"
                              << "http://u:p@h:3128";
        QTest::newRow("no port") << R"({"host": "h"})" << "http://h:8080";
        QTest::newRow("user without password") << R"({"host": "h", "port": 1, "username": "u"})" << "http://u@h:1";
        QTest::newRow("password without user") << R"({"host": "h", "port": 1, "password": "p"})" << "http://h:1";
        QTest::newRow("trimmed host and user, password as typed")
            << R"({"host": " h ", "port": 1, "username": " u ", "password": " p "})" << "http://u:%20p%20@h:1";
        QTest::newRow("credentials that need encoding")
            << R"({"host": "h", "port": 1, "username": "a@b", "password": "p:w/@%"})" << "http://a%40b:p%3Aw%2F%40%25@h:1";
        QTest::newRow("other type is still http") << R"({"type": "socks5", "host": "h", "port": 2})" << "http://h:2";
        QTest::newRow("port as text") << R"({"host": "h", "port": "3128"})" << "http://h:3128";
        QTest::newRow("blank host") << R"({"host": "   ", "port": 1})" << "";
        QTest::newRow("host not text") << R"({"host": 5})" << "";
        QTest::newRow("not an object") << "\"http://h:1\"" << "";
    }
    void proxy_urls() {
        QFETCH(QString, record);
        QFETCH(QString, url);
        QCOMPARE(config::proxy_url(config::read_proxy(Json::parse(record.toStdString()))).value_or(QString()), url);
    }

    void global_proxy_needs_enabled_true() {
        const Json on = j(R"({"enabled": true, "host": "h", "port": 1})");
        const Json off = j(R"({"enabled": false, "host": "h", "port": 1})");
        const Json text_flag = j(R"({"enabled": "yes", "host": "h"})");
        const Json blank = j(R"({"enabled": true, "host": " "})");
        const auto global = [](const Json& stored) { return preferences::global_proxy_url(config::read_proxy(stored)); };
        QCOMPARE(global(on), std::optional<QString>(u"http://h:1"_qs));
        QVERIFY(!global(off));
        QVERIFY(!global(text_flag));
        QVERIFY(!global(blank));
        QVERIFY(!global(Json()));
        QCOMPARE(preferences::proxy_log_text(u"http://u:p@h:1"_qs), u"h:1"_qs);
        QCOMPARE(preferences::proxy_log_text(u"http://h:1"_qs), u"http://h:1"_qs);
    }

    void saved_proxy_lookup_is_exact() {
        const config::Sources library = config::read_sources(Json{{"savedProxies", j(LIBRARY)}});
        QCOMPARE(preferences::saved_proxy_url(library, u"Office"_qs), std::optional<QString>(u"http://ann:pw@10.0.0.5:3128"_qs));
        QVERIFY(!preferences::saved_proxy_url(library, u"office"_qs));
        QVERIFY(!preferences::saved_proxy_url(library, QString()));
        QVERIFY(!preferences::saved_proxy_url(library, u"Missing"_qs));
        QVERIFY(!preferences::saved_proxy_url(library, u"Broken"_qs));
        const config::Sources text_entry = config::read_sources(j("{\"savedProxies\": {\"x\": \"http://h:1\"}}"));
        QVERIFY(!preferences::saved_proxy_url(text_entry, u"x"_qs));
    }

    // Only a file larger than 1024 bytes under the guide URL's name counts.
    void guide_cache_file() {
        QTemporaryDir dir;
        const QString url = u"http://guides.example/epg.xml"_qs;
        QVERIFY(!preferences::epg_cache_file_present(dir.path(), url));
        QFile f(dir.filePath(playlists::cache_key(url) + u".xml"_qs));  // as the guide download names it
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1024, 'x'));
        f.flush();
        QVERIFY(!preferences::epg_cache_file_present(dir.path(), url));
        f.write("x");
        f.flush();
        QVERIFY(preferences::epg_cache_file_present(dir.path(), url));
        QVERIFY(!preferences::epg_cache_file_present(dir.path(), url + u"?"_qs));
    }

    void guide_cache_name_is_sha1_prefix() {
        // sha1("abc") = a9993e364706816aba3e25717850c26c9cd0d89d
        QCOMPARE(playlists::cache_key(u"abc"_qs), u"a9993e364706816a"_qs);
    }

    void ports_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("parsed");  // -1: not a number
        QTest::addColumn<int>("clamped");
        QTest::newRow("empty") << "" << qint64(8080) << 8080;
        QTest::newRow("blanks around") << " 3128 " << qint64(3128) << 3128;
        QTest::newRow("letters") << "abc" << qint64(-1) << 8080;
        QTest::newRow("zero") << "0" << qint64(0) << 1;
        QTest::newRow("negative") << "-5" << qint64(-5) << 1;
        QTest::newRow("plus sign") << "+80" << qint64(80) << 80;
        QTest::newRow("too big") << "70000" << qint64(70000) << 65535;
        QTest::newRow("fraction") << "80.5" << qint64(-1) << 8080;
    }
    void ports() {
        QFETCH(QString, text);
        QFETCH(qint64, parsed);
        QFETCH(int, clamped);
        QCOMPARE(qint64(preferences::parse_port_text(text).value_or(-1)), parsed);
        QCOMPARE(preferences::clamped_port(text), clamped);
    }

    // What the label says is chosen by the kind of failure; the words the
    // client's text holds decide only a time-out and a refusal.
    void failure_texts_data() {
        using K = core::HttpErrorKind;
        using F = preferences::ProxyFailure;
        QTest::addColumn<K>("kind");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<F>("shown");
        QTest::newRow("timed out wins") << K::Proxy << "Connection refused, then Timed Out" << F::TimedOut;
        QTest::newRow("read time-out") << K::ReadTimeout << "no answer within 10s" << F::TimedOut;
        QTest::newRow("refused by the proxy") << K::Proxy << "Proxy connection failed (Connection REFUSED)" << F::Refused;
        QTest::newRow("ended early")
            << K::Broken << "Connection broken: the connection ended early for url: https://echo.example/ip (x)"
            << F::EndedEarly;
        QTest::newRow("unknown host") << K::Resolve << "Failed to resolve host 'p.example'" << F::HostNotFound;
        QTest::newRow("not json") << K::Decoding << "The answer of https://echo.example/ip is not a JSON object"
                                  << F::BadAnswer;
        QTest::newRow("tls") << K::Tls << "Secure connection failed" << F::SecureConnection;
        QTest::newRow("proxy handshake") << K::Proxy << "Proxy connection failed (CONNECT tunnel failed)"
                                         << F::ProxyRejected;
        QTest::newRow("bad proxy address") << K::InvalidUrl << "Invalid proxy address" << F::InvalidAddress;
        QTest::newRow("anything else") << K::Other << "Request failed" << F::Failed;
    }
    void failure_texts() {
        QFETCH(core::HttpErrorKind, kind);
        QFETCH(QString, failure);
        QFETCH(preferences::ProxyFailure, shown);
        QCOMPARE(preferences::proxy_failure(kind, failure), shown);
    }

    void code_point_order() {
        QCOMPARE(preferences::sorted_by_code_points({u"beta"_qs, u"alpha"_qs, u"Alpha"_qs}),
                 (QStringList{u"Alpha"_qs, u"alpha"_qs, u"beta"_qs}));
        // A character outside the first plane sorts after every one inside it,
        // which a comparison of UTF-16 units gets wrong.
        QVERIFY(preferences::code_point_less(u"\uFF21"_qs, QString::fromUcs4(U"\U0001F600")));
        QCOMPARE(preferences::sorted_by_code_points({u"简体中文"_qs, u"Русский"_qs, u"English"_qs, u"العربية"_qs}),
                 (QStringList{u"English"_qs, u"Русский"_qs, u"العربية"_qs, u"简体中文"_qs}));
    }
};

QTEST_GUILESS_MAIN(NetworkRulesTest)
#include "test_network_rules.moc"
