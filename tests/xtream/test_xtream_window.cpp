// An Xtream account in the real main window under Xvfb, against the loopback
// Xtream server with credentials that need encoding ("&", "/", "#", a
// space): the root rows, sorted categories with starred ones first, a live
// category filled in batches with logos and played with real libmpv, search
// over categories and items, the movie and series pages (fields, poster,
// seasons in numeric order, the armed first episode, copy URL), Watch and
// the return to the page after Stop, the failures shown with the password
// masked, server markup shown as text, seasons sent as a list, episodes
// without an id, and a login the server refuses.
#include "window/main_window.h"
#include "config/config_store.h"
#include "core/pool.h"
#include "lists/lists.h"
#include "config/parental_pin.h"
#include "multiview/channel_picker_dialog.h"
#include "playback/playback.h"
#include "sidebar/channel_list.h"
#include "sidebar/epg_item_delegate.h"
#include "sidebar/guide_row_marker.h"
#include "sidebar/ordering.h"
#include "sidebar/rows.h"
#include "sidebar/sidebar.h"
#include "area/ui.h"
#include "epg/guide.h"
#include "xtream/api.h"
#include "lists/entries.h"
#include "xtream/xtream.h"
#include "support/xtream_items.h"

#include "player/mpv_widget.h"
#include "player/video_options.h"

#include "support/clips.h"
#include "support/list_rows.h"
#include "support/prompt_recorder.h"
#include "support/shown_window.h"
#include "support/temp_home.h"
#include "support/http_server.h"
#include "support/xtream_server.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QThreadPool>
#include <QUrl>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

using core::Json;

namespace {

// A channel name that needs two lines in the sidebar at any window width;
// "%1" takes a number.
const QString kLongChannelName = QStringLiteral(
    "A very long channel name that cannot fit on one line of the sidebar however wide the window may be made by "
    "the user %1");

using support::texts;
using support::find_row;
using support::choose_in_next_menu;

const QString USER = QStringLiteral("us er");
const QString PASSWORD = QStringLiteral("p&w/#1");

}  // namespace

class TestXtreamWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<MainWindow> w_;
    std::unique_ptr<support::PromptRecorder> prompts_;
    std::unique_ptr<support::XtreamServer> server_;

    void click(QListWidgetItem* row) {
        QVERIFY(row);
        w_->ui().sidebar->scrollToItem(row);
        QTest::mouseClick(w_->ui().sidebar->viewport(), Qt::LeftButton, {}, w_->ui().sidebar->visualItemRect(row).center());
    }

    void open_account() {
        w_->xtream().load_xtream_account(QStringLiteral("Test TV"), USER, PASSWORD, server_->base_url() + QStringLiteral("/"));
        QCOMPARE(w_->xtream().xtream_level(), QStringLiteral("root"));
        // The login check that opening starts has had its answer.
        QTRY_VERIFY_WITH_TIMEOUT(w_->xtream().detail_workers.isEmpty(), 20000);
    }

    void open_kind(const QString& label, const QString& level = QStringLiteral("category_list")) {
        click(find_row(w_->ui().sidebar, label));
        QTRY_COMPARE(w_->xtream().xtream_level(), level);
    }

    void open_live_sports() {
        open_account();
        open_kind(QStringLiteral("LIVE TV"));
        click(find_row(w_->ui().sidebar, QStringLiteral("Sports")));
        QTRY_COMPARE(w_->xtream().xtream_level(), QStringLiteral("items"));
    }

    // Opens Sports and plays its "Channel 042"; its address, or none when
    // that failed.
    QString play_sports_42() {
        open_live_sports();
        if (QTest::currentTestFailed()) return {};
        if (!QTest::qWaitFor([&] { return w_->ui().sidebar->count() == 250; }, 20000)) return {};
        QListWidgetItem* row = find_row(w_->ui().sidebar, QStringLiteral("Channel 042"));
        if (row == nullptr) return {};
        const QString url = row->data(sidebar::ROLE_URL).toString();
        click(row);
        if (!QTest::qWaitFor([&] { return w_->ui().videoWidget->current_url.value_or(QString()) == url; }, 20000))
            return {};
        return url;
    }

    QStringList warnings() const {
        QStringList out;
        for (const auto& call : prompts_->calls)
            if (call.kind == u"warning") out << call.title + QLatin1Char('|') + call.text;
        return out;
    }

private Q_SLOTS:
    void initTestCase() {
        support::quiet_players();
        home_ = std::make_unique<support::TempHome>();
        server_ = std::make_unique<support::XtreamServer>(USER, PASSWORD);
        server_->load_sample();
        const QString logo = server_->serve_image(QStringLiteral("/logo.png"), 40, 30);
        Json sports = Json::array();
        for (int i = 250; i >= 1; --i) {
            sports.push_back(Json{{"stream_id", i},
                                  {"name", core::ss(QStringLiteral("Channel %1").arg(i, 3, 10, QLatin1Char('0')))},
                                  {"stream_icon", core::ss(logo)},
                                  {"epg_channel_id", "sport.1"}});
        }
        server_->set_streams(QStringLiteral("get_live_streams"), QStringLiteral("3"), sports);
        server_->serve_stream(QStringLiteral("live"), QStringLiteral("42.ts"), support::clip("clip.ts"));
        server_->serve_stream(QStringLiteral("movie"), QStringLiteral("7.mp4"), support::clip("clip.mp4"), "video/mp4");
        server_->serve_stream(QStringLiteral("series"), QStringLiteral("901.mkv"), support::clip("clip.ts"));
        // A poster as large as some servers send them.
        const QString poster = server_->serve_image(QStringLiteral("/poster.png"), 3000, 4500);
        server_->set_info(QStringLiteral("get_vod_info"), QStringLiteral("7"),
                          Json{{"info",
                                {{"name", "Great Film (server)"},
                                 {"plot", "<b>Bold</b> &amp; <img src='http://x/y.png'> more"},
                                 {"genre", "Drama"},
                                 {"rating", 4.0},
                                 {"release_date", "2020-01-02"},
                                 {"movie_image", core::ss(poster)}}},
                               {"movie_data", {{"stream_id", 7}, {"container_extension", "mp4"}}}});
        const auto episode = [](int id, const char* title) {
            return Json{{"id", std::to_string(id)}, {"episode_num", 1}, {"title", title}, {"container_extension", "mkv"},
                        {"info", {{"duration", "00:42:10"}}}};
        };
        server_->set_info(QStringLiteral("get_series_info"), QStringLiteral("55"),
                          Json{{"info", {{"name", "Long Show"}, {"genre", "Comedy"}}},
                               {"episodes",
                                {{"10", Json::array({episode(910, "Ten One")})},
                                 {"2", Json::array({episode(902, "Two One")})},
                                 {"1", Json::array({episode(901, "One One"), episode(903, "One Two")})}}}});

        w_ = std::make_unique<MainWindow>();
        w_->resize(1200, 700);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    }
    void init() {
        prompts_ = std::make_unique<support::PromptRecorder>();
        server_->set_fault(support::XtreamFault::None);
        server_->set_account_status(QStringLiteral("Active"));
        w_->ui().searchEdit->clear();
        w_->sidebar()._search_debounce_timer->stop();
        w_->settings().config.erase("xtreamFavoriteCategories");
        w_->lists().category_sort_order_ = QStringLiteral("asc");
        w_->lists().channel_sort_order_ = QStringLiteral("playlist");
    }
    void cleanup() {
        w_->playback()._stop_playback();
        prompts_.reset();
    }
    void cleanupTestCase() {
        w_.reset();
        server_.reset();
        home_.reset();
    }

    void opening_an_account_shows_the_root_and_stores_it() {
        w_->settings()._update_config_value(
            "xtreamAccounts",
            Json::array({{{"name", "Test TV"}, {"server", "http://old"}, {"username", "a"}, {"password", "b"},
                          {"epg_auto", false}, {"epg_url", "http://g/x.xml"}, {"epg_offset", "2"},
                          {"userAgent", {{"enabled", true}, {"value", "Own/1"}}}, {"proxy", {{"enabled", false}, {"name", "P"}}}},
                         {{"name", "Other"}, {"server", "http://o"}, {"username", "c"}, {"password", "d"}}}));
        open_account();
        QCOMPARE(texts(w_->ui().sidebar), (QStringList{"Favorite Streams", "Recent Streams", "Watch Later", "LIVE TV",
                                                       "MOVIES", "SERIES"}));
        QCOMPARE(w_->windowTitle(), QStringLiteral("Xtream API"));
        QVERIFY(!w_->ui().searchEdit->isEnabled());
        const Json& accounts = w_->settings().config["xtreamAccounts"];
        QCOMPARE(accounts.size(), std::size_t(2));
        QCOMPARE(accounts[1]["name"], Json("Test TV"));
        QCOMPARE(accounts[1]["server"], Json(core::ss(server_->base_url())));
        QCOMPARE(accounts[1]["epg_url"], Json("http://g/x.xml"));  // kept from the stored record
        QCOMPARE(accounts[1]["epg_auto"], Json(false));
        QCOMPARE(accounts[1]["epg_offset"], Json("2"));  // as stored
        QCOMPARE(accounts[1]["userAgent"], (Json{{"enabled", true}, {"value", "Own/1"}}));
        QCOMPARE(accounts[1]["proxy"], (Json{{"enabled", false}, {"name", "P"}}));
        QCOMPARE(w_->xtream()._request_snapshot().identity.user_agent, QByteArray("Own/1"));
        QCOMPARE(w_->settings().config["lastPlaylistType"], Json("xtream"));
        // The copy shares its account's credential item; it is the account
        // otherwise (the stored one keeps the order of its members as stored).
        Json last = w_->settings().config["lastXtreamAccount"];
        Json stored = accounts[1];
        last.erase("id");
        stored.erase("id");
        QVERIFY(nlohmann::json::parse(last.dump()) == nlohmann::json::parse(stored.dump()));

        // A blank password is asked for (here the question is cancelled) and
        // changes nothing; a blank server is refused.
        prompts_->calls.clear();
        w_->xtream().load_xtream_account(QStringLiteral("X"), QStringLiteral("u"), QStringLiteral("  "), QStringLiteral("h"));
        QCOMPARE(prompts_->count(QStringLiteral("text")), 1);
        QCOMPARE(warnings(), QStringList());
        QCOMPARE(w_->settings().config["xtreamAccounts"].size(), std::size_t(2));
        w_->xtream().load_xtream_account(QStringLiteral("X"), QStringLiteral("u"), QStringLiteral("p"), QStringLiteral(" "));
        QCOMPARE(warnings(), (QStringList{"Xtream API|Name, username, password, and server are required."}));
        QCOMPARE(w_->settings().config["xtreamAccounts"].size(), std::size_t(2));

        // The account the later cases open has no offset or agent of its own.
        Json plain = w_->settings().config["xtreamAccounts"];
        plain[1]["epg_offset"] = 0;
        plain[1]["userAgent"] = Json{{"enabled", false}, {"value", ""}};
        plain[1]["proxy"] = Json{{"enabled", false}, {"name", ""}};
        w_->settings()._update_config_value("xtreamAccounts", plain);
    }

    void live_categories_are_sorted_with_starred_first() {
        w_->settings().config["xtreamFavoriteCategories"] =
            Json::array({{{"name", "Sports"}, {"kind", "live"}, {"category_id", "3"}}, "Legacy"});
        open_account();
        QCOMPARE(texts(w_->ui().sidebar).mid(6), (QStringList{"\u2500\u2500\u2500 Favorite Categories \u2500\u2500\u2500",
                                                              "\u2B50 Sports"}));
        open_kind(QStringLiteral("LIVE TV"));
        QCOMPARE(texts(w_->ui().sidebar), (QStringList{"\u2B50 Sports", "Kids", "News"}));
        QCOMPARE(w_->windowTitle(), QStringLiteral("LIVE TV"));
        QCOMPARE(server_->api_hits(QStringLiteral("get_live_categories")), 1);

        // Typing filters the loaded categories without asking the server.
        QTest::keyClicks(w_->ui().searchEdit, QStringLiteral(" NE "));
        QTRY_COMPARE(texts(w_->ui().sidebar), (QStringList{"News"}));
        w_->ui().searchEdit->clear();
        QTRY_COMPARE(w_->ui().sidebar->count(), 3);
        QCOMPARE(server_->api_hits(QStringLiteral("get_live_categories")), 1);
    }

    // A starred record whose name is stored as a number names no category:
    // its row carries no star and its menu offers to star it, and starring
    // it adds a record of the name as text and keeps the stored one.
    void a_starred_name_stored_as_a_number_stars_nothing() {
        const Json films{{"category_id", "10"}, {"category_name", "Films"}};
        server_->set_answer(QStringLiteral("get_vod_categories"),
                            Json::array({films, {{"category_id", "11"}, {"category_name", "1990"}}}));
        const auto restore = qScopeGuard([&] { server_->set_answer(QStringLiteral("get_vod_categories"), Json::array({films})); });
        const Json stored{{"name", 1990}, {"kind", "vod"}, {"category_id", "11"}};
        w_->settings().config["xtreamFavoriteCategories"] = Json::array({stored});
        open_account();
        QCOMPARE(texts(w_->ui().sidebar).mid(6), QStringList{"\u2500\u2500\u2500 Favorite Categories \u2500\u2500\u2500"});
        open_kind(QStringLiteral("MOVIES"));
        QCOMPARE(texts(w_->ui().sidebar), (QStringList{"1990", "Films"}));

        QListWidgetItem* row = find_row(w_->ui().sidebar, QStringLiteral("1990"));
        QVERIFY(row);
        bool chosen = false;
        choose_in_next_menu(QStringLiteral("Star Category"), &chosen);
        w_->sidebar().show_context_menu(w_->ui().sidebar->visualItemRect(row).center());
        QVERIFY(chosen);
        QTRY_COMPARE(texts(w_->ui().sidebar), (QStringList{"\u2B50 1990", "Films"}));
        QCOMPARE(w_->settings().config["xtreamFavoriteCategories"],
                 Json::array({stored, {{"name", "1990"}, {"kind", "vod"}, {"category_id", "11"}}}));
    }

    void a_live_category_fills_in_batches_with_logos_and_plays() {
        open_live_sports();
        QTRY_COMPARE(w_->ui().sidebar->count(), 250);
        QTRY_COMPARE(w_->windowTitle(), QStringLiteral("LIVE TV"));
        QCOMPARE(w_->ui().sidebar->item(0)->text(), QStringLiteral("Channel 250"));  // server order kept
        QTRY_VERIFY(server_->http().hits(QStringLiteral("/logo.png")) > 0);
        QCOMPARE(server_->api_requests().last().at(1).second, PASSWORD);

        // Typing filters the items.
        QTest::keyClicks(w_->ui().searchEdit, QStringLiteral("channel 04"));
        QTRY_COMPARE(w_->ui().sidebar->count(), 10);
        QListWidgetItem* row = find_row(w_->ui().sidebar, QStringLiteral("Channel 042"));
        QVERIFY(row);
        const QString url = row->data(sidebar::ROLE_URL).toString();
        QCOMPARE(url, server_->base_url() + server_->stream_path(QStringLiteral("live"), QStringLiteral("42.ts")));
        click(row);
        QTRY_COMPARE(w_->ui().videoWidget->current_url.value_or(QString()), url);
        QTRY_VERIFY_WITH_TIMEOUT(w_->ui().videoWidget->playback_started, 20000);
    }

    // A live row's "TV Guide" opens the guide of the stream it lists, on the
    // account that is open.
    void a_live_rows_guide_names_its_stream_and_account() {
        open_live_sports();
        QTRY_COMPARE(w_->ui().sidebar->count(), 250);
        QListWidgetItem* row = find_row(w_->ui().sidebar, QStringLiteral("Channel 042"));
        QVERIFY(row);
        w_->ui().sidebar->scrollToItem(row);
        bool chosen = false;
        choose_in_next_menu(QStringLiteral("TV Guide"), &chosen);
        w_->sidebar().show_context_menu(w_->ui().sidebar->visualItemRect(row).center());
        QVERIFY(chosen);
        const epg::LiveContext& live = w_->guide().live_context();
        QVERIFY(live.present && live.xtream_live);
        QCOMPARE(live.stream_id.text(), QStringLiteral("42"));
        QCOMPARE(live.account_name, QStringLiteral("Test TV"));
    }

    // The address of a played channel holds the password as a path segment;
    // the settings file keeps it without, and the recent list still plays
    // the whole address.
    void played_channels_are_saved_without_the_password() {
        const QString url = play_sports_42();
        QVERIFY(!url.isEmpty());
        QTRY_VERIFY(w_->settings().config.contains("lastChannel"));
        QCOMPARE(w_->settings().save_config(), config::SaveOutcome::Saved);
        QFile file(w_->settings().config_path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        const QByteArray encoded = QUrl::toPercentEncoding(PASSWORD);
        QVERIFY2(!saved.contains(encoded) && !saved.contains(PASSWORD.toUtf8()), saved.constData());
        QVERIFY(saved.contains(QByteArray(QUrl::toPercentEncoding(USER) + "//42.ts")));
        QCOMPARE(core::to_qstring(w_->settings().config["lastChannel"]["url"]), url);

        w_->playback()._stop_playback();
        w_->lists().show_recent_channels();
        click(find_row(w_->ui().sidebar, QStringLiteral("Channel 042 (Last played)")));
        QTRY_COMPARE(w_->ui().videoWidget->current_url.value_or(QString()), url);
    }

    // A favourite added from Recent Streams while the account is open takes
    // the channel's own category and logo address, as its recent entry
    // remembers them, not the open list's (none at the root) nor an image
    // file of the program.
    void a_favourite_from_recent_streams_keeps_the_channels_category_and_logo() {
        const QString url = play_sports_42();
        QVERIFY(!url.isEmpty());
        w_->playback()._stop_playback();
        w_->lists().on_back_clicked();
        w_->lists().on_back_clicked();
        QTRY_COMPARE(w_->xtream().xtream_level(), QStringLiteral("root"));
        click(find_row(w_->ui().sidebar, QStringLiteral("Recent Streams")));
        QListWidgetItem* recent = find_row(w_->ui().sidebar, QStringLiteral("Channel 042 (Last played)"));
        QVERIFY(recent);
        bool chosen = false;
        choose_in_next_menu(QStringLiteral("Add to Favorites"), &chosen);
        w_->sidebar().show_context_menu(w_->ui().sidebar->visualItemRect(recent).center());
        QVERIFY(chosen);
        const auto remove = qScopeGuard([&] { w_->lists().remove_from_favorites(url); });
        const Json stored = w_->settings().config["favorites"].back();
        QCOMPARE(core::to_qstring(stored["url"]), url);
        QCOMPARE(stored["category"], Json("Sports"));
        QCOMPARE(core::to_qstring(stored["logo"]), server_->base_url() + QStringLiteral("/logo.png"));
    }

    // Answers built to hurt the player: each ends in the usual warning
    // within seconds, and the window goes on.
    void hostile_answers_warn_and_the_window_lives_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("needle");
        QTest::newRow("nested 200,000 levels") << "deep" << "nests deeper than 512 levels";
        QTest::newRow("announced larger than the cap") << "huge" << "larger than 256 MiB";
        QTest::newRow("2 bytes a second") << "drip" << "timed out";
    }
    void hostile_answers_warn_and_the_window_lives() {
        QFETCH(QString, kind);
        QFETCH(QString, needle);
        support::LoopbackServer hostile;
        support::Response r;
        r.headers.append({QByteArray("Content-Type"), QByteArray("application/json")});
        if (kind == u"deep") r.body = QByteArray(200000, '[') + QByteArray(200000, ']');
        if (kind == u"huge") {
            r.body = "[";
            r.fill = "{\"category_id\": \"1\", \"category_name\": \"x\"},";
            r.generated_size = xtream::XTREAM_MAX_ANSWER_BYTES + 1;
        }
        if (kind == u"drip") {
            r.body = "[" + QByteArray("{\"category_id\": \"1\"},").repeated(1000) + "{}]";
            r.drip_bytes = 2;
            r.drip_interval_ms = 1000;
        }
        hostile.route(QStringLiteral("/player_api.php"), r);
        w_->xtream().load_xtream_account(QStringLiteral("Hostile"), USER, PASSWORD, hostile.base_url());
        QCOMPARE(w_->xtream().xtream_level(), QStringLiteral("root"));
        click(find_row(w_->ui().sidebar, QStringLiteral("LIVE TV")));
        QTRY_COMPARE_WITH_TIMEOUT(warnings().size(), 1, 90000);
        const QString warning = warnings().first();
        QVERIFY2(warning.startsWith(QStringLiteral("Xtream API|Failed to load categories:\n")), qPrintable(warning));
        QVERIFY2(warning.contains(needle), qPrintable(warning));
        QCOMPARE(w_->xtream().xtream_level(), QStringLiteral("root"));
        QVERIFY(w_->isVisible());
        // Still answering: the proper account opens as ever.
        open_account();
        open_kind(QStringLiteral("LIVE TV"));
    }

    void movie_page_shows_fields_poster_and_plays_then_returns() {
        open_account();
        open_kind(QStringLiteral("MOVIES"));
        click(find_row(w_->ui().sidebar, QStringLiteral("Films")));
        QTRY_COMPARE(w_->xtream().xtream_level(), QStringLiteral("items"));
        QTRY_COMPARE(texts(w_->ui().sidebar), (QStringList{"Great Film"}));
        click(w_->ui().sidebar->item(0));
        QTRY_VERIFY(w_->xtream().showing_detail);
        QCOMPARE(w_->ui().rightStack->currentIndex(), 1);
        QCOMPARE(w_->ui().detailTitle->text(), QStringLiteral("Great Film"));
        const QString summary = w_->ui().detailSummary->toPlainText();
        QVERIFY2(summary.contains(QStringLiteral("Genre: Drama")), qPrintable(summary));
        QVERIFY(summary.contains(QStringLiteral("Rating: 4.0")));
        QVERIFY(summary.contains(QStringLiteral("Release: 2020-01-02")));
        QVERIFY(summary.contains(QStringLiteral("Extension: mp4")));
        // Server markup is shown as text, entities decoded.
        QVERIFY(summary.contains(QStringLiteral("<b>Bold</b> & <img src='http://x/y.png'> more")));
        QTRY_COMPARE(w_->ui().detailImagesLayout->count(), 1);
        auto* thumb = qobject_cast<QLabel*>(w_->ui().detailImagesLayout->itemAt(0)->widget());
        QCOMPARE(thumb->pixmap().size(), QSize(80, 120));
        // A press opens it enlarged, as large as the view shows it.
        QSize enlarged;
        prompts_->on_dialog = [&enlarged](QDialog& dialog) {
            if (auto* label = dialog.findChild<QLabel*>()) enlarged = label->pixmap().size();
        };
        QTest::mousePress(thumb, Qt::LeftButton);
        QCOMPARE(enlarged, QSize(466, 700));
        prompts_->on_dialog = nullptr;
        QVERIFY(w_->ui().detailHeaderWatchLater->isVisible());
        QCOMPARE(w_->windowTitle(), QStringLiteral("Great Film"));

        QVERIFY(w_->ui().detailWatchButton->isEnabled());
        w_->ui().detailWatchButton->click();
        const QString movie_url = server_->base_url() + server_->stream_path(QStringLiteral("movie"), QStringLiteral("7.mp4"));
        QTRY_COMPARE(w_->ui().videoWidget->current_url.value_or(QString()), movie_url);
        QCOMPARE(w_->playback().current_resume_key_.value_or(QString()),
                 server_->base_url() + QLatin1Char('|') + USER + QStringLiteral("|movie|7"));
        QCOMPARE(w_->ui().rightStack->currentIndex(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(w_->ui().videoWidget->playback_started, 20000);
        w_->playback()._stop_playback();
        QCOMPARE(w_->ui().rightStack->currentIndex(), 1);
        QVERIFY(w_->xtream().showing_detail);

        // Watch Later keeps one entry for the movie at the front.
        w_->ui().detailHeaderWatchLater->click();
        w_->ui().detailHeaderWatchLater->click();
        const Json& later = w_->settings().config["watchLater"];
        QCOMPARE(later[0]["key"], Json("movie:7"));
        QCOMPARE(later[0]["name"], Json("Great Film"));
        int same = 0;
        for (const Json& e : later) same += e["key"] == Json("movie:7");
        QCOMPARE(same, 1);

        // Played again from Recent Streams, the film is the same film: its
        // place is kept under the same key, and offered when it starts.
        w_->lists().show_recent_channels();
        click(find_row(w_->ui().sidebar, QStringLiteral("Great Film (Last played)")));
        QTRY_COMPARE(w_->ui().videoWidget->current_url.value_or(QString()), movie_url);
        QCOMPARE(w_->playback().current_resume_key_.value_or(QString()),
                 server_->base_url() + QLatin1Char('|') + USER + QStringLiteral("|movie|7"));
    }

    // A film or an episode played from its page is remembered under the
    // account and category it was listed in, so a category protected later
    // keeps it closed from Recent Streams too.
    void a_title_played_from_its_page_keeps_its_category_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("played");  // the name it is remembered by
        QTest::addColumn<QString>("type");
        QTest::newRow("movie") << "MOVIES" << "Films" << "Great Film" << "Great Film" << "movie";
        QTest::newRow("episode") << "SERIES" << "Shows" << "Long Show" << "One One" << "series";
    }
    void a_title_played_from_its_page_keeps_its_category() {
        QFETCH(QString, kind);
        QFETCH(QString, category);
        QFETCH(QString, title);
        QFETCH(QString, played);
        QFETCH(QString, type);
        open_account();
        open_kind(kind);
        click(find_row(w_->ui().sidebar, category));
        QTRY_COMPARE(w_->xtream().xtream_level(), QStringLiteral("items"));
        click(find_row(w_->ui().sidebar, title));
        QTRY_VERIFY(w_->xtream().showing_detail);
        QTRY_VERIFY(w_->ui().detailWatchButton->isEnabled());
        w_->ui().detailWatchButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(w_->ui().videoWidget->playback_started, 20000);
        QCOMPARE(w_->lists().recent_channels().front().channel.category, std::optional<QString>(category));

        // The sidebar moves on to a live category while it plays; stopped,
        // the page comes back, and played again it is still the page's title.
        w_->xtream().show_xtream_root(true);
        open_kind(QStringLiteral("LIVE TV"));
        click(find_row(w_->ui().sidebar, QStringLiteral("Sports")));
        QTRY_COMPARE(w_->sidebar().current_category(), std::optional<QString>(QStringLiteral("Sports")));
        w_->playback()._stop_playback();
        QTRY_VERIFY(w_->xtream().showing_detail);
        QTRY_VERIFY(w_->ui().detailWatchButton->isEnabled());
        w_->lists().recent_channels_.clear();  // nothing remembers it any more
        w_->ui().detailWatchButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(w_->ui().videoWidget->playback_started, 20000);
        // As it is stored: a player started later reads it back so.
        const Json stored = w_->settings().config["recentChannels"][0];
        QCOMPARE(stored["name"], Json(core::ss(played)));
        QCOMPARE(stored["type"], Json(core::ss(type)));
        QCOMPARE(lists::read_channel_entry(stored).category, std::optional<QString>(category));
    }

    // What plays after a film watched from its page is what it is: a stream
    // opened by its address is saved in Recent Streams as a plain stream, not
    // as the film, and keeps no place to resume.
    void a_stream_played_after_a_movie_page_is_no_movie() {
        open_account();
        w_->xtream().show_movie_detail_page({.id = QStringLiteral("7"), .name = QStringLiteral("Great Film"), .channel = {}, .meta = Json{{"stream_id", 7}}});
        QTRY_VERIFY(w_->xtream().showing_detail);
        QTRY_VERIFY(w_->ui().detailWatchButton->isEnabled());
        w_->ui().detailWatchButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(w_->ui().videoWidget->playback_started, 20000);
        QCOMPARE(w_->lists().recent_channels().front().channel.kind, QStringLiteral("movie"));
        w_->playback()._stop_playback();
        QCOMPARE(w_->ui().rightStack->currentIndex(), 1);

        const QString live = server_->base_url() + server_->stream_path(QStringLiteral("live"), QStringLiteral("42.ts"));
        w_->playback()._play_single_source(live, QStringLiteral("By Address"));
        QTRY_COMPARE(w_->ui().videoWidget->current_url.value_or(QString()), live);
        const lists::RecentEntry& first = w_->lists().recent_channels().front();
        QCOMPARE(first.channel.url, live);
        QVERIFY2(first.channel.kind.isEmpty(), qPrintable(first.channel.kind));
        QVERIFY(!w_->playback().current_resume_key_);
    }

    // The multi-view picker knows a category by the name the sidebar protects
    // it under: the server's " News " is "News", and stays closed without the
    // PIN; an open category files its channels under that same name.
    void the_picker_keeps_a_category_protected_under_its_listed_name() {
        open_account();
        const int streams_asked = [&] {
            int n = 0;
            for (const auto& params : server_->api_requests())
                n += params.contains({QStringLiteral("action"), QStringLiteral("get_live_streams")});
            return n;
        }();
        w_->settings()._update_config_value("protectedCategories", Json::array({"News"}));
        w_->settings()._update_config_value("parentalPin", core::js(*lists::protect_pin(QStringLiteral("1234"))));
        multiview::ChannelPickerDialog picker(*w_, w_.get());
        int source = -1;
        for (int i = 0; i < picker.source_combo->count(); ++i)
            if (picker.source_type(i) == u"xtream") source = i;
        QVERIFY(source >= 0);
        if (picker.source_combo->currentIndex() != source) picker.source_combo->setCurrentIndex(source);
        QTRY_COMPARE_WITH_TIMEOUT(picker.category_combo->count(), 4, 20000);
        // The picker may reopen the category chosen last and load its streams
        // first; a choice made meanwhile is not taken.
        QTRY_VERIFY_WITH_TIMEOUT(!picker._loading, 20000);
        // Listed as the sidebar lists it: trimmed.
        const int news = picker.category_combo->findText(QStringLiteral("News"));
        const int sports = picker.category_combo->findText(QStringLiteral("Sports"));
        QVERIFY(news > 0 && sports > 0);

        picker.category_combo->setCurrentIndex(news);  // the PIN dialog is cancelled
        int asked = 0;
        for (const auto& call : prompts_->calls) asked += call.kind == u"dialog";
        QCOMPARE(asked, 1);
        QCOMPARE(picker.category_combo->currentIndex(), 0);
        QCOMPARE(picker.tree->topLevelItemCount(), 0);

        picker.category_combo->setCurrentIndex(sports);
        QTRY_VERIFY_WITH_TIMEOUT(picker.tree->topLevelItemCount() > 0, 20000);
        const std::optional<m3u::Channel> first = picker.channel_of(picker.tree->topLevelItem(0));
        QVERIFY(first);
        QCOMPARE(first->category.value_or(QString()), QStringLiteral("Sports"));
        int streams_now = 0;
        for (const auto& params : server_->api_requests())
            streams_now += params.contains({QStringLiteral("action"), QStringLiteral("get_live_streams")});
        QCOMPARE(streams_now, streams_asked + 1);  // Sports only
        w_->settings().config.erase("protectedCategories");
        w_->settings().config.erase("parentalPin");
    }

    // Many panels spell the release date "releasedate"; the page shows it
    // rather than "N/A".
    void a_movie_page_shows_a_releasedate() {
        server_->set_info(QStringLiteral("get_vod_info"), QStringLiteral("8"),
                          Json{{"info", {{"name", "Dated"}, {"releasedate", "2019-05-06"}}}});
        open_account();
        w_->xtream().show_movie_detail_page({.id = QStringLiteral("8"), .name = QString(), .channel = {}, .meta = Json{{"stream_id", 8}}});
        QTRY_COMPARE(w_->ui().detailTitle->text(), QStringLiteral("Dated"));
        const QString summary = w_->ui().detailSummary->toPlainText();
        QVERIFY2(summary.contains(QStringLiteral("Release: 2019-05-06")), qPrintable(summary));
        QVERIFY(summary.contains(QStringLiteral("Genre: N/A")));
    }

    void series_page_lists_seasons_in_order_and_copies_the_watch_url() {
        open_account();
        w_->xtream().show_series_detail_page({.id = QStringLiteral(" 55 "), .name = QStringLiteral("Long Show"), .channel = {}, .meta = Json{{"series_id", 55}}});
        QTRY_VERIFY(w_->xtream().showing_detail);
        QVERIFY(w_->xtream()._shown_series() != nullptr);
        QCOMPARE(w_->xtream()._shown_series()->series_id.json(), Json("55"));
        QComboBox* seasons = w_->ui().detailSeasonsCombo;
        QStringList labels;
        for (int i = 0; i < seasons->count(); ++i) labels << seasons->itemText(i);
        QCOMPARE(labels, (QStringList{"Season 1", "Season 2", "Season 10"}));
        QCOMPARE(texts(w_->ui().detailEpisodesList), (QStringList{"One One", "One Two"}));
        QCOMPARE(w_->ui().detailEpisodesList->currentRow(), 0);
        QVERIFY(w_->ui().detailWatchButton->isEnabled());
        QVERIFY(w_->ui().detailEpisodeInfo->toPlainText().contains(QStringLiteral("Duration: 00:42:10")));
        QCOMPARE(w_->windowTitle(), QStringLiteral("Long Show"));

        QListWidget* episodes = w_->ui().detailEpisodesList;
        bool chosen = false;
        choose_in_next_menu(QStringLiteral("Copy Stream URL"), &chosen);
        w_->xtream()._show_episode_context_menu(episodes->visualItemRect(episodes->item(0)).center());
        QVERIFY(chosen);
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied, server_->base_url() + server_->stream_path(QStringLiteral("series"), QStringLiteral("901.mkv")));

        w_->ui().detailWatchButton->click();
        QTRY_COMPARE(w_->ui().videoWidget->current_url.value_or(QString()), copied);
        QVERIFY(w_->playback().current_resume_key_.value_or(QString()).endsWith(QStringLiteral("|series|55|ep|901")));
        w_->playback()._stop_playback();
        QCOMPARE(w_->ui().rightStack->currentIndex(), 1);

        // Another season arms its first episode.
        seasons->setCurrentIndex(2);
        QCOMPARE(texts(episodes), (QStringList{"Ten One"}));
        QCOMPARE(w_->windowTitle(), QStringLiteral("Ten One"));
    }

    void failures_warn_with_the_password_masked_data() {
        QTest::addColumn<int>("fault");
        QTest::newRow("401") << int(support::XtreamFault::Unauthorized);
        QTest::newRow("html page") << int(support::XtreamFault::HtmlPage);
    }
    void failures_warn_with_the_password_masked() {
        QFETCH(int, fault);
        open_account();
        server_->set_fault(static_cast<support::XtreamFault>(fault));
        click(find_row(w_->ui().sidebar, QStringLiteral("LIVE TV")));
        QTRY_COMPARE(warnings().size(), 1);
        const QString warning = warnings().first();
        QVERIFY2(warning.startsWith(QStringLiteral("Xtream API|Failed to load categories:\n")), qPrintable(warning));
        QVERIFY2(!warning.contains(QStringLiteral("p%26w")) && !warning.contains(PASSWORD), qPrintable(warning));
        QVERIFY2(warning.contains(QStringLiteral("***")), qPrintable(warning));
        // The root stays as it was.
        QCOMPARE(w_->xtream().xtream_level(), QStringLiteral("root"));
        QCOMPARE(w_->ui().sidebar->count(), 6);

        w_->xtream().show_movie_detail_page({.id = QStringLiteral("7"), .name = QStringLiteral("X"), .channel = {}, .meta = Json::object()});
        QTRY_COMPARE(warnings().size(), 2);
        QVERIFY(warnings().last().startsWith(QStringLiteral("Xtream API|Failed to load movie info:\n")));
        QVERIFY(!warnings().last().contains(QStringLiteral("p%26w")));
    }

    // Seasons sent as a list of lists (what a server sends for seasons
    // counted from 0) list and play like the map form.
    void list_form_series_play_their_episodes_data() {
        QTest::addColumn<Json>("episodes");
        QTest::addColumn<QStringList>("seasons");
        QTest::addColumn<QString>("second_season_file");
        const auto episode = [](int id, const char* title, Json season) {
            Json e{{"id", std::to_string(id)}, {"title", title}, {"container_extension", "mkv"}};
            if (!season.is_null()) e["season"] = season;
            return e;
        };
        QTest::newRow("named by season field")
            << Json::array({Json::array({episode(901, "One One", 1), episode(903, "One Two", 1)}),
                            Json::array({episode(902, "Two One", "2")})})
            << QStringList{"Season 1", "Season 2"} << "902.mkv";
        QTest::newRow("named by position")
            << Json::array({Json::array({episode(901, "One One", nullptr), episode(903, "One Two", nullptr)}),
                            Json::array({episode(902, "Two One", nullptr)})})
            << QStringList{"Season 0", "Season 1"} << "902.mkv";
    }
    void list_form_series_play_their_episodes() {
        QFETCH(Json, episodes);
        QFETCH(QStringList, seasons);
        QFETCH(QString, second_season_file);
        server_->set_info(QStringLiteral("get_series_info"), QStringLiteral("56"),
                          Json{{"info", {{"name", "Listed Show"}}}, {"episodes", episodes}});
        open_account();
        w_->xtream().show_series_detail_page({.id = QStringLiteral("56"), .name = QStringLiteral("Listed Show"), .channel = {}, .meta = Json::object()});
        QTRY_VERIFY(w_->xtream().showing_detail);
        QTRY_COMPARE(w_->ui().detailTitle->text(), QStringLiteral("Listed Show"));
        QComboBox* combo = w_->ui().detailSeasonsCombo;
        QStringList labels;
        for (int i = 0; i < combo->count(); ++i) labels << combo->itemText(i);
        QCOMPARE(labels, seasons);
        QVERIFY(combo->isVisibleTo(w_.get()));
        QCOMPARE(texts(w_->ui().detailEpisodesList), (QStringList{"One One", "One Two"}));
        QVERIFY(w_->ui().detailWatchButton->isEnabled());
        w_->ui().detailWatchButton->click();
        QTRY_COMPARE(w_->ui().videoWidget->current_url.value_or(QString()),
                     server_->base_url() + server_->stream_path(QStringLiteral("series"), QStringLiteral("901.mkv")));
        w_->playback()._stop_playback();

        combo->setCurrentIndex(1);
        QCOMPARE(texts(w_->ui().detailEpisodesList), (QStringList{"Two One"}));
        w_->ui().detailWatchButton->click();
        QTRY_COMPARE(w_->ui().videoWidget->current_url.value_or(QString()),
                     server_->base_url() + server_->stream_path(QStringLiteral("series"), second_season_file));
    }

    // An episode without an id has no address: selecting it leaves Watch
    // disabled, and the episode beside it still plays.
    void an_episode_without_id_cannot_be_started() {
        server_->set_info(QStringLiteral("get_series_info"), QStringLiteral("58"),
                          Json{{"episodes",
                                {{"1", Json::array({Json{{"episode_num", 1}, {"title", "No Id"}},
                                                    Json{{"id", ""}, {"episode_num", 2}, {"title", "Blank Id"}},
                                                    Json{{"id", "905"}, {"episode_num", 3}, {"title", "Has Id"}}})}}}});
        open_account();
        w_->xtream().show_series_detail_page({.id = QStringLiteral("58"), .name = QStringLiteral("Gaps"), .channel = {}, .meta = Json::object()});
        QTRY_COMPARE(w_->ui().detailTitle->text(), QStringLiteral("Gaps"));
        QTRY_VERIFY(w_->xtream().showing_detail);
        QListWidget* episodes = w_->ui().detailEpisodesList;
        QCOMPARE(texts(episodes), (QStringList{"No Id", "Blank Id", "Has Id"}));
        QVERIFY(!w_->ui().detailWatchButton->isEnabled());  // row 0 is selected on its own
        w_->xtream()._on_detail_episode_clicked(episodes->item(2));
        QVERIFY(w_->ui().detailWatchButton->isEnabled());
        w_->xtream()._on_detail_episode_clicked(episodes->item(1));
        QVERIFY(!w_->ui().detailWatchButton->isEnabled());
        const std::optional<QString> before = w_->ui().videoWidget->current_url;
        w_->ui().detailWatchButton->click();
        QCOMPARE(w_->ui().videoWidget->current_url, before);
        QVERIFY(w_->xtream().showing_detail);
    }

    // A login the server refuses is said in plain words when the account is
    // opened and at the next list, not shown as an empty category.
    void a_refused_login_is_told_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("account_status");
        QTest::addColumn<QString>("status");
        QTest::newRow("wrong password") << "wrong" << "Active" << "none given";
        QTest::newRow("expired account") << PASSWORD << "Expired" << "Expired";
    }
    void a_refused_login_is_told() {
        QFETCH(QString, password);
        QFETCH(QString, account_status);
        QFETCH(QString, status);
        server_->set_account_status(account_status);
        const QString refused = QStringLiteral("The server refused the login or the account is not active (status: %1).").arg(status);
        w_->xtream().load_xtream_account(QStringLiteral("Refused"), USER, password, server_->base_url());
        QTRY_COMPARE_WITH_TIMEOUT(warnings(), QStringList{QStringLiteral("Xtream API|") + refused}, 20000);
        click(find_row(w_->ui().sidebar, QStringLiteral("LIVE TV")));
        QTRY_COMPARE_WITH_TIMEOUT(warnings().size(), 2, 20000);
        QCOMPARE(warnings().last(), QStringLiteral("Xtream API|Failed to load categories:\n") + refused);
        for (const auto& call : prompts_->calls) QVERIFY(call.text != u"No items in this category.");
        QCOMPARE(w_->xtream().xtream_level(), QStringLiteral("root"));
        server_->set_account_status(QStringLiteral("Active"));
    }

    void only_the_newest_detail_request_renders() {
        open_account();
        w_->xtream().show_movie_detail_page({.id = QStringLiteral("999"), .name = QStringLiteral("Old"), .channel = {}, .meta = Json::object()});
        w_->xtream().show_series_detail_page({.id = QStringLiteral("55"), .name = QStringLiteral("Newest"), .channel = {}, .meta = Json::object()});
        QTRY_VERIFY(w_->xtream().detail_request_worker.isNull());
        QTRY_COMPARE(w_->ui().detailTitle->text(), QStringLiteral("Newest"));
        QVERIFY(w_->xtream()._shown_series() != nullptr);
        // Opening an account again drops what was asked for before it.
        w_->xtream()._show_video_page();
        w_->xtream().show_movie_detail_page({.id = QStringLiteral("7"), .name = QStringLiteral("Dropped"), .channel = {}, .meta = Json::object()});
        open_account();
        QTRY_VERIFY(w_->xtream().detail_workers.isEmpty());
        QVERIFY(!w_->xtream().showing_detail);
        QCOMPARE(w_->ui().detailTitle->text(), QStringLiteral("Newest"));

        // Missing ids stop before any request.
        const int before = server_->api_requests().size();
        w_->xtream().show_movie_detail_page({.id = QStringLiteral(" False "), .name = QString(), .channel = {}, .meta = nullptr});
        QCOMPARE(warnings().last(), QStringLiteral("Xtream API|Missing movie id."));
        QCOMPARE(server_->api_requests().size(), before);
    }

    // A panel's categories by the ten thousand are put in order on a pool
    // thread and come a chunk at a time, starred first, every row in order
    // and opening its category; a search in them runs on a pool thread too,
    // and a list shown before it is back stays.
    void a_panels_long_category_list_comes_in_turns_in_order() {
        const int count = int(sidebar::SORT_ELSEWHERE_FROM) + 5;
        const auto name = [](int i) { return QStringLiteral("Group %1").arg(i, 5, 10, QLatin1Char('0')); };
        Json answer = Json::array();
        for (int i = 0; i < count; ++i)
            answer.push_back({{"category_id", std::to_string(100 + i)}, {"category_name", core::ss(name(i))}});
        server_->set_answer(QStringLiteral("get_series_categories"), answer);
        const auto restore = qScopeGuard([&] {
            server_->set_answer(QStringLiteral("get_series_categories"),
                                Json::array({{{"category_id", "20"}, {"category_name", "Shows"}}}));
        });
        w_->settings().config["xtreamFavoriteCategories"] =
            Json::array({{{"name", core::ss(name(7))}, {"kind", "series"}, {"category_id", "107"}}});
        w_->lists().category_sort_order_ = QStringLiteral("desc");
        open_account();
        open_kind(QStringLiteral("SERIES"));
        QTRY_COMPARE_WITH_TIMEOUT(w_->ui().sidebar->count(), count, 60000);
        QCOMPARE(w_->ui().sidebar->item(0)->text(), QStringLiteral("\u2B50 ") + name(7));
        for (int row = 1; row < count; ++row) {
            const int i = count - row - (row >= count - 7 ? 1 : 0);  // descending, the starred one left out
            QCOMPARE(w_->ui().sidebar->item(row)->text(), name(i));
        }
        const auto node = w_->ui().sidebar->item(1)->data(sidebar::ROLE_URL).value<sidebar::RowNode>();
        QCOMPARE(node.type, sidebar::RowNode::Type::XtreamCategory);
        QCOMPARE(node.value, name(count - 1));
        QCOMPARE(node.category_id.text(), QString::number(100 + count - 1));

        // A search overtaken by another list never replaces it.
        w_->xtream().show_xtream_search_results(QStringLiteral("group 0000"));
        w_->xtream().show_xtream_root();
        core::job_pool().waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(w_->xtream().xtream_level(), QStringLiteral("root"));
        QVERIFY(!texts(w_->ui().sidebar).contains(name(9)));  // the root, its starred category below
        open_kind(QStringLiteral("SERIES"));
        QTest::keyClicks(w_->ui().searchEdit, QStringLiteral("group 0000"));
        QTRY_COMPARE_WITH_TIMEOUT(texts(w_->ui().sidebar),
                                  (QStringList{QStringLiteral("\u2B50 ") + name(7), name(9), name(8), name(6), name(5),
                                               name(4), name(3), name(2), name(1), name(0)}),
                                  20000);
        w_->ui().searchEdit->clear();
        QTRY_COMPARE_WITH_TIMEOUT(w_->ui().sidebar->count(), count, 60000);
        w_->xtream().show_xtream_root();
    }

    // A huge category shown again in another order is sorted on a pool
    // thread: the rows come in that order, and a list shown meanwhile stays.
    void a_huge_category_is_sorted_elsewhere_and_never_replaces_a_newer_list() {
        open_account();
        const int count = int(sidebar::SORT_ELSEWHERE_FROM) + 5;
        xtream::Items items;
        for (int i = 0; i < count; ++i)
            items.push_back(support::live_item(QStringLiteral("Item %1").arg(i, 5, 10, QLatin1Char('0')), Json(i),
                                               QStringLiteral("http://h/%1.ts").arg(i)));
        w_->xtream().set_current_items(std::move(items));
        w_->lists().channel_sort_order_ = QStringLiteral("desc");

        w_->xtream()._render_current_items();
        w_->xtream().show_xtream_root();  // before the order is back
        core::job_pool().waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(texts(w_->ui().sidebar), (QStringList{"Favorite Streams", "Recent Streams", "Watch Later", "LIVE TV",
                                                       "MOVIES", "SERIES"}));

        w_->xtream()._render_current_items();
        QTRY_COMPARE_WITH_TIMEOUT(w_->ui().sidebar->count(), count, 60000);
        QCOMPARE(w_->ui().sidebar->item(0)->text(), QStringLiteral("Item %1").arg(count - 1, 5, 10, QLatin1Char('0')));
        QCOMPARE(w_->ui().sidebar->item(count - 1)->text(), QStringLiteral("Item 00000"));
        QCOMPARE(w_->ui().sidebar->item(0)->data(sidebar::ROLE_URL).toString(),
                 QStringLiteral("http://h/%1.ts").arg(count - 1));
        w_->xtream().show_xtream_root();
    }

    // A search in a category lists the matching items in the sort order,
    // each row reading its details from the category's own items; a long
    // category is searched on a pool thread, and a search overtaken by
    // another list never replaces it. Clearing the search lists the whole
    // category again.
    void a_search_in_a_category_lists_its_matches_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("searched here") << 300;
        QTest::newRow("searched on a pool thread") << 6000;
    }
    void a_search_in_a_category_lists_its_matches() {
        QFETCH(int, count);
        open_account();
        xtream::Items items;
        for (int i = 0; i < count; ++i)
            items.push_back(support::live_item(QStringLiteral("Item %1").arg(i, 5, 10, QLatin1Char('0')), Json(i),
                                               QStringLiteral("http://h/%1.ts").arg(i), QStringLiteral("item%1.tv").arg(i),
                                               QString(), QStringLiteral("Everything")));
        w_->xtream().set_current_items(std::move(items));
        w_->lists().channel_sort_order_ = QStringLiteral("desc");
        w_->sidebar().set_current_category(QStringLiteral("Everything"));
        w_->xtream()._render_current_items();
        w_->xtream().xtream_level_ = QStringLiteral("items");
        QTRY_COMPARE_WITH_TIMEOUT(w_->ui().sidebar->count(), count, 60000);

        // "Item 0010" to "Item 0019" and "Item 00100" ... hold "item 001".
        const QStringList expected = [&] {
            QStringList names;
            for (int i = count - 1; i >= 0; --i) {
                const QString name = QStringLiteral("Item %1").arg(i, 5, 10, QLatin1Char('0'));
                if (name.toLower().contains(QStringLiteral("item 001"))) names << name;
            }
            return names;
        }();
        w_->xtream().show_xtream_search_results(QStringLiteral(" ITEM 001 "));
        QTRY_COMPARE(texts(w_->ui().sidebar), expected);
        QListWidgetItem* row = w_->ui().sidebar->item(0);
        const QString first = expected.front();
        const int id = first.mid(5).toInt();
        QCOMPARE(row->data(sidebar::ROLE_URL).toString(), QStringLiteral("http://h/%1.ts").arg(id));
        QCOMPARE(row->data(sidebar::ROLE_NAME).toString(), first);
        QCOMPARE(row->toolTip(), first);
        QVERIFY(!row->icon().isNull());  // the default icon
        const sidebar::RowItem listed = sidebar::row_item(*row);
        QCOMPARE(listed.name, first);
        QCOMPARE(listed.category, std::optional(QStringLiteral("Everything")));
        QCOMPARE(listed.tvg_id, QStringLiteral("item%1.tv").arg(id));
        QCOMPARE(listed.id.json(), Json(id));
        // What is set on the row later wins over what it reads.
        row->setText(QStringLiteral("Shown"));
        QCOMPARE(row->text(), QStringLiteral("Shown"));
        sidebar::take_row_icon(row);
        QVERIFY(row->icon().isNull());

        // Cleared: the whole category again.
        w_->xtream().show_xtream_search_results(QString());
        QTRY_COMPARE_WITH_TIMEOUT(w_->ui().sidebar->count(), count, 60000);
        QCOMPARE(w_->ui().sidebar->item(0)->text(), QStringLiteral("Item %1").arg(count - 1, 5, 10, QLatin1Char('0')));

        // Overtaken before its matches are back: the newer list stays.
        w_->xtream().show_xtream_search_results(QStringLiteral("item 001"));
        w_->xtream().show_xtream_root();
        core::job_pool().waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(texts(w_->ui().sidebar), (QStringList{"Favorite Streams", "Recent Streams", "Watch Later", "LIVE TV",
                                                       "MOVIES", "SERIES"}));
    }

    // A long category goes in by chunks with pauses between them: its rows
    // come complete and in the sort order, the long names measured as they
    // went in; a list shown before its last chunk (the category left for the
    // root) gets none of its rows, and nothing of it goes on.
    void a_long_category_built_by_chunks_is_complete_or_gone() {
        open_account();
        const int count = 6000;
        const QString long_name = kLongChannelName;
        xtream::Items items;
        QStringList expected;
        for (int i = 0; i < count; ++i) {
            const QString name = i % 500 == 3 ? long_name.arg(i, 5, 10, QLatin1Char('0'))
                                              : QStringLiteral("Item %1").arg(i, 5, 10, QLatin1Char('0'));
            items.push_back(support::live_item(name, Json(i), QStringLiteral("http://h/%1.ts").arg(i)));
            expected << name;
        }
        // Descending: "Item 05999" first, the long names ("A very ...") last.
        std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) > 0;
        });
        w_->xtream().set_current_items(std::move(items));
        w_->lists().channel_sort_order_ = QStringLiteral("desc");
        auto* list = qobject_cast<sidebar::ChannelList*>(w_->ui().sidebar);
        QVERIFY(list);

        w_->xtream()._render_current_items();
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), count, 60000);
        QCOMPARE(texts(list), expected);
        const int one_line = list->visualItemRect(list->item(0)).height();
        const int long_row = int(expected.indexOf(long_name.arg(3, 5, 10, QLatin1Char('0'))));
        QVERIFY(long_row >= 0);
        QVERIFY(list->visualItemRect(list->item(long_row)).height() > one_line);
        QCOMPARE(list->item(0)->data(sidebar::ROLE_URL).toString(), QStringLiteral("http://h/%1.ts").arg(5999));

        // Left while its chunks still go in: the root list stays as it is.
        const QStringList root{"Favorite Streams", "Recent Streams", "Watch Later", "LIVE TV", "MOVIES", "SERIES"};
        for (const bool after_first_rows : {false, true}) {
            w_->xtream()._render_current_items();
            if (after_first_rows) QTRY_VERIFY(list->count() > 0);
            QVERIFY(list->count() < count);
            w_->xtream().show_xtream_root();
            QTRY_VERIFY(!w_->sidebar()._search_chunk_timer->isActive());
            QCoreApplication::processEvents();
            QCOMPARE(texts(list), root);
        }
    }

    // A long category goes in by chunks, and the list lays out all its rows
    // again after each: its rows must answer their size without the delegate
    // measuring each name, or the layouts grow with every chunk. Names that
    // need two lines are still measured and wrap; a size taken away later (a
    // guide line gone) is measured again.
    void a_long_category_sizes_its_rows_as_they_go_in() {
        open_account();
        const int count = 3000;
        const QString long_name = kLongChannelName;
        xtream::Items items;
        for (int i = 0; i < count; ++i) {
            const QString name = i % 1000 == 7 ? long_name.arg(i) : QStringLiteral("Stream %1 HD").arg(i);
            items.push_back(support::live_item(name, Json(i), QStringLiteral("http://h/%1.ts").arg(i)));
        }
        w_->xtream().set_current_items(std::move(items));
        auto* list = qobject_cast<sidebar::ChannelList*>(w_->ui().sidebar);
        QVERIFY(list);
        auto* delegate = qobject_cast<EpgItemDelegate*>(list->itemDelegate());
        QVERIFY(delegate);
        const std::size_t measured_before = delegate->cached_sizes();

        w_->xtream()._render_current_items();
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), count, 60000);
        QTRY_COMPARE(list->layoutMode(), QListView::SinglePass);
        (void)list->visualItemRect(list->item(count - 1));  // the last layout done
        // The three long names, and at most a probe row, were measured.
        QVERIFY2(delegate->cached_sizes() <= measured_before + 4,
                 qPrintable(QStringLiteral("%1 sizes measured").arg(delegate->cached_sizes() - measured_before)));

        const int one_line = list->visualItemRect(list->item(0)).height();
        QVERIFY(one_line > 0);
        QCOMPARE(list->visualItemRect(list->item(count - 1)).height(), one_line);
        QVERIFY(list->visualItemRect(list->item(7)).height() > one_line);
        QTRY_VERIFY(list->verticalScrollBar()->isVisible());
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        list->scrollToBottom();
        QTRY_VERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(count - 1))));

        // A size set and taken away again: the row is measured as a plain one.
        QListWidgetItem* row = list->item(1);
        row->setSizeHint(QSize(50, 3 * one_line));
        QTRY_COMPARE(list->visualItemRect(row).height(), 3 * one_line);
        row->setSizeHint(QSize());
        QTRY_COMPARE(list->visualItemRect(row).height(), one_line);
        w_->xtream().show_xtream_root();
    }
};

QTEST_MAIN(TestXtreamWindow)
#include "test_xtream_window.moc"
