// The main window against live streams, with real libmpv under Xvfb and the
// loopback server: a live channel whose server ends it is tried again with
// the players' back-off and told when it does not come back, a film at its
// end is left alone, a dead channel's error stays up beside the offline clip,
// and a dropped HLS address plays while a dropped channel list opens.
#include "window/main_window.h"
#include "app_base/folders.h"
#include "playback/playback.h"
#include "playlists/playlists.h"
#include "area/ui.h"
#include "window_drive.h"

#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "player/reconnect_backoff.h"

#include "support/clips.h"
#include "support/http_server.h"
#include "support/prompt_recorder.h"
#include "support/shown_window.h"
#include "support/temp_home.h"

#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <memory>

using support::LoopbackServer;
using support::Response;

namespace {

// About two seconds of the live clip, cut where its packets begin.
constexpr qint64 SEGMENT_BYTES = 188 * 360;
constexpr int SEGMENTS = 3;

QString offline_clip() { return app::get_resource_path(QStringLiteral("offline.mp4")); }

// The play button shows "play" (nothing plays), not "pause".
bool shows_playing(MainWindow& w) { return w.ui().toolbar_play_btn->toolTip() == QStringLiteral("Pause"); }

// Its segments under `base` (the server's root when empty).
QByteArray hls_media_playlist(bool ended, const QByteArray& base = {}) {
    QByteArray text = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:0\n";
    for (int i = 0; i < SEGMENTS; ++i) text += "#EXTINF:2.0,\n" + base + "/hls/seg" + QByteArray::number(i) + ".ts\n";
    if (ended) text += "#EXT-X-ENDLIST\n";
    return text;
}

Response not_found() {
    Response r;
    r.status = 404;
    return r;
}

}  // namespace

class TestLiveStreamsE2E : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<LoopbackServer> server_;
    std::unique_ptr<support::PromptRecorder> prompts_;
    QByteArray live_;  // the live clip's bytes
    // Requests of a live route so far, and how many of the coming ones still
    // get the live content (the rest are answered 404).
    std::shared_ptr<std::atomic<int>> answered_;
    std::shared_ptr<std::atomic<int>> lives_;

    static bool started(MainWindow& w, int ms = 15000) { return support::wait_playback_started(w, ms); }

    // A live MPEG-TS channel: a live answer is a few seconds of the live clip
    // without a length, after which the server ends the stream.
    void route_ending_ts(const QString& path) {
        std::shared_ptr<std::atomic<int>> answered = answered_, lives = lives_;
        server_->route(path, [answered, lives](const support::Request&) {
            answered->fetch_add(1);
            if (lives->fetch_sub(1) <= 0) return not_found();
            Response r = support::live_stream_response();
            r.close_after_bytes = SEGMENT_BYTES * SEGMENTS;
            return r;
        });
    }

    // A live HLS channel: a live answer is its playlist without an end tag;
    // once the playlist is answered 404 the channel ends with its segments.
    void route_ending_hls(const QString& path) {
        std::shared_ptr<std::atomic<int>> answered = answered_, lives = lives_;
        server_->route(path, [answered, lives](const support::Request&) {
            answered->fetch_add(1);
            if (lives->fetch_sub(1) <= 0) return not_found();
            return Response::with_body(hls_media_playlist(false), "application/vnd.apple.mpegurl");
        });
    }

private Q_SLOTS:
    void initTestCase() {
        support::quiet_players();
        live_ = support::read_file(support::clip(QStringLiteral("live.ts")));
        QVERIFY(live_.size() > SEGMENT_BYTES * SEGMENTS);
    }

    void init() {
        home_ = std::make_unique<support::TempHome>();
        home_->set_env("TAVRIN_RECORDINGS_DIR", home_->file(QStringLiteral("rec")));
        home_->set_env("TAVRIN_SCREENSHOTS_DIR", home_->file(QStringLiteral("shots")));
        prompts_ = std::make_unique<support::PromptRecorder>();
        server_ = std::make_unique<LoopbackServer>();
        answered_ = std::make_shared<std::atomic<int>>(0);
        lives_ = std::make_shared<std::atomic<int>>(0);
        for (int i = 0; i < SEGMENTS; ++i) {
            server_->route(QStringLiteral("/hls/seg%1.ts").arg(i),
                           Response::with_body(live_.mid(i * SEGMENT_BYTES, SEGMENT_BYTES), "video/mp2t"));
        }
        server_->route(QStringLiteral("/dead.ts"), not_found());
    }
    void cleanup() {
        server_.reset();
        prompts_.reset();
        home_.reset();
    }

    // ---- a live channel that ends ---------------------------------------

    void ended_live_channel_is_tried_again_then_told_data() {
        QTest::addColumn<bool>("hls");
        QTest::newRow("MPEG-TS") << false;
        QTest::newRow("HLS") << true;
    }
    void ended_live_channel_is_tried_again_then_told() {
        QFETCH(bool, hls);
        const QString path = hls ? QStringLiteral("/live/index.m3u8") : QStringLiteral("/live/stream.ts");
        // The player reads an HLS playlist twice as it opens it.
        lives_->store(hls ? 2 : 1);
        if (hls) route_ending_hls(path);
        else route_ending_ts(path);
        auto w = support::shown_window();
        const QString url = server_->url(path);
        w->playback()._play_channel(url, QStringLiteral("Sport"));
        QVERIFY(started(*w));
        QVERIFY(shows_playing(*w));
        QSignalSpy failed(w->ui().videoWidget, &player::MPVWidget::playbackFailed);

        // The server ends the stream: the player tries it again after each
        // wait of the shared back-off, each attempt answered 404...
        for (int delay : player::ReconnectBackoff::DELAYS_MS) {
            QTRY_VERIFY_WITH_TIMEOUT(w->playback().live_reconnect_timer() != nullptr &&
                                         w->playback().live_reconnect_timer()->isActive(),
                                     30000);
            QTimer* wait = w->playback().live_reconnect_timer();
            QCOMPARE(wait->interval(), delay);
            QVERIFY(!shows_playing(*w));
            QVERIFY(w->ui().video_loading_overlay->isVisible());
            QVERIFY(!w->ui().statusLabel->isVisible());  // not told yet: it may come back
            QCOMPARE(playing(*w), url);
            // The wait itself is not what is tested here: the attempt starts
            // at once, and the next step waits for its refusal.
            const int refused = failed.count();
            wait->start(0);
            QTRY_VERIFY_WITH_TIMEOUT(failed.count() > refused, 15000);
        }
        // ...and after the last one it gives up: the offline clip with the
        // error, and nothing shown as playing.
        QTRY_COMPARE_WITH_TIMEOUT(playing(*w), offline_clip(), 15000);
        QVERIFY(!w->playback().live_reconnect_running());
        QVERIFY(!w->playback().live_reconnect_timer()->isActive());
        QVERIFY(started(*w));
        QVERIFY(w->ui().statusLabel->isVisible());
        QCOMPARE(w->ui().statusLabel->text(), QStringLiteral("Channel error"));
        QVERIFY(!shows_playing(*w));
        QVERIFY(!w->ui().video_loading_overlay->isVisible());
        const int asked = answered_->load();
        QTRY_VERIFY_WITH_TIMEOUT(w->ui().videoWidget->player->get_double(QStringLiteral("time-pos")).value_or(0) > 1.5,
                                 10000);
        QCOMPARE(answered_->load(), asked);  // no further attempt
    }

    // A channel that comes back plays on as before, and its next end starts
    // the attempts over from the first wait.
    void live_channel_that_comes_back_plays_on() {
        const QString path = QStringLiteral("/live/back.ts");
        lives_->store(1);
        route_ending_ts(path);
        auto w = support::shown_window();
        const QString url = server_->url(path);
        w->playback()._play_channel(url, QStringLiteral("Back"));
        QVERIFY(started(*w));
        const auto waiting = [&w] {
            return w->playback().live_reconnect_timer() != nullptr && w->playback().live_reconnect_timer()->isActive();
        };
        QTRY_VERIFY_WITH_TIMEOUT(waiting(), 30000);
        // The first attempt, after a second, is answered 404; the second, two
        // seconds later, gets the stream again (which ends as before).
        QTRY_VERIFY_WITH_TIMEOUT(waiting() && w->playback().live_reconnect_timer()->interval() == 2000, 15000);
        lives_->store(1);
        QTRY_VERIFY_WITH_TIMEOUT(!w->playback().live_reconnect_running(), 15000);
        QVERIFY(started(*w));
        QCOMPARE(playing(*w), url);
        QVERIFY(shows_playing(*w));
        QVERIFY(!w->ui().statusLabel->isVisible());
        QVERIFY(!w->ui().video_loading_overlay->isVisible());
        QCOMPARE(w->playback().current_channel_name(), std::optional<QString>(QStringLiteral("Back")));
        QTRY_VERIFY_WITH_TIMEOUT(waiting(), 30000);
        QCOMPARE(w->playback().live_reconnect_timer()->interval(), 1000);

        // Playing something else ends the attempts.
        w->playback()._play_channel(server_->url(QStringLiteral("/dead.ts")), QStringLiteral("Other"));
        QVERIFY(!w->playback().live_reconnect_running());
        QVERIFY(!w->playback().live_reconnect_timer()->isActive());
    }

    // A film that reaches its end has ended, not failed: it keeps its last
    // picture, whether its entry says so (a resume key) or the player can
    // seek in it (a film in a channel list).
    void film_at_its_end_is_left_alone_data() {
        QTest::addColumn<bool>("as_channel");
        QTest::newRow("film with a resume key") << false;
        QTest::newRow("seekable film in a channel list") << true;
    }
    void film_at_its_end_is_left_alone() {
        QFETCH(bool, as_channel);
        const QString path = QStringLiteral("/film.mp4");
        server_->route(path, support::seekable_clip_handler(QStringLiteral("clip.mp4"), "video/mp4"));
        // The film as an unseekable transport stream: only its key tells.
        server_->route(QStringLiteral("/film.ts"), Response::with_body(support::read_file(support::clip("clip.ts")), "video/mp2t"));
        auto w = support::shown_window();
        const QString url = server_->url(as_channel ? path : QStringLiteral("/film.ts"));
        QSignalSpy ended(w->ui().videoWidget, &player::MPVWidget::streamEnded);
        if (as_channel) w->playback()._play_channel(url, QStringLiteral("Film"));
        else w->playback()._play_single_source(url, QStringLiteral("Film"), {}, {}, QStringLiteral("movie"));
        QVERIFY(started(*w));
        QTRY_VERIFY_WITH_TIMEOUT(ended.count() > 0, 20000);
        QVERIFY(!w->playback().live_reconnect_running());
        QCOMPARE(playing(*w), url);
        QVERIFY(!w->ui().statusLabel->isVisible());
        QCOMPARE(server_->hits(as_channel ? path : QStringLiteral("/film.ts")) > 0, true);
        QCOMPARE(w->ui().videoWidget->player->get_flag(QStringLiteral("idle-active")), std::optional<bool>(false));
    }

    // ---- a dead channel --------------------------------------------------

    // The error stays up beside the offline clip for as long as the clip
    // stands in for the channel; a stop or another channel takes it away.
    void dead_channel_error_stays_with_the_offline_clip() {
        auto w = support::shown_window();
        const QString dead = server_->url(QStringLiteral("/dead.ts"));
        w->playback()._play_channel(dead, QStringLiteral("Dead"));
        QTRY_COMPARE_WITH_TIMEOUT(playing(*w), offline_clip(), 15000);
        QVERIFY(started(*w));
        QLabel* status = w->ui().statusLabel;
        QVERIFY(status->isVisible());
        QCOMPARE(status->text(), QStringLiteral("Channel error"));
        QVERIFY(!shows_playing(*w));  // the clip is no channel playing
        // Longer than a passing notice lasts, by the clip's own clock.
        QTRY_VERIFY_WITH_TIMEOUT(w->ui().videoWidget->player->get_double(QStringLiteral("time-pos")).value_or(0) >= 3.5,
                                 15000);
        QVERIFY(status->isVisible());
        QCOMPARE(status->text(), QStringLiteral("Channel error"));

        w->playback()._stop_playback();
        QVERIFY(!status->isVisible());

        w->playback()._play_channel(dead, QStringLiteral("Dead"));
        QTRY_COMPARE_WITH_TIMEOUT(playing(*w), offline_clip(), 15000);
        QVERIFY(started(*w));
        QVERIFY(status->isVisible());
        server_->route(QStringLiteral("/ok.ts"), Response::with_body(support::read_file(support::clip("clip.ts")), "video/mp2t"));
        w->playback()._play_channel(server_->url(QStringLiteral("/ok.ts")), QStringLiteral("Fine"));
        QVERIFY(!status->isVisible());
        QVERIFY(started(*w));
        QVERIFY(!status->isVisible());
    }

    // ---- a dropped link or file named like a playlist -------------------

    // Its first bytes tell: an HLS media or master playlist plays as a
    // stream, as from Open Stream; a channel list opens as the playlist.
    void dropped_playlist_is_told_by_its_content_data() {
        QTest::addColumn<bool>("local");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("label");  // of the stream played; empty: a channel list
        // "{base}" stands for the server's address, which each row's own
        // server has.
        const QByteArray base = "{base}";
        const QByteArray list = "#EXTM3U\n#EXTINF:-1 tvg-id=\"one\" group-title=\"News\",One\n" + base +
                                "/hls/one.m3u8\n#EXTINF:-1 group-title=\"News\",Two\n" + base + "/two.ts\n";
        QTest::newRow("HLS media playlist link") << false << "live.m3u8" << hls_media_playlist(false) << "Stream";
        QTest::newRow("HLS master playlist link")
            << false << "master.M3U8"
            << QByteArray("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=500000,RESOLUTION=320x240\n/hls/media.m3u8\n")
            << "Stream";
        QTest::newRow("channel list link") << false << "list.m3u8" << list << "";
        QTest::newRow("local HLS file") << true << "Recorded.m3u8" << hls_media_playlist(true, base) << "Recorded";
        QTest::newRow("local channel list") << true << "list.m3u" << list << "";
        // Providers' list links carry the account in their query, and many
        // name no file at all.
        QTest::newRow("channel list link with a token") << false << "list.m3u?token=ab.ts" << list << "";
        QTest::newRow("channel list behind get.php")
            << false << "get.php?username=u&password=p&type=m3u_plus&output=ts" << list << "";
        QTest::newRow("HLS stream behind a script") << false << "live.php?id=7" << hls_media_playlist(false) << "Stream";
        QTest::newRow("stream without extension") << false << "live/u/p/7" << live_ << "Stream";
    }
    void dropped_playlist_is_told_by_its_content() {
        QFETCH(bool, local);
        QFETCH(QString, name);
        QFETCH(QByteArray, body);
        QFETCH(QString, label);
        body.replace("{base}", server_->base_url().toUtf8());
        server_->route(QStringLiteral("/hls/media.m3u8"),
                       Response::with_body(hls_media_playlist(false), "application/vnd.apple.mpegurl"));
        QString address;
        if (local) {
            address = home_->file(QStringLiteral("drop/") + name);
            support::write_file(address, body);
        } else {
            // Served as channel lists often are, with the HLS type.
            const char* type = body.startsWith('#') ? "application/vnd.apple.mpegurl" : "video/mp2t";
            server_->route(QStringLiteral("/drop/") + name.section(QLatin1Char('?'), 0, 0), Response::with_body(body, type));
            address = server_->url(QStringLiteral("/drop/") + name);
        }
        auto w = support::shown_window();
        auto* data = new QMimeData;
        data->setUrls({local ? QUrl::fromLocalFile(address) : QUrl(address)});
        QVERIFY(drop_on(*w, data));
        delete data;
        if (label.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(w->playlists().channels().size(), 2, 15000);
            QCOMPARE(w->playlists().channels().first().url, server_->url(QStringLiteral("/hls/one.m3u8")));
            QVERIFY(!w->ui().videoWidget->current_url.has_value());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(playing(*w), address, 15000);
            QVERIFY(started(*w));
            QCOMPARE(w->playback().current_channel_name(), std::optional<QString>(label));
            if (body.startsWith('#')) QTRY_VERIFY_WITH_TIMEOUT(server_->hits(QStringLiteral("/hls/seg0.ts")) > 0, 10000);
            QVERIFY(w->playlists().channels().isEmpty());
            QVERIFY(!w->ui().statusLabel->isVisible());
        }
        QVERIFY(!w->playback().drop_check_running());
        QVERIFY(!w->ui().video_loading_overlay->isVisible());
        QVERIFY2(prompts_->calls.isEmpty(), qPrintable(prompts_->calls.value(0).text));
    }

    // A link that cannot be read is the playlist loader's to report, as
    // before; a choice made while the link is read wins over the drop.
    void dropped_link_that_fails_or_is_overtaken() {
        Response slow = Response::with_body(hls_media_playlist(false), "application/vnd.apple.mpegurl");
        slow.stall = true;
        server_->route(QStringLiteral("/slow.m3u8"), slow);
        server_->route(QStringLiteral("/ok.ts"), Response::with_body(support::read_file(support::clip("clip.ts")), "video/mp2t"));
        auto w = support::shown_window();
        QVERIFY(w->playback()._handle_url_drop(server_->url(QStringLiteral("/missing.m3u8"))));
        QTRY_COMPARE_WITH_TIMEOUT(prompts_->calls.size(), 1, 15000);
        QVERIFY2(prompts_->calls.first().text.contains(QStringLiteral("404")), qPrintable(prompts_->calls.first().text));
        QCOMPARE(server_->hits(QStringLiteral("/missing.m3u8")), 2);  // the check, then the loader
        QVERIFY(!w->ui().videoWidget->current_url.has_value());

        QVERIFY(w->playback()._handle_url_drop(server_->url(QStringLiteral("/slow.m3u8"))));
        QTRY_COMPARE_WITH_TIMEOUT(server_->hits(QStringLiteral("/slow.m3u8")), 1, 10000);
        QVERIFY(w->playback().drop_check_running());
        QVERIFY(w->ui().video_loading_overlay->isVisible());  // the drop is being worked on
        const QString ok = server_->url(QStringLiteral("/ok.ts"));
        w->playback()._play_channel(ok, QStringLiteral("Chosen"));
        QVERIFY(!w->playback().drop_check_running());
        QVERIFY(started(*w));
        QCOMPARE(playing(*w), ok);
        QCOMPARE(prompts_->calls.size(), 1);
    }
};

QTEST_MAIN(TestLiveStreamsE2E)
#include "test_live_streams_e2e.moc"
