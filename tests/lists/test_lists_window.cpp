// The lists in the real main window under Xvfb: played channels under Recent
// Streams (real libmpv on generated clips), a favourite added from the row
// menu and listed, starred categories first, a protected category that asks
// for its PIN at every opening with no plain PIN kept, Back from the list
// views and from search, and favourites added by two running players.
#include "window/main_window.h"
#include "config/config_store.h"
#include "config/json_text.h"
#include "core/pool.h"
#include "lists/entries.h"
#include "lists/list_rules.h"
#include "lists/lists.h"
#include "lists/pin_dialog.h"
#include "lists/set_pin_dialog.h"
#include "fit/screen_fit.h"
#include "config/parental_pin.h"
#include "lists/sorting.h"
#include "playback/playback.h"
#include "playlists/playlists.h"
#include "sidebar/ordering.h"
#include "sidebar/rows.h"
#include "sidebar/search_index.h"
#include "sidebar/sidebar.h"
#include "area/ui.h"
#include "xtream/xtream.h"

#include "player/mpv_widget.h"
#include "player/video_options.h"

#include "support/clips.h"
#include "support/credential_store.h"
#include "support/http_server.h"
#include "support/list_rows.h"
#include "support/open_source.h"
#include "support/prompt_recorder.h"
#include "support/shown_window.h"
#include "support/temp_home.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QScopeGuard>
#include <QThreadPool>
#include <QUuid>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using support::texts;
using support::find_row;
using support::choose_in_next_menu;

m3u::Channel ch(const QString& name, const QString& url, const QString& category) {
    return m3u::Channel(name, url, category);
}

QStringList texts(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions()) out << a->text();
    return out;
}

// Types `pin` into an open PIN dialog and presses OK.
void enter_pin(QDialog& dialog, const QString& pin) {
    dialog.findChild<QLineEdit*>(QStringLiteral("parentalPinField"))->setText(pin);
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

}  // namespace

class TestListsWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<MainWindow> w_;
    std::unique_ptr<support::PromptRecorder> prompts_;

    void hand_over(const QList<m3u::Channel>& list) {
        w_->playlists()._set_channels(list);
        w_->sidebar().show_categories();
        QTRY_VERIFY(w_->sidebar()._search_index().ready_for(w_->playlists().channels_) != nullptr);
    }

    void news_kids_sports() {
        hand_over({ch(QStringLiteral("BBC News"), QStringLiteral("http://h/live/u/p/1.ts"), QStringLiteral("News")),
                   ch(QStringLiteral("Cartoons"), QStringLiteral("http://h/live/u/p/2.ts"), QStringLiteral("Kids")),
                   ch(QStringLiteral("Sky Sport"), QStringLiteral("http://h/live/u/p/3.ts"), QStringLiteral("Sports"))});
    }

    void click(QListWidgetItem* row) {
        QVERIFY(row);
        w_->ui().sidebar->scrollToItem(row);
        QTest::mouseClick(w_->ui().sidebar->viewport(), Qt::LeftButton, {}, w_->ui().sidebar->visualItemRect(row).center());
    }

    QStringList pin_dialog_labels() const {
        QStringList out;
        for (const auto& call : prompts_->calls)
            if (call.kind == u"dialog" && call.title == u"Parental PIN Required") out << call.title;
        return out;
    }

private Q_SLOTS:
    void initTestCase() {
        support::quiet_players();
        home_ = std::make_unique<support::TempHome>();
        home_->set_env("TAVRIN_RECORDINGS_DIR", home_->file(QStringLiteral("rec")));
        home_->set_env("TAVRIN_SCREENSHOTS_DIR", home_->file(QStringLiteral("shots")));
        w_ = std::make_unique<MainWindow>();
        w_->resize(1200, 700);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    }
    void init() {
        prompts_ = std::make_unique<support::PromptRecorder>();
        w_->ui().searchEdit->clear();
        w_->sidebar()._search_debounce_timer->stop();
        w_->sidebar().current_category_.reset();
        w_->sidebar()._search_before_category.reset();
        w_->sidebar().previous_view_state.reset();
        w_->settings().config.erase("parentalPin");
        w_->settings().config.erase("parentalPinSet");
        w_->settings().config.erase("protectedCategories");
        w_->lists().favorites_.clear();
        w_->lists().favorite_categories_.clear();
    }
    void cleanup() { prompts_.reset(); }
    void cleanupTestCase() {
        w_.reset();
        home_.reset();
    }

    void two_played_channels_are_recent_streams() {
        support::LoopbackServer server;
        server.route_file(QStringLiteral("/a.ts"), support::clip("clip.ts"), "video/mp2t");
        server.route_file(QStringLiteral("/b.ts"), support::clip("clip.ts"), "video/mp2t");
        const QString a = server.url(QStringLiteral("/a.ts"));
        const QString b = server.url(QStringLiteral("/b.ts"));
        w_->playback()._play_channel(a, QStringLiteral("Alpha"));
        QTRY_VERIFY_WITH_TIMEOUT(w_->ui().videoWidget->playback_started, 20000);
        w_->playback()._play_channel(b, QStringLiteral("Beta"));
        QTRY_VERIFY_WITH_TIMEOUT(w_->ui().videoWidget->playback_started, 20000);

        QCOMPARE(texts(w_->ui().recentMenu), (QStringList{"Beta (Last played)", "Alpha"}));
        QCOMPARE(w_->settings().config["lastChannel"], (Json{{"name", "Beta"}, {"url", core::ss(b)}}));
        QCOMPARE(w_->windowTitle(), QStringLiteral("Beta"));
        w_->lists().show_recent_channels();
        QCOMPARE(texts(w_->ui().sidebar), (QStringList{"Beta (Last played)", "Alpha"}));
        QVERIFY(w_->sidebar().showing_recent);

        // The older entry chosen from the menu plays as a single source and
        // moves to the front.
        w_->ui().recentMenu->actions().at(1)->trigger();
        QTRY_COMPARE(w_->ui().videoWidget->current_url.value_or(QString()), a);
        QCOMPARE(texts(w_->ui().recentMenu), (QStringList{"Alpha (Last played)", "Beta"}));
        QTRY_VERIFY_WITH_TIMEOUT(w_->ui().videoWidget->playback_started, 20000);
        w_->playback()._stop_playback();
    }

    void a_replayed_recent_stream_keeps_its_kind_and_guide_context_data() {
        QTest::addColumn<bool>("from_the_view");
        QTest::newRow("the Recent Streams menu") << false;
        QTest::newRow("a row of the Recent Streams view") << true;
    }
    void a_replayed_recent_stream_keeps_its_kind_and_guide_context() {
        QFETCH(bool, from_the_view);
        support::LoopbackServer server;
        server.route_file(QStringLiteral("/live/u/p/7.ts"), support::clip("clip.ts"), "video/mp2t");
        const QString url = server.url(QStringLiteral("/live/u/p/7.ts"));
        const Json ctx{{"stream_id", "7"}, {"account", Json{{"name", "Acc"}}}, {"offset", 2}};
        core::ChannelRef seven = core::ChannelRef::address(url, QStringLiteral("Seven"));
        seven.logo = QStringLiteral("http://h/seven.png");
        w_->lists().add_recent_channel(seven, {}, QStringLiteral("live"), epg::read_live_context(ctx));
        w_->lists().add_recent_channel(core::ChannelRef::address(QStringLiteral("http://h/other.ts"), QStringLiteral("Other")));
        if (from_the_view) {
            w_->lists().show_recent_channels();
            click(find_row(w_->ui().sidebar, QStringLiteral("Seven")));
        } else {
            w_->ui().recentMenu->actions().at(1)->trigger();
        }
        QTRY_COMPARE(w_->ui().videoWidget->current_url.value_or(QString()), url);
        const lists::RecentEntry& front = w_->lists().recent_channels()[0];
        QCOMPARE(front.channel.url, url);
        QCOMPARE(front.channel.kind, QStringLiteral("live"));
        // The logo stays with the entry, so the view keeps showing it.
        QCOMPARE(front.channel.logo, QStringLiteral("http://h/seven.png"));
        QCOMPARE(front.epg_ctx.stream_id.json(), Json("7"));
        QVERIFY(front.epg_ctx.has_offset);
        QCOMPARE(front.epg_ctx.offset_hours, 2);
        w_->playback()._stop_playback();
    }

    void a_stream_without_a_name_shows_no_credentials() {
        w_->lists().add_recent_channel(core::ChannelRef::address(QStringLiteral("http://h/live/joe/secret/7.ts")));
        QCOMPARE(w_->ui().recentMenu->actions().at(0)->text(), QStringLiteral("http://h/live/***/***/7.ts (Last played)"));
        QCOMPARE(w_->lists().recent_channels()[0].channel.url, QStringLiteral("http://h/live/joe/secret/7.ts"));
        w_->lists()._refresh_window_title(QStringLiteral("http://u:pw@h/x.m3u?password=pw"));
        QVERIFY(!w_->windowTitle().contains(QStringLiteral("pw")));
    }

    void favourite_added_from_the_row_menu_is_listed() {
        news_kids_sports();
        w_->sidebar().show_channels_for(QStringLiteral("News"));
        QListWidgetItem* row = find_row(w_->ui().sidebar, QStringLiteral("BBC News"));
        QVERIFY(row);
        bool chosen = false;
        choose_in_next_menu(QStringLiteral("Add to Favorites"), &chosen);
        w_->sidebar().show_context_menu(w_->ui().sidebar->visualItemRect(row).center());
        QVERIFY(chosen);
        QCOMPARE(prompts_->calls.last().title, QStringLiteral("Favorites"));
        QCOMPARE(prompts_->calls.last().text, QStringLiteral("Added to favorites:\nBBC News"));
        const Json& stored = w_->settings().config["favorites"];
        QCOMPARE(stored.size(), std::size_t(1));
        QCOMPARE(stored[0]["url"], Json("http://h/live/u/p/1.ts"));
        QCOMPARE(stored[0]["name"], Json("BBC News"));
        QCOMPARE(stored[0]["category"], Json("News"));
        QVERIFY(w_->settings()._config_dirty_keys.count("favorites"));  // debounced, not written at once

        // The row menu now offers the removal.
        chosen = false;
        choose_in_next_menu(QStringLiteral("Remove from Favorites"), &chosen);
        w_->sidebar().show_context_menu(w_->ui().sidebar->visualItemRect(row).center());
        QVERIFY(chosen);
        QCOMPARE(w_->lists().favorites().size(), std::size_t(0));
        core::ChannelRef bbc = core::ChannelRef::address(QStringLiteral("http://h/live/u/p/1.ts"), QStringLiteral("BBC News"));
        bbc.category = QStringLiteral("News");
        w_->lists().add_to_favorites(bbc);

        w_->sidebar().show_categories();
        click(find_row(w_->ui().sidebar, QStringLiteral("Favorite Streams")));
        QCOMPARE(texts(w_->ui().sidebar), QStringList{QStringLiteral("BBC News (News)")});
        QCOMPARE(w_->windowTitle(), QStringLiteral("Favorites"));
        // Back goes to the list the view was opened from.
        w_->lists().on_back_clicked();
        QVERIFY(!w_->sidebar().showing_favorites_);
        QCOMPARE(texts(w_->ui().sidebar).mid(0, 4),
                 (QStringList{"Favorite Streams", "Recent Streams", "Watch Later", "News"}));

        // Opened from a category's channels, Back returns to them.
        w_->sidebar().show_channels_for(QStringLiteral("Sports"));
        w_->lists().show_favorites();
        w_->lists().on_back_clicked();
        QCOMPARE(w_->sidebar().current_category_, std::optional<QString>(QStringLiteral("Sports")));
        QTRY_COMPARE(texts(w_->ui().sidebar), QStringList{QStringLiteral("Sky Sport")});
    }

    // Lists that write tvg-name="" name the channel after the comma: no row
    // is nameless, search finds it, and a favourite and a recent entry kept
    // from before under the empty name are still known and play.
    void channels_with_an_empty_tvg_name_are_named_by_their_title() {
        support::LoopbackServer server;
        QStringList urls;
        for (const char* path : {"/live/1.ts", "/live/2.ts", "/live/3.ts"}) {
            server.route_file(QString::fromLatin1(path), support::clip("clip.ts"), "video/mp2t");
            urls << server.url(QString::fromLatin1(path));
        }
        const QByteArray list = "#EXTM3U\n#EXTINF:-1 tvg-id=\"e\" tvg-name=\"\" group-title=\"News\",Evening News\n" +
                                urls[0].toUtf8() + "\n#EXTINF:-1 tvg-name=\"Sky Sport\" group-title=\"News\",SKY\n" +
                                urls[1].toUtf8() + "\n#EXTINF:-1 tvg-name=\"  \" group-title=\"News\",Weather Now\n" +
                                urls[2].toUtf8() + "\n";
        server.route(QStringLiteral("/named.m3u"), support::Response::with_body(list, "audio/x-mpegurl"));
        w_->lists().favorites_ = lists::read_favorites(
            Json::array({Json{{"name", ""}, {"url", core::ss(urls[0])}, {"category", "News"}, {"logo", ""}},
                         Json{{"name", "Elsewhere"}, {"url", "http://h/elsewhere.ts"}}}));
        w_->lists().recent_channels_ = lists::read_recent_entries(
            Json::array({Json{{"name", "Elsewhere"}, {"url", "http://h/elsewhere.ts"}},
                         Json{{"name", ""}, {"url", core::ss(urls[2])}}}),
            lists::RECENT_CHANNELS_LIMIT);

        const QString named = server.url(QStringLiteral("/named.m3u"));
        w_->playlists().load_playlist_from_url(named);
        QTRY_COMPARE_WITH_TIMEOUT(w_->playlists().current_playlist_source(), named, 20000);
        QCOMPARE(w_->playlists().channels().size(), 3);
        QTRY_VERIFY(w_->sidebar()._search_index().ready_for(w_->playlists().channels_) != nullptr);
        w_->sidebar().show_channels_for(QStringLiteral("News"));
        QTRY_COMPARE(texts(w_->ui().sidebar), (QStringList{"Evening News", "Sky Sport", "Weather Now"}));
        QTest::keyClicks(w_->ui().searchEdit, QStringLiteral("weather"));
        QTRY_VERIFY(find_row(w_->ui().sidebar, QStringLiteral("Weather Now")));
        w_->ui().searchEdit->clear();

        // The favourite kept under the empty name is this channel's.
        QVERIFY(w_->lists().is_favorite(urls[0]));
        w_->sidebar().show_channels_for(QStringLiteral("News"));
        QTRY_VERIFY(find_row(w_->ui().sidebar, QStringLiteral("Evening News")));
        bool chosen = false;
        choose_in_next_menu(QStringLiteral("Remove from Favorites"), &chosen);
        w_->sidebar().show_context_menu(
            w_->ui().sidebar->visualItemRect(find_row(w_->ui().sidebar, QStringLiteral("Evening News"))).center());
        QVERIFY(chosen);
        QVERIFY(!w_->lists().is_favorite(urls[0]));
        w_->lists().favorites_ = lists::read_favorites(
            Json::array({Json{{"name", ""}, {"url", core::ss(urls[0])}, {"category", "News"}, {"logo", ""}}}));
        w_->lists().show_favorites();
        QCOMPARE(w_->ui().sidebar->count(), 1);
        click(w_->ui().sidebar->item(0));
        QTRY_COMPARE(w_->ui().videoWidget->current_url.value_or(QString()), urls[0]);
        QTRY_VERIFY_WITH_TIMEOUT(w_->ui().videoWidget->playback_started, 20000);

        // So is the recent one, in the view and in the menu.
        w_->lists().show_recent_channels();
        QListWidgetItem* kept = nullptr;
        for (int i = 0; i < w_->ui().sidebar->count(); ++i)
            if (w_->ui().sidebar->item(i)->data(sidebar::ROLE_URL).toString() == urls[2]) kept = w_->ui().sidebar->item(i);
        click(kept);
        QTRY_COMPARE(w_->ui().videoWidget->current_url.value_or(QString()), urls[2]);
        QTRY_VERIFY_WITH_TIMEOUT(w_->ui().videoWidget->playback_started, 20000);
        QCOMPARE(w_->lists().recent_channels()[0].channel.url, urls[2]);
        w_->playback()._stop_playback();
        w_->playlists().unload_playlist();
    }

    // A favourite of an older settings file, stored without its category,
    // keeps its label and its stored form while the playlist that knows the
    // category is open: only the PIN gate looks it up.
    void an_older_favourite_is_neither_relabelled_nor_rewritten() {
        news_kids_sports();
        const Json older{{"url", "http://h/live/u/p/1.ts"}, {"name", "BBC News"}};
        w_->lists().favorites_ = lists::read_favorites(Json::array({older}));
        w_->lists().show_favorites();
        QCOMPARE(texts(w_->ui().sidebar), QStringList{QStringLiteral("BBC News")});
        // Another favourite is saved: the older one goes back without a
        // category and under its own name.
        w_->lists().add_to_favorites(core::ChannelRef::address(QStringLiteral("http://h/live/u/p/2.ts"), QString()));
        const Json& stored = w_->settings().config["favorites"][0];
        QCOMPARE(stored["name"], older["name"]);
        QVERIFY(!stored.contains("category"));
        QCOMPARE(texts(w_->ui().sidebar), (QStringList{"BBC News", "Cartoons (Kids)"}));
    }

    // Recent Streams keeps showing a channel's logo: an entry stored without
    // one shows the open playlist's channel's; a channel started by its
    // address alone keeps its logo in the new entry and in the last channel,
    // so the start-up replay of the last channel shows it too.
    void recent_streams_keep_the_channels_logo() {
        support::LoopbackServer server;
        // Asked for is what counts here, not what it shows.
        server.route(QStringLiteral("/one.png"), support::Response::with_body("logo", "image/png"));
        server.route_file(QStringLiteral("/one.ts"), support::clip("clip.ts"), "video/mp2t");
        const QString url = server.url(QStringLiteral("/one.ts"));
        const QString logo = server.url(QStringLiteral("/one.png"));
        m3u::Channel one = ch(QStringLiteral("One"), url, QStringLiteral("News"));
        one.logo = logo;
        hand_over({one});

        w_->lists().recent_channels_ =
            lists::read_recent_entries(Json::array({Json{{"url", core::ss(url)}, {"name", "One"}}}), 10);
        w_->lists().show_recent_channels();
        QTRY_VERIFY_WITH_TIMEOUT(server.hits(QStringLiteral("/one.png")) > 0, 20000);

        w_->playback()._play_given_source(url, QStringLiteral("One"));
        QTRY_COMPARE(w_->ui().videoWidget->current_url.value_or(QString()), url);
        QCOMPARE(w_->lists().recent_channels()[0].channel.logo, logo);
        QCOMPARE(core::to_qstring(w_->settings().config["lastChannel"]["logo"]), logo);

        // The next start: the list read back, the playlist not open, the
        // last channel replayed.
        w_->playback()._stop_playback();
        w_->playlists()._set_channels({});
        w_->lists().recent_channels_ = w_->lists().load_recent_channels();
        w_->settings().startup_action = QStringLiteral("lastChannel");
        w_->settings()._run_startup_action();
        QTRY_COMPARE(w_->ui().videoWidget->current_url.value_or(QString()), url);
        QCOMPARE(w_->lists().recent_channels()[0].channel.logo, logo);
        w_->playback()._stop_playback();
        w_->settings().startup_action = QStringLiteral("none");
    }

    void starred_categories_come_first() {
        news_kids_sports();
        w_->lists().star_category(QStringLiteral("Sports"));
        w_->lists().star_category(QStringLiteral("News"));
        w_->lists().star_category(QStringLiteral("News"));  // once only
        QCOMPARE(w_->settings().config["favoriteCategories"], Json::parse("[\"Sports\", \"News\"]"));
        // Under the playlist order the starred group keeps the playlist's order.
        QCOMPARE(texts(w_->ui().sidebar).mid(3),
                 (QStringList{"\u2B50 News", "\u2B50 Sports", "Kids"}));
        w_->settings().config["protectedCategories"] = Json::array({"Sports"});
        w_->lists()._set_category_sort(QStringLiteral("desc"));
        QCOMPARE(texts(w_->ui().sidebar).mid(3), (QStringList{"\u2B50 \U0001F512 Sports", "\u2B50 News", "Kids"}));
        QCOMPARE(w_->settings().config["categorySortOrder"], Json("desc"));
        w_->ui().sortMenu->aboutToShow();
        QCOMPARE(w_->ui().sortMenu->actions().at(0)->text(), QStringLiteral("Sort Categories"));
        QStringList checked;
        for (QAction* a : w_->ui().sortMenu->actions())
            if (a->isChecked()) checked << a->text();
        QCOMPARE(checked, QStringList{QStringLiteral("Z - A")});
        w_->lists()._set_category_sort(QStringLiteral("playlist"));

        // Unstarred from the row menu.
        bool chosen = false;
        choose_in_next_menu(QStringLiteral("Unstar Category"), &chosen);
        QListWidgetItem* news = find_row(w_->ui().sidebar, QStringLiteral("\u2B50 News"));
        QVERIFY(news);
        w_->sidebar().show_context_menu(w_->ui().sidebar->visualItemRect(news).center());
        QVERIFY(chosen);
        QCOMPARE(w_->settings().config["favoriteCategories"], Json::parse("[\"Sports\"]"));
        QCOMPARE(texts(w_->ui().sidebar).mid(3), (QStringList{"\u2B50 \U0001F512 Sports", "News", "Kids"}));
    }

    void channel_order_from_the_sort_menu_redraws_the_category() {
        hand_over({ch(QStringLiteral("Ch 10"), QStringLiteral("http://h/10.ts"), QStringLiteral("A")),
                   ch(QStringLiteral("ch 1"), QStringLiteral("http://h/1.ts"), QStringLiteral("A")),
                   ch(QStringLiteral("Ch 2"), QStringLiteral("http://h/2.ts"), QStringLiteral("A"))});
        w_->sidebar().show_channels_for(QStringLiteral("A"));
        w_->ui().sortMenu->aboutToShow();
        QCOMPARE(w_->ui().sortMenu->actions().at(0)->text(), QStringLiteral("Sort Channels"));
        QVERIFY(!w_->ui().sortMenu->actions().at(0)->isEnabled());
        QAction* natural = nullptr;
        for (QAction* a : w_->ui().sortMenu->actions())
            if (a->text() == u"Natural A - Z") natural = a;
        QVERIFY(natural);
        natural->trigger();
        QCOMPARE(texts(w_->ui().sidebar), (QStringList{"ch 1", "Ch 2", "Ch 10"}));
        QCOMPARE(w_->settings().config["channelSortOrder"], Json("natural_asc"));
        w_->lists()._set_channel_sort(QStringLiteral("asc"));
        QCOMPARE(texts(w_->ui().sidebar), (QStringList{"ch 1", "Ch 10", "Ch 2"}));
        // An order typed into the settings file by hand keeps the playlist's
        // order and checks no entry.
        w_->lists()._set_channel_sort(QStringLiteral("alphabetical"));
        QCOMPARE(texts(w_->ui().sidebar), (QStringList{"Ch 10", "ch 1", "Ch 2"}));
        for (QAction* a : w_->ui().sortMenu->actions()) QVERIFY(!a->isChecked());
        w_->lists()._set_channel_sort(QStringLiteral("playlist"));
    }

    // A category longer than the first chunk of rows: every row, those of
    // the later chunks too, shows its own record, in the order by name and
    // with equal names in playlist order; a huge category's order is worked
    // out on a pool thread and comes out the same.
    void a_long_category_is_drawn_in_order_to_its_last_row_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("sorted on the GUI thread") << 1500;
        QTest::newRow("sorted on a pool thread") << int(sidebar::SORT_ELSEWHERE_FROM) + 500;
    }
    void a_long_category_is_drawn_in_order_to_its_last_row() {
        QFETCH(int, count);
        QList<m3u::Channel> list;
        std::vector<QString> names;
        for (int i = 0; i < count; ++i) {
            names.push_back(QStringLiteral("Ch %1%2").arg((i * 7919) % 1000).arg(i % 3 == 0 ? QStringLiteral(" HD") : QString()));
            list.append(ch(names.back(), QStringLiteral("http://h/%1.ts").arg(i), QStringLiteral("A")));
        }
        hand_over(list);
        w_->lists()._set_channel_sort(QStringLiteral("natural_desc"));
        w_->sidebar().show_channels_for(QStringLiteral("A"));
        QTRY_COMPARE_WITH_TIMEOUT(w_->ui().sidebar->count(), count, 60000);
        const std::vector<std::size_t> want = lists::_stable_sorted_positions(names, QStringLiteral("natural_desc"));
        for (int row = 0; row < count; ++row) {
            const QListWidgetItem* item = w_->ui().sidebar->item(row);
            const std::size_t at = want[static_cast<std::size_t>(row)];
            QCOMPARE(item->text(), names[at]);
            QCOMPARE(item->data(sidebar::ROLE_URL).toString(), QStringLiteral("http://h/%1.ts").arg(at));
        }
        w_->lists()._set_channel_sort(QStringLiteral("playlist"));
    }

    // The order of a huge category comes back from a pool thread a moment
    // later: a list asked for meanwhile stays, and a scroll position asked
    // for meanwhile (a playlist refreshed in place) waits for the rows.
    void a_huge_categorys_late_order_keeps_a_newer_list_and_a_scroll_asked_meanwhile() {
        const int count = int(sidebar::SORT_ELSEWHERE_FROM) + 10;
        QList<m3u::Channel> list;
        for (int i = 0; i < count; ++i)
            list.append(ch(QStringLiteral("Ch %1").arg(count - i), QStringLiteral("http://h/%1.ts").arg(i), QStringLiteral("A")));
        list.append(ch(QStringLiteral("Zed"), QStringLiteral("http://h/z.ts"), QStringLiteral("B")));
        list.append(ch(QStringLiteral("Bee"), QStringLiteral("http://h/b.ts"), QStringLiteral("B")));
        hand_over(list);
        w_->lists()._set_channel_sort(QStringLiteral("asc"));

        w_->sidebar().show_channels_for(QStringLiteral("A"));
        w_->sidebar().show_channels_for(QStringLiteral("B"));  // before A's order is back
        core::job_pool().waitForDone();
        QCoreApplication::processEvents();  // A's order arrives
        QCOMPARE(texts(w_->ui().sidebar), (QStringList{"Bee", "Zed"}));

        w_->sidebar().show_channels_for(QStringLiteral("A"));
        w_->sidebar()._queue_scroll_restore(1000000);
        QTRY_COMPARE_WITH_TIMEOUT(w_->ui().sidebar->count(), count, 60000);
        QCOMPARE(w_->ui().sidebar->item(0)->text(), QStringLiteral("Ch 1"));
        QScrollBar* bar = w_->ui().sidebar->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        QTRY_COMPARE(bar->value(), bar->maximum());
        w_->lists()._set_channel_sort(QStringLiteral("playlist"));
    }

    // A PIN dialog ends at its buttons while it has nothing to say; its
    // message, once there is one, shows whole under them.
    void pin_dialogs_end_at_their_buttons_data() {
        QTest::addColumn<std::function<QDialog*(QWidget*)>>("make");
        QTest::addColumn<QString>("error");
        QTest::newRow("set PIN") << std::function<QDialog*(QWidget*)>([](QWidget* parent) {
            return new lists::SetPinDialog(parent, [](const QString&) {});
        }) << QStringLiteral("setPinError");
        QTest::newRow("enter PIN") << std::function<QDialog*(QWidget*)>([](QWidget* parent) {
            return new lists::PinDialog(parent, QStringLiteral("Enter PIN"), [](const QString&) { return false; });
        }) << QStringLiteral("parentalPinError");
    }
    void pin_dialogs_end_at_their_buttons() {
        QFETCH(std::function<QDialog*(QWidget*)>, make);
        QFETCH(QString, error);
        std::unique_ptr<QDialog> dialog(make(w_.get()));
        fit::fit_window(dialog.get());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto* box = dialog->findChild<QDialogButtonBox*>();
        const int margin = dialog->layout()->contentsMargins().bottom();
        QTRY_COMPARE(box->geometry().bottom() + 1 + margin, dialog->height());
        box->button(QDialogButtonBox::Ok)->click();
        auto* message = dialog->findChild<QLabel*>(error);
        QVERIFY(!message->text().isEmpty());
        QTRY_VERIFY2(message->isVisible() && message->geometry().top() > box->geometry().bottom() &&
                         message->geometry().bottom() < dialog->height() &&
                         message->height() >= message->heightForWidth(message->width()),
                     qPrintable(QStringLiteral("%1 in a dialog %2 high").arg(message->geometry().bottom()).arg(dialog->height())));
    }

    void protected_category_asks_every_time_and_no_plain_pin_is_kept() {
        // The PIN (the password) is kept in the desktop's credential store.
        SUPPORT_NEED_CREDENTIAL_STORE();
        news_kids_sports();
        // No PIN yet: the user is offered to set one, sets it, and enters it
        // once more to protect the category.
        int set_dialogs = 0;
        QStringList asked;
        QQueue<QString> pins;
        prompts_->on_dialog = [&](QDialog& dialog) {
            if (dialog.objectName() == u"setPinDialog") {
                ++set_dialogs;
                dialog.findChild<QLineEdit*>(QStringLiteral("newPinField"))->setText(QStringLiteral("246"));
                dialog.findChild<QLineEdit*>(QStringLiteral("confirmPinField"))->setText(QStringLiteral("246"));
                dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("setPinError"))->text(),
                         QStringLiteral("PIN must be exactly 4 digits"));
                dialog.findChild<QLineEdit*>(QStringLiteral("newPinField"))->setText(QStringLiteral("2468"));
                dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("setPinError"))->text(), QStringLiteral("PINs do not match"));
                dialog.findChild<QLineEdit*>(QStringLiteral("confirmPinField"))->setText(QStringLiteral("2468"));
                dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                return;
            }
            asked << dialog.findChild<QLabel*>(QStringLiteral("parentalPinLabel"))->text();
            while (!pins.isEmpty() && dialog.result() != QDialog::Accepted) {
                enter_pin(dialog, pins.dequeue());
                if (dialog.result() != QDialog::Accepted) {
                    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("parentalPinError"))->text(), QStringLiteral("Incorrect PIN"));
                    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("parentalPinField"))->text(), QString());
                }
            }
        };
        prompts_->question_answers.enqueue(QMessageBox::Yes);
        pins.enqueue(QStringLiteral("2468"));
        QVERIFY(w_->lists()._add_category_protection(QStringLiteral("Kids")));
        QCOMPARE(set_dialogs, 1);
        QCOMPARE(asked, QStringList{QStringLiteral("Enter PIN to add protection:")});
        const QString stored = core::to_qstring(w_->settings().config["parentalPin"]);
        QVERIFY(lists::is_protected_pin(stored));
        QCOMPARE(w_->settings().config["protectedCategories"], Json::parse("[\"Kids\"]"));
        QVERIFY(find_row(w_->ui().sidebar, QStringLiteral("\U0001F512 Kids")));

        // Every opening asks; a wrong PIN is asked again in the same dialog.
        pins.enqueue(QStringLiteral("1111"));
        pins.enqueue(QStringLiteral("2468"));
        click(find_row(w_->ui().sidebar, QStringLiteral("\U0001F512 Kids")));
        QCOMPARE(asked.last(), QStringLiteral("Enter PIN to access this category:"));
        QTRY_COMPARE(texts(w_->ui().sidebar), QStringList{QStringLiteral("Cartoons")});
        w_->lists().on_back_clicked();
        QVERIFY(find_row(w_->ui().sidebar, QStringLiteral("\U0001F512 Kids")));
        click(find_row(w_->ui().sidebar, QStringLiteral("\U0001F512 Kids")));  // cancelled: nothing queued
        QCOMPARE(asked.size(), 3);
        QVERIFY(w_->sidebar().showing_categories_);
        QVERIFY(!w_->sidebar().current_category_);

        // The settings file holds no PIN in any form.
        w_->settings()._flush_config_now();
        const QByteArray file = support::read_file(w_->settings().config_path);
        QVERIFY(!file.contains("2468"));
        const auto parsed = config::parse_json_text(file);
        QVERIFY(parsed.value);
        QVERIFY(core::to_qstring(core::member(*parsed.value, "parentalPin")).isEmpty());

        // A plain PIN of an older settings file opens the category once and
        // is replaced at once by the protected form.
        w_->settings().config["parentalPin"] = "4321";
        pins.enqueue(QStringLiteral("4321"));
        click(find_row(w_->ui().sidebar, QStringLiteral("\U0001F512 Kids")));
        QTRY_COMPARE(texts(w_->ui().sidebar), QStringList{QStringLiteral("Cartoons")});
        const QString replaced = core::to_qstring(w_->settings().config["parentalPin"]);
        QVERIFY(lists::is_protected_pin(replaced));
        QCOMPARE(lists::check_pin(QStringLiteral("4321"), replaced), lists::PinMatch::Match);

        // Removing asks for the PIN too.
        pins.enqueue(QStringLiteral("4321"));
        QVERIFY(w_->lists()._remove_category_protection(QStringLiteral("Kids")));
        QCOMPARE(w_->settings().config["protectedCategories"], Json::array());
    }

    // The PIN's item is taken out of the desktop's credential store while
    // the player is closed (deleted by hand, or the keyring was reset): after
    // the restart the protected category stays locked and the user is told
    // why; the old PIN opens nothing. The settings file keeps only the mark
    // that a PIN was set.
    void a_pin_the_credential_store_lost_keeps_its_categories_locked() {
        if (const auto why = support::credential_store_unavailable()) QSKIP(qPrintable(*why));
        const QString service = QStringLiteral("TavrinTest-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        auto keychain = std::make_shared<config::KeychainSecretStore>(service);
        // The player closed, then what happens to the store while it is
        // closed, then the next start.
        const auto restart = [this](std::shared_ptr<config::SecretStore> store,
                                    const std::function<void()>& while_closed = {}) {
            w_.reset();
            if (while_closed) while_closed();
            MainWindow::use_secret_store(std::move(store));
            w_ = std::make_unique<MainWindow>();
            w_->resize(1200, 700);
            w_->show();
            QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        };
        const auto back_to_the_default_store = qScopeGuard([&] {
            (void)keychain->remove(QStringLiteral("parentalPin"));
            if (w_) {
                w_->lists()._clear_parental_pin();
                w_->settings()._flush_config_now();
            }
            restart(nullptr);
        });
        // What earlier tests left in the settings file goes first.
        w_->lists()._clear_parental_pin();
        w_->settings()._flush_config_now();
        restart(keychain);
        prompts_->on_dialog = [](QDialog& dialog) {
            if (dialog.objectName() == u"setPinDialog") {
                dialog.findChild<QLineEdit*>(QStringLiteral("newPinField"))->setText(QStringLiteral("2468"));
                dialog.findChild<QLineEdit*>(QStringLiteral("confirmPinField"))->setText(QStringLiteral("2468"));
                dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            } else {
                enter_pin(dialog, QStringLiteral("2468"));
            }
        };
        prompts_->question_answers.enqueue(QMessageBox::Yes);
        QVERIFY(w_->lists()._add_category_protection(QStringLiteral("Kids")));
        w_->settings()._flush_config_now();
        const auto kept = keychain->read(QStringLiteral("parentalPin"));
        QVERIFY(kept && *kept && lists::is_protected_pin(**kept));

        restart(keychain, [&] {
            QVERIFY(keychain->remove(QStringLiteral("parentalPin")));
            const auto gone = keychain->read(QStringLiteral("parentalPin"));
            QVERIFY(gone && !*gone);
        });
        const QByteArray file = support::read_file(w_->settings().config_path);
        news_kids_sports();
        QStringList said;
        prompts_->calls.clear();
        prompts_->on_dialog = [&](QDialog& dialog) {
            said << dialog.findChild<QLabel*>(QStringLiteral("parentalPinError"))->text();
            enter_pin(dialog, QStringLiteral("2468"));
            said << dialog.findChild<QLabel*>(QStringLiteral("parentalPinError"))->text();
        };
        click(find_row(w_->ui().sidebar, QStringLiteral("🔒 Kids")));
        QCOMPARE(pin_dialog_labels().size(), 1);
        QVERIFY(w_->sidebar().showing_categories_);
        QVERIFY(!find_row(w_->ui().sidebar, QStringLiteral("Cartoons")));
        QCOMPARE(said.size(), 2);
        for (const QString& text : std::as_const(said)) QVERIFY2(text.contains(QStringLiteral("no longer holds it")), qPrintable(text));
        // Protecting, removing a protection and changing the PIN all ask for
        // the PIN that cannot be read.
        prompts_->on_dialog = {};
        QVERIFY(!w_->lists()._remove_category_protection(QStringLiteral("Kids")));
        QVERIFY(!w_->lists()._prompt_set_parental_pin());
        QCOMPARE(pin_dialog_labels().size(), 3);
        QCOMPARE(w_->settings().config["protectedCategories"], Json::array({"Kids"}));
        // What the file kept of the PIN: the mark alone.
        const auto parsed = config::parse_json_text(file);
        QVERIFY(parsed.value);
        QVERIFY2(!file.contains("argon2") && !file.contains("2468"), file.constData());
        QCOMPARE(core::member(*parsed.value, "parentalPinSet"), Json(true));
    }

    void a_pin_out_of_reach_is_called_unreadable_not_wrong() {
        news_kids_sports();
        w_->settings()._update_config_value("protectedCategories", Json::parse("[\"Kids\"]"));
        // Set, but kept by a credential store that is gone now.
        w_->settings().config["parentalPin"] = lists::UNREADABLE_PIN;
        QStringList said;
        prompts_->on_dialog = [&](QDialog& dialog) {
            auto* error = dialog.findChild<QLabel*>(QStringLiteral("parentalPinError"));
            said << error->text();  // before any try
            enter_pin(dialog, QStringLiteral("2468"));
            said << error->text();
            dialog.reject();
        };
        QVERIFY(!w_->lists()._unlock_category(QStringLiteral("Kids")));
        QCOMPARE(said.size(), 2);
        for (const QString& text : said) {
            QVERIFY2(text.contains(QStringLiteral("cannot be read")), qPrintable(text));
            QVERIFY(!text.contains(QStringLiteral("Incorrect")));
        }
    }

    void back_from_a_category_opened_in_search_results() {
        news_kids_sports();
        QTest::keyClicks(w_->ui().searchEdit, QStringLiteral("new"));
        QTRY_VERIFY(find_row(w_->ui().sidebar, QStringLiteral("\U0001F4C1 News")));
        click(find_row(w_->ui().sidebar, QStringLiteral("\U0001F4C1 News")));
        QTRY_COMPARE(texts(w_->ui().sidebar), QStringList{QStringLiteral("BBC News")});
        QCOMPARE(w_->ui().searchEdit->text(), QString());
        w_->lists().on_back_clicked();
        QCOMPARE(w_->ui().searchEdit->text(), QStringLiteral("new"));
        QTRY_VERIFY(find_row(w_->ui().sidebar, QStringLiteral("\U0001F4C1 News")));
        w_->lists().on_back_clicked();
        QCOMPARE(w_->ui().searchEdit->text(), QString());
        QTRY_VERIFY(find_row(w_->ui().sidebar, QStringLiteral("Favorite Streams")));
    }

    void search_scope_and_field_state() {
        w_->ui().searchScopeMenu->aboutToShow();
        QCOMPARE(texts(w_->ui().searchScopeMenu), (QStringList{"All", "Categories", "Channels"}));
        w_->ui().searchScopeMenu->actions().at(1)->trigger();
        QCOMPARE(w_->sidebar().search_scope_, QStringLiteral("categories"));
        QCOMPARE(w_->ui().searchScopeButton->text(), QStringLiteral("Categories"));
        QVERIFY(!w_->sidebar()._search_debounce_timer->isActive());  // an empty field starts nothing
        w_->ui().searchScopeMenu->aboutToShow();
        QStringList checked;
        for (QAction* a : w_->ui().searchScopeMenu->actions())
            if (a->isChecked()) checked << a->text();
        QCOMPARE(checked, QStringList{QStringLiteral("Categories")});
        w_->lists()._set_search_scope(QStringLiteral("all"), QStringLiteral("All"));

        w_->xtream().xtream_mode_ = true;
        support::announce_account(*w_, QStringLiteral("Acc"));
        w_->lists()._set_search_state(false, QStringLiteral("Search streams..."),
                                      QStringLiteral("Choose a category first to search."), true);
        QVERIFY(!w_->ui().searchEdit->isEnabled());
        QVERIFY(w_->ui().searchScopeButton->isHidden());
        QCOMPARE(w_->lists()._xtream_kind_label(QStringLiteral("vod")), QStringLiteral("MOVIES"));
        QCOMPARE(w_->lists()._xtream_kind_label(QStringLiteral("radio")), QStringLiteral("RADIO"));
        QCOMPARE(w_->lists()._xtream_search_placeholder(QStringLiteral("series")), QStringLiteral("Search series..."));
        w_->xtream().xtream_mode_ = false;
        support::announce_playlist(*w_, QStringLiteral("Fixture"));
        w_->lists()._set_search_state(true, QString(), QString(), true);
        QVERIFY(w_->ui().searchEdit->isEnabled());
        QVERIFY(!w_->ui().searchScopeButton->isHidden());
        QCOMPARE(w_->ui().searchEdit->placeholderText(), QStringLiteral("Search streams..."));  // kept
        QCOMPARE(w_->ui().searchEdit->toolTip(), QString());
    }

    void watch_later_kept_listed_and_removed() {
        w_->lists().watch_later_.clear();
        w_->lists().add_to_watch_later(lists::read_watch_later_entry(Json{{"type", "movie"}, {"name", "No id"}}));
        QCOMPARE(prompts_->calls.last().text, QStringLiteral("Missing item id; cannot add."));
        QCOMPARE(w_->lists().watch_later().size(), std::size_t(0));
        w_->lists().add_to_watch_later(lists::read_watch_later_entry(Json{{"type", "movie"}, {"stream_id", 5}, {"name", "Heat"}, {"meta", Json::object()}}));
        QCOMPARE(prompts_->calls.last().text, QStringLiteral("Added to watch later."));
        w_->lists().add_to_watch_later(lists::read_watch_later_entry(Json{{"type", "series"}, {"series_id", "9"}, {"name", "Dark"}}));
        QCOMPARE(w_->settings().config["watchLater"][0]["key"], Json("series:9"));

        w_->lists().show_watch_later();
        QCOMPARE(texts(w_->ui().sidebar), (QStringList{"Dark (Series)", "Heat (Movie)"}));
        QCOMPARE(w_->windowTitle(), QStringLiteral("Watch Later"));
        QVERIFY(w_->sidebar().showing_watch_later && !w_->sidebar().showing_categories_);

        bool chosen = false;
        choose_in_next_menu(QStringLiteral("Remove from Watch Later"), &chosen);
        w_->sidebar().show_context_menu(w_->ui().sidebar->visualItemRect(w_->ui().sidebar->item(1)).center());
        QVERIFY(chosen);
        QCOMPARE(texts(w_->ui().sidebar), QStringList{QStringLiteral("Dark (Series)")});
        const Json before = w_->settings().config["watchLater"];
        w_->lists().remove_from_watch_later(QStringLiteral("movie:5"));
        QCOMPARE(prompts_->calls.last().text, QStringLiteral("Entry not found; nothing removed."));
        QCOMPARE(w_->settings().config["watchLater"], before);
        w_->lists().remove_from_watch_later(QStringLiteral("series:9"));
        QCOMPARE(texts(w_->ui().sidebar), QStringList{QStringLiteral("(No watch later items)")});
        QCOMPARE(w_->ui().sidebar->item(0)->flags(), Qt::NoItemFlags);
        w_->lists().on_back_clicked();
        QVERIFY(!w_->sidebar().showing_watch_later);
    }

    void history_lists_opened_playlists_and_opens_them_again() {
        w_->lists().history_.clear();
        w_->lists().update_history_menu();
        QCOMPARE(texts(w_->ui().historyMenu), QStringList{QStringLiteral("(empty)")});
        QVERIFY(!w_->ui().historyMenu->actions().at(0)->isEnabled());

        support::LoopbackServer server;
        server.route(QStringLiteral("/tv.m3u"),
                     support::Response::with_body("#EXTM3U\n#EXTINF:-1 group-title=\"News\",One\nhttp://h/1.ts\n",
                                                  "audio/x-mpegurl"));
        const QString url = server.url(QStringLiteral("/tv.m3u"));
        w_->playlists().load_playlist_from_url(url);
        QTRY_COMPARE_WITH_TIMEOUT(w_->lists().history().size(), std::size_t(1), 20000);
        QCOMPARE(texts(w_->ui().historyMenu), QStringList{url});  // no name: listed under its URL
        w_->lists().add_to_history(QStringLiteral("http://h/other.m3u"), QStringLiteral(" Tom & Jerry "));
        QCOMPARE(texts(w_->ui().historyMenu), (QStringList{QStringLiteral("Tom && Jerry"), url}));
        QCOMPARE(w_->settings().config["playlistHistory"][0], (Json{{"url", "http://h/other.m3u"}, {"name", "Tom & Jerry"}}));
        w_->lists().add_to_history(QString());
        QCOMPARE(w_->lists().history().size(), std::size_t(2));

        // Chosen again, the playlist opens and moves to the top once loaded.
        w_->ui().historyMenu->actions().at(1)->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(w_->lists().history()[0].url, url, 20000);
        QCOMPARE(w_->lists().history().size(), std::size_t(2));
    }

    void favourites_added_by_two_players_survive_in_both() {
        const Json x = Json::parse("{\"url\": \"http://h/x.ts\", \"name\": \"X\", \"category\": \"\", \"logo\": \"\"}");
        const Json y = Json::parse("{\"url\": \"http://h/y.ts\", \"name\": \"Y\", \"category\": \"\", \"logo\": \"\"}");
        const Json z = Json::parse("{\"url\": \"http://h/z.ts\", \"name\": \"Z\", \"category\": \"\", \"logo\": \"\"}");
        core::ChannelRef x_channel = core::ChannelRef::address(QStringLiteral("http://h/x.ts"), QStringLiteral("X"));
        x_channel.logo = QStringLiteral(" ");
        w_->lists().add_to_favorites(x_channel);
        w_->lists().favorites_[0].channel.logo.clear();  // the same record as the other player's
        w_->lists().save_favorites();
        w_->settings()._flush_config_now();

        // The other player loads the file, adds Y, and follows until it sees Z.
        QProcess peer;
        const QString out = home_->file(QStringLiteral("peer.json"));
        peer.start(QStringLiteral(CONFIG_PEER),
                   {QStringLiteral("append"), w_->settings().config_dir, QStringLiteral("favorites"),
                    QString::fromStdString(y.dump()), QString::fromStdString(z.dump()), QStringLiteral("60000"), out});
        QVERIFY(peer.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(w_->lists().is_favorite(QStringLiteral("http://h/y.ts")), 30000);
        QVERIFY(w_->lists().is_favorite(QStringLiteral("http://h/x.ts")));
        QVERIFY(w_->ui().recentMenu != nullptr);

        w_->lists().add_to_favorites(core::ChannelRef::address(QStringLiteral("http://h/z.ts"), QStringLiteral("Z")));
        w_->lists().favorites_.back().channel.logo.clear();
        w_->lists().save_favorites();
        w_->settings()._flush_config_now();
        QVERIFY(peer.waitForFinished(90000));
        QCOMPARE(peer.exitCode(), 0);
        const auto theirs = Json::parse(support::read_file(out).toStdString());
        QCOMPARE(theirs["favorites"], Json::array({x, y, z}));
        QCOMPARE(lists::write_favorites(w_->lists().favorites()), Json::array({x, y, z}));
    }

    // This player and another add a favourite within one debounce of each
    // other: neither save may write its list over the other's entry, and each
    // player ends up showing both.
    void favourites_added_by_two_players_at_once_survive_in_both() {
        w_->settings()._flush_config_now();
        const Json mine = Json{{"url", "http://h/mine.ts"}, {"name", "Mine"}, {"category", ""}, {"logo", ""}};
        const Json other = Json{{"url", "http://h/other.ts"}, {"name", "Other"}, {"category", ""}, {"logo", ""}};
        const Json before = lists::write_favorites(w_->lists().favorites());
        Json theirs_list = before;
        theirs_list.push_back(other);

        const qint64 start_at = QDateTime::currentMSecsSinceEpoch() + 3000;
        QProcess peer;
        const QString out = home_->file(QStringLiteral("peer_at_once.json"));
        peer.start(QStringLiteral(CONFIG_PEER),
                   {QStringLiteral("player"), w_->settings().config_dir, QStringLiteral("favorites"),
                    QString::fromStdString(theirs_list.dump()), QString::number(start_at), QStringLiteral("60000"), out,
                    QString::fromStdString(mine.dump())});
        QVERIFY(peer.waitForStarted());
        QTest::qWait(int(std::max<qint64>(0, start_at - QDateTime::currentMSecsSinceEpoch())));
        w_->lists().add_to_favorites(core::ChannelRef::address(QStringLiteral("http://h/mine.ts"), QStringLiteral("Mine")));
        w_->lists().favorites_.back().channel.logo.clear();
        w_->lists().save_favorites();

        // The window's event loop runs meanwhile (a blocking wait for the peer
        // would hold this player's save back until the peer had ended): the
        // peer ends once it holds this window's entry, or after a minute.
        QTRY_VERIFY_WITH_TIMEOUT(peer.state() == QProcess::NotRunning, 90000);
        QCOMPARE(peer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(peer.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(w_->settings()._config_dirty_keys.empty(), 20000);
        Json both = before;
        both.push_back(mine);
        both.push_back(other);
        const auto same_entries = [&both](const Json& list) {
            if (!list.is_array() || list.size() != both.size()) return false;
            for (const Json& entry : both)
                if (std::find(list.begin(), list.end(), entry) == list.end()) return false;
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(same_entries(lists::write_favorites(w_->lists().favorites())), 20000);
        const Json in_file = config::parse_json_text(support::read_file(w_->settings().config_path)).value.value_or(Json());
        QVERIFY2(same_entries(in_file["favorites"]), in_file["favorites"].dump().c_str());
        const Json peer_view = Json::parse(support::read_file(out).toStdString());
        QVERIFY2(same_entries(peer_view["favorites"]), peer_view["favorites"].dump().c_str());
    }
};

QTEST_MAIN(TestListsWindow)
#include "test_lists_window.moc"
