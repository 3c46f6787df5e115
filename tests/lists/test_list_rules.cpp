// The saved lists' window-free rules: the file chooser's folder, a source's
// short label and the recent-channels list.
#include "lists/list_rules.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class ListRulesTest : public QObject {
    Q_OBJECT
private slots:
    void last_local_dir() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QCOMPARE(lists::last_local_dir(core::js(dir.path())), dir.path());
        QCOMPARE(lists::last_local_dir(core::js(dir.path() + QStringLiteral("/gone"))), QDir::homePath());
        QCOMPARE(lists::last_local_dir(Json(nullptr)), QDir::homePath());
        QCOMPARE(lists::last_local_dir(Json("~")), QDir::homePath());
    }

    void friendly_label_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::newRow("name wins") << "http://h/list.m3u" << "Mine" << "Mine";
        QTest::newRow("url host") << "http://example.org/list.m3u" << "" << "example.org";
        QTest::newRow("url host and port") << "http://example.org:8080/x" << "" << "example.org:8080";
        QTest::newRow("file name") << "/tmp/lists/tv.m3u" << "" << "tv.m3u";
        QTest::newRow("nothing") << "" << "" << "Playlist";
    }
    void friendly_label() {
        QFETCH(QString, source);
        QFETCH(QString, name);
        QFETCH(QString, label);
        QCOMPARE(lists::friendly_source_label(source, name), label);
    }

    void recent_channels_move_to_front_and_stay_bounded() {
        Json recent = Json::array();
        for (int i = 0; i < 12; ++i) {
            recent = lists::push_recent_channel(recent, Json{{"name", i}, {"url", "u" + std::to_string(i)}});
        }
        QCOMPARE(int(recent.size()), lists::RECENT_CHANNELS_LIMIT);
        QCOMPARE(recent[0]["url"], Json("u11"));
        // A channel played again moves to the front instead of standing twice.
        recent = lists::push_recent_channel(recent, Json{{"name", "again"}, {"url", "u5"}});
        QCOMPARE(int(recent.size()), lists::RECENT_CHANNELS_LIMIT);
        QCOMPARE(recent[0]["name"], Json("again"));
        int fives = 0;
        for (const Json& e : recent) fives += e["url"] == Json("u5") ? 1 : 0;
        QCOMPARE(fives, 1);
        // A damaged stored list is replaced, not kept.
        QCOMPARE(lists::push_recent_channel(Json("oops"), Json{{"url", "x"}}).size(), std::size_t(1));
    }
};

QTEST_GUILESS_MAIN(ListRulesTest)
#include "test_list_rules.moc"
