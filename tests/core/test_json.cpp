#include "core/json.h"
#include "core/json_reader.h"
#include "core/result.h"

#include <QtTest>

#include <functional>

class JsonTest : public QObject {
    Q_OBJECT
private slots:
    void truthy_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("truthy");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("falsy");
        QTest::newRow("true") << "true" << true << false << false;
        QTest::newRow("false") << "false" << false << true << true;
        QTest::newRow("null") << "null" << false << true << true;
        QTest::newRow("one") << "1" << true << false << false;
        QTest::newRow("zero") << "0" << false << true << true;
        QTest::newRow("zero float") << "0.0" << false << true << true;
        QTest::newRow("text 1") << "\"1\"" << true << false << false;
        QTest::newRow("text Yes") << "\" Yes \"" << true << false << false;
        QTest::newRow("text ON") << "\"ON\"" << true << false << false;
        QTest::newRow("text true") << "\"True\"" << true << false << false;
        QTest::newRow("text no") << "\"no\"" << false << false << false;
        QTest::newRow("text 0") << "\"0\"" << false << false << false;
        QTest::newRow("empty text") << "\"\"" << false << true << true;
        QTest::newRow("blank text") << "\"  \"" << false << true << false;
        QTest::newRow("empty list") << "[]" << false << true << true;
        QTest::newRow("list") << "[0]" << false << false << false;
        QTest::newRow("empty map") << "{}" << false << true << true;
    }
    void truthy() {
        QFETCH(QString, json);
        QFETCH(bool, truthy);
        QFETCH(bool, empty);
        QFETCH(bool, falsy);
        const auto v = core::parse_json(json.toStdString());
        QVERIFY(v);
        QCOMPARE(core::is_truthy(*v), truthy);
        QCOMPARE(core::is_empty_value(*v), empty);
        QCOMPARE(core::is_falsy(*v), falsy);
    }

    void numbers_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("has_int");
        QTest::addColumn<qlonglong>("as_int");
        QTest::addColumn<double>("as_double");
        QTest::newRow("int") << "42" << true << 42LL << 42.0;
        QTest::newRow("negative float truncates") << "-3.7" << true << -3LL << -3.7;
        QTest::newRow("numeric text") << "\" 12 \"" << true << 12LL << 12.0;
        QTest::newRow("float text") << "\"2.5\"" << true << 2LL << 2.5;
        QTest::newRow("plus text") << "\"+7\"" << true << 7LL << 7.0;
        QTest::newRow("word") << "\"abc\"" << false << 0LL << 0.0;
        QTest::newRow("half number") << "\"12abc\"" << false << 0LL << 0.0;
        QTest::newRow("list") << "[1]" << false << 0LL << 0.0;
        QTest::newRow("huge float") << "1e300" << false << 0LL << 1e300;
    }
    void numbers() {
        QFETCH(QString, json);
        QFETCH(bool, has_int);
        QFETCH(qlonglong, as_int);
        QFETCH(double, as_double);
        const auto v = core::parse_json(json.toStdString());
        QVERIFY(v);
        QCOMPARE(core::loose_int(*v).has_value(), has_int);
        QCOMPARE(core::loose_int(*v).value_or(0), has_int ? as_int : 0LL);
        QCOMPARE(core::loose_double(*v).value_or(0.0), as_double);
    }

    void text_and_member() {
        Json obj = {{"a", "x"}, {"n", 5}, {"f", 1.5}, {"b", true}, {"l", {"p", 1, "q"}}};
        QCOMPARE(core::to_qstring(core::member(obj, "a")), QStringLiteral("x"));
        QCOMPARE(core::to_qstring(core::member(obj, "n")), QStringLiteral("5"));
        QCOMPARE(core::to_qstring(core::member(obj, "f")), QStringLiteral("1.5"));
        QCOMPARE(core::to_qstring(core::member(obj, "b")), QStringLiteral("true"));
        QCOMPARE(core::to_qstring(core::member(obj, "missing"), QStringLiteral("d")), QStringLiteral("d"));
        QCOMPARE(core::to_qstringlist(core::member(obj, "l")), (QStringList{"p", "q"}));
        QVERIFY(core::member(Json::array(), "a").is_null());
        QVERIFY(core::member(Json("text"), "a").is_null());
    }

    // The three text rules side by side over every kind of member.
    void member_texts_data() {
        QTest::addColumn<QString>("record");  // JSON text
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("scalar");
        QTest::addColumn<QString>("loose");
        QTest::newRow("text") << R"({"k": "Ann"})" << "Ann" << "Ann" << "Ann";
        QTest::newRow("empty text") << R"({"k": ""})" << "" << "" << "";
        QTest::newRow("integer") << R"({"k": 42})" << "" << "42" << "42";
        QTest::newRow("float") << R"({"k": 2.5})" << "" << "2.5" << "2.5";
        QTest::newRow("bool") << R"({"k": false})" << "" << "" << "false";
        QTest::newRow("null") << R"({"k": null})" << "" << "" << "";
        QTest::newRow("list") << R"({"k": ["a"]})" << "" << "" << "";
        QTest::newRow("map") << R"({"k": {"a": 1}})" << "" << "" << "";
        QTest::newRow("absent") << R"({"other": "x"})" << "" << "" << "";
        QTest::newRow("record no object") << R"(["k"])" << "" << "" << "";
    }
    void member_texts() {
        QFETCH(QString, record);
        QFETCH(QString, text);
        QFETCH(QString, scalar);
        QFETCH(QString, loose);
        const Json r = Json::parse(record.toStdString());
        QCOMPARE(core::text_member(r, "k"), text);
        QCOMPARE(core::scalar_text_member(r, "k"), scalar);
        QCOMPARE(core::loose_text_member(r, "k"), loose);
    }

    void loose_text_falls_back_only_without_a_scalar() {
        const Json r = {{"n", nullptr}, {"e", ""}, {"l", Json::array()}};
        QCOMPARE(core::loose_text_member(r, "n", QStringLiteral("en")), QStringLiteral("en"));
        QCOMPARE(core::loose_text_member(r, "l", QStringLiteral("en")), QStringLiteral("en"));
        QCOMPARE(core::loose_text_member(r, "absent", QStringLiteral("en")), QStringLiteral("en"));
        QCOMPARE(core::loose_text_member(r, "e", QStringLiteral("en")), QString());
    }

    void parse_rejects_garbage() {
        QVERIFY(!core::parse_json(std::string_view("{\"a\": ")));
        QVERIFY(!core::parse_json(QByteArray("\xff\xfe garbage")));
        // Whatever follows a NUL byte still counts.
        using namespace std::string_view_literals;
        QVERIFY(!core::parse_json("9\0a\": \"on\"}"sv));
        QVERIFY(!core::parse_json("{\"a\": 1}\0"sv));
        QVERIFY(core::parse_json(QByteArray("[1,2]")));
    }

    void ordered_members_survive() {
        const auto v = core::parse_json(std::string_view(R"({"z":1,"a":2,"m":3})"));
        QVERIFY(v);
        QCOMPARE(QString::fromStdString(v->dump()), QStringLiteral(R"({"z":1,"a":2,"m":3})"));
    }

    // Copying a value recurses once per level: a document nested far enough
    // would overflow the stack of whichever thread copies it next.
    void nesting_is_limited_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("accepted");
        const auto nested = [](int levels, const QByteArray& open, const QByteArray& close) -> QByteArray {
            return open.repeated(levels) + "1" + close.repeated(levels);
        };
        QTest::newRow("512 lists") << nested(512, "[", "]") << true;
        QTest::newRow("513 lists") << nested(513, "[", "]") << false;
        QTest::newRow("512 objects") << nested(512, "{\"a\":", "}") << true;
        QTest::newRow("513 objects") << nested(513, "{\"a\":", "}") << false;
        QTest::newRow("200,000 mixed, never closed") << QByteArray("[{\"a\":").repeated(100000) << false;
        QTest::newRow("deep inside a wide list")
            << QByteArray("[" + QByteArray("0,").repeated(1000) + nested(600, "[", "]") + "]") << false;
    }
    void nesting_is_limited() {
        QFETCH(QByteArray, text);
        QFETCH(bool, accepted);
        const auto parsed = core::parse_json_checked(std::string_view(text.constData(), size_t(text.size())));
        QCOMPARE(parsed.has_value(), accepted);
        QCOMPARE(core::parse_json(text).has_value(), accepted);
        if (accepted) {
            const Json copy = *parsed;  // copies and compares without trouble
            QVERIFY(copy == *parsed);
        } else {
            QCOMPARE(parsed.error().reason, QStringLiteral("nests deeper than 512 levels"));
        }
    }

    // A list's elements come one by one, each whole and in order, and the
    // list stays empty; any other document comes back as parse_json_checked
    // gives it, and a fault anywhere fails the parse as it does.
    void list_elements_come_one_by_one_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("streamed");  // a list: its elements come alone
        QTest::newRow("a list of objects, scalars and lists")
            << QByteArray(R"([{"a": 1, "b": [2, {"c": null}]}, "x", 3.5, [], [[4]], {}, true])") << true << true;
        QTest::newRow("an empty list") << QByteArray(" [ ] ") << true << true;
        QTest::newRow("an object holding lists") << QByteArray(R"({"user_info": {"auth": 0}, "l": [1, 2]})") << true << false;
        QTest::newRow("a scalar") << QByteArray("\"text\"") << true << false;
        QTest::newRow("broken after two elements") << QByteArray(R"([{"a": 1}, {"b": 2}, {"c": )") << false << true;
        QTest::newRow("too deep inside an element")
            << QByteArray("[1, " + QByteArray("[").repeated(520) + QByteArray("]").repeated(520) + "]") << false << true;
        QTest::newRow("a NUL after the list") << QByteArray("[1]\0[2]", 8) << false << true;
    }
    void list_elements_come_one_by_one() {
        QFETCH(QByteArray, text);
        QFETCH(bool, accepted);
        QFETCH(bool, streamed);
        const std::string_view view(text.constData(), size_t(text.size()));
        const auto whole = core::parse_json_checked(view);
        // Read plainly, and telling how far the parse has read every few
        // bytes: the same outcome, told in order, each step once, never past
        // the text.
        for (const bool telling : {false, true}) {
            std::vector<Json> elements;
            std::vector<std::size_t> told;
            constexpr std::size_t STEP = 3;
            const auto parsed = core::parse_json_elements(
                view, [&](Json&& element) { elements.push_back(std::move(element)); },
                telling ? std::function<void(std::size_t)>([&](std::size_t at) { told.push_back(at); })
                        : std::function<void(std::size_t)>(),
                STEP);
            for (std::size_t k = 0; k < told.size(); ++k) {
                QCOMPARE(told[k], (k + 1) * STEP);
                QVERIFY(told[k] < view.size());
            }
            if (telling && accepted) QVERIFY(told.size() * STEP + STEP >= view.size());
            QCOMPARE(parsed.has_value(), accepted);
            QCOMPARE(whole.has_value(), accepted);
            if (!accepted) {
                QCOMPARE(parsed.error().reason, whole.error().reason);
                continue;
            }
            if (!streamed) {
                QVERIFY(elements.empty());
                QCOMPARE(*parsed, *whole);
                continue;
            }
            QCOMPARE(*parsed, Json::array());
            QCOMPARE(Json(elements), *whole);
        }
    }

    void refusals_say_why() {
        const auto bad = core::parse_json_checked(std::string_view("{\"a\": "));
        QVERIFY(!bad);
        QCOMPARE(bad.error().reason, QStringLiteral("is not valid JSON"));
    }

    // Members arrive in file order and a repeated key replaces the earlier
    // value where it stood, below and above the size where the filler
    // switches from a plain search to its index, and for an object as wide
    // as a hostile answer's (which took minutes when every insert searched).
    void objects_keep_order_and_repeated_keys_data() {
        QTest::addColumn<int>("members");
        QTest::addColumn<int>("repeated");
        QTest::newRow("small, repeat of the first") << 5 << 0;
        QTest::newRow("at the switch") << 16 << 15;
        QTest::newRow("just past it") << 17 << 3;
        QTest::newRow("200,000 members") << 200000 << 150000;
    }
    void objects_keep_order_and_repeated_keys() {
        QFETCH(int, members);
        QFETCH(int, repeated);
        QByteArray text = "{";
        for (int i = 0; i < members; ++i) text += "\"k" + QByteArray::number(i) + "\":" + QByteArray::number(i) + ",";
        text += "\"k" + QByteArray::number(repeated) + "\":\"again\",\"last\":true}";
        const auto parsed = core::parse_json(text);
        QVERIFY(parsed && parsed->is_object());
        QCOMPARE(parsed->size(), std::size_t(members + 1));
        const Json::object_t::Container& items = parsed->get_ref<const Json::object_t&>();
        QCOMPARE(items[std::size_t(repeated)].first, "k" + std::to_string(repeated));
        QCOMPARE(items[std::size_t(repeated)].second, Json("again"));
        QCOMPARE(items.back().first, std::string("last"));
        QCOMPARE(items[std::size_t(members - 1)].first, "k" + std::to_string(members - 1));
        if (repeated != 0) QCOMPARE(items[0].second, Json(0));
        // Nested objects get their own index.
        const auto nested = core::parse_json(QByteArray("{\"a\":") + text + ",\"b\":" + text + "}");
        QVERIFY(nested);
        QCOMPARE((*nested)["b"]["k" + std::to_string(repeated)], Json("again"));
    }

    void result_carries_error() {
        auto f = [](bool ok) -> core::Result<int> {
            if (ok) return 3;
            return core::fail(QStringLiteral("broken"), 7);
        };
        QCOMPARE(f(true).value(), 3);
        QCOMPARE(f(false).error().message, QStringLiteral("broken"));
        QCOMPARE(f(false).error().code, 7);
    }
};

QTEST_GUILESS_MAIN(JsonTest)
#include "test_json.moc"
