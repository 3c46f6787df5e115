// A saved entry's request headers and the reload policies' intervals.
#include "preferences/network_rules.h"

#include <QtTest>

class NetworkRulesTest : public QObject {
    Q_OBJECT
private slots:
    void user_agent_data() {
        QTest::addColumn<QString>("entry");  // JSON text
        QTest::addColumn<QString>("agent");
        QTest::newRow("no entry") << "null" << "Default/1.0";
        QTest::newRow("enabled") << R"({"userAgent": {"enabled": true, "value": " Mine/2 "}})" << "Mine/2";
        QTest::newRow("disabled") << R"({"userAgent": {"enabled": false, "value": "Mine/2"}})" << "Default/1.0";
        QTest::newRow("enabled but blank") << R"({"userAgent": {"enabled": true, "value": "  "}})" << "Default/1.0";
        QTest::newRow("truthy text") << R"({"userAgent": {"enabled": "yes", "value": "Mine/3"}})" << "Mine/3";
    }
    void user_agent() {
        QFETCH(QString, entry);
        QFETCH(QString, agent);
        const Json headers =
            preferences::playlist_headers(Json::parse(entry.toStdString()), QStringLiteral("Default/1.0"));
        QCOMPARE(headers.size(), std::size_t(1));
        QCOMPARE(core::to_qstring(headers["User-Agent"]), agent);
    }

    void reload_intervals_data() {
        QTest::addColumn<QString>("policy");
        QTest::addColumn<int>("seconds");  // -1: none
        QTest::newRow("startup") << "startup" << 86400;
        QTest::newRow("6h") << "6h" << 21600;
        QTest::newRow("12h") << "12h" << 43200;
        QTest::newRow("24h") << "24h" << 86400;
        QTest::newRow("manual") << "manual" << -1;
        QTest::newRow("unknown") << "weekly" << -1;
    }
    void reload_intervals() {
        QFETCH(QString, policy);
        QFETCH(int, seconds);
        QCOMPARE(preferences::reload_policy_interval_seconds(policy).value_or(-1), seconds);
    }
};

QTEST_GUILESS_MAIN(NetworkRulesTest)
#include "test_network_rules.moc"
