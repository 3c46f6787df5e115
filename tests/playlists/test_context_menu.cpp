// The sidebar's right-click menu per row kind and view, decided from the
// row payload alone.
#include "config/sources.h"
#include "json_text.h"
#include "sidebar/context_menu.h"
#include "support/sidebar_rows.h"
#include "support/xtream_items.h"

#include <QtTest>

using namespace sidebar;

namespace {

QStringList texts(const ContextMenuPlan& plan) {
    QStringList out;
    for (const auto& e : plan.entries) {
        switch (e.op) {
        case MenuOp::Separator: out << u"-"_qs; break;
        case MenuOp::CopyUrl: out << u"<copy url>"_qs; break;
        case MenuOp::CopyTitle: out << u"<copy title>"_qs; break;
        default: out << e.text;
        }
    }
    return out;
}

ContextMenuInputs base() {
    ContextMenuInputs in;
    in.is_xtream_category_favorite = [](const QString& n) { return n == u"Starred X"_qs; };
    in.is_category_protected = [](const QString& n) { return n == u"Kids"_qs || n == u"Locked X"_qs; };
    in.is_favorite = [](const QString& u) { return u == u"http://fav"_qs; };
    in.favorite_categories = {u"Kids"_qs, u"News"_qs};
    return in;
}

}  // namespace

class ContextMenuTest : public QObject {
    Q_OBJECT
private slots:
    void category_rows() {
        ContextMenuInputs in = base();
        in.showing_categories = true;
        in.target = support::row_target(JP(J("{'type':'category','value':' Kids '}")));
        ContextMenuPlan plan = plan_context_menu(in);
        QCOMPARE(plan.kind, MenuKind::Category);
        QCOMPARE(plan.category_name, u"Kids"_qs);
        QCOMPARE(texts(plan), (QStringList{u"Unstar Category"_qs, u"-"_qs, u"Remove Parental Protection"_qs}));

        // The same category found by a search gives the same menu.
        in.showing_categories = false;
        QCOMPARE(texts(plan_context_menu(in)), texts(plan));

        in.showing_categories = true;
        in.target = support::row_target(JP(J("{'type':'xtream-cat','name':'Movies','id':12}")));
        plan = plan_context_menu(in);
        QCOMPARE(plan.entries.front().op, MenuOp::StarXtreamCategory);
        QCOMPARE(plan.category_id, u"12"_qs);
        QCOMPARE(texts(plan), (QStringList{u"Star Category"_qs, u"-"_qs, u"Add Parental Protection"_qs}));

        in.target = support::row_target(JP(J("{'type':'xtream-fav-category','category_name':'Locked X'}")));
        plan = plan_context_menu(in);
        QCOMPARE(plan.entries.front().op, MenuOp::UnstarXtreamCategory);  // never "Star" here
        QCOMPARE(texts(plan), (QStringList{u"Unstar Category"_qs, u"-"_qs, u"Remove Parental Protection"_qs}));
    }

    void rows_without_a_menu_data() {
        QTest::addColumn<bool>("categories");
        QTest::addColumn<bool>("watch_later");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("debug");
        QTest::newRow("blank category name") << true << false << J("{'type':'category','value':'  '}") << QString();
        QTest::newRow("pseudo row") << true << false << J("{'type':'pseudo','value':'favorites'}") << QString();
        QTest::newRow("xtream kind row") << true << false << J("{'type':'xtream-root','kind':'live'}") << QString();
        QTest::newRow("category list text payload") << true << false << J("'x'") << QString();
        QTest::newRow("empty watch-later placeholder") << false << true << J("null") << QString();
        QTest::newRow("empty favourites placeholder") << false << false << J("null")
                                                      << u"context menu aborted: invalid url type=null"_qs;
        QTest::newRow("a level where an address belongs") << false << false << J("{'type':'xtream-root','kind':'live'}")
                                                          << u"context menu aborted: invalid url type=object"_qs;
    }
    void rows_without_a_menu() {
        QFETCH(bool, categories);
        QFETCH(bool, watch_later);
        QFETCH(QString, user);
        QFETCH(QString, debug);
        ContextMenuInputs in = base();
        in.showing_categories = categories;
        in.showing_watch_later = watch_later;
        in.target = support::row_target(JP(user));
        const ContextMenuPlan plan = plan_context_menu(in);
        QCOMPARE(plan.kind, MenuKind::None);
        QVERIFY(plan.entries.empty());
        QCOMPARE(plan.debug_line, debug);
    }

    void watch_later_keys_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("key");
        QTest::newRow("stored key") << J("{'key':'vod:1','type':'vod','id':1}") << u"vod:1"_qs;
        QTest::newRow("series id") << J("{'type':'series','series_id':77}") << u"series:77"_qs;
        QTest::newRow("no type") << J("{'id':5}") << u"item:5"_qs;
    }
    void watch_later_keys() {
        QFETCH(QString, entry);
        QFETCH(QString, key);
        ContextMenuInputs in = base();
        in.showing_watch_later = true;
        in.target = support::row_target(JP(entry));
        const ContextMenuPlan plan = plan_context_menu(in);
        QCOMPARE(plan.kind, MenuKind::WatchLater);
        QCOMPARE(plan.watch_later_key, key);
        QCOMPARE(lists::write_watch_later_entry(plan.watch_later_entry), JP(entry));
        QCOMPARE(texts(plan), QStringList{u"Remove from Watch Later"_qs});
    }

    void m3u_channel_row() {
        ContextMenuInputs in = base();
        in.target = support::row_target(JP(J("'http://chan/1'")));
        in.name = u"One"_qs;
        in.row = row_item(m3u::Channel(u"One"_qs, u"http://chan/1"_qs, u"News"_qs, u"http://l/1.png"_qs, u"one.tv"_qs));
        const ContextMenuPlan plan = plan_context_menu(in);
        QCOMPARE(plan.kind, MenuKind::Stream);
        QCOMPARE(texts(plan), (QStringList{u"Add to Favorites"_qs, u"TV Guide"_qs, u"-"_qs, u"<copy url>"_qs, u"<copy title>"_qs}));
        QCOMPARE(plan.favorite.url, u"http://chan/1"_qs);
        QCOMPARE(plan.favorite.name, u"One"_qs);
        QCOMPARE(plan.favorite.category, std::optional(u"News"_qs));
        QCOMPARE(plan.favorite.logo, u"http://l/1.png"_qs);
        QVERIFY(plan.guide_context.present && !plan.guide_context.xtream_live);
        QVERIFY(plan.guide_context.stream_id.is_null());
        QVERIFY(!plan.guide_context.names_account);
        QCOMPARE(plan.guide_context.tvg_id, u"one.tv"_qs);
        QCOMPARE(plan.guide_context.channel_name, u"One"_qs);
        QVERIFY(plan.guide_context.tvg_name.isEmpty());
        QVERIFY(plan.debug_line.startsWith(u"context menu favorite: url='http://chan/1'"_qs));
    }

    void favourite_and_recent_rows() {
        ContextMenuInputs in = base();
        in.showing_favorites = true;
        in.target = support::row_target(JP(J("'http://fav'")));
        in.row_text = u"Fav row"_qs;
        ContextMenuPlan plan = plan_context_menu(in);
        QCOMPARE(plan.entries.front().op, MenuOp::RemoveFavorite);
        QCOMPARE(plan.display_name, u"Fav row"_qs);

        // A recent row without a record passes the open category.
        in.showing_favorites = false;
        in.target = support::row_target(JP(J("'http://recent'")));
        in.current_category = u"Sport"_qs;
        plan = plan_context_menu(in);
        QCOMPARE(plan.entries.front().op, MenuOp::AddFavorite);
        QCOMPARE(plan.favorite.category, std::optional(u"Sport"_qs));

        // In Xtream mode a row that is not a live item gets no "TV Guide".
        in.xtream_mode = true;
        QVERIFY(!texts(plan_context_menu(in)).contains(u"TV Guide"_qs));
    }

    void xtream_live_row_builds_its_url() {
        ContextMenuInputs in = base();
        in.xtream_mode = true;
        in.xtream_level = u"items"_qs;
        in.xtream_current_kind = u"live"_qs;
        in.name = u"Live One"_qs;
        in.row = row_item(support::live_item(u"Live One"_qs, Json(1234), QString(), u"l1"_qs));
        in.account = config::read_account(JP(J("{'name':'Acc','server':'http://srv:8080/','username':'u','password':'p','epg_offset':2}")));
        ContextMenuPlan plan = plan_context_menu(in);
        QCOMPARE(plan.kind, MenuKind::Stream);
        QCOMPARE(plan.url, u"http://srv:8080/live/u/p/1234.ts"_qs);
        QCOMPARE(plan.favorite.category, std::optional(u"live"_qs));
        QCOMPARE(plan.favorite.url, u"http://srv:8080/live/u/p/1234.ts"_qs);
        QCOMPARE(plan.favorite.kind, u"live"_qs);
        QVERIFY(plan.guide_context.xtream_live);
        QCOMPARE(plan.guide_context.stream_id.json(), Json("1234"));
        QCOMPARE(plan.guide_context.tvg_id, u"l1"_qs);
        QCOMPARE(plan.guide_context.tvg_name, u"Live One"_qs);
        // The guide opens with the account's own offset.
        QCOMPARE(plan.guide_context.account_name, u"Acc"_qs);
        QVERIFY(plan.guide_context.account && plan.guide_context.account->offset_hours == 2);
        QCOMPARE(plan.entries[1].op, MenuOp::XtreamLiveGuide);
        QVERIFY(plan.live_guide_ready);

        // Credentials enter the path percent-encoded.
        QCOMPARE(xtream_live_url({u"http://s"_qs, u"a/b"_qs, u"p w#"_qs}, u"9"_qs, u"m3u8"_qs),
                 u"http://s/live/a%2Fb/p%20w%23/9.m3u8"_qs);

        // Without an account there is no URL and no menu; with its own URL
        // the row has a menu, but no guide to open.
        in.row = row_item(support::live_item(u"Live One"_qs, Json(5), QString()));
        in.account.reset();
        in.target = support::row_target(JP(J("'http://srv/live/x/y/5.ts'")));
        plan = plan_context_menu(in);
        QCOMPARE(plan.entries[1].op, MenuOp::XtreamLiveGuide);
        QVERIFY(!plan.live_guide_ready);
        in.target = {};
        plan = plan_context_menu(in);
        QCOMPARE(plan.kind, MenuKind::None);
        QVERIFY(plan.debug_line.startsWith(u"context menu aborted: invalid url type="_qs));
    }

    void xtream_movie_items_copy_only() {
        ContextMenuInputs in = base();
        in.xtream_mode = true;
        in.xtream_level = u"items"_qs;
        in.xtream_current_kind = u"vod"_qs;
        in.target = support::row_target(JP(J("'http://srv/movie/u/p/1.mkv'")));
        in.row_text = u"A Movie"_qs;
        ContextMenuPlan plan = plan_context_menu(in);
        QCOMPARE(plan.kind, MenuKind::CopyOnly);
        QCOMPARE(texts(plan), (QStringList{u"<copy url>"_qs, u"<copy title>"_qs}));
        QCOMPARE(plan.display_name, u"A Movie"_qs);
        QVERIFY(plan.row.kind.isEmpty());

        // The same movie in the favourites view gets the favourites menu, no guide.
        in.showing_favorites = true;
        in.target = support::row_target(JP(J("'http://fav'")));
        plan = plan_context_menu(in);
        QCOMPARE(texts(plan), (QStringList{u"Remove from Favorites"_qs, u"-"_qs, u"<copy url>"_qs, u"<copy title>"_qs}));
    }
};

QTEST_GUILESS_MAIN(ContextMenuTest)
#include "test_context_menu.moc"
