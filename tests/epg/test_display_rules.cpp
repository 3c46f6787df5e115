// The rules of the guide on screen without a window: the programme on air
// by binary search with the offset rule, the rows a refresh covers, the
// panel's widths and row texts, the completion and stored form of a live
// guide context, and the stall watchdog's figures. Runs with TZ=Europe/London.
#include "config/sources.h"
#include "epg/display_rules.h"

#include <QtTest>

using namespace epg;

namespace {

// 2025-05-01 10:00 UTC.
constexpr double T10 = 1746093600.0;

ProgrammeList abc() {
    return {{T10, T10 + 3600, "A", "a"}, {T10 + 3600, T10 + 7200, "B", ""}, {T10 + 7200, T10 + 10800, "C", "c"}};
}

}  // namespace

class TestDisplayRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void on_air_data() {
        QTest::addColumn<int>("count");  // first `count` programmes of A, B, C
        QTest::addColumn<double>("now");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("title");  // "" for none
        QTest::addColumn<double>("percent");
        QTest::newRow("inside A") << 3 << T10 + 900 << 0 << "A" << 0.25;
        QTest::newRow("boundary probes B first") << 3 << T10 + 3600 << 0 << "B" << 0.0;
        QTest::newRow("boundary with A and B only probes A") << 2 << T10 + 3600 << 0 << "A" << 1.0;
        QTest::newRow("before the first") << 3 << T10 - 1 << 0 << "" << 0.0;
        QTest::newRow("after the last") << 3 << T10 + 10801 << 0 << "" << 0.0;
        QTest::newRow("empty list") << 0 << T10 << 0 << "" << 0.0;
        // Real time = stored + offset: at real 12:30 with +1, stored 11:30 is on air.
        QTest::newRow("offset +1") << 3 << T10 + 9000 << 1 << "B" << 0.5;
        QTest::newRow("offset -1") << 3 << T10 + 1800 << -1 << "B" << 0.5;
        QTest::newRow("offset before the first") << 3 << T10 + 900 << 2 << "" << 0.0;
    }
    void on_air() {
        QFETCH(int, count);
        QFETCH(double, now);
        QFETCH(int, offset);
        QFETCH(QString, title);
        QFETCH(double, percent);
        ProgrammeList list = abc();
        list.resize(size_t(count));
        const std::optional<NowMatch> m = programme_on_air(list, now, offset);
        QCOMPARE(m.has_value(), !title.isEmpty());
        if (!m) return;
        QCOMPARE(QString::fromStdString(m->programme->title), title);
        QCOMPARE(m->percent, percent);
    }

    void on_air_edges() {
        // A programme of no length starting now matches with 0.
        const ProgrammeList zero{{T10, T10, "Z", ""}};
        QCOMPARE(programme_on_air(zero, T10, 0)->percent, 0.0);
        // A gap between two programmes finds nothing.
        const ProgrammeList gap{{T10, T10 + 60, "X", ""}, {T10 + 120, T10 + 180, "Y", ""}};
        QVERIFY(!programme_on_air(gap, T10 + 90, 0));
        // 99.9 % through gives 99 when cut to a whole percent.
        const ProgrammeList one{{T10, T10 + 1000, "P", ""}};
        QCOMPARE(int(programme_on_air(one, T10 + 999, 0)->percent * 100.0), 99);
    }

    void row_range_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");  // -1: the rows end above the viewport's bottom
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("row_height");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("rows 10 to 25 of 100") << 100 << 10 << 25 << 400 << 0 << 2 << 33;
        QTest::newRow("rows 0 to 12 of 15") << 15 << 0 << 12 << 400 << 0 << 0 << 14;
        QTest::newRow("short list, hint 44") << 30 << 0 << -1 << 500 << 44 << 0 << 19;
        QTest::newRow("short list, no hint") << 40 << 0 << -1 << 500 << 0 << 0 << 28;
        QTest::newRow("empty") << 0 << 0 << -1 << 500 << 0 << 0 << -1;
        QTest::newRow("no top row") << 5 << -1 << 4 << 500 << 0 << 0 << 4;
    }
    void row_range() {
        QFETCH(int, count);
        QFETCH(int, top);
        QFETCH(int, bottom);
        QFETCH(int, height);
        QFETCH(int, row_height);
        QFETCH(int, first);
        QFETCH(int, last);
        const auto r = visible_row_range(count, top, bottom < 0 ? std::nullopt : std::optional<int>(bottom), height,
                                         row_height);
        QCOMPARE(r.first, first);
        QCOMPARE(r.second, last);
    }

    void panel_widths_and_lines() {
        QCOMPARE(panel_widths(100).item, 160);
        QCOMPARE(panel_widths(100).text, 148);
        QCOMPARE(panel_widths(400).item, 384);
        QCOMPARE(panel_widths(400).text, 372);
        QCOMPARE(programme_lines(QStringLiteral("  News "), QStringLiteral(" Today ")),
                 std::make_pair(QStringLiteral("News"), QStringLiteral("Today")));
        QCOMPARE(programme_lines(QStringLiteral(" "), QStringLiteral(" Only this ")),
                 std::make_pair(QStringLiteral("Only this"), QString()));
        QCOMPARE(programme_lines(QString(), QStringLiteral("  ")), std::make_pair(QString(), QString()));
        // 19:00 UTC on 1 May 2025 is 20:00 in London.
        QCOMPARE(panel_time_line(T10 + 9 * 3600, T10 + 10.5 * 3600), QStringLiteral("2025-05-01 20:00:00  -  21:30:00"));
        QCOMPARE(clock_text(T10), QStringLiteral("11:00"));
    }

    // A context as a door makes it, completed, in its stored form.
    void context_completion_data() {
        QTest::addColumn<QString>("ctx");
        QTest::addColumn<QString>("account");  // "": the context's own, if it carries one whole
        QTest::addColumn<int>("source_offset");
        QTest::addColumn<QString>("expected");
        QTest::newRow("offset from the context's own account, fraction cut")
            << R"({"channel_name":"News","account":{"name":"A","password":"p","epg_offset":1.5}})" << "" << 4
            << R"({"stream_id":null,"account":{"name":"A"},"tvg_id":null,"channel_name":"News","logo":null,"offset":1,"tvg_name":"News"})";
        QTest::newRow("negative fraction toward zero")
            << R"({"channel_name":"N"})" << R"({"name":"A","epg_offset":-1.5})" << 0
            << R"({"stream_id":null,"account":null,"tvg_id":null,"channel_name":"N","logo":null,"offset":-1,"tvg_name":"N"})";
        QTest::newRow("an offset already there stays")
            << R"({"offset":0,"tvg_name":"News HD","channel_name":"News"})" << R"({"epg_offset":3})" << 0
            << R"({"stream_id":null,"account":null,"tvg_id":null,"channel_name":"News","logo":null,"offset":0,"tvg_name":"News HD"})";
        QTest::newRow("without an account the playlist's offset counts")
            << R"({"channel_name":"News","account":null,"tvg_name":"","stream_id":"9"})" << "" << 2
            << R"({"stream_id":"9","account":null,"tvg_id":null,"channel_name":"News","logo":null,"offset":2,"tvg_name":"News"})";
        QTest::newRow("a numeric stream id stays a number")
            << R"({"channel_name":"News","stream_id":42})" << "" << 2
            << R"({"stream_id":42,"account":null,"tvg_id":null,"channel_name":"News","logo":null,"offset":2,"tvg_name":"News"})";
        QTest::newRow("a text offset")
            << R"({"channel_name":"N","tvg_id":"n.1","logo":"l"})" << R"({"epg_offset":"3"})" << 0
            << R"({"stream_id":null,"account":null,"tvg_id":"n.1","channel_name":"N","logo":"l","offset":3,"tvg_name":"N"})";
        QTest::newRow("a bad offset stops the completion")
            << R"({"channel_name":"N","account":{"name":"B","password":"p","epg_offset":"soon"}})" << "" << 0
            << R"({"stream_id":null,"account":{"name":"B"},"tvg_id":null,"channel_name":"N","logo":null})";
        QTest::newRow("an empty offset is 0")
            << R"({"channel_name":"N"})" << R"({"epg_offset":""})" << 5
            << R"({"stream_id":null,"account":null,"tvg_id":null,"channel_name":"N","logo":null,"offset":0,"tvg_name":"N"})";
        QTest::newRow("empty stays empty") << "{}" << R"({"epg_offset":3})" << 0 << "null";
    }
    void context_completion() {
        QFETCH(QString, ctx);
        QFETCH(QString, account);
        QFETCH(int, source_offset);
        QFETCH(QString, expected);
        LiveContext c = read_live_context(*core::parse_json(ctx.toStdString()));
        const std::optional<playlists::GuideSource> given =
            account.isEmpty() ? c.account
                              : std::optional(playlists::guide_source(config::read_account(
                                    *core::parse_json(account.toStdString()))));
        complete_live_context(c, given ? &*given : nullptr, source_offset);
        QVERIFY(!c.account.has_value());
        const QString stored = QString::fromStdString(live_context_json(c).dump());
        QCOMPARE(stored, expected);
        // Whatever the context carried, no password and no server remain.
        QVERIFY(!stored.contains(QStringLiteral("password")));
        // Stored and read again (a replayed recent entry), it is the same context.
        QCOMPARE(QString::fromStdString(live_context_json(read_live_context(live_context_json(c))).dump()), stored);
    }

    // The live context as the panel, the short guide and the followers read
    // it: numbers written out, the stream id kept as sent, the account by name.
    void live_context_record_data() {
        QTest::addColumn<QString>("ctx");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("xtream_live");
        QTest::addColumn<QString>("names");  // channel|tvg_id|tvg_name|logo|account
        QTest::addColumn<int>("offset");
        QTest::newRow("playlist channel")
            << R"({"stream_id":null,"account":null,"tvg_id":"n1","channel_name":"News","tvg_name":"News","logo":"l","offset":2})"
            << true << false << "News|n1|News|l|" << 2;
        QTest::newRow("live stream of an account")
            << R"({"stream_id":7,"account":{"name":"Acc"},"channel_name":"Sport","offset":"-1"})" << true << true
            << "Sport||||Acc" << -1;
        QTest::newRow("numbers where texts belong") << R"({"stream_id":"0","channel_name":5,"tvg_id":12})" << true
                                                    << true << "5|12|||" << 0;
        QTest::newRow("empty stream id") << R"({"stream_id":"","channel_name":"N"})" << true << false << "N||||" << 0;
        QTest::newRow("offset no number") << R"({"channel_name":"N","offset":""})" << true << false << "N||||" << 0;
        QTest::newRow("offset out of bounds") << R"({"channel_name":"N","offset":5000000000})" << true << false << "N||||"
                                              << 1000000;
        QTest::newRow("empty") << "{}" << false << false << "||||" << 0;
        QTest::newRow("not an object") << "[1]" << false << false << "||||" << 0;
    }
    void live_context_record() {
        QFETCH(QString, ctx);
        QFETCH(bool, present);
        QFETCH(bool, xtream_live);
        QFETCH(QString, names);
        QFETCH(int, offset);
        const LiveContext c = read_live_context(*core::parse_json(ctx.toStdString()));
        QCOMPARE(c.present, present);
        QCOMPARE(c.xtream_live, xtream_live);
        QCOMPARE(QStringList({c.channel_name, c.tvg_id, c.tvg_name, c.logo, c.account_name}).join(u'|'), names);
        QCOMPARE(c.offset_hours, offset);
    }

    // One channel for the short guide: the same stream id however it was
    // sent, of the same account.
    void same_live_channel() {
        const auto live = [](const char* text) { return read_live_context(*core::parse_json(std::string(text))); };
        QVERIFY(live(R"({"stream_id":7,"account":{"name":"A"}})").same_live_channel(live(R"({"stream_id":"7","account":{"name":"A"}})")));
        QVERIFY(!live(R"({"stream_id":7,"account":{"name":"A"}})").same_live_channel(live(R"({"stream_id":8,"account":{"name":"A"}})")));
        QVERIFY(!live(R"({"stream_id":7,"account":{"name":"A"}})").same_live_channel(live(R"({"stream_id":7,"account":{"name":"B"}})")));
    }

    void stall_figures() {
        StallFigures f;
        QVERIFY(!f.tick(16));
        QVERIFY(!f.tick(40));
        QCOMPARE(f.worst_ms, 40);
        QVERIFY(!f.tick(100));  // exactly 100 is not a stall, but is the worst gap
        QCOMPARE(f.worst_ms, 100);
        QCOMPARE(f.over_100, 0);
        QVERIFY(f.tick(101));
        QVERIFY(f.tick(250));
        QCOMPARE(f.worst_ms, 250);
        QCOMPARE(f.over_100, 2);
        f.reset();
        QCOMPARE(f.worst_ms, 0);
        QCOMPARE(f.over_100, 0);
    }
};

QTEST_GUILESS_MAIN(TestDisplayRules)
#include "test_display_rules.moc"
