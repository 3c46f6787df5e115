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

    // A saved grid whose layout is gone goes into the smallest layout that
    // still holds its streams.
    void replacement_data() {
        QTest::addColumn<int>("wanted");
        QTest::addColumn<QString>("layout");
        QTest::newRow("1") << 1 << "1x2_horizontal";
        QTest::newRow("2") << 2 << "1x2_horizontal";
        QTest::newRow("3") << 3 << "1+2_left";
        QTest::newRow("4") << 4 << "2x2";
        QTest::newRow("5") << 5 << "3x2";
        QTest::newRow("6") << 6 << "3x2";
        QTest::newRow("7") << 7 << "3x3";
        QTest::newRow("9") << 9 << "3x3";
        QTest::newRow("10") << 10 << "4x3";
        QTest::newRow("12") << 12 << "4x3";
        QTest::newRow("13") << 13 << "";
    }
    void replacement() {
        QFETCH(int, wanted);
        QFETCH(QString, layout);
        const multiview::MultiViewLayout* found = multiview::replacement_layout(wanted);
        QCOMPARE(found ? found->id : QString(), layout);
    }

    void stream_name_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        QTest::newRow("extension cut") << "http://h/live/news.m3u8" << "news";
        QTest::newRow("first dot") << "http://h/media/clip.tar.gz?x=1" << "clip";
        QTest::newRow("decoded") << "http://h/a/Sport%20One.ts" << "Sport One";
        QTest::newRow("root") << "http://h/" << "";
        QTest::newRow("no path") << "http://h" << "";
        QTest::newRow("trailing slash") << "http://h/live/" << "";
        QTest::newRow("unparsable") << "http://[bad/x.ts" << "";
    }
    void stream_name() {
        QFETCH(QString, url);
        QFETCH(QString, name);
        QCOMPARE(multiview::stream_name_from_url(url), name);
    }
};

QTEST_GUILESS_MAIN(SavedStateTest)
#include "test_saved_state.moc"
