// Saved playlist entries: legacy forms, guide settings, cache status fields,
// and the entry built from an import result.
#include "config/sources.h"
#include "playlists/entries.h"

#include "json_text.h"

#include <QtTest>

using namespace playlists;

class EntriesTest : public QObject {
    Q_OBJECT
private slots:
    void source_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("expected");
        QTest::newRow("value wins") << J("{'value':'http://a/v','url':'http://a/u'}") << "http://a/v";
        QTest::newRow("empty value falls to url") << J("{'value':'','url':'http://a/u'}") << "http://a/u";
        QTest::newRow("only path") << J("{'path':'/tmp/x.m3u'}") << "/tmp/x.m3u";
        QTest::newRow("plain string") << J("'http://legacy/list.m3u'") << "http://legacy/list.m3u";
        QTest::newRow("null") << "null" << "";
        QTest::newRow("empty map") << "{}" << "";
        QTest::newRow("value not a text") << J("{'value':5,'url':'http://a/u'}") << "http://a/u";
    }
    void source() {
        QFETCH(QString, entry);
        QFETCH(QString, expected);
        const config::PlaylistRecord record = config::read_playlist(QStringLiteral("P"), Json::parse(entry.toStdString()));
        QCOMPARE(record.source, expected);
    }

    void epg_settings_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<int>("offset");
        QTest::newRow("string entry") << J("'http://x'") << "" << true << 0;
        QTest::newRow("null") << "null" << "" << true << 0;
        QTest::newRow("blanks, 0, null") << J("{'epg_url':'  http://g/x.xml ','epg_auto':0,'epg_offset':null}")
                                         << "http://g/x.xml" << false << 0;
        QTest::newRow("auto absent") << J("{'epg_url':''}") << "" << true << 0;
        QTest::newRow("auto null is false") << J("{'epg_auto':null}") << "" << false << 0;
        QTest::newRow("auto empty text") << J("{'epg_auto':''}") << "" << false << 0;
        QTest::newRow("offset text") << J("{'epg_offset':'3'}") << "" << true << 3;
        QTest::newRow("offset fraction") << J("{'epg_offset':2.7}") << "" << true << 2;
        QTest::newRow("offset negative fraction") << J("{'epg_offset':-2.7}") << "" << true << -2;
        QTest::newRow("offset false") << J("{'epg_offset':false}") << "" << true << 0;
        QTest::newRow("url not a text") << J("{'epg_url':42}") << "" << true << 0;
    }
    void epg_settings() {
        QFETCH(QString, entry);
        QFETCH(QString, url);
        QFETCH(bool, automatic);
        QFETCH(int, offset);
        const EpgSettings s = epg_settings_of(config::read_playlist(QStringLiteral("P"), Json::parse(entry.toStdString())));
        QCOMPARE(s.epg_url, url);
        QCOMPARE(s.epg_auto, automatic);
        QCOMPARE(s.epg_offset, offset);
    }

    void readers_do_not_change_the_entry() {
        const Json entry = JP(J("{'url':'http://a','epg_offset':'4'}"));
        const Json before = entry;
        epg_settings_of(config::read_playlist(QStringLiteral("P"), entry));
        QCOMPARE(entry, before);
    }

    // The status goes back onto the stored entry: new members in their fixed
    // order after the entry's own, a failure touching only its own member.
    void cache_status_fields() {
        config::PlaylistRecord entry =
            config::read_playlist(QStringLiteral("P"), JP(J("{'mode':'url','value':'http://a','colour':'red'}")));
        record_cache_success(entry, 1234, 7, QStringLiteral("2026-01-02 03:04:05"));
        QCOMPARE(QString::fromStdString(config::write_playlist(entry).dump()),
                 J("{'mode':'url','value':'http://a','colour':'red','cache_size':1234,'cache_channels':7,"
                   "'cache_last_update':'2026-01-02 03:04:05','cache_last_error':''}"));

        // A failure keeps the other fields and stores at most 300 characters.
        entry = config::read_playlist(QStringLiteral("P"), config::write_playlist(entry));
        record_cache_error(entry, QString(400, QLatin1Char('e')));
        const Json failed = config::write_playlist(entry);
        QCOMPARE(failed["cache_last_error"].get<std::string>(), std::string(300, 'e'));
        QCOMPARE(failed["cache_size"].get<long long>(), 1234);
        QCOMPARE(failed["cache_channels"].get<long long>(), 7);

        // A success over an older failure rewrites the members in place; one
        // of another type that reads the same stays as stored.
        entry = config::read_playlist(
            QStringLiteral("P"), JP(J("{'value':'http://a','cache_last_error':'old failure','cache_size':1234.0}")));
        QCOMPARE(entry.cache.size.value_or(0), qint64(1234));
        record_cache_success(entry, 1234, 0, QStringLiteral("T"));
        QCOMPARE(QString::fromStdString(config::write_playlist(entry).dump()),
                 J("{'value':'http://a','cache_last_error':'','cache_size':1234.0,'cache_channels':0,"
                   "'cache_last_update':'T'}"));
    }

    void entry_from_import_keeps_order_and_defaults() {
        const ImportResult r{.name = QStringLiteral("News"), .value = QStringLiteral("http://a"), .epg_auto = false,
                             .epg_offset = 3, .network = {.user_agent = {true, QStringLiteral("UA")}, .proxy = {}}};
        const Json e = entry_from_import(r, QStringLiteral("http://a"));
        std::vector<std::string> keys;
        for (const auto& [k, v] : e.items()) keys.push_back(k);
        QCOMPARE(keys, (std::vector<std::string>{"mode", "value", "epg_url", "epg_auto", "epg_offset", "userAgent", "proxy"}));
        QCOMPARE(e["epg_auto"].get<bool>(), false);
        QCOMPARE(e["userAgent"]["value"].get<std::string>(), std::string("UA"));

        const Json bare = entry_from_import(ImportResult{.from_file = true}, QStringLiteral("/cfg/playlists/a.m3u"));
        QCOMPARE(bare["mode"].get<std::string>(), std::string("file"));
        QCOMPARE(bare["epg_auto"].get<bool>(), true);
        QCOMPARE(bare["epg_offset"].get<int>(), 0);
        QCOMPARE(bare["proxy"], (Json{{"enabled", false}, {"name", ""}}));
    }

    void a_name_is_taken_only_by_an_existing_key() {
        const config::Sources sources =
            config::read_sources(JP(J("{'savedPlaylists':{'News':{'value':'http://a'},'Sport':'http://b'}}")));
        QVERIFY(config::find_playlist(sources, QStringLiteral("Sport")) != nullptr);
        QVERIFY(config::find_playlist(sources, QStringLiteral("news")) == nullptr);
        QVERIFY(config::find_playlist(config::read_sources(JP(J("{'savedPlaylists':['News']}"))),
                                      QStringLiteral("News")) == nullptr);
    }
};

QTEST_GUILESS_MAIN(EntriesTest)
#include "test_entries.moc"
