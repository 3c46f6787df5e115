#include "core/source_key.h"

#include <QtTest>

#include <optional>

using core::SourceKey;

Q_DECLARE_METATYPE(std::optional<SourceKey>)

class SourceKeyTest : public QObject {
    Q_OBJECT
private slots:
    // Each stored key text, what it reads as, and that the key it reads as
    // writes the same text back (the guide caches and the lists are keyed by
    // it, so a round trip that changed one byte would orphan them).
    void round_trip_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<SourceKey>>("key");
        const std::optional<SourceKey> none;
        QTest::newRow("playlist") << "playlist::Home" << std::optional(SourceKey::playlist("Home"));
        QTest::newRow("account") << "xtream::Acc" << std::optional(SourceKey::xtream("Acc"));
        QTest::newRow("nameless account") << "xtream::" << std::optional(SourceKey::xtream(""));
        QTest::newRow("nameless playlist") << "playlist::" << std::optional(SourceKey::playlist(""));
        QTest::newRow("name holding ::") << "xtream::a::b" << std::optional(SourceKey::xtream("a::b"));
        QTest::newRow("address as playlist key") << "playlist::http://h/x.m3u?a=1"
                                                 << std::optional(SourceKey::playlist("http://h/x.m3u?a=1"));
        QTest::newRow("blanks kept") << "playlist:: Home " << std::optional(SourceKey::playlist(" Home "));
        QTest::newRow("unknown prefix") << "radio::Home" << none;
        QTest::newRow("kind in another case") << "Xtream::Acc" << none;
        QTest::newRow("no separator") << "playlist" << none;
        QTest::newRow("single colon") << "xtream:Acc" << none;
        QTest::newRow("empty") << "" << none;
    }
    void round_trip() {
        QFETCH(QString, text);
        QFETCH(std::optional<SourceKey>, key);
        const std::optional<SourceKey> read = SourceKey::parse(text);
        QCOMPARE(read.has_value(), key.has_value());
        if (!key) return;
        QCOMPARE(int(read->kind), int(key->kind));
        QCOMPARE(read->name, key->name);
        QCOMPARE(read->text(), text);
    }

    // Keys are told apart by kind and name alone: a playlist and an account of
    // one name are two sources, in a set as in a comparison.
    void equality_and_hash() {
        QSet<SourceKey> set{SourceKey::playlist("A"), SourceKey::xtream("A"), SourceKey::playlist("A")};
        QCOMPARE(set.size(), 2);
        QVERIFY(set.contains(SourceKey::xtream("A")));
        QVERIFY(!set.contains(SourceKey::xtream("a")));
        QVERIFY(SourceKey::playlist("A") != SourceKey::xtream("A"));
    }
};

QTEST_GUILESS_MAIN(SourceKeyTest)
#include "test_source_key.moc"
