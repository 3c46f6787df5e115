// Which stored multi-view state can be restored.
#include "multiview/saved_state.h"

#include <QtTest>

class SavedStateTest : public QObject {
    Q_OBJECT
private slots:
    void restorable_data() {
        QTest::addColumn<QString>("stored");  // JSON text
        QTest::addColumn<bool>("restorable");
        QTest::newRow("layout and a stream") << R"({"layout_id": "2x2", "streams": [{"url": ""}, {"url": "http://a"}]})"
                                             << true;
        QTest::newRow("no stream with a url") << R"({"layout_id": "2x2", "streams": [{"url": ""}, {}]})" << false;
        QTest::newRow("no layout") << R"({"streams": [{"url": "http://a"}]})" << false;
        QTest::newRow("empty layout") << R"({"layout_id": "", "streams": [{"url": "http://a"}]})" << false;
        QTest::newRow("streams not a list") << R"({"layout_id": "1x2", "streams": {"url": "http://a"}})" << false;
        QTest::newRow("not an object") << R"([1, 2])" << false;
        QTest::newRow("missing") << "null" << false;
    }
    void restorable() {
        QFETCH(QString, stored);
        QFETCH(bool, restorable);
        const Json value = Json::parse(stored.toStdString());
        const std::optional<Json> state = multiview::restorable_state(value);
        QCOMPARE(state.has_value(), restorable);
        if (state) QCOMPARE(*state, value);
    }
};

QTEST_GUILESS_MAIN(SavedStateTest)
#include "test_saved_state.moc"
