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
        QTest::newRow("blank layout") << R"({"layout_id": "  ", "streams": [{"url": "http://a"}]})" << false;
        QTest::newRow("layout 0") << R"({"layout_id": 0, "streams": [{"url": "http://a"}]})" << false;
        QTest::newRow("streams not a list") << R"({"layout_id": "1x2", "streams": {"url": "http://a"}})" << false;
        QTest::newRow("not an object") << R"([1, 2])" << false;
        QTest::newRow("missing") << "null" << false;
    }
    void restorable() {
        QFETCH(QString, stored);
        QFETCH(bool, restorable);
        const std::optional<multiview::SavedGrid> grid = multiview::read_saved_grid(Json::parse(stored.toStdString()));
        QCOMPARE(grid && multiview::is_restorable(*grid), restorable);
    }

    // The stored grid as its cells are read, older files and odd values
    // included: each row gives the cells as "url|name|logo|category" ("-"
    // for a category not known), the layout and the active cell.
    void saved_grid_read_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("active");
        QTest::newRow("as written now")
            << R"({"layout_id": "1x2_horizontal", "streams": [{"url": "http://a", "name": "A", "logo": "l", "category": "Kids"},)"
               R"( {"url": "", "name": "", "logo": "kept"}], "active_cell": 1})"
            << QStringList{"http://a|A|l|Kids", "||kept|-"} << "1x2_horizontal" << 1;
        QTest::newRow("older cell without category or logo")
            << R"({"layout_id": "2x2", "streams": [{"url": "http://a", "name": "A"}]})" << QStringList{"http://a|A||-"}
            << "2x2" << 0;
        QTest::newRow("empty category is known") << R"({"layout_id": "2x2", "streams": [{"url": "u", "category": ""}]})"
                                                 << QStringList{"u|||"} << "2x2" << 0;
        QTest::newRow("category as a number") << R"({"layout_id": "2x2", "streams": [{"url": "u", "category": 5}]})"
                                              << QStringList{"u|||5"} << "2x2" << 0;
        QTest::newRow("null category is not known") << R"({"layout_id": "2x2", "streams": [{"url": "u", "category": null}]})"
                                                    << QStringList{"u|||-"} << "2x2" << 0;
        QTest::newRow("no layout id") << R"({"streams": [], "active_cell": 2})" << QStringList{} << "2x2" << 2;
        QTest::newRow("active cell not a whole number") << R"({"layout_id": "3x3", "streams": [], "active_cell": "2"})"
                                                        << QStringList{} << "3x3" << 0;
        QTest::newRow("streams not a list") << R"({"layout_id": "2x2", "streams": {"url": "u"}})" << QStringList{} << "2x2"
                                            << 0;
        QTest::newRow("a cell that is no map") << R"({"layout_id": "2x2", "streams": ["http://a"]})" << QStringList{"|||-"}
                                               << "2x2" << 0;
    }
    void saved_grid_read() {
        QFETCH(QString, stored);
        QFETCH(QStringList, cells);
        QFETCH(QString, layout);
        QFETCH(int, active);
        const std::optional<multiview::SavedGrid> grid = multiview::read_saved_grid(Json::parse(stored.toStdString()));
        QVERIFY(grid);
        QStringList read;
        for (const core::ChannelRef& cell : grid->streams)
            read << QStringList{cell.url, cell.name, cell.logo, cell.category.value_or(QStringLiteral("-"))}.join(u'|');
        QCOMPARE(read, cells);
        QCOMPARE(grid->layout_id, layout);
        QCOMPARE(grid->active_cell, active);
    }

    void saved_grid_round_trip() {
        // Nothing to read in a value that is no map, or an empty one.
        QVERIFY(!multiview::read_saved_grid(Json(nullptr)));
        QVERIFY(!multiview::read_saved_grid(Json::object()));
        QVERIFY(!multiview::read_saved_grid(Json::array({1})));
        // The form written now reads back into the same bytes, a cell's
        // known category (an empty one too) kept and an unknown one left out.
        const std::string stored =
            R"({"layout_id":"2x2","streams":[{"url":"http://a","name":"A","logo":"l","category":"Kids"},)"
            R"({"url":"http://b","name":"B","logo":"","category":""},{"url":"http://c","name":"C","logo":""},)"
            R"({"url":"","name":"","logo":""}],"active_cell":3})";
        const std::optional<multiview::SavedGrid> grid = multiview::read_saved_grid(Json::parse(stored));
        QVERIFY(grid);
        QCOMPARE(multiview::write_saved_grid(*grid).dump(), stored);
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
