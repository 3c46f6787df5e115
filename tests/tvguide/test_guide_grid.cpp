// The guide window's rules without a window: where programmes sit in the
// day's slots (overlaps included), cell texts and escaped tooltips, the
// channels and programmes of a day for playlists and Xtream accounts, the
// live-stream mapping and the cyclic search. Runs with TZ=Europe/London.
#include "tvguide/guide_fetch.h"
#include "tvguide/guide_grid.h"

#include <QDateTime>
#include <QtTest>

using namespace tvguide;
using epg::EpgProgramme;
using epg::ProgrammeList;

namespace {

// 2025-05-01, local (BST) midnight.
double day0() { return double(QDateTime(QDate(2025, 5, 1), QTime(0, 0)).toSecsSinceEpoch()); }
double at(int h, int m, int s = 0) { return day0() + h * 3600.0 + m * 60.0 + s; }
EpgProgramme prog(double start, double stop, const char* title = "T", const char* desc = "") {
    return EpgProgramme{start, stop, title, desc};
}
SlotGrid grid() { return SlotGrid{day0(), 1800, 48}; }

using Cells = QList<QList<int>>;  // {program, column, span}
Cells cells_of(const ProgrammeList& list) {
    Cells out;
    for (const CellPlacement& c : layout_row(list, grid())) out.append({c.program, c.column, c.span});
    return out;
}

epg::EpgIndex index_of(std::initializer_list<std::pair<const char*, epg::ProgrammeListPtr>> entries) {
    epg::EpgIndex index;
    for (const auto& [key, list] : entries) index.insert_or_assign(QString::fromUtf8(key), list);
    return index;
}

}  // namespace

class TestGuideGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void programmes_take_their_slots_data() {
        QTest::addColumn<ProgrammeList>("list");
        QTest::addColumn<Cells>("cells");
        QTest::newRow("one slot") << ProgrammeList{prog(at(10, 0), at(10, 30))} << Cells{{0, 20, 1}};
        QTest::newRow("across a boundary") << ProgrammeList{prog(at(10, 15), at(10, 45))} << Cells{{0, 20, 2}};
        QTest::newRow("one second over") << ProgrammeList{prog(at(10, 0), at(10, 30, 1))} << Cells{{0, 20, 2}};
        QTest::newRow("from the day before") << ProgrammeList{prog(at(-1, 0), at(1, 10))} << Cells{{0, 0, 3}};
        QTest::newRow("into the next day") << ProgrammeList{prog(at(23, 0), at(25, 0))} << Cells{{0, 46, 2}};
        QTest::newRow("no length, inverted, outside")
            << ProgrammeList{prog(at(9, 0), at(9, 0)), prog(at(9, 30), at(9, 0)), prog(at(25, 0), at(26, 0))}
            << Cells{};
        // The second starts inside the first's span: it takes the free slot after it.
        QTest::newRow("overlapping spans keep both")
            << ProgrammeList{prog(at(10, 15), at(10, 45)), prog(at(10, 45), at(11, 15)), prog(at(11, 15), at(11, 30))}
            << Cells{{0, 20, 2}, {1, 22, 1}};
        QTest::newRow("same slot, nothing left")
            << ProgrammeList{prog(at(10, 0), at(10, 10)), prog(at(10, 10), at(10, 20))} << Cells{{0, 20, 1}};
        QTest::newRow("inside a longer one")
            << ProgrammeList{prog(at(10, 0), at(12, 0)), prog(at(10, 30), at(11, 0)), prog(at(11, 30), at(13, 0))}
            << Cells{{0, 20, 4}, {2, 24, 2}};
    }
    void programmes_take_their_slots() {
        QFETCH(ProgrammeList, list);
        QFETCH(Cells, cells);
        QCOMPARE(cells_of(list), cells);
    }

    void the_programme_at_a_slot_goes_by_time() {
        const ProgrammeList list{prog(at(10, 15), at(10, 45)), prog(at(10, 45), at(11, 15))};
        QCOMPARE(program_at(list, grid(), 20), 0);
        QCOMPARE(program_at(list, grid(), 21), 0);  // first in list order overlapping 10:30-11:00
        QCOMPARE(program_at(list, grid(), 22), 1);
        QCOMPARE(program_at(list, grid(), 23), -1);
        QCOMPARE(start_column(at(14, 45), grid()), 29);
        QCOMPARE(start_column(at(-2, 0), grid()), 0);
    }

    void cell_texts_are_cut_to_their_span() {
        const QString title = QStringLiteral("abcdefghijklmnopqrstuvwxy");  // 25
        QCOMPARE(cell_text(title, 1), QStringLiteral("abcdefg..."));
        QCOMPARE(cell_text(title, 3), title);
        // Characters outside the basic plane count once.
        const QString emoji = QString::fromUtf8("\xF0\x9F\x93\xBA\xF0\x9F\x93\xBA\xF0\x9F\x93\xBA"
                                                "\xF0\x9F\x93\xBA\xF0\x9F\x93\xBA\xF0\x9F\x93\xBA"
                                                "\xF0\x9F\x93\xBA\xF0\x9F\x93\xBA\xF0\x9F\x93\xBA\xF0\x9F\x93\xBA");
        QCOMPARE(cell_text(emoji, 1), emoji);
        QCOMPARE(cell_text(emoji + u'x', 1).toUcs4().size(), 10);
    }

    void tooltips_and_footers_show_guide_text_literally() {
        const std::string desc200(200, 'd');
        const EpgProgramme p{at(20, 0), at(21, 30), "<i>News</i> & more", desc200 + "e"};
        const QString tip = cell_tooltip(p);
        QVERIFY(tip.startsWith(QStringLiteral("<b>&lt;i&gt;News&lt;/i&gt; &amp; more</b><br>20:00 - 21:30<br><br>")));
        QVERIFY(tip.endsWith(QString::fromStdString(desc200) + QStringLiteral("...")));
        const EpgProgramme exact{at(20, 0), at(21, 30), "N", desc200};
        QVERIFY(cell_tooltip(exact).endsWith(QString::fromStdString(desc200)));
        QCOMPARE(footer_html(QStringLiteral("<b>One</b>"), QStringLiteral("<i>News</i>"), p),
                 QStringLiteral("<b>&lt;b&gt;One&lt;/b&gt;: &lt;i&gt;News&lt;/i&gt;</b> (20:00-21:30) ") +
                     QString(150, u'd'));
        const QString details = details_html(QStringLiteral("<i>News</i>"), p, QStringLiteral("Channel: A<B"),
                                             QStringLiteral("Time: 20:00 - 21:30"));
        QVERIFY(details.startsWith(QStringLiteral("<b>&lt;i&gt;News&lt;/i&gt;</b><br><br>Channel: A&lt;B<br>")));
        QVERIFY(details.endsWith(QString::fromStdString(desc200) + u'e'));  // whole
    }

    void playlist_channels_match_by_tvg_id() {
        auto news = std::make_shared<ProgrammeList>(ProgrammeList{prog(at(9, 0), at(10, 0), "News")});
        auto old = std::make_shared<ProgrammeList>(ProgrammeList{prog(at(-30, 0), at(-29, 0))});
        const epg::EpgIndex index = index_of({{"news.uk", news}, {"news one", news}, {"old.uk", old}});
        const QList<m3u::Channel> channels{
            m3u::Channel(QStringLiteral("News A"), QStringLiteral("http://a"), QStringLiteral("News"),
                         QStringLiteral("http://logo/a"), QStringLiteral("NEWS.uk")),
            m3u::Channel(QStringLiteral("No id"), QStringLiteral("http://b"), {}, {}, QString()),
            m3u::Channel(QStringLiteral("news.uk"), QStringLiteral("http://c"), {}, {}, std::nullopt),
            m3u::Channel(QStringLiteral("Spaced"), QStringLiteral("http://d"), {}, {}, QStringLiteral(" news.uk")),
            m3u::Channel(QStringLiteral("By name"), QStringLiteral("http://e"), {}, {}, QStringLiteral("News One")),
            m3u::Channel(QStringLiteral("News B"), QStringLiteral("http://f"), {}, {}, QStringLiteral("NEWS.uk")),
            m3u::Channel(QStringLiteral("Old"), QStringLiteral("http://g"), {}, {}, QStringLiteral("old.uk")),
        };
        const GuideDay day = playlist_day(channels, index, day0(), 0, core::SourceKey::playlist(QStringLiteral("P")));
        QCOMPARE(day.matched, 4);
        QCOMPARE(day.rows.size(), size_t(3));
        QCOMPARE(day.rows[0].id, QStringLiteral("NEWS.uk"));
        // Each row plays its own channel, listed under the source with its group.
        QVERIFY(day.rows[0].channel);
        QCOMPARE(day.rows[0].channel->url, QStringLiteral("http://a"));
        QCOMPARE(day.rows[0].channel->source, std::optional(core::SourceKey::playlist(QStringLiteral("P"))));
        QCOMPARE(day.rows[0].channel->category, std::optional<QString>(QStringLiteral("News")));
        QCOMPARE(day.rows[0].channel->logo, QStringLiteral("http://logo/a"));
        QCOMPARE(day.rows[1].name, QStringLiteral("By name"));
        // A channel without a group is known to have none.
        QCOMPARE(day.rows[1].channel->category, std::optional<QString>(QString()));
        QCOMPARE(day.rows[2].channel->url, QStringLiteral("http://f"));  // same id, its own address
        QCOMPARE(day_programmes(*day.sources[2], day0()).size(), size_t(1));
    }

    void xtream_rows_come_one_per_channel() {
        auto shared = std::make_shared<ProgrammeList>(ProgrammeList{prog(at(9, 0), at(10, 0))});
        auto named_first = std::make_shared<ProgrammeList>(ProgrammeList{prog(at(9, 0), at(10, 0))});
        auto own1 = std::make_shared<ProgrammeList>(ProgrammeList{prog(at(9, 0), at(10, 0))});
        auto own2 = std::make_shared<ProgrammeList>(*own1);
        auto empty_day = std::make_shared<ProgrammeList>(ProgrammeList{prog(at(30, 0), at(31, 0))});
        // "alpha tv" (a display name) sorts before "zz.id" (its channel's id):
        // the row is still the id's, named as the guide names it.
        const epg::EpgIndex index = index_of({{"zz.id", shared},
                                              {"alpha tv", shared},
                                              {"m name", named_first},
                                              {"m.id", named_first},
                                              {"b.id", own1},
                                              {"b one", own2},
                                              {"later", empty_day}});
        epg::ChannelTextMap names, logos;
        names.insert_or_assign(QStringLiteral("zz.id"), QStringLiteral("Alpha TV"));
        names.insert_or_assign(QStringLiteral("m.id"), QStringLiteral("M Name"));
        names.insert_or_assign(QStringLiteral("b.id"), QStringLiteral("B Channel"));
        logos.insert_or_assign(QStringLiteral("zz.id"), QStringLiteral("http://logo/a"));
        logos.insert_or_assign(QStringLiteral("b.id"), QStringLiteral("http://logo/b"));
        const GuideDay day = xtream_day(index, names, logos, day0());
        QStringList ids, shown;
        for (const GuideChannelRow& r : day.rows) {
            ids << r.id;
            shown << r.name;
        }
        // A list of its own under a display name (no names entry) stays a row of its own.
        QCOMPARE(ids, (QStringList{QStringLiteral("b one"), QStringLiteral("b.id"), QStringLiteral("m.id"),
                                   QStringLiteral("zz.id")}));
        QCOMPARE(shown, (QStringList{QStringLiteral("b one"), QStringLiteral("B Channel"), QStringLiteral("M Name"),
                                     QStringLiteral("Alpha TV")}));
        QCOMPARE(day.rows[3].logo, QStringLiteral("http://logo/a"));
        QCOMPARE(day.rows[1].logo, QStringLiteral("http://logo/b"));
        QVERIFY(!day.rows[1].channel);
    }

    void live_streams_give_targets_and_names() {
        std::vector<GuideChannelRow> rows{{QStringLiteral("ch1.uk"), QStringLiteral("ch1.uk"), QString()},
                                          {QStringLiteral("ch2.uk"), QStringLiteral("Two"), QStringLiteral("http://l/2")},
                                          {QStringLiteral("ch2.uk"), QStringLiteral("Two again"), QString()},
                                          {QStringLiteral("ch3.uk"), QStringLiteral("Three"), QString()}};
        const xtream::ServerLogin account{QStringLiteral("http://srv.example/"), QStringLiteral("us er"), QStringLiteral("p/ss#1")};
        const Json answer = Json::array({
            Json{{"epg_channel_id", "  CH1.uk "}, {"stream_id", 11}, {"name", "One"}, {"stream_icon", "http://i/1"},
                 {"category_id", "4"}},
            Json{{"epg_channel_id", nullptr}, {"stream_id", 12}, {"name", "Skipped"}},
            Json{{"epg_channel_id", "   "}, {"stream_id", 13}, {"name", "Skipped"}},
            Json{{"epg_channel_id", "ch2.uk"}, {"stream_id", 0}, {"name", "Skipped"}},
            Json{{"epg_channel_id", "ch2.uk"}, {"stream_id", "21"}, {"name", "Two HD"}, {"stream_icon", "http://i/2"},
                 {"container_extension", "m3u8"}, {"category_id", 7}},
            Json{{"epg_channel_id", "ch3.uk"}, {"stream_id", 31}, {"category_id", "99"}},
        });
        const CategoryNames names = category_names(xtream::read_categories(Json::array(
            {Json{{"category_id", "4"}, {"category_name", "News"}}, Json{{"category_id", 7}, {"category_name", " Kids "}},
             Json{{"category_id", " 8 "}}, Json{{"category_name", "No id"}}, Json("not a category")})));
        // Named as the program lists and protects them; keyed by the trimmed id.
        QCOMPARE(names.size(), 3);
        QCOMPARE(names.value(QStringLiteral("7")), QStringLiteral("Kids"));
        QCOMPARE(names.value(QStringLiteral("8")), QStringLiteral("Category 8"));
        const xtream::LiveStreams read = xtream::read_live_streams(answer);
        QVERIFY(apply_live_streams(read, account, QStringLiteral("ts"), rows, &names, core::SourceKey::xtream(QStringLiteral("A")))
                    .has_value());
        QVERIFY(rows[0].channel && rows[1].channel && rows[2].channel && rows[3].channel);
        QCOMPARE(rows[0].channel->url, QStringLiteral("http://srv.example/live/us%20er/p%2Fss%231/11.ts"));
        QCOMPARE(rows[0].channel->id.json(), Json(11));
        QCOMPARE(rows[0].channel->kind, QStringLiteral("live"));
        QCOMPARE(rows[0].channel->source, std::optional(core::SourceKey::xtream(QStringLiteral("A"))));
        QCOMPARE(rows[1].channel->url, QStringLiteral("http://srv.example/live/us%20er/p%2Fss%231/21.m3u8"));
        QCOMPARE(rows[1].channel->id.json(), Json("21"));  // as the server sent it
        // Each stream is filed under its category, by id whatever its type;
        // an id the categories lack leaves it unknown.
        QCOMPARE(rows[0].channel->category, std::optional<QString>(QStringLiteral("News")));
        QCOMPARE(rows[1].channel->category, std::optional<QString>(QStringLiteral("Kids")));
        QCOMPARE(rows[2].channel->url, rows[1].channel->url);  // every row of the id plays it
        QCOMPARE(rows[3].channel->category, std::nullopt);
        QCOMPARE(rows[0].name, QStringLiteral("One"));
        QCOMPARE(rows[0].logo, QStringLiteral("http://i/1"));
        QCOMPARE(rows[1].name, QStringLiteral("Two HD"));
        QCOMPARE(rows[1].logo, QStringLiteral("http://l/2"));  // the index's logo stays
        QCOMPARE(rows[2].name, QStringLiteral("Two again"));  // only the first row is renamed

        // Without the categories nothing is known of them.
        std::vector<GuideChannelRow> unnamed{{QStringLiteral("ch1.uk"), QStringLiteral("ch1.uk"), QString()}};
        QVERIFY(apply_live_streams(read, account, QStringLiteral("ts"), unnamed).has_value());
        QCOMPARE(unnamed[0].channel->category, std::nullopt);

        std::vector<GuideChannelRow> untouched{{QStringLiteral("ch1.uk"), QStringLiteral("ch1.uk"), QString()}};
        const auto apply = [&](const Json& sent) {
            return apply_live_streams(xtream::read_live_streams(sent), account, QStringLiteral("ts"), untouched);
        };
        QVERIFY(apply(Json::array()).has_value());
        QVERIFY(apply(nullptr).has_value());
        QVERIFY(!apply(Json{{"error", "denied"}}));
        QVERIFY(!apply(Json::array({1})));
        QVERIFY(!untouched[0].channel);
        QCOMPARE(live_streams_url(account),
                 QStringLiteral("http://srv.example//player_api.php?username=us%20er&password=p%2Fss%231"
                                "&action=get_live_streams"));
    }

    void search_goes_row_by_row_and_wraps() {
        std::vector<ProgrammeList> programs(9);
        for (auto& list : programs)
            for (int i = 0; i < 12; ++i) list.push_back(prog(at(i, 0), at(i + 1, 0), "Film", "quiet"));
        programs[2][5].title = "News at Ten";
        programs[2][9].desc = "renewal of the lease";
        programs[7][1].title = "NEWS";
        std::pair<int, int> pos{-1, -1};
        QList<std::pair<int, int>> seen;
        for (int i = 0; i < 4; ++i) {
            const auto hit = next_match(programs, QStringLiteral("new"), pos);
            QVERIFY(hit);
            seen << *hit;
            pos = *hit;
        }
        QCOMPARE(seen, (QList<std::pair<int, int>>{{2, 5}, {2, 9}, {7, 1}, {2, 5}}));
        QVERIFY(!next_match(programs, QStringLiteral("nothing"), {-1, -1}));
        // A single match is found again and again; a remembered row past the end wraps.
        std::vector<ProgrammeList> one{ProgrammeList{prog(at(1, 0), at(2, 0), "Only")}};
        QCOMPARE(next_match(one, QStringLiteral("only"), {0, 0}), (std::optional<std::pair<int, int>>{{0, 0}}));
        QCOMPARE(next_match(one, QStringLiteral("only"), {5, 3}), (std::optional<std::pair<int, int>>{{0, 0}}));
    }

    void days_start_at_local_midnight() {
        const double noon = at(12, 0);
        QCOMPARE(day_start_for(noon, 0), day0());
        QCOMPARE(day_start_for(noon, 1), day0() + 86400);
        // Clocks go forward on 2025-03-30 and back on 2025-10-26.
        const double march = double(QDateTime(QDate(2025, 3, 30), QTime(12, 0)).toSecsSinceEpoch());
        QCOMPARE(day_start_for(march, 1) - day_start_for(march, 0), 23 * 3600.0);
        const double october = double(QDateTime(QDate(2025, 10, 26), QTime(12, 0)).toSecsSinceEpoch());
        QCOMPARE(day_start_for(october, 1) - day_start_for(october, 0), 25 * 3600.0);
        // The day window is 86,400 seconds whatever the clocks do.
        const double ds = day_start_for(march, 0);
        const ProgrammeList list{prog(ds + 86400 - 1800, ds + 86400 + 1800), prog(ds + 86400, ds + 90000),
                                 prog(ds - 3600, ds)};
        QCOMPARE(day_programmes(list, ds).size(), size_t(1));
    }

    // The day of a source with an offset holds the programmes whose shifted
    // times fall into it, carrying those times.
    void the_day_follows_the_offset_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("day");
        QTest::addColumn<QList<double>>("starts");
        QTest::newRow("none") << 0 << 0 << QList<double>{double(at(10, 0)), double(at(23, 30))};
        QTest::newRow("two hours") << 2 << 0 << QList<double>{double(at(0, 0)), double(at(12, 0))};
        QTest::newRow("minus one") << -1 << 0 << QList<double>{double(at(9, 0)), double(at(22, 30))};
        QTest::newRow("the day before, two hours") << 2 << -1 << QList<double>{};
        QTest::newRow("a day after all") << 0 << 3 << QList<double>{};
    }
    void the_day_follows_the_offset() {
        QFETCH(int, offset);
        QFETCH(int, day);
        QFETCH(QList<double>, starts);
        const ProgrammeList list{prog(at(-2, 0), at(-1, 0), "A"), prog(at(10, 0), at(11, 0), "B"),
                                 prog(at(23, 30), at(24, 30), "C")};
        const double ds = day_start_for(at(12, 0), day);
        const ProgrammeList kept = day_programmes(list, ds, offset);
        QList<double> got;
        for (const epg::EpgProgramme& p : kept) {
            got << p.start;
            QCOMPARE(p.stop - p.start, 3600.0);
        }
        QCOMPARE(got, starts);
        QCOMPARE(has_day_programmes(list, ds, offset), !starts.isEmpty());
    }

    void visible_rows_reach_the_buffer() {
        QCOMPARE(visible_rows(1000, 44, 0, 600, 4), (std::pair<int, int>{0, 17}));
        QCOMPARE(visible_rows(1000, 44, 440, 600, 4), (std::pair<int, int>{6, 27}));
        QCOMPARE(visible_rows(0, 44, 0, 600, 4), (std::pair<int, int>{0, -1}));
        QCOMPARE(visible_rows(5, 0, 0, 600, 4), (std::pair<int, int>{0, 4}));
    }
};

QTEST_GUILESS_MAIN(TestGuideGrid)
#include "test_guide_grid.moc"
