#include "core/server_value.h"

#include <QtTest>

#include <optional>

using core::Json;
using core::ServerValue;

Q_DECLARE_METATYPE(std::optional<QString>)

class ServerValueTest : public QObject {
    Q_OBJECT
private slots:
    // Every shape a server sends an id or an account detail in, and what each
    // reader of it answers.
    void queries_data() {
        QTest::addColumn<QString>("sent");
        QTest::addColumn<bool>("null");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored_text");
        QTest::addColumn<QString>("spelled");
        QTest::addColumn<std::optional<QString>>("key");
        const std::optional<QString> none;
        const auto key = [](const char* text) { return std::optional<QString>(QString::fromLatin1(text)); };
        QTest::newRow("integer") << "12" << false << false << false << "12" << "12" << "12" << key("12");
        QTest::newRow("negative") << "-3" << false << false << false << "-3" << "-3" << "-3" << key("-3");
        QTest::newRow("large unsigned") << "18000000000000000000" << false << false << false
                                        << "18000000000000000000" << "18000000000000000000"
                                        << "18000000000000000000" << key("18000000000000000000");
        QTest::newRow("text 12") << "\"12\"" << false << false << false << "12" << "12" << "12" << key("12");
        QTest::newRow("text with blanks") << "\" 7 \"" << false << false << false << " 7 " << " 7 " << " 7 " << key(" 7 ");
        QTest::newRow("whole float") << "12.0" << false << false << false << "12.0" << "12" << "12.0" << key("12");
        QTest::newRow("fraction") << "7.25" << false << false << false << "7.25" << "7.25" << "7.25" << key("7.25");
        QTest::newRow("zero float") << "0.0" << false << true << true << "0.0" << "0" << "0.0" << none;
        QTest::newRow("true") << "true" << false << false << false << "true" << "true" << "True" << none;
        QTest::newRow("false") << "false" << false << true << true << "false" << "false" << "False" << none;
        QTest::newRow("null") << "null" << true << true << true << "" << "" << "None" << none;
        QTest::newRow("empty text") << "\"\"" << false << true << true << "" << "" << "" << none;
        QTest::newRow("blank text") << "\"  \"" << false << false << true << "  " << "  " << "  " << key("  ");
        QTest::newRow("text 0") << "\"0\"" << false << false << false << "0" << "0" << "0" << key("0");
        QTest::newRow("integer 0") << "0" << false << true << true << "0" << "0" << "0" << none;
        QTest::newRow("list") << "[12]" << true << true << true << "" << "" << "None" << none;
        QTest::newRow("map") << "{\"id\": 12}" << true << true << true << "" << "" << "None" << none;
    }
    void queries() {
        QFETCH(QString, sent);
        QFETCH(bool, null);
        QFETCH(bool, missing);
        QFETCH(bool, empty);
        QFETCH(QString, text);
        QFETCH(QString, stored_text);
        QFETCH(QString, spelled);
        QFETCH(std::optional<QString>, key);
        const std::optional<Json> parsed = core::parse_json(sent.toStdString());
        QVERIFY(parsed);
        const ServerValue value = ServerValue::read(*parsed);
        QCOMPARE(value.is_null(), null);
        QCOMPARE(value.is_missing(), missing);
        QCOMPARE(value.empty(), empty);
        QCOMPARE(value.text(), text);
        QCOMPARE(value.stored_text(), stored_text);
        QCOMPARE(value.spelled_text(), spelled);
        QCOMPARE(value.key_text(), key);
    }

    // Written back, a value keeps the kind it came in: a stored list or a
    // resume key made again from it reads the same.
    void round_trip_keeps_the_kind() {
        const Json sent = Json::parse(R"([12, "12", 12.0, 7.25, true, null, "", "0", 18000000000000000000])");
        for (const Json& element : sent) {
            const Json back = ServerValue::read(element).json();
            QCOMPARE(back.type(), element.type());
            QCOMPARE(back.dump(), element.dump());
        }
        QVERIFY(ServerValue::read(Json::array({1})).json().is_null());
        QCOMPARE(ServerValue::from_text(QStringLiteral("12")).json(), Json("12"));
        QVERIFY(ServerValue().is_null());
    }

    // Equal as stored: a text and a number of the same digits are two ids.
    void equality_includes_the_kind() {
        QVERIFY(ServerValue::read(Json(12)) == ServerValue::read(Json(12)));
        QVERIFY(ServerValue::read(Json(12)) != ServerValue::read(Json("12")));
        QVERIFY(ServerValue::read(Json(12)) == ServerValue::read(Json(12.0)));
        QVERIFY(ServerValue::read(Json(true)) != ServerValue::read(Json(1)));
        QVERIFY(ServerValue::from_text(QStringLiteral("12")) == ServerValue::read(Json("12")));
        QVERIFY(ServerValue::read(Json(nullptr)) == ServerValue());
        QVERIFY(ServerValue::read(Json::array()) == ServerValue());
    }
};

QTEST_GUILESS_MAIN(ServerValueTest)
#include "test_server_value.moc"
