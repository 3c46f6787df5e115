// The player menus' window-free rules: the number texts sent to the player
// and shown in the Speed submenu, the ordered filter map and its chain, the
// audio entries of other features kept when our chain is rebuilt, the log
// lines that tell of a refused filter, and the device, recent-stream and
// history entries.
#include "core/real_text.h"
#include "lists/list_rules.h"
#include "menus/menu_rules.h"

#include <QtTest>

using namespace menus;

class TestMenuRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void real_and_speed_texts_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("real");
        QTest::addColumn<QString>("speed");
        QTest::newRow("ten") << 10.0 << "10.0" << "10x";
        QTest::newRow("minus six hundred") << -600.0 << "-600.0" << "-600x";
        QTest::newRow("quarter") << 0.25 << "0.25" << "0.25x";
        QTest::newRow("half") << 0.5 << "0.5" << "0.5x";
        QTest::newRow("one and three quarters") << 1.75 << "1.75" << "1.75x";
        QTest::newRow("normal") << 1.0 << "1.0" << "1x";
        QTest::newRow("a tenth") << 0.1 << "0.1" << "0.1x";
    }
    void real_and_speed_texts() {
        QFETCH(double, value);
        QFETCH(QString, real);
        QFETCH(QString, speed);
        QCOMPARE(core::real_text(value), real);
        QCOMPARE(speed_label(value), speed);
    }

    void speed_entries_read_as_the_menu_shows_them() {
        QStringList labels;
        for (double s : MENU_SPEED_STEPS) labels << speed_label(s);
        QCOMPARE(labels, (QStringList{"0.25x", "0.5x", "0.75x", "1.25x", "1.5x", "1.75x"}));
    }

    void filter_map_keeps_the_order_filters_were_switched_on() {
        FilterFlags f;
        QCOMPARE(f.chain(), QString());
        f.toggle("deblock", "lavfi=[deblock]", true);
        f.toggle("add_noise", "lavfi=[noise=alls=20:allf=t]", true);
        QCOMPARE(f.chain(), QStringLiteral("lavfi=[deblock],lavfi=[noise=alls=20:allf=t]"));
        // On again: stays in its place.
        f.toggle("deblock", "lavfi=[deblock]", true);
        QCOMPARE(f.chain(), QStringLiteral("lavfi=[deblock],lavfi=[noise=alls=20:allf=t]"));
        f.toggle("deblock", "lavfi=[deblock]", false);
        QCOMPARE(f.chain(), QStringLiteral("lavfi=[noise=alls=20:allf=t]"));
        QVERIFY(!f.contains("deblock"));
        f.toggle("deblock", "lavfi=[deblock]", true);  // back on: goes last
        QCOMPARE(f.chain(), QStringLiteral("lavfi=[noise=alls=20:allf=t],lavfi=[deblock]"));
        f.toggle("add_noise", {}, true);  // an empty filter string is never held
        QCOMPARE(f.chain(), QStringLiteral("lavfi=[deblock]"));
        f.toggle("missing", "x", false);  // removing an absent key changes nothing
        QCOMPARE(f.entries().size(), size_t(1));
    }

    void own_audio_entries_are_labelled_and_foreign_ones_kept() {
        FilterFlags f;
        f.toggle("karaoke", "lavfi=[stereotools=mlev=0.015625]", true);
        f.toggle("headphone", "lavfi=[bs2b]", true);
        QCOMPARE(labelled_audio_entries(f), (QStringList{"@tavrin_karaoke:lavfi=[stereotools=mlev=0.015625]",
                                                         "@tavrin_headphone:lavfi=[bs2b]"}));
        // The chain as the player reports it: extrastereo of the toolbar, one
        // of ours, a disabled foreign filter with a parameter that needs quoting.
        const QVariantList chain{
            QVariantMap{{"name", "extrastereo"}, {"label", "extrastereo"}, {"enabled", true}, {"params", QVariantMap{}}},
            QVariantMap{{"name", "lavfi"}, {"label", "tavrin_headphone"}, {"enabled", true},
                        {"params", QVariantMap{{"graph", "bs2b"}}}},
            QVariantMap{{"name", "lavfi"}, {"enabled", false}, {"params", QVariantMap{{"graph", "volume=0.5,atempo=2"}}}},
            QVariant(QStringLiteral("not a map")),
        };
        QCOMPARE(foreign_filter_entries(chain),
                 (QStringList{"@extrastereo:extrastereo", "!lavfi=graph=%19%volume=0.5,atempo=2"}));
        QCOMPARE(foreign_filter_entries(QVariant()), QStringList());
    }

    // The message names filters by their menu titles, never by the raw
    // strings, counts the extrastereo another feature put in, and wraps.
    void filter_summary_names_what_is_on() {
        FilterFlags video;
        QCOMPARE(filter_summary(false, video), QString());
        video.toggle(QStringLiteral("add_borders"), QStringLiteral("lavfi=[pad=ceil(iw/2)*2+40:ceil(ih/2)*2+40:20:20:black]"), true);
        QCOMPARE(filter_summary(false, video), QStringLiteral("Add black borders"));
        for (const char* key : {"deblock", "dering", "add_noise"}) video.toggle(QLatin1String(key), QStringLiteral("x"), true);
        QCOMPARE(filter_summary(false, video), QStringLiteral("Add black borders, Deblock, Dering\nAdd noise"));
        FilterFlags audio;
        QCOMPARE(filter_summary(true, audio, {QStringLiteral("@extrastereo:extrastereo")}), QStringLiteral("Extrastereo"));
        audio.toggle(QStringLiteral("karaoke"), QStringLiteral("lavfi=[stereotools=mlev=0.015625]"), true);
        QCOMPARE(filter_summary(true, audio, {QStringLiteral("@extrastereo:extrastereo"), QStringLiteral("volume=2")}),
                 QStringLiteral("Extrastereo, volume, Karaoke"));
    }

    void refused_filters_are_told_by_the_graph_and_the_wrapper_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("component");
        QTest::addColumn<bool>("failure");
        QTest::newRow("graph fatal") << "fatal" << "lavfi" << true;
        QTest::newRow("wrapper error") << "error" << "user_filter_wrapper" << true;
        QTest::newRow("ffmpeg detail alone") << "error" << "ffmpeg" << false;
        QTest::newRow("graph warning") << "warn" << "lavfi" << false;
        QTest::newRow("stream error") << "error" << "stream" << false;
    }
    void refused_filters_are_told_by_the_graph_and_the_wrapper() {
        QFETCH(QString, level);
        QFETCH(QString, component);
        QFETCH(bool, failure);
        QCOMPARE(is_filter_failure(level, component), failure);
    }

    void device_entries_follow_the_player_list() {
        QVariantList list;
        list << QVariantMap{{"name", "auto"}, {"description", "Autoselect device"}};
        list << QVariantMap{{"name", "pulse/sink"}};                         // no description: the name
        list << QVariantMap{{"name", "alsa/x"}, {"description", QString()}};  // an empty one stays empty
        for (int i = 0; i < 40; ++i) list << QVariantMap{{"name", QStringLiteral("d%1").arg(i)}, {"description", "D"}};
        const std::vector<DeviceEntry> entries = device_entries(list, QString());
        QCOMPARE(int(entries.size()), MAX_AUDIO_DEVICES);
        QCOMPARE(entries[0].text, QStringLiteral("Autoselect device"));
        QVERIFY(entries[0].checked);  // no current device counts as "auto"
        QCOMPARE(entries[1].text, QStringLiteral("pulse/sink"));
        QCOMPARE(entries[2].text, QString());
        QCOMPARE(entries[29].name, QStringLiteral("d26"));
        const std::vector<DeviceEntry> chosen = device_entries(list, QStringLiteral("pulse/sink"));
        QVERIFY(!chosen[0].checked && chosen[1].checked);
        QVERIFY(device_entries(QVariant(), QString()).empty());
    }

    void recent_streams_take_the_first_ten_with_their_names() {
        // Entries played in this session carry their kind and guide context.
        std::vector<lists::RecentEntry> recent;
        recent.push_back(lists::make_recent_entry(core::ChannelRef::address(QStringLiteral("http://h/1"),
                                                                            QStringLiteral("Rock & Roll")),
                                                  {}, QStringLiteral("live"),
                                                  epg::xtream_live_context(core::ServerValue::read(Json(7)), QStringLiteral("Acc"), {}, {}, {})));
        recent.push_back(lists::make_recent_entry(core::ChannelRef::address(QStringLiteral("http://h/2")),
                                                  QStringLiteral("k"), QStringLiteral("movie"), {}));
        recent.push_back(lists::RecentEntry{});  // neither name nor address
        for (int i = 0; i < 12; ++i)
            recent.push_back(lists::make_recent_entry(
                core::ChannelRef::address(QStringLiteral("u"), QStringLiteral("n%1").arg(i)), {}, {}, {}));
        const auto entries = recent_stream_entries(recent, QStringLiteral("Stream"));
        QCOMPARE(int(entries.size()), MAX_RECENT_STREAMS);
        QCOMPARE(entries[0].name, QStringLiteral("Rock & Roll"));
        QCOMPARE(entries[0].epg_ctx.stream_id.json(), Json(7));
        QCOMPARE(entries[0].epg_ctx.account_name, QStringLiteral("Acc"));
        QCOMPARE(entries[0].entry_type, QStringLiteral("live"));
        QCOMPARE(entries[1].name, QStringLiteral("http://h/2"));
        QCOMPARE(entries[1].entry_type, QStringLiteral("movie"));
        QVERIFY(!entries[1].epg_ctx.present);
        QCOMPARE(entries[2].name, QStringLiteral("Stream"));
        QCOMPARE(entries[2].url, QString());
        QCOMPARE(entries[9].name, QStringLiteral("n6"));
    }

    void history_entries_double_the_ampersand_and_skip_records_without_url() {
        Json history = Json::array();
        history.push_back({{"url", "http://h/a.m3u"}, {"name", "Rock & Roll"}});
        history.push_back({{"url", "http://h/b.m3u"}});
        history.push_back({{"name", "no url"}});
        history.push_back("http://h/plain.m3u");  // an older form: an address without a name
        std::vector<lists::HistoryEntry> records = lists::read_history(history);
        records.push_back({QString(), QStringLiteral("no address")});
        const auto entries = history_entries(records);
        QCOMPARE(int(entries.size()), 3);
        QCOMPARE(entries[0].text, QStringLiteral("Rock && Roll"));
        QCOMPARE(entries[0].name, QStringLiteral("Rock & Roll"));
        QCOMPARE(entries[1].text, QStringLiteral("http://h/b.m3u"));
        QCOMPARE(entries[1].name, QString());
        QCOMPARE(entries[2].url, QStringLiteral("http://h/plain.m3u"));
    }
};

QTEST_GUILESS_MAIN(TestMenuRules)
#include "test_menu_rules.moc"
