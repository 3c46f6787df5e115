// Guide updates inside the real main window against the loopback server:
// "Update TV Guide" downloads, indexes and records the guide status, a
// second playlist with the same guide URL is done with it, the open
// playlist's channels find their programmes, and the boxes of the update by
// hand.
#include "window/main_window.h"

#include "config/config_store.h"
#include "config/secret_store.h"
#include "epg/guide.h"
#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"
#include "manager/manager_rules.h"
#include "playlists/playlists.h"
#include "area/window_support.h"
#include "xtream/xtream.h"
#include "support/http_server.h"
#include "support/prompt_recorder.h"
#include "support/temp_home.h"
#include "support/window_without_video.h"
#include "support/xtream_server.h"
#include "area/ui.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

constexpr int LONG = 60000;

QByteArray stamp(qint64 secs) {
    return QDateTime::fromSecsSinceEpoch(secs, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + " +0000";
}

// Programmes around the present, so they survive the history cut.
QByteArray guide_now() {
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QByteArray out = "<?xml version=\"1.0\"?>\n<tv>\n<channel id=\"n1\"><display-name>News One</display-name></channel>\n";
    out += "<programme channel=\"n1\" start=\"" + stamp(now - 1800) + "\" stop=\"" + stamp(now + 1800) +
           "\"><title>Evening News</title><desc>" + QByteArray(2000, 'x') + "</desc></programme>\n";
    return out + "</tv>\n";
}

}  // namespace

class TestGuideWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<support::LoopbackServer> server_;
    std::unique_ptr<MainWindow> w_;

    void save_entry(const QString& name, const QString& url, const QString& epg_url) {
        Json saved = w_->settings()._get_config_dict("savedPlaylists");
        saved[core::ss(name)] = Json{{"mode", "url"}, {"value", core::ss(url)}, {"epg_url", core::ss(epg_url)},
                                     {"epg_auto", true}, {"epg_offset", 0}};
        w_->settings()._update_config_value("savedPlaylists", saved);
    }
    Json entry(const QString& name) { return w_->settings()._get_config_dict("savedPlaylists")[core::ss(name)]; }

private Q_SLOTS:
    void init() {
        home_ = std::make_unique<support::TempHome>();
        home_->set_env("TAVRIN_RECORDINGS_DIR", home_->file(QStringLiteral("rec")));
        home_->set_env("TAVRIN_SCREENSHOTS_DIR", home_->file(QStringLiteral("shots")));
        server_ = std::make_unique<support::LoopbackServer>();
        w_ = support::window_without_video();
        w_->resize(1200, 800);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    }
    void cleanup() {
        if (w_) w_->close();
        w_.reset();
        server_.reset();
        home_.reset();
    }

    void update_by_hand_downloads_indexes_and_records() {
        server_->route(QStringLiteral("/list.m3u"),
                       support::Response::with_body("#EXTM3U\n#EXTINF:-1 tvg-id=\"n1\" group-title=\"News\",News One\n"
                                                    "http://streams/n1\n",
                                                    "audio/x-mpegurl"));
        server_->route(QStringLiteral("/guide.xml"), support::Response::with_body(guide_now(), "application/xml"));
        const QString list = server_->url(QStringLiteral("/list.m3u"));
        const QString guide_url = server_->url(QStringLiteral("/guide.xml"));
        save_entry(QStringLiteral("Mine"), list, guide_url);
        save_entry(QStringLiteral("Other"), list + QStringLiteral("?b"), guide_url);
        support::hold_stdin();
        w_->playlists().load_playlist_from_url(list, QStringLiteral("Mine"));
        QTRY_VERIFY_WITH_TIMEOUT(w_->playlists().current_playlist_source() == list && !w_->playlists().channels().isEmpty(),
                                 LONG);
        epg::Guide& g = w_->guide();
        QCOMPARE(g._current_epg_key(), QStringLiteral("playlist::Mine"));
        QVERIFY(!g._match_epg_programmes(QStringLiteral("News One"), QStringLiteral("n1"), QString()));

        g.trigger_playlist_epg_update(QStringLiteral("Mine"));
        g._trigger_playlist_epg_background(QStringLiteral("Other"));
        QTRY_VERIFY_WITH_TIMEOUT(g.state()._epg_indices.contains(QStringLiteral("playlist::Mine")) &&
                                     g.state()._epg_indices.contains(QStringLiteral("playlist::Other")),
                                 LONG);
        QVERIFY(g.state()._epg_inflight.isEmpty());
        QCOMPARE(server_->hits(QStringLiteral("/guide.xml")), 1);
        for (const QString& name : {QStringLiteral("Mine"), QStringLiteral("Other")}) {
            const Json e = entry(name);
            QVERIFY(QFileInfo::exists(core::to_qstring(e["epg_path"])));
            QCOMPARE(core::loose_int(e["epg_channels"]).value_or(0), 1);
            QCOMPARE(core::loose_int(e["epg_programmes"]).value_or(0), 1);
            QCOMPARE(core::loose_int(e["epg_size"]).value_or(0), guide_now().size());
            QVERIFY(!core::to_qstring(e["epg_last_update"]).isEmpty());
            QCOMPARE(core::to_qstring(e["epg_last_error"]), QString());
        }
        // The channel list's now-playing side finds the open playlist's programmes.
        const epg::ProgrammeList* now = g._match_epg_programmes(QStringLiteral("News One"), QStringLiteral(" N1 "), QString());
        QVERIFY(now != nullptr);
        QCOMPARE(QString::fromStdString(now->front().title), QStringLiteral("Evening News"));
    }

    void reload_policy_sets_the_timer_and_the_startup_sweep_data() {
        QTest::addColumn<QString>("policy");
        QTest::addColumn<int>("interval");  // 0: timer stopped
        QTest::addColumn<bool>("sweeps");
        // The timer looks for due guides every ten minutes under every policy with an interval.
        QTest::newRow("6h") << "6h" << 600000 << true;
        QTest::newRow("startup") << "startup" << 0 << true;
        QTest::newRow("unknown is 24h") << "weekly" << 600000 << true;
        QTest::newRow("manual") << "manual" << 0 << false;
    }
    void reload_policy_sets_the_timer_and_the_startup_sweep() {
        QFETCH(QString, policy);
        QFETCH(int, interval);
        QFETCH(bool, sweeps);
        support::Response stall;
        stall.stall = true;
        server_->route(QStringLiteral("/guide.xml"), stall);
        save_entry(QStringLiteral("Mine"), QStringLiteral("http://example.invalid/list.m3u"),
                   server_->url(QStringLiteral("/guide.xml")));
        w_->settings()._update_config_value("epgReloadPolicy", core::js(policy));
        epg::Guide& g = w_->guide();
        g._configure_epg_auto_reload({.reset_startup = true});
        auto* timer = g.findChild<QTimer*>(QStringLiteral("_epg_auto_timer"));
        QVERIFY(timer != nullptr);
        QCOMPARE(timer->isActive(), interval != 0);
        if (interval != 0) QCOMPARE(timer->interval(), interval);
        // The startup sweep runs once: the guide has never been downloaded, so it is due.
        g._maybe_run_startup_epg_reload();
        QCOMPARE(g.state()._epg_inflight.size(), sweeps ? 1 : 0);
        g.state()._epg_inflight.clear();
        g._maybe_run_startup_epg_reload();
        QVERIFY(g.state()._epg_inflight.isEmpty());
        g.cancel_workers(30000);
    }

    // A guide that failed is tried again an interval after the attempt, not
    // at the next tick of the reload timer, for playlists and accounts alike.
    void a_failed_guide_waits_for_its_interval_data() {
        QTest::addColumn<bool>("account");
        QTest::newRow("playlist") << false;
        QTest::newRow("account") << true;
    }
    void a_failed_guide_waits_for_its_interval() {
        QFETCH(bool, account);
        support::Response gone;
        gone.status = 404;
        server_->route(QStringLiteral("/g.xml"), gone);
        const QString guide_url = server_->url(QStringLiteral("/g.xml"));
        w_->settings()._update_config_value("epgReloadPolicy", "6h");
        if (account) {
            w_->settings()._update_config_value(
                "xtreamAccounts", Json::array({Json{{"id", "a1"}, {"name", "Acc"}, {"server", "http://tv.invalid"},
                                                    {"username", "u"}, {"password", "p"}, {"epg_auto", false},
                                                    {"epg_url", core::ss(guide_url)}}}));
        } else {
            save_entry(QStringLiteral("Mine"), QStringLiteral("http://example.invalid/list.m3u"), guide_url);
        }
        epg::Guide& g = w_->guide();
        g._auto_update_due_epg(QStringLiteral("startup"));
        QCOMPARE(g.state()._epg_inflight.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(g.state()._epg_inflight.isEmpty() && g.state()._epg_workers.isEmpty(), LONG);
        const Json stored = account ? w_->settings()._get_config_list("xtreamAccounts")[0] : entry(QStringLiteral("Mine"));
        QVERIFY(!core::to_qstring(stored["epg_last_error"]).isEmpty());
        QVERIFY(!core::to_qstring(stored["epg_last_attempt"]).isEmpty());
        // A tick of the timer between its full sweeps: the attempt is recent.
        g.state()._auto_update_due_epg(QStringLiteral("timer"), false);
        QVERIFY(g.state()._epg_inflight.isEmpty());
        QCOMPARE(server_->hits(QStringLiteral("/g.xml")), 1);
    }

    // An account opened by the start-up action at four starts in a row, with
    // the guide due at start: its guide is downloaded at the first start
    // only, since opening the account keeps what the download recorded. A
    // later try that fails leaves the last good update on the manager's line.
    void an_account_opened_at_every_start_downloads_its_guide_once() {
        MainWindow::use_secret_store(std::make_shared<config::MemorySecretStore>());
        support::XtreamServer xt(QStringLiteral("me"), QStringLiteral("pw"));
        xt.load_sample();
        xt.http().route(QStringLiteral("/xmltv.php"), support::Response::with_body(guide_now(), "application/xml"));
        const Json account{{"id", "acc-1"}, {"name", "Acc"}, {"server", core::ss(xt.base_url())},
                           {"username", "me"}, {"password", "pw"}};
        const Json settings{{"epgReloadPolicy", "startup"}, {"startupAction", "lastPlaylist"},
                            {"lastPlaylistType", "xtream"}, {"lastXtreamAccount", account},
                            {"xtreamAccounts", Json::array({account})}};
        w_->close();
        w_.reset();
        support::write_file(QDir(window::config_dir()).filePath(QStringLiteral("config.json")),
                            QByteArray::fromStdString(settings.dump()));
        const auto start = [&] {
            w_ = support::window_without_video();
            w_->show();
            QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
            w_->settings()._run_startup_action();  // what the program runs once its window shows
            QVERIFY(w_->xtream().xtream_mode());
            // What the start-up check runs once the account has settled.
            epg::Guide& g = w_->guide();
            g._maybe_run_startup_epg_reload();
            QTRY_VERIFY_WITH_TIMEOUT(g.state()._epg_inflight.isEmpty() && g.state()._epg_workers.isEmpty(), LONG);
        };
        const auto stop = [&] {
            w_->settings()._flush_config_now();
            w_->close();
            w_.reset();
        };
        const auto account_line = [&] {
            const config::AccountRecord& stored = w_->settings().sources()->accounts.back();
            return manager::xtream_status_text(&stored, false, manager::StatusTexts());
        };
        QString path;
        for (int i = 1; i <= 4; ++i) {
            start();
            QCOMPARE(xt.http().hits(QStringLiteral("/xmltv.php")), 1);
            QVERIFY2(account_line().startsWith(QStringLiteral("Last TV guide update: ")), qPrintable(account_line()));
            path = w_->settings().sources()->accounts.back().guide.path.value_or(QString());
            stop();
        }
        QVERIFY(QFile::exists(path));

        QVERIFY(QFile::remove(path));
        support::Response gone;
        gone.status = 404;
        xt.http().route(QStringLiteral("/xmltv.php"), gone);
        start();
        QCOMPARE(xt.http().hits(QStringLiteral("/xmltv.php")), 2);
        QVERIFY2(account_line().startsWith(QStringLiteral("Last TV guide update: ")) &&
                     account_line().contains(QStringLiteral("Error: ")),
                 qPrintable(account_line()));
        stop();
    }

    // An account is updated under the name it is offered by: its name, or
    // its server when it has none (an older or hand-edited settings file).
    void an_account_is_updated_under_the_name_it_is_offered_by_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("named") << "Acc";
        QTest::newRow("nameless, under its server") << "";
    }
    void an_account_is_updated_under_the_name_it_is_offered_by() {
        QFETCH(QString, name);
        server_->route(QStringLiteral("/xmltv.php"), support::Response::with_body(guide_now(), "application/xml"));
        const QString host = server_->base_url();
        w_->settings()._update_config_value(
            "xtreamAccounts",
            Json::array({Json{{"name", "Other"}, {"server", "http://other.invalid"}, {"username", "o"}, {"password", "o"}},
                         Json{{"name", core::ss(name)}, {"server", core::ss(host)}, {"username", "u"}, {"password", "p"}}}));
        support::PromptRecorder prompts;
        epg::Guide& g = w_->guide();
        g.trigger_xtream_epg_update(name.isEmpty() ? host : name);
        QCOMPARE(prompts.count(QStringLiteral("warning")), 0);
        QTRY_VERIFY_WITH_TIMEOUT(g.state()._epg_inflight.isEmpty() && g.state()._epg_workers.isEmpty() &&
                                     g.state()._epg_indices.contains(
                                         core::SourceKey::xtream(name.isEmpty() ? host : name).text()),
                                 LONG);
        QCOMPARE(server_->hits(QStringLiteral("/xmltv.php")), 1);
        const Json stored = w_->settings()._get_config_list("xtreamAccounts")[1];
        QCOMPARE(core::loose_int(stored["epg_channels"]).value_or(0), 1);
        QVERIFY(!core::to_qstring(stored["epg_last_update"]).isEmpty());
        QVERIFY(!w_->settings()._get_config_list("xtreamAccounts")[0].contains("epg_last_update"));
    }

    void update_by_hand_tells_what_is_missing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("no such playlist") << "Nobody" << "warning" << "Playlist not found.";
        QTest::newRow("no guide URL") << "Plain" << "information" << "No TV guide URL configured for this playlist.";
    }
    void update_by_hand_tells_what_is_missing() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        save_entry(QStringLiteral("Plain"), QStringLiteral("http://example.invalid/list.m3u"), QStringLiteral("  "));
        support::PromptRecorder prompts;
        w_->guide().trigger_playlist_epg_update(name);
        QCOMPARE(prompts.count(kind), 1);
        QCOMPARE(prompts.calls.last().title, QStringLiteral("TV Guide"));
        QCOMPARE(prompts.calls.last().text, text);
        QVERIFY(w_->guide().state()._epg_inflight.isEmpty());
        // In the background the same cases pass silently.
        w_->guide()._trigger_playlist_epg_background(name);
        QCOMPARE(prompts.calls.size(), 1);
    }
};

QTEST_MAIN(TestGuideWindow)
#include "test_guide_window.moc"
