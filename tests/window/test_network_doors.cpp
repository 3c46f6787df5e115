// A source's own User-Agent and proxy at every door that makes a request for
// it, in the real window under Xvfb: a saved playlist and an Xtream account,
// each with an agent and a saved proxy of its own, beside an enabled global
// proxy. One table over the doors (playlist and guide downloads, logos, the
// Xtream API, artwork, the short guide, account information, the TV guide
// window, the multi-view picker and the players); each door's request must
// reach the loopback server through the source's own proxy with its agent.
#include "window/main_window.h"

#include "config/config_store.h"
#include "epg/guide.h"
#include "manager/playlist_manager_dialog.h"
#include "menus/menus.h"
#include "multiview/channel_picker_dialog.h"
#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"
#include "playback/playback.h"
#include "playlists/playlists.h"
#include "tvguide/tv_guide_window.h"
#include "area/ui.h"
#include "area/window_support.h"
#include "xtream/xtream.h"

#include "support/http_proxy.h"
#include "support/prompt_recorder.h"
#include "support/shown_window.h"
#include "support/temp_home.h"
#include "support/xtream_server.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QListWidget>
#include <QPointer>
#include <QtTest>

#include <functional>
#include <memory>

using core::Json;

namespace {

constexpr int LONG = 30000;
const QByteArray PLAYLIST_AGENT = "Mine/1";
const QByteArray ACCOUNT_AGENT = "Acc/1";

QByteArray stamp(qint64 t) {
    return QDateTime::fromSecsSinceEpoch(t, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss")).toUtf8() + " +0000";
}

// A guide of one channel with a logo, on air all day today.
QByteArray guide_xml(const QString& logo) {
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n<channel id=\"one.example\"><display-name>One"
                   "</display-name><icon src=\"" + logo.toUtf8() + "\"/></channel>\n";
    for (qint64 t = now - 12 * 3600; t < now + 12 * 3600; t += 3600)
        x += "<programme start=\"" + stamp(t) + "\" stop=\"" + stamp(t + 3600) +
             "\" channel=\"one.example\"><title>Show</title></programme>\n";
    return x + "</tv>\n";
}

}  // namespace

class TestNetworkDoors : public QObject {
    Q_OBJECT

    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<support::XtreamServer> server_;
    std::unique_ptr<support::LoopbackProxy> own_;
    std::unique_ptr<support::LoopbackProxy> global_;
    std::unique_ptr<MainWindow> w_;
    std::unique_ptr<support::PromptRecorder> prompts_;
    QString guide_path_;

    QString list_url() const { return server_->base_url() + QStringLiteral("/list.m3u"); }
    QString own_url() const { return QStringLiteral("http://127.0.0.1:") + QString::number(own_->port()); }
    player::MpvPlayer* main_player() const {
        return w_->ui().videoWidget != nullptr ? w_->ui().videoWidget->player : nullptr;
    }

    // Where a request went and the agent it carried.
    struct Seen {
        QString via;  // "own", "global", "direct", or "none" when nothing came
        QByteArray agent;
    };
    using Wanted = std::function<bool(const QByteArray& path_and_query)>;
    static Wanted holding(const QByteArray& part) {
        return [part](const QByteArray& target) { return target.contains(part); };
    }
    // How many of the proxy's forwarded requests are wanted ones.
    static int forwarded(const support::LoopbackProxy& proxy, const Wanted& wanted) {
        int n = 0;
        for (const support::ProxyLogEntry& e : proxy.log()) {
            // "http://127.0.0.1:port/path?query": the part from the path on.
            const qsizetype path = e.target.indexOf('/', e.target.indexOf("//") + 2);
            n += e.authorized && path > 0 && wanted(e.target.mid(path));
        }
        return n;
    }
    // Runs `trigger` and waits for a wanted request to reach the server;
    // which way it came is told by the proxies' logs.
    Seen request_for(const Wanted& wanted, const std::function<void()>& trigger) {
        const auto arrived = [&] {
            QList<support::Request> out;
            for (const support::Request& r : server_->http().requests())
                if (wanted(r.path + '?' + r.query)) out << r;
            return out;
        };
        const qsizetype before = arrived().size();
        const int own_before = forwarded(*own_, wanted);
        const int global_before = forwarded(*global_, wanted);
        trigger();
        if (!QTest::qWaitFor([&] { return arrived().size() > before; }, LONG)) return {QStringLiteral("none"), {}};
        Seen seen;
        seen.via = forwarded(*own_, wanted) > own_before         ? QStringLiteral("own")
                   : forwarded(*global_, wanted) > global_before ? QStringLiteral("global")
                                                                 : QStringLiteral("direct");
        seen.agent = arrived().last().headers.value("user-agent");
        return seen;
    }
    Seen request_for(const QByteArray& part, const std::function<void()>& trigger) {
        return request_for(holding(part), trigger);
    }
    // Logos come from the cache folder once fetched: each logo door fetches afresh.
    void forget_logos() {
        QDir(QDir(window::config_dir()).filePath(QStringLiteral("icon_cache"))).removeRecursively();
    }

    void open_playlist() {
        if (w_->playlists().current_playlist_key() == std::optional<QString>(QStringLiteral("Mine"))) return;
        w_->playlists().load_playlist_from_url(list_url(), QStringLiteral("Mine"));
        QTRY_VERIFY_WITH_TIMEOUT(w_->playlists().current_playlist_key() == std::optional<QString>(QStringLiteral("Mine")) &&
                                     !w_->playlists().categories().isEmpty(),
                                 LONG);
    }
    void open_account() {
        if (w_->xtream().xtream_mode()) return;
        w_->xtream().load_xtream_account(QStringLiteral("Acc"), server_->username(), server_->password(),
                                         server_->base_url());
        QTRY_VERIFY_WITH_TIMEOUT(w_->xtream().xtream_mode(), LONG);
    }
    // A new TV guide window showing `source`: a window keeps what it fetched
    // (live streams, logos) for its life.
    tvguide::TVGuideWindow* guide_window_on(const QString& source) {
        if (QPointer<tvguide::TVGuideWindow> old = w_->menus().tv_guide_dialog()) {
            old->close();
            delete old.data();
        }
        w_->menus()._show_global_tv_guide();
        tvguide::TVGuideWindow* g = w_->menus().tv_guide_dialog();
        if (g == nullptr) return nullptr;
        if (!QTest::qWaitFor([g] { return g->source_combo->count() == 2; }, LONG)) return nullptr;
        const int index = g->source_combo->findText(source);
        if (g->source_combo->currentIndex() == index) g->_on_source_changed(index);
        else g->source_combo->setCurrentIndex(index);
        return g;
    }
    Seen picker_on(const QString& source, const QByteArray& part) {
        multiview::ChannelPickerDialog picker(*w_, w_.get());
        if (!QTest::qWaitFor([&] { return !picker._loading; }, LONG)) return {QStringLiteral("picker busy"), {}};
        picker.source_combo->setCurrentIndex(picker.source_combo->findText(source));
        return request_for(part, [&] { picker._on_source_changed(picker.source_combo->currentIndex()); });
    }
    // A player's proxy and agent, as libmpv holds them.
    Seen player_identity() {
        Seen seen;
        if (main_player() == nullptr) return {QStringLiteral("none"), {}};
        const QString proxy = main_player()->get_string(QStringLiteral("http-proxy")).value_or(QString());
        seen.via = proxy == own_url() ? QStringLiteral("own") : proxy.isEmpty() ? QStringLiteral("direct") : proxy;
        seen.agent = main_player()->get_string(QStringLiteral("user-agent")).value_or(QString()).toUtf8();
        return seen;
    }

    Seen run_door(const QString& door) {
        if (door == u"playlist download") return request_for("/list.m3u", [&] { open_playlist(); });
        if (door == u"playlist guide download")
            return request_for("/guide.xml", [&] { w_->guide().trigger_playlist_epg_update(QStringLiteral("Mine")); });
        if (door == u"sidebar logos") {
            // The logo of the open playlist's channel row.
            open_playlist();
            forget_logos();
            return request_for("/logo.png", [&] {
                QListWidget* sidebar = w_->ui().sidebar;
                for (int i = 0; i < sidebar->count(); ++i) {
                    if (!sidebar->item(i)->text().contains(QStringLiteral("News"))) continue;
                    QTest::mouseClick(sidebar->viewport(), Qt::LeftButton, {},
                                      sidebar->visualItemRect(sidebar->item(i)).center());
                    break;
                }
            });
        }
        if (door == u"dropped playlist link") {
            // Read first to tell a stream from a list, as the player of the
            // open source would fetch it.
            open_playlist();
            (void)QTest::qWaitFor([&] { return player_identity().agent == PLAYLIST_AGENT; }, LONG);
            return request_for("/drop/live.m3u8", [&] {
                (void)w_->playback()._handle_url_drop(server_->base_url() + QStringLiteral("/drop/live.m3u8"));
            });
        }
        if (door == u"player of a playlist") {
            open_playlist();
            // The players take the source's identity once it is open.
            (void)QTest::qWaitFor([&] { return player_identity().agent == PLAYLIST_AGENT; }, LONG);
            return player_identity();
        }
        if (door == u"Xtream API") {
            open_account();
            return request_for("get_live_categories", [&] { w_->xtream().load_xtream_categories(QStringLiteral("live")); });
        }
        if (door == u"Xtream artwork") {
            open_account();
            return request_for("/art.png", [&] {
                w_->xtream().show_movie_detail_page({.id = QStringLiteral("7"), .name = QStringLiteral("Film"), .channel = {}, .meta = Json::object()});
            });
        }
        if (door == u"Xtream short guide") {
            open_account();
            return request_for("get_short_epg", [&] {
                w_->guide()._set_current_live_epg(epg::read_live_context(
                    Json{{"stream_id", 5}, {"account", {{"name", "Acc"}}}, {"channel_name", "Five"}}));
                w_->guide()._open_epg_for_current();
            });
        }
        if (door == u"account guide download")
            return request_for("/account-guide.xml", [&] { w_->guide().trigger_xtream_epg_update(QStringLiteral("Acc")); });
        if (door == u"account information") {
            manager::PlaylistManagerDialog d(*w_, w_.get());
            d.findChild<QListWidget*>(QStringLiteral("xtream_list"))->setCurrentRow(0);
            // The account query: credentials and no action.
            const Wanted query = [](const QByteArray& target) {
                return target.startsWith("/player_api.php?") && !target.contains("action=");
            };
            return request_for(query, [&] { d.show_xtream_info(); });
        }
        if (door == u"player of an account") {
            open_account();
            (void)QTest::qWaitFor([&] { return player_identity().agent == ACCOUNT_AGENT; }, LONG);
            return player_identity();
        }
        // The window downloads a playlist that is not the open one.
        if (door == u"TV guide window, playlist") {
            open_account();
            return request_for("/list.m3u", [&] { guide_window_on(QStringLiteral("Playlist: Mine")); });
        }
        if (door == u"TV guide window, logos") {
            open_account();
            forget_logos();
            return request_for("logo.png", [&] { guide_window_on(QStringLiteral("Playlist: Mine")); });
        }
        if (door == u"TV guide window, account")
            return request_for("get_live_streams", [&] { guide_window_on(QStringLiteral("Xtream API: Acc")); });
        if (door == u"multi-view picker, playlist") return picker_on(QStringLiteral("Playlist: Mine"), "/list.m3u");
        if (door == u"multi-view picker, account")
            return picker_on(QStringLiteral("Xtream API: Acc"), "get_live_categories");
        qFatal("unknown door");
    }

private Q_SLOTS:
    void initTestCase() {
        support::quiet_players();
        home_ = std::make_unique<support::TempHome>();
        server_ = std::make_unique<support::XtreamServer>();
        own_ = std::make_unique<support::LoopbackProxy>();
        global_ = std::make_unique<support::LoopbackProxy>();
        support::LoopbackServer& http = server_->http();
        const QString logo = server_->serve_image(QStringLiteral("/logo.png"), 40, 30);
        const QString guide_logo = server_->serve_image(QStringLiteral("/guide-logo.png"), 40, 30);
        const QString art = server_->serve_image(QStringLiteral("/art.png"), 60, 90);
        http.route(QStringLiteral("/list.m3u"),
                   support::Response::with_body("#EXTM3U\n#EXTINF:-1 tvg-id=\"one.example\" tvg-logo=\"" + logo.toUtf8() +
                                                    "\" group-title=\"News\",One\nhttp://127.0.0.1:9/one.ts\n",
                                                "audio/x-mpegurl"));
        http.route(QStringLiteral("/drop/live.m3u8"),
                   support::Response::with_body("#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\n/drop/seg0.ts\n#EXT-X-ENDLIST\n",
                                                "application/vnd.apple.mpegurl"));
        http.route(QStringLiteral("/guide.xml"), support::Response::with_body(guide_xml(guide_logo), "application/xml"));
        http.route(QStringLiteral("/account-guide.xml"),
                   support::Response::with_body(guide_xml(guide_logo), "application/xml"));
        server_->set_answer(QStringLiteral("get_live_categories"),
                            Json::array({Json{{"category_id", "1"}, {"category_name", "News"}}}));
        server_->set_answer(QStringLiteral("get_live_streams"),
                            Json::array({Json{{"stream_id", 5}, {"name", "Five"}, {"epg_channel_id", "one.example"}}}));
        server_->set_info(QStringLiteral("get_vod_info"), QStringLiteral("7"),
                          Json{{"info", {{"name", "Film"}, {"movie_image", core::ss(art)}}},
                               {"movie_data", {{"stream_id", 7}, {"container_extension", "mp4"}}}});
        server_->set_short_epg(QStringLiteral("5"), {{QStringLiteral("News"), QString(), 1746093600, 1746097200}});

        // Both sources already have a guide on disk, so the TV guide window
        // shows them at once.
        guide_path_ = home_->file(QStringLiteral("guides/one.xml"));
        QDir().mkpath(home_->file(QStringLiteral("guides")));
        support::write_file(guide_path_, guide_xml(guide_logo));
        const auto own_agent = [](const QByteArray& agent) {
            return Json{{"enabled", true}, {"value", agent.toStdString()}};
        };
        const Json own_proxy{{"enabled", true}, {"name", "Own"}};
        const Json settings{
            {"epgReloadPolicy", "manual"},
            {"defaultPlaylistUserAgent", "Default/9"},
            {"proxySettings", {{"enabled", true}, {"type", "http"}, {"host", "127.0.0.1"}, {"port", global_->port()}}},
            {"savedProxies", {{"Own", {{"type", "http"}, {"host", "127.0.0.1"}, {"port", own_->port()}}}}},
            {"savedPlaylists",
             {{"Mine",
               {{"mode", "url"}, {"value", core::ss(list_url())}, {"epg_url", core::ss(server_->base_url() + "/guide.xml")},
                {"epg_auto", false}, {"epg_path", core::ss(guide_path_)}, {"userAgent", own_agent(PLAYLIST_AGENT)},
                {"proxy", own_proxy}}}}},
            {"xtreamAccounts",
             Json::array({Json{{"id", "acc"}, {"name", "Acc"}, {"username", core::ss(server_->username())},
                               {"password", core::ss(server_->password())}, {"server", core::ss(server_->base_url())},
                               {"epg_url", core::ss(server_->base_url() + "/account-guide.xml")}, {"epg_auto", false},
                               {"epg_path", core::ss(guide_path_)}, {"userAgent", own_agent(ACCOUNT_AGENT)},
                               {"proxy", own_proxy}}})}};
        support::write_file(QDir(window::config_dir()).filePath(QStringLiteral("config.json")),
                            QByteArray::fromStdString(settings.dump()));
        prompts_ = std::make_unique<support::PromptRecorder>();
        w_ = std::make_unique<MainWindow>();
        if (w_->ui().videoPlaceholderVideo != nullptr) w_->ui().videoPlaceholderVideo->cleanup();
        w_->resize(1200, 700);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        QTRY_VERIFY_WITH_TIMEOUT(main_player() != nullptr, LONG);
    }
    void cleanupTestCase() {
        if (tvguide::TVGuideWindow* g = w_ ? w_->menus().tv_guide_dialog() : nullptr) g->close();
        if (w_) w_->close();
        w_.reset();
        prompts_.reset();
        global_.reset();
        own_.reset();
        server_.reset();
        home_.reset();
    }

    void every_door_goes_out_as_its_source_says_data() {
        QTest::addColumn<QString>("door");
        QTest::addColumn<QByteArray>("agent");  // empty: the door sends no agent of the source
        // Logos carry no agent of the source, only its proxy.
        const auto row = [](const char* door, const QByteArray& agent) {
            QTest::newRow(door) << QString::fromLatin1(door) << agent;
        };
        row("playlist download", PLAYLIST_AGENT);
        row("playlist guide download", PLAYLIST_AGENT);
        row("player of a playlist", PLAYLIST_AGENT);
        row("sidebar logos", QByteArray());
        row("dropped playlist link", PLAYLIST_AGENT);
        row("multi-view picker, playlist", PLAYLIST_AGENT);
        row("multi-view picker, account", ACCOUNT_AGENT);
        row("account information", ACCOUNT_AGENT);
        row("account guide download", ACCOUNT_AGENT);
        row("Xtream API", ACCOUNT_AGENT);
        row("Xtream artwork", ACCOUNT_AGENT);
        row("Xtream short guide", ACCOUNT_AGENT);
        row("player of an account", ACCOUNT_AGENT);
        row("TV guide window, playlist", PLAYLIST_AGENT);
        row("TV guide window, logos", QByteArray());
        row("TV guide window, account", ACCOUNT_AGENT);
    }
    void every_door_goes_out_as_its_source_says() {
        QFETCH(QString, door);
        QFETCH(QByteArray, agent);
        const Seen seen = run_door(door);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(seen.via, QStringLiteral("own"));
        if (!agent.isEmpty()) QCOMPARE(seen.agent, agent);
    }
};

QTEST_MAIN(TestNetworkDoors)
#include "test_network_doors.moc"
