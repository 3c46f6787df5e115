// The text form of config.json: the writer's exact layout and the reader's
// tolerance (and refusals).
#include "config/json_text.h"

#include <QtTest>

#include <cmath>
#include <limits>

using config::format_float;
using config::parse_json_text;
using config::write_json_text;

class ConfigFormatTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void golden_layout() {
        Json v = Json::object();
        v["name"] = "Caf\xC3\xA9 \xE2\x98\x95 \xF0\x9D\x84\x9E";  // é, ☕, a character beyond U+FFFF
        v["volume"] = 80;
        v["ratio"] = 1.0;
        v["small"] = 0.00001;
        v["big"] = 1e16;
        v["nan"] = std::numeric_limits<double>::quiet_NaN();
        v["inf"] = -std::numeric_limits<double>::infinity();
        v["nested"] = Json::object();
        v["nested"]["empty_list"] = Json::array();
        v["nested"]["empty_map"] = Json::object();
        v["nested"]["list"] = Json::array({1, 2.5, "a\"b\\c/d\n\t", true, nullptr});
        v["ctrl"] = "\x01\x7f";
        v["url"] = "http://h/p?a=1&b=2";

        const std::string expected =
            "{\n"
            "  \"name\": \"Caf\\u00e9 \\u2615 \\ud834\\udd1e\",\n"
            "  \"volume\": 80,\n"
            "  \"ratio\": 1.0,\n"
            "  \"small\": 1e-05,\n"
            "  \"big\": 1e+16,\n"
            "  \"nan\": NaN,\n"
            "  \"inf\": -Infinity,\n"
            "  \"nested\": {\n"
            "    \"empty_list\": [],\n"
            "    \"empty_map\": {},\n"
            "    \"list\": [\n"
            "      1,\n"
            "      2.5,\n"
            "      \"a\\\"b\\\\c/d\\n\\t\",\n"
            "      true,\n"
            "      null\n"
            "    ]\n"
            "  },\n"
            "  \"ctrl\": \"\\u0001\\u007f\",\n"
            "  \"url\": \"http://h/p?a=1&b=2\"\n"
            "}";
        const std::string text = write_json_text(v, "\n");
        QCOMPARE(QString::fromStdString(text), QString::fromStdString(expected));

        // What the writer writes, the reader takes back unchanged.
        auto back = parse_json_text(std::string_view(text));
        QVERIFY2(back.value, qPrintable(back.error));
        QCOMPARE(QString::fromStdString(write_json_text(*back.value, "\n")), QString::fromStdString(expected));
        QVERIFY(std::isnan((*back.value)["nan"].get<double>()));
        QVERIFY((*back.value)["volume"].is_number_integer());
        QVERIFY((*back.value)["ratio"].is_number_float());
        QCOMPARE((*back.value)["name"].get<std::string>(), v["name"].get<std::string>());
    }

    void empty_containers_and_crlf() {
        QCOMPARE(QString::fromStdString(write_json_text(Json::object(), "\n")), QStringLiteral("{}"));
        Json v = {{"a", Json::array({1})}};
        QCOMPARE(QString::fromStdString(write_json_text(v, "\r\n")),
                 QStringLiteral("{\r\n  \"a\": [\r\n    1\r\n  ]\r\n}"));
    }

    void floats_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("tenth") << 0.1 << "0.1";
        QTest::newRow("whole") << 100.0 << "100.0";
        QTest::newRow("lower fixed edge") << 1e-4 << "0.0001";
        QTest::newRow("below fixed") << 1e-5 << "1e-05";
        QTest::newRow("negative small") << -2.5e-7 << "-2.5e-07";
        QTest::newRow("fraction") << 123456789.123 << "123456789.123";
        QTest::newRow("upper fixed edge") << 1e15 << "1000000000000000.0";
        QTest::newRow("rounded wide") << 1234567890123456.7 << "1234567890123456.8";
        QTest::newRow("above fixed") << 1e16 << "1e+16";
        QTest::newRow("above fixed digits") << 12345678901234567.0 << "1.2345678901234568e+16";
        QTest::newRow("huge") << 1.5e300 << "1.5e+300";
        QTest::newRow("negative zero") << -0.0 << "-0.0";
        QTest::newRow("subnormal") << 5e-324 << "5e-324";
        QTest::newRow("shortest") << 0.30000000000000004 << "0.30000000000000004";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "Infinity";
    }
    void floats() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(format_float(value)), text);
    }

    void reader_accepts_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("compact");  // nlohmann's dump of what was read
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF{\"a\": 1}") << QByteArray("{\"a\":1}");
        QTest::newRow("crlf") << QByteArray("{\r\n  \"a\": [\r\n    1\r\n  ]\r\n}") << QByteArray("{\"a\":[1]}");
        QTest::newRow("repeated key keeps first place")
            << QByteArray("{\"a\": 1, \"b\": 2, \"a\": 3}") << QByteArray("{\"a\":3,\"b\":2}");
        QTest::newRow("order kept") << QByteArray("{\"z\": 1, \"a\": 2}") << QByteArray("{\"z\":1,\"a\":2}");
        QTest::newRow("unsigned 64-bit") << QByteArray("18446744073709551615") << QByteArray("18446744073709551615");
        QTest::newRow("integer too big becomes float") << QByteArray("123456789012345678901234")
                                                       << QByteArray("1.2345678901234569e+23");  // nlohmann prints 17 digits
        QTest::newRow("lone surrogate") << QByteArray("\"\\ud800x\"") << QByteArray("\"\xEF\xBF\xBDx\"");
        QTest::newRow("raw utf-8") << QByteArray("\"Caf\xC3\xA9\"") << QByteArray("\"Caf\xC3\xA9\"");
        QTest::newRow("escaped slash") << QByteArray("\"a\\/b\"") << QByteArray("\"a/b\"");
    }
    void reader_accepts() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, compact);
        auto parsed = parse_json_text(text);
        QVERIFY2(parsed.value, qPrintable(parsed.error));
        QCOMPARE(QByteArray::fromStdString(parsed.value->dump()), compact);
    }

    void non_finite_words() {
        auto parsed = parse_json_text(QByteArray("{\"a\": NaN, \"b\": -Infinity, \"c\": Infinity}"));
        QVERIFY(parsed.value);
        QVERIFY(std::isnan((*parsed.value)["a"].get<double>()));
        QCOMPARE((*parsed.value)["b"].get<double>(), -std::numeric_limits<double>::infinity());
        QCOMPARE((*parsed.value)["c"].get<double>(), std::numeric_limits<double>::infinity());
    }

    void reader_refuses_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error_start");
        QTest::addColumn<QByteArray>("salvaged");  // dump of what survives, "null" for nothing
        QTest::newRow("empty") << QByteArray("") << "Expecting value: line 1 column 1 (char 0)" << QByteArray("null");
        QTest::newRow("truncated object")
            << QByteArray("{\n  \"a\": 1,\n  \"b\": {\"c\": [1, 2") << "Expecting ',' delimiter: line 3"
            << QByteArray("{\"a\":1}");
        QTest::newRow("truncated mid-key") << QByteArray("{\"a\": \"x\", \"b") << "Unterminated string"
                                           << QByteArray("{\"a\":\"x\"}");
        QTest::newRow("not utf-8") << QByteArray("{\"a\": 1, \"b\": \"\xFF\"}") << "Invalid UTF-8 byte"
                                   << QByteArray("{\"a\":1}");
        QTest::newRow("trailing data") << QByteArray("{\"a\": 1} x") << "Extra data" << QByteArray("{\"a\":1}");
        QTest::newRow("control character") << QByteArray("[\"a\tb\"]") << "Invalid control character"
                                           << QByteArray("null");
        QTest::newRow("single quotes") << QByteArray("{'a': 1}") << "Expecting property name" << QByteArray("{}");
        QTest::newRow("bare minus") << QByteArray("-") << "Expecting value" << QByteArray("null");
        QTest::newRow("repeated key, then truncated")
            << QByteArray("{\"a\": 1, \"b\": 2, \"a\": 3, \"c\": [") << "Expecting value"
            << QByteArray("{\"a\":3,\"b\":2}");
    }
    void reader_refuses() {
        QFETCH(QByteArray, text);
        QFETCH(QString, error_start);
        QFETCH(QByteArray, salvaged);
        auto parsed = parse_json_text(text);
        QVERIFY(!parsed.value);
        QVERIFY2(parsed.error.startsWith(error_start), qPrintable(parsed.error));
        QCOMPARE(QByteArray::fromStdString(parsed.salvaged.dump()), salvaged);
    }

    // A settings file with 100,000 keys in one object took over a minute to
    // read when every member searched the ones before it.
    void wide_object_keeps_order_and_repeated_keys() {
        QByteArray text = "{";
        for (int i = 0; i < 100000; ++i) text += "\"k" + QByteArray::number(i) + "\": " + QByteArray::number(i) + ", ";
        text += "\"k70000\": \"again\"}";
        auto parsed = parse_json_text(text);
        QVERIFY(parsed.value && parsed.value->is_object());
        QCOMPARE(parsed.value->size(), std::size_t(100000));
        const Json::object_t::Container& members = parsed.value->get_ref<const Json::object_t&>();
        QCOMPARE(members[70000].first, std::string("k70000"));
        QCOMPARE(members[70000].second, Json("again"));
        QCOMPARE(members.back().first, std::string("k99999"));
        // Broken at the end: every complete member survives, in order.
        text.chop(1);
        auto broken = parse_json_text(text);
        QVERIFY(!broken.value);
        QCOMPARE(broken.salvaged.size(), std::size_t(100000));
        const Json::object_t::Container& kept = broken.salvaged.get_ref<const Json::object_t&>();
        QCOMPARE(kept[70000].second, Json("again"));
    }

    void deep_nesting_is_an_error_not_a_crash() {
        const QByteArray text(200000, '[');
        auto parsed = parse_json_text(text);
        QVERIFY(!parsed.value);
        QVERIFY(parsed.error.startsWith(QStringLiteral("Nesting too deep")));
    }
};

QTEST_GUILESS_MAIN(ConfigFormatTest)
#include "test_config_format.moc"
