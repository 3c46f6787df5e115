// The sidebar's window-free rules: click dispatch plans, sort orders and the
// category list, the search index, fill arithmetic, the copyable URL and the
// row size cache.
#include "sidebar/copy_rules.h"
#include "core/plain_text.h"
#include "sidebar/epg_item_delegate.h"
#include "sidebar/fill_math.h"
#include "sidebar/ordering.h"
#include "sidebar/row_slabs.h"
#include "sidebar/rows.h"
#include "sidebar/search_index.h"
#include "support/sidebar_rows.h"
#include "support/xtream_items.h"

#include <QListWidgetItem>
#include <QSignalSpy>
#include <QtTest>

#include <cstdint>
#include <cstring>
#include <vector>

using sidebar::ClickAction;

Q_DECLARE_METATYPE(Json)

namespace {

QString action_name(ClickAction a) {
    switch (a) {
    case ClickAction::None: return QStringLiteral("none");
    case ClickAction::ShowChannels: return QStringLiteral("channels");
    case ClickAction::LoadXtreamCategories: return QStringLiteral("xtream_categories");
    case ClickAction::LoadXtreamItems: return QStringLiteral("xtream_items");
    case ClickAction::ShowFavorites: return QStringLiteral("favorites");
    case ClickAction::ShowRecent: return QStringLiteral("recent");
    case ClickAction::ShowWatchLater: return QStringLiteral("watchlater");
    case ClickAction::WarnMissingIdAndRemove: return QStringLiteral("warn_remove");
    case ClickAction::MovieDetail: return QStringLiteral("movie");
    case ClickAction::SeriesDetail: return QStringLiteral("series");
    case ClickAction::PlayChannel: return QStringLiteral("play_channel");
    case ClickAction::PlaySingleSource: return QStringLiteral("play_single");
    }
    return {};
}

// Every field of a plan, so a table row names only what it cares about.
Json plan_json(const sidebar::ClickPlan& p) {
    Json j;
    j["action"] = core::js(action_name(p.action));
    j["set_search_before"] = p.set_search_before;
    j["search_before"] = p.search_before ? core::js(*p.search_before) : Json();
    j["clear_search"] = p.clear_search;
    j["ensure_account"] = p.ensure_account;
    j["gate"] = p.gate ? core::js(p.gate_category) : Json();
    j["debug"] = core::js(p.debug_line);
    j["store_scroll"] = core::js(p.store_scroll);
    j["index"] = p.channel_index ? Json(*p.channel_index) : Json();
    j["category"] = core::js(p.category);
    j["kind"] = core::js(p.kind);
    j["cat_id"] = p.cat_id.json();
    j["cat_name"] = core::js(p.cat_name);
    j["item_id"] = core::js(p.item_id);
    j["name"] = core::js(p.name);
    j["meta"] = p.meta;
    j["url"] = core::js(p.url);
    j["channel_name"] = core::js(p.channel_name);
    j["resume_key"] = p.resume_key.isEmpty() ? Json() : core::js(p.resume_key);
    j["remove_key"] = core::js(p.remove_key);
    return j;
}

sidebar::ClickInputs inputs(const Json& in) {
    sidebar::ClickInputs c;
    c.target = support::row_target(core::member(in, "data"));
    c.name = core::to_qstring(core::member(in, "name"));
    c.resume_key = core::to_qstring(core::member(in, "meta"));
    c.entry_type = core::to_qstring(core::member(in, "type"));
    if (const Json& item = core::member(in, "item"); item.is_object()) {
        // An Xtream item row: its kind and id as the category answer gave them.
        xtream::Item listed;
        listed.kind = core::to_qstring(core::member(item, "kind"));
        listed.channel.id = core::ServerValue::read(core::member(item, "id"));
        listed.extension = core::to_qstring(core::member(item, "ext"));
        c.item = listed;
    }
    c.row_text = core::to_qstring(core::member(in, "text"));
    c.row_index = static_cast<int>(core::loose_int(core::member(in, "index")).value_or(3));
    c.search_text = core::to_qstring(core::member(in, "search"));
    const QString flags = core::to_qstring(core::member(in, "flags"));
    c.showing_categories = flags.contains(QLatin1String("categories"));
    c.showing_watch_later = flags.contains(QLatin1String("watchlater"));
    c.showing_recent = flags.contains(QLatin1String("recent"));
    c.xtream_mode = flags.contains(QLatin1String("xtream"));
    return c;
}

m3u::Channel ch(const QString& name, const QString& url, const QString& category = {}, const QString& logo = {},
                const QString& tvg = {}) {
    return m3u::Channel(name, url, category, logo, tvg);
}

QStringList names_of(const sidebar::SearchIndex& index, const sidebar::SearchResult& r) {
    QStringList out;
    for (int i : r.rows) out << index.channels()[i].name.value_or(QString());
    return out;
}

}  // namespace

class TestSidebarLogic : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // ---- click dispatch ------------------------------------------------------
    void click_plan_data() {
        QTest::addColumn<Json>("in");
        QTest::addColumn<Json>("want");
        const Json cat_news = {{"type", "category"}, {"value", "News"}};
        QTest::newRow("category with empty value does nothing")
            << Json{{"data", {{"type", "category"}, {"value", ""}}}, {"search", "abc"}, {"flags", "categories"}}
            << Json{{"action", "none"}, {"clear_search", false}, {"gate", nullptr}, {"debug", ""},
                    {"set_search_before", false}};
        QTest::newRow("category from the plain list")
            << Json{{"data", cat_news}, {"flags", "categories"}}
            << Json{{"action", "channels"}, {"category", "News"}, {"set_search_before", true},
                    {"search_before", nullptr}, {"clear_search", true}, {"gate", "News"},
                    {"debug", "Category selected from search: News"}, {"store_scroll", ""}};
        QTest::newRow("category from a search keeps the blanks")
            << Json{{"data", cat_news}, {"search", "  news  "}}
            << Json{{"action", "channels"}, {"search_before", "  news  "}, {"clear_search", true}};
        QTest::newRow("xtream category from a search")
            << Json{{"data", {{"type", "xtream-cat"}, {"kind", "live"}, {"id", 12}, {"name", "Sport"}}},
                    {"search", " sp"}, {"flags", "categories,xtream"}}
            << Json{{"action", "xtream_items"}, {"kind", "live"}, {"cat_id", 12}, {"cat_name", "Sport"},
                    {"search_before", " sp"}, {"clear_search", true}, {"gate", "Sport"},
                    {"debug", "Xtream category selected from search: Sport"}, {"store_scroll", ""}};
        QTest::newRow("xtream category from the category list stores its scroll")
            << Json{{"data", {{"type", "xtream-cat"}, {"kind", "vod"}, {"id", "7"}}}, {"flags", "categories,xtream"}}
            << Json{{"action", "xtream_items"}, {"kind", "vod"}, {"cat_id", "7"}, {"cat_name", ""},
                    {"gate", ""}, {"store_scroll", "xtream"}, {"debug", ""}, {"clear_search", false}};
        QTest::newRow("starred xtream category: no scroll, no line")
            << Json{{"data", {{"type", "xtream-fav-category"}, {"kind", "series"}, {"category_id", "3"},
                              {"category_name", "Kids"}}},
                    {"flags", "categories,xtream"}}
            << Json{{"action", "xtream_items"}, {"kind", "series"}, {"cat_id", "3"}, {"cat_name", "Kids"},
                    {"gate", "Kids"}, {"store_scroll", ""}, {"debug", ""}};
        QTest::newRow("xtream root")
            << Json{{"data", {{"type", "xtream-root"}, {"kind", "vod"}}}, {"flags", "categories,xtream"}}
            << Json{{"action", "xtream_categories"}, {"kind", "vod"}, {"gate", nullptr}};
        QTest::newRow("pseudo favorites")
            << Json{{"data", {{"type", "pseudo"}, {"value", "favorites"}}}, {"flags", "categories"}}
            << Json{{"action", "favorites"}, {"debug", "Pseudo-category selected: Favorite Streams"}};
        QTest::newRow("pseudo watch later")
            << Json{{"data", {{"type", "pseudo"}, {"value", "watchlater"}}}, {"flags", "categories"}}
            << Json{{"action", "watchlater"}, {"debug", "Pseudo-category selected: Watch Later"}};
        QTest::newRow("pseudo of another value does nothing")
            << Json{{"data", {{"type", "pseudo"}, {"value", "other"}}}, {"flags", "categories"}}
            << Json{{"action", "none"}, {"debug", ""}};
        QTest::newRow("row without a node opens the category named by its text")
            << Json{{"text", "\u2B50 \U0001F512 Kids "}, {"flags", "categories"}}
            << Json{{"action", "channels"}, {"category", "Kids"}, {"gate", "Kids"},
                    {"debug", "Category selected: Kids"}, {"store_scroll", "playlist"}, {"clear_search", false}};
        QTest::newRow("watch-later movie falls back to id 42")
            << Json{{"data", {{"type", "movie"}, {"stream_id", ""}, {"id", 42}, {"name", "M"}, {"key", "movie:42"}}},
                    {"flags", "watchlater"}}
            << Json{{"action", "movie"}, {"item_id", "42"}, {"name", "M"}, {"meta", Json::object()},
                    {"ensure_account", true}};
        QTest::newRow("watch-later series: id 0 counts as empty")
            << Json{{"data", {{"type", "series"}, {"series_id", 0}, {"id", 7}, {"meta", nullptr}}},
                    {"flags", "watchlater"}}
            << Json{{"action", "series"}, {"item_id", "7"}, {"meta", nullptr}};
        QTest::newRow("watch-later entry without id is removed")
            << Json{{"data", {{"type", "movie"}, {"key", "movie:"}}}, {"flags", "watchlater"}}
            << Json{{"action", "warn_remove"}, {"remove_key", "movie:"}, {"ensure_account", true}};
        QTest::newRow("watch-later list ignores a row that is no entry")
            << Json{{"data", "http://h/1.ts"}, {"flags", "watchlater"}}
            << Json{{"action", "none"}, {"ensure_account", false}, {"index", nullptr}};
        QTest::newRow("xtream movie opens its page with the meta it is stored with")
            << Json{{"data", ""}, {"name", "Film"}, {"item", {{"kind", "vod"}, {"id", 55}, {"ext", "mkv"}}},
                    {"meta", {{"kind", "vod"}, {"meta", {{"vod_id", 1}}}}}, {"flags", "xtream"}}
            << Json{{"action", "movie"}, {"item_id", "55"}, {"name", "Film"}, {"meta", {{"stream_id", 55}, {"ext", "mkv"}}}};
        QTest::newRow("xtream movie whose id is 0 does nothing")
            << Json{{"data", ""}, {"item", {{"kind", "vod"}, {"id", 0}}}, {"flags", "xtream"}} << Json{{"action", "none"}};
        QTest::newRow("xtream series takes the shown text as name")
            << Json{{"text", "Show"}, {"item", {{"kind", "series"}, {"id", "9"}}}, {"flags", "xtream"}}
            << Json{{"action", "series"}, {"item_id", "9"}, {"name", "Show"}, {"meta", {{"series_id", "9"}}}};
        QTest::newRow("xtream live without URL keeps the index")
            << Json{{"data", ""}, {"item", {{"kind", "live"}, {"id", 1}}}, {"flags", "xtream"}}
            << Json{{"action", "none"}, {"index", nullptr}};
        QTest::newRow("xtream live plays without its meta")
            << Json{{"data", "http://s/live/u/p/1.ts"}, {"name", "One"}, {"index", 5},
                    {"item", {{"kind", "live"}, {"id", 1}}}, {"flags", "xtream"}}
            << Json{{"action", "play_channel"}, {"url", "http://s/live/u/p/1.ts"}, {"channel_name", "One"},
                    {"index", 5}};
        QTest::newRow("recent episode passes its resume key")
            << Json{{"data", "http://h/e.mp4"}, {"name", "Ep"}, {"meta", "episode:1"}, {"type", "episode"},
                    {"index", 0}, {"flags", "recent"}}
            << Json{{"action", "play_single"}, {"url", "http://h/e.mp4"}, {"channel_name", "Ep"},
                    {"resume_key", "episode:1"}, {"index", 0}};
        QTest::newRow("recent live passes no resume key")
            << Json{{"data", "http://h/l.ts"}, {"name", "L"}, {"meta", "k"}, {"type", "live"}, {"flags", "recent"}}
            << Json{{"action", "play_single"}, {"resume_key", nullptr}};
        QTest::newRow("recent row without URL does nothing")
            << Json{{"data", nullptr}, {"flags", "recent"}} << Json{{"action", "none"}, {"index", nullptr}};
        QTest::newRow("favourite plays with the whole shown text")
            << Json{{"data", "http://h/f.ts"}, {"text", "Fav (News)"}, {"index", 2}}
            << Json{{"action", "play_channel"}, {"channel_name", "Fav (News)"}, {"index", 2}};
        QTest::newRow("xtream category fallthrough guard")
            << Json{{"data", {{"type", "xtream-cat"}, {"kind", "live"}, {"id", 1}, {"name", "A"}}},
                    {"flags", "xtream"}}
            << Json{{"action", "xtream_items"}, {"gate", "A"},
                    {"debug", "Xtream category clicked (fallthrough guard): A"}};
        QTest::newRow("footer row does nothing") << Json{{"text", "Showing the first 500"}} << Json{{"action", "none"}};
    }
    void click_plan() {
        QFETCH(Json, in);
        QFETCH(Json, want);
        const Json got = plan_json(sidebar::plan_click(inputs(in)));
        for (const auto& [key, value] : want.items()) {
            QVERIFY2(got[key] == value, (key + ": got " + got[key].dump() + ", want " + value.dump()).c_str());
        }
    }

    void a_row_reads_the_record_it_was_listed_with() {
        // A playlist channel (a channel or search row): its guide id, name,
        // logo and a category that is known even when it has none.
        sidebar::RowItem row = sidebar::row_item(ch(QStringLiteral("BBC"), QStringLiteral("u"), QStringLiteral("UK"),
                                                    QStringLiteral("l.png"), QStringLiteral("bbc.uk")));
        QCOMPARE(row.tvg_id, QStringLiteral("bbc.uk"));
        QCOMPARE(row.guide_name(), QStringLiteral("BBC"));
        QCOMPARE(row.logo, QStringLiteral("l.png"));
        QCOMPARE(row.category, std::optional(QStringLiteral("UK")));
        QVERIFY(row.kind.isEmpty() && row.stream_id.isEmpty() && row.id.is_null());
        QCOMPARE(sidebar::row_item(m3u::Channel(QStringLiteral("A"), QStringLiteral("u"), std::nullopt)).category, std::optional(QString()));

        // An Xtream live item: its id as sent and as text, its guide id and
        // guide name; a film has no guide id, and a 0 id no stream id.
        xtream::Item live = support::live_item(QStringLiteral("Sport"), Json(7), QStringLiteral("http://s/7.ts"),
                                               QStringLiteral("s.1"), QStringLiteral("http://l/s.png"), QStringLiteral("Fun"));
        live.extension = QStringLiteral("ts");
        row = sidebar::row_item(live);
        QCOMPARE(row.kind, QStringLiteral("live"));
        QCOMPARE(row.id.json(), Json(7));
        QCOMPARE(row.stream_id, QStringLiteral("7"));
        QCOMPARE(row.ext, QStringLiteral("ts"));
        QCOMPARE(row.tvg_id, QStringLiteral("s.1"));
        QCOMPARE(row.guide_name(), QStringLiteral("Sport"));
        QCOMPARE(row.category, std::optional(QStringLiteral("Fun")));
        xtream::Item film = live;
        film.kind = QStringLiteral("vod");
        film.channel.id = core::ServerValue::read(Json(0));
        row = sidebar::row_item(film);
        QVERIFY(row.tvg_id.isEmpty() && row.tvg_name.isEmpty() && row.stream_id.isEmpty());
        QCOMPARE(row.guide_name(), QStringLiteral("Sport"));

        // From the row itself: the Xtream item wins; a resume key is no record.
        QListWidgetItem item;
        item.setData(sidebar::ROLE_META, QStringLiteral("episode:1"));
        QVERIFY(!sidebar::row_item(item).category.has_value());
        item.setData(sidebar::ROLE_META, QVariant::fromValue(ch(QStringLiteral("BBC"), QStringLiteral("u"))));
        QCOMPARE(sidebar::row_item(item).name, QStringLiteral("BBC"));
        item.setData(sidebar::ROLE_ITEM, QVariant::fromValue(live));
        QCOMPARE(sidebar::row_item(item).kind, QStringLiteral("live"));

        QCOMPARE(sidebar::search_row_text(ch(QStringLiteral("A"), {}, QStringLiteral(" UK ")), false),
                 QStringLiteral("A (UK)"));
        QCOMPARE(sidebar::search_row_text(ch(QStringLiteral("A"), {}, QStringLiteral(" UK ")), true), QStringLiteral("A"));
        QCOMPARE(sidebar::search_row_text(ch(QStringLiteral("A"), {}, QStringLiteral("  ")), false), QStringLiteral("A"));
    }

    void tooltips_show_playlist_text_literally() {
        QCOMPARE(core::plain_tooltip(QStringLiteral("  BBC One HD ")), QStringLiteral("BBC One HD"));
        QCOMPARE(core::plain_tooltip(QStringLiteral("A < B")), QStringLiteral("A < B"));
        const QString marked = core::plain_tooltip(QStringLiteral(" <img src=\"file:///etc/x\"><b>Bold</b> "));
        QVERIFY(!marked.contains(QLatin1String("<img")));
        QVERIFY(!marked.contains(QLatin1String("<b>")));
        QVERIFY(marked.contains(QLatin1String("&lt;b&gt;Bold&lt;/b&gt;")));
    }

    // ---- orders ---------------------------------------------------------------
    void sort_names_data() {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QStringList>("want");
        // Input: "b10", "B2", "a", "b2" (two names equal but for case keep their order).
        QTest::newRow("playlist") << "playlist" << QStringList{"b10", "B2", "a", "b2"};
        QTest::newRow("unknown") << "bogus" << QStringList{"b10", "B2", "a", "b2"};
        QTest::newRow("asc") << "asc" << QStringList{"a", "b10", "B2", "b2"};
        QTest::newRow("desc") << "desc" << QStringList{"B2", "b2", "b10", "a"};
        QTest::newRow("natural_asc") << "natural_asc" << QStringList{"a", "B2", "b2", "b10"};
        QTest::newRow("natural_desc") << "natural_desc" << QStringList{"b10", "B2", "b2", "a"};
    }
    void sort_names() {
        QFETCH(QString, order);
        QFETCH(QStringList, want);
        QCOMPARE(sidebar::sort_names({"b10", "B2", "a", "b2"}, order), want);
    }

    void natural_order_reads_numbers() {
        QCOMPARE(sidebar::sort_names({"ch 010", "ch 9", "ch 9a", "ch", "ch 0", "2", "10"}, QStringLiteral("natural_asc")),
                 (QStringList{"2", "10", "ch", "ch 0", "ch 9", "ch 9a", "ch 010"}));
        QCOMPARE(sidebar::sort_names({"x007", "x7"}, QStringLiteral("natural_asc")), (QStringList{"x007", "x7"}));
        QCOMPARE(sidebar::sort_names({"x7", "x007"}, QStringLiteral("natural_desc")), (QStringList{"x7", "x007"}));
    }

    // A category's rows read its records in place, in the order by name; a
    // record without a name sorts as an empty one.
    void channel_order_by_name() {
        QList<m3u::Channel> list{ch("b10", "u1"), ch("B2", "u2"), m3u::Channel(std::nullopt, "u3", std::nullopt),
                                 ch("a", "u4"), ch("b2", "u5")};
        QCOMPARE(sidebar::channel_order(list, QStringLiteral("natural_asc")), (std::vector<int>{2, 3, 1, 4, 0}));
        QCOMPARE(sidebar::channel_order(list, QStringLiteral("desc")), (std::vector<int>{1, 4, 0, 3, 2}));
        QVERIFY(sidebar::channel_order(list, QStringLiteral("playlist")).empty());
        QVERIFY(sidebar::channel_order(list, QStringLiteral("bogus")).empty());
        QVERIFY(sidebar::channel_order({}, QStringLiteral("asc")).empty());
    }

    void category_rows_star_first_then_sorted() {
        const QStringList cats{"News", "Kids", "Sport", "Music"};
        const auto rows = sidebar::category_rows(cats, {"Sport", "Kids", "Gone"}, {"Kids", "Music"},
                                                 QStringLiteral("desc"));
        QStringList texts, names;
        for (const auto& r : rows) texts << r.text, names << r.name;
        QCOMPARE(texts, (QStringList{"\u2B50 Sport", "\u2B50 \U0001F512 Kids", "News", "\U0001F512 Music"}));
        QCOMPARE(names, (QStringList{"Sport", "Kids", "News", "Music"}));
        QVERIFY(rows[1].is_protected && !rows[0].is_protected);
        const auto plain = sidebar::category_rows(cats, {"Music"}, {}, QStringLiteral("playlist"));
        QCOMPARE(plain[0].name, QStringLiteral("Music"));
        QCOMPARE(plain[1].name, QStringLiteral("News"));
        QCOMPARE(plain[3].name, QStringLiteral("Sport"));
        QVERIFY(sidebar::category_rows({}, {"A"}, {}, QStringLiteral("asc")).empty());
    }

    // ---- search --------------------------------------------------------------
    void search_names_and_stream_ids() {
        const sidebar::SearchIndex index({
            ch("Sky NEWS", "http://h/live/u/p/123.ts", "UK"),
            ch("Sports 1", "http://h/live/u/p/0123.m3u8?token=1#x", "UK"),
            ch("Channel 123", "http://h/live/u/p/999.ts"),
            ch("Movies", "http://h/movie/u/p/123.MKV", "Film"),
            ch("", "http://h/live/u/p/456", "UK"),
            ch("news24", "", "Locked"),
        });
        auto run = [&](const QString& text) {
            sidebar::SearchQuery q;
            q.text = text;
            q.protected_names = {QStringLiteral("Locked")};
            return names_of(index, index.search(q, {"UK", "Film", "Locked"}));
        };
        QCOMPARE(run(QStringLiteral("  NEWS ")), QStringList{"Sky NEWS"});  // protected category hidden
        QCOMPARE(run(QStringLiteral("12")), QStringList{"Channel 123"});    // two digits: names only
        // Three digits: ids exactly (no leading-zero match), plus names; each channel once.
        QCOMPARE(run(QStringLiteral("123")), (QStringList{"Sky NEWS", "Channel 123", "Movies"}));
        QCOMPARE(run(QStringLiteral("0123")), QStringList{"Sports 1"});
        QCOMPARE(run(QStringLiteral("456")), QStringList{""});  // no name, found by id
        QCOMPARE(run(QStringLiteral("zzz")), QStringList{});
    }

    void search_scope_and_open_category_data() {
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QString>("category");  // "-" for none open
        QTest::addColumn<QStringList>("want_categories");
        QTest::addColumn<QStringList>("want_channels");
        QTest::newRow("all") << "all" << "-" << QStringList{"Sports"} << QStringList{"Sport 1", "Sport 2"};
        QTest::newRow("categories") << "categories" << "-" << QStringList{"Sports"} << QStringList{};
        QTest::newRow("channels") << "channels" << "-" << QStringList{} << QStringList{"Sport 1", "Sport 2"};
        QTest::newRow("category open ignores scope") << "categories" << "Sports" << QStringList{}
                                                     << QStringList{"Sport 1"};
        QTest::newRow("inside a protected category") << "all" << "Locked" << QStringList{} << QStringList{"Sport X"};
        QTest::newRow("case of the open category matters") << "all" << "sports" << QStringList{} << QStringList{};
    }
    void search_scope_and_open_category() {
        QFETCH(QString, scope);
        QFETCH(QString, category);
        QFETCH(QStringList, want_categories);
        QFETCH(QStringList, want_channels);
        const sidebar::SearchIndex index({ch("Sport 1", "a", "Sports"), ch("Sport 2", "b", "Other"),
                                          ch("Sport X", "c", "Locked"), ch("News", "d", "Sports")});
        sidebar::SearchQuery q;
        q.text = QStringLiteral("SPORT");
        q.scope = scope;
        if (category != QLatin1String("-")) q.category = category;
        q.protected_names = {QStringLiteral("Locked")};
        const auto r = index.search(q, {"Sports", "Other", "Locked"});
        QCOMPARE(r.categories, want_categories);
        QCOMPARE(names_of(index, r), want_channels);
    }

    void search_limit_counts_every_match_data() {
        QTest::addColumn<int>("matches");
        QTest::addColumn<int>("rows");
        QTest::newRow("500") << 500 << 500;
        QTest::newRow("501") << 501 << 500;
        QTest::newRow("2000") << 2000 << 500;
    }
    void search_limit_counts_every_match() {
        QFETCH(int, matches);
        QFETCH(int, rows);
        QList<m3u::Channel> list;
        for (int i = 0; i < matches; ++i) list << ch(QStringLiteral("Hit %1").arg(i), QStringLiteral("u%1").arg(i));
        list << ch("Other", "x");
        const sidebar::SearchIndex index(list);
        sidebar::SearchQuery q;
        q.text = QStringLiteral("hit");
        const auto r = index.search(q, {});
        QCOMPARE(int(r.rows.size()), rows);
        QCOMPARE(r.total, matches);
        QCOMPARE(r.rows.front(), 0);
        QCOMPARE(r.rows.back(), rows - 1);  // playlist order
    }

    void index_holder_builds_off_thread_for_the_newest_list() {
        sidebar::SearchIndexHolder holder;
        QSignalSpy ready(&holder, &sidebar::SearchIndexHolder::ready);
        const QList<m3u::Channel> first{ch("A", "a")};
        const QList<m3u::Channel> second{ch("B", "b"), ch("C", "c")};
        holder.ensure(first);
        holder.ensure(second);  // supersedes the first build
        QVERIFY(holder.ready_for(second) == nullptr || ready.count() == 1);
        QTRY_COMPARE(ready.count(), 1);
        QVERIFY(holder.ready_for(first) == nullptr);
        const auto index = holder.ready_for(second);
        QVERIFY(index);
        QCOMPARE(index->channels().size(), 2);
        holder.ensure(second);  // the same list: nothing to do
        QTest::qWait(50);
        QCOMPARE(ready.count(), 1);
        QList<m3u::Channel> copy = second;
        QVERIFY(holder.ready_for(copy) != nullptr);  // a copy shares the data
        copy.append(ch("D", "d"));
        QVERIFY(holder.ready_for(copy) == nullptr);  // a changed list needs a new index
    }

    // ---- fill arithmetic -----------------------------------------------------
    void fill_chunks_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<QList<int>>("chunks");
        QTest::newRow("empty") << 0 << QList<int>{};
        QTest::newRow("500") << 500 << QList<int>{500};
        QTest::newRow("501") << 501 << QList<int>{500, 1};
        QTest::newRow("1300") << 1300 << QList<int>{500, 400, 400};
    }
    void fill_chunks() {
        QFETCH(int, total);
        QFETCH(QList<int>, chunks);
        QList<int> got;
        int pos = 0;
        int limit = sidebar::FILL_FIRST;
        while (pos < total) {
            const int end = sidebar::chunk_end(total, pos, limit);
            got << end - pos;
            pos = end;
            limit = 0;
        }
        QCOMPARE(got, chunks);
        QCOMPARE(sidebar::chunk_end(1000, 10, 0), 410);
        QCOMPARE(sidebar::chunk_end(1000, 10, -3), 410);
    }

    void fill_room_and_counts() {
        QCOMPARE(sidebar::text_room(117), 40);
        QCOMPARE(sidebar::text_room(119), 41);
        QCOMPARE(sidebar::row_hint_width(53), 50);
        QCOMPARE(sidebar::row_hint_width(55), 51);
        QCOMPARE(sidebar::group_digits(500), QStringLiteral("500"));
        QCOMPARE(sidebar::group_digits(1000), QStringLiteral("1,000"));
        QCOMPARE(sidebar::group_digits(12345), QStringLiteral("12,345"));
        QCOMPARE(sidebar::group_digits(1234567), QStringLiteral("1,234,567"));
    }

    // ---- copy ------------------------------------------------------------------
    void copyable_url_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<xtream::Item>("item");
        QTest::addColumn<bool>("account");
        QTest::addColumn<QString>("want");
        const auto item = [](const char* kind, const Json& id, const char* ext = "") {
            xtream::Item out = support::live_item(QStringLiteral("X"), id, QString());
            out.kind = QString::fromLatin1(kind);
            out.extension = QString::fromLatin1(ext);
            return out;
        };
        QTest::newRow("rtsp as is") << QStringLiteral("rtsp://cam/1") << xtream::Item() << false << "rtsp://cam/1";
        QTest::newRow("https as is") << QStringLiteral("https://h/a.m3u8") << xtream::Item() << false << "https://h/a.m3u8";
        QTest::newRow("scheme in capitals") << QStringLiteral("HTTP://h/a") << xtream::Item() << true << "";
        QTest::newRow("udp") << QStringLiteral("udp://239.0.0.1:1234") << xtream::Item() << true << "";
        QTest::newRow("live from its item") << QStringLiteral("") << item("live", 1234) << true << "live|1234|";
        QTest::newRow("no account open") << QStringLiteral("") << item("live", 1234) << false << "";
        QTest::newRow("vod with ext") << QString() << item("vod", 8, "mkv") << true << "vod|8|mkv";
        QTest::newRow("series never") << QStringLiteral("") << item("series", 5) << true << "";
        QTest::newRow("no id") << QStringLiteral("") << item("live", 0) << true << "";
        QTest::newRow("builder fails") << QStringLiteral("") << item("live", "fail") << true << "";
    }
    void copyable_url() {
        QFETCH(QString, url);
        QFETCH(xtream::Item, item);
        QFETCH(bool, account);
        QFETCH(QString, want);
        QString error;
        const auto build = [](const QString& kind, const QString& id,
                              const std::optional<QString>& ext) -> core::Result<QString> {
            if (id == QLatin1String("fail")) return core::fail(QStringLiteral("no server"));
            return kind + QLatin1Char('|') + id + QLatin1Char('|') + ext.value_or(QString());
        };
        QCOMPARE(sidebar::copyable_stream_url(url, sidebar::row_item(item), account, build, &error), want);
        if (QByteArray(QTest::currentDataTag()) == "builder fails") QCOMPARE(error, QStringLiteral("no server"));
    }

    // ---- size cache --------------------------------------------------------------
    void size_cache_empties_whole_when_full() {
        sidebar::SizeCache cache(3);
        cache.store({QStringLiteral("a"), false, 100}, QSize(1, 1));
        cache.store({QStringLiteral("a"), false, 200}, QSize(2, 2));
        cache.store({QString(), true, 100}, QSize(3, 3));
        QVERIFY(cache.find({QString(), true, 100}));
        QVERIFY(!cache.find({QString(), false, 100}));  // null text is its own key
        QCOMPARE(*cache.find({QStringLiteral("a"), false, 200}), QSize(2, 2));
        cache.store({QStringLiteral("b"), false, 100}, QSize(4, 4));
        QCOMPARE(cache.size(), std::size_t(1));
        QCOMPARE(*cache.find({QStringLiteral("b"), false, 100}), QSize(4, 4));
    }

    // ---- row slabs ---------------------------------------------------------------
    void row_slabs_keep_emptied_slabs_until_trimmed() {
        sidebar::RowSlabs slabs(100);
        QVERIFY(slabs.block_bytes() >= 100);
        const std::size_t per_slab = slabs.blocks_per_slab();
        QVERIFY(per_slab * slabs.block_bytes() <= sidebar::RowSlabs::SLAB_BYTES);
        const std::size_t count = per_slab * 3 + 1;  // four slabs, the last one barely used
        std::vector<unsigned char*> blocks;
        for (std::size_t i = 0; i < count; ++i) {
            auto* block = static_cast<unsigned char*>(slabs.allocate());
            QCOMPARE(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), std::uintptr_t(0));
            std::memset(block, int(i & 0xff), 100);  // a block is the row's alone
            blocks.push_back(block);
        }
        QCOMPARE(slabs.live_slabs(), std::size_t(4));
        for (std::size_t i = 0; i < count; ++i) QCOMPARE(int(blocks[i][99]), int(i & 0xff));

        // A slab stays while any block of it is out.
        for (std::size_t i = 1; i < per_slab; ++i) sidebar::RowSlabs::release(blocks[i]);
        QCOMPARE(slabs.live_slabs(), std::size_t(4));
        sidebar::RowSlabs::release(blocks[0]);
        QCOMPARE(slabs.live_slabs(), std::size_t(3));
        QCOMPARE(slabs.spare_slabs(), std::size_t(1));
        for (std::size_t i = per_slab; i < count; ++i) sidebar::RowSlabs::release(blocks[i]);
        // The slab blocks are cut from stays in use; the others wait as spares.
        QCOMPARE(slabs.live_slabs(), std::size_t(1));
        QCOMPARE(slabs.spare_slabs(), std::size_t(3));

        // The next list starts over in the slab in use, then takes a spare.
        blocks.clear();
        for (std::size_t i = 0; i < per_slab * 2; ++i) blocks.push_back(static_cast<unsigned char*>(slabs.allocate()));
        QCOMPARE(slabs.live_slabs(), std::size_t(2));
        QCOMPARE(slabs.spare_slabs(), std::size_t(2));
        slabs.trim(1);
        QCOMPARE(slabs.spare_slabs(), std::size_t(1));
        for (unsigned char* block : blocks) sidebar::RowSlabs::release(block);
        QCOMPARE(slabs.live_slabs(), std::size_t(1));
        QCOMPARE(slabs.spare_slabs(), std::size_t(2));
        slabs.trim(0);
        QCOMPARE(slabs.spare_slabs(), std::size_t(0));
        sidebar::RowSlabs::release(nullptr);
    }
};

QTEST_MAIN(TestSidebarLogic)
#include "test_sidebar_logic.moc"
