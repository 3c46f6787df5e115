// MPVWidget and PlaceholderVideoWidget with real libmpv under Xvfb, playing
// the generated clips from the loopback HTTP server: start confirmation,
// time-out, load failures (a late one of a replaced file included),
// recording through the player, owner callbacks, proxy handling, teardown, a
// picture that fills the widget, and the idle clip that pauses while its
// window is away.
#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "core/network_settings.h"
#include "player/placeholder_video_widget.h"
#include "player/video_options.h"

#include "support/clips.h"
#include "support/http_server.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <cmath>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace player;
using support::LoopbackServer;
using support::Response;

namespace {

struct Lines {
    QStringList messages;
    DebugWriter writer() {
        return [this](const QString& p, const QString& m) {
            messages << m;
            if (qEnvironmentVariableIsSet("TAVRIN_TEST_VERBOSE")) qDebug().noquote() << p << m;
        };
    }
    bool has(const QString& m) const { return messages.contains(m); }
    bool any_starts(const QString& m) const {
        return std::any_of(messages.begin(), messages.end(), [&](const QString& l) { return l.startsWith(m); });
    }
};

std::unique_ptr<MPVWidget> shown_widget(Lines* lines = nullptr, MPVWidgetOwner owner = {}) {
    MPVWidgetOptions o;
    o.debug_enabled = lines != nullptr;
    if (lines) o.debug_cb = lines->writer();
    o.owner = std::move(owner);
    auto w = std::make_unique<MPVWidget>(nullptr, std::move(o));
    w->resize(320, 240);
    w->show();
    return w;
}


qint64 file_size(const QString& path) { return QFileInfo(path).size(); }

}  // namespace

class TestMpvPlayback : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void served_clip_starts_exactly_once();
    void silent_server_fails_after_the_time_out();
    void missing_stream_fails_through_end_file();
    void late_failure_of_a_replaced_file_is_not_the_new_ones();
    void recording_grows_stops_on_pause_and_new_play();
    void resume_records_into_a_fresh_file();
    void resume_after_pause_data();
    void resume_after_pause();
    void frame_steps_stay_where_the_film_is();
    void recording_mode_rows_data();
    void recording_mode_rows();
    void recording_mode_before_player_changes_nothing();
    void owner_volume_and_mute();
    void proxy_reaches_player_but_not_log();
    void fullscreen_request_is_turned_back();
    void teardown_is_idempotent_and_safe_while_starting();
    void placeholder_loops_the_clip();
    void placeholder_without_path_or_after_cleanup();
    void placeholder_pauses_while_its_window_is_away_data();
    void placeholder_pauses_while_its_window_is_away();
    void picture_fills_the_widget_data();
    void picture_fills_the_widget();

private:
    QTemporaryDir dir_;
    LoopbackServer server_;
};

void TestMpvPlayback::initTestCase() {
    QVERIFY2(mpv(), qPrintable(mpv_load_error()));
    qputenv("TAVRIN_SCREENSHOTS_DIR", dir_.filePath("shots").toUtf8());
    qunsetenv("HTTP_PROXY");
    qunsetenv("http_proxy");
    OptionMap quiet;
    // Only audio is silenced: the video options stay the program's own, so
    // these tests see the video output a user would get on Xvfb's software
    // OpenGL.
    quiet.set("ao", "null");
    set_extra_player_options(quiet);
    server_.route_file("/clip.ts", support::clip("clip.ts"), "video/mp2t");
    server_.route("/stall", [] {
        Response r;
        r.stall = true;
        return r;
    }());
    server_.route("/live.ts", support::live_clip_response());
    server_.route("/live2.ts", support::live_clip_response());
    server_.route("/film.ts", support::seekable_clip_handler(QStringLiteral("long.ts"), "video/mp2t"));
    server_.route("/channel.ts", support::live_stream_response());
}

void TestMpvPlayback::served_clip_starts_exactly_once() {
    Lines lines;
    auto w = shown_widget(&lines);
    QVERIFY(w->player);
    QSignalSpy started(w.get(), &MPVWidget::playbackStarted);
    QSignalSpy failed(w.get(), &MPVWidget::playbackFailed);
    QSignalSpy positions(w.get(), &MPVWidget::positionUpdated);
    w->play(server_.url("/clip.ts"));
    QVERIFY(w->is_starting_new_playback());
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 10000);
    QVERIFY(!w->is_starting_new_playback());
    QVERIFY(w->playback_started);
    QTest::qWait(1500);
    QCOMPARE(started.count(), 1);
    QCOMPARE(failed.count(), 0);
    QVERIFY(positions.count() >= 1);
    QVERIFY(lines.any_starts("video pipeline: vo="));
    QCOMPARE(w->current_url, std::optional<QString>(server_.url("/clip.ts")));
    QVERIFY(server_.hits("/clip.ts") >= 1);
}

void TestMpvPlayback::silent_server_fails_after_the_time_out() {
    auto w = shown_widget();
    w->start_timeout_ms = 1500;
    QSignalSpy started(w.get(), &MPVWidget::playbackStarted);
    QSignalSpy failed(w.get(), &MPVWidget::playbackFailed);
    w->play(server_.url("/stall"));
    QTest::qWait(1000);
    QCOMPARE(failed.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 5000);
    QCOMPARE(started.count(), 0);
    QVERIFY(!w->is_starting_new_playback());
}

void TestMpvPlayback::missing_stream_fails_through_end_file() {
    Lines lines;
    auto w = shown_widget(&lines);
    w->start_timeout_ms = 60000;  // far away: the failure must come from the end-file event
    QSignalSpy failed(w.get(), &MPVWidget::playbackFailed);
    QSignalSpy ended(w.get(), &MPVWidget::playbackEnded);
    w->play(server_.url("/missing.ts"));
    QTRY_VERIFY_WITH_TIMEOUT(failed.count() >= 1, 10000);
    // The stream's error line may report the failure first; the end-file
    // event follows it, on a loaded machine some time later.
    QTRY_VERIFY_WITH_TIMEOUT(lines.any_starts("Triggering playbackFailed from end-file: reason=error"), 10000);
    QCOMPARE(ended.count(), 0);
    QVERIFY(w->error_timeout() && w->error_timeout()->isActive());
}

// The owner answers the first failure report at once with another file (as
// the window does with its offline clip); the player's later reports of the
// failed file are no failure of the file that replaced it.
void TestMpvPlayback::late_failure_of_a_replaced_file_is_not_the_new_ones() {
    Lines lines;  // with diagnostics on, the stream's error line reports the failure first
    auto w = shown_widget(&lines);
    w->start_timeout_ms = 60000;
    QSignalSpy started(w.get(), &MPVWidget::playbackStarted);
    int failures = 0;
    connect(w.get(), &MPVWidget::playbackFailed, w.get(), [&] {
        if (++failures == 1) w->play(server_.url("/clip.ts"));
    });
    w->play(server_.url("/missing.ts"));
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 15000);
    QCOMPARE(failures, 1);
    QCOMPARE(w->current_url, std::optional<QString>(server_.url("/clip.ts")));
}

void TestMpvPlayback::recording_grows_stops_on_pause_and_new_play() {
    auto w = shown_widget();
    QSignalSpy rec_started(w.get(), &MPVWidget::recordingStarted);
    QSignalSpy rec_stopped(w.get(), &MPVWidget::recordingStopped);
    QSignalSpy started(w.get(), &MPVWidget::playbackStarted);
    const QString path = dir_.filePath("first.ts");
    w->play(server_.url("/live.ts"), path);
    QCOMPARE(rec_started.count(), 0);  // only once the stream really plays
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 10000);
    QCOMPARE(rec_started.count(), 1);
    QCOMPARE(rec_started.first().first().toString(), path);
    QVERIFY(w->recording_active);
    QTRY_VERIFY_WITH_TIMEOUT(file_size(path) > 0, 5000);
    const qint64 early = file_size(path);
    QTRY_VERIFY_WITH_TIMEOUT(file_size(path) > early, 5000);

    // Pausing closes the dump file.
    QVERIFY(w->player->set_flag("pause", true));
    QTRY_COMPARE_WITH_TIMEOUT(rec_stopped.count(), 1, 5000);
    QVERIFY(!w->recording_active);
    QVERIFY(!w->current_record_path);
    QTest::qWait(300);
    const qint64 closed = file_size(path);
    QTest::qWait(1000);
    QCOMPARE(file_size(path), closed);
    QVERIFY(closed > early);

    // Recording again, then a new play stops it first.
    const QString second = dir_.filePath("second.ts");
    QVERIFY(w->player->set_flag("pause", false));
    w->set_record_path(second);
    QCOMPARE(rec_started.count(), 2);
    w->play(server_.url("/clip.ts"));
    QCOMPARE(rec_stopped.count(), 2);
    QVERIFY(!w->recording_active);
}

void TestMpvPlayback::resume_records_into_a_fresh_file() {
    Lines lines;
    auto w = shown_widget(&lines);
    QSignalSpy rec_started(w.get(), &MPVWidget::recordingStarted);
    QSignalSpy paused(w.get(), &MPVWidget::pauseToggled);
    int calls = 0;
    const QString base = dir_.filePath("resume-%1.ts");
    w->play(server_.url("/live2.ts"), std::nullopt, [&]() -> std::optional<QString> {
        return base.arg(++calls);
    });
    QSignalSpy started(w.get(), &MPVWidget::playbackStarted);
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 10000);
    QCOMPARE(rec_started.count(), 0);
    paused.clear();
    QVERIFY(w->player->set_flag("pause", true));
    QTRY_COMPARE_WITH_TIMEOUT(paused.count(), 1, 5000);
    QCOMPARE(paused.first().at(0).toBool(), true);
    QVERIFY(w->player->set_flag("pause", false));
    QTRY_COMPARE_WITH_TIMEOUT(rec_started.count(), 1, 5000);
    QCOMPARE(rec_started.first().first().toString(), base.arg(1));
    QVERIFY(lines.has("Dropped buffers on resume"));  // a network stream is flushed
    QTRY_VERIFY_WITH_TIMEOUT(file_size(base.arg(1)) > 0, 5000);
    QCOMPARE(paused.last().at(0).toBool(), false);
}

namespace {

double time_pos(MPVWidget& w) { return w.player->get_double("time-pos").value_or(-1.0); }

// Plays `url` with a recording-path provider (the resume handling runs only
// with one) and waits until it has played a little while.
void play_a_while(MPVWidget& w, const QString& url) {
    QSignalSpy started(&w, &MPVWidget::playbackStarted);
    w.play(url, std::nullopt, []() -> std::optional<QString> { return std::nullopt; });
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(time_pos(w) > 2.0, 15000);
}

void pause_and_settle(MPVWidget& w) {
    QVERIFY(w.player->set_flag("pause", true));
    QTRY_COMPARE_WITH_TIMEOUT(w.player->get_flag("pause"), std::optional<bool>(true), 5000);
    // Let the cache fill well ahead of the position, as a longer pause does.
    QTest::qWait(1500);
}

}  // namespace

void TestMpvPlayback::resume_after_pause_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("live");
    QTest::addColumn<QString>("line");
    QTest::newRow("film over HTTP resumes where it stopped")
        << "/film.ts" << false << "Skipping drop-buffers on resume (seekable stream)";
    QTest::newRow("live channel goes back to the live edge") << "/channel.ts" << true << "Dropped buffers on resume";
}

void TestMpvPlayback::resume_after_pause() {
    QFETCH(QString, path);
    QFETCH(bool, live);
    QFETCH(QString, line);
    Lines lines;
    auto w = shown_widget(&lines);
    play_a_while(*w, server_.url(path));
    QCOMPARE(w->is_live_stream(), live);
    pause_and_settle(*w);
    const double paused_at = time_pos(*w);
    QElapsedTimer since_resume;
    since_resume.start();
    QVERIFY(w->player->set_flag("pause", false));
    QTRY_VERIFY_WITH_TIMEOUT(lines.has(line), 5000);
    if (live) return;
    // The film plays on from the pause: never further than the time that
    // has passed since the resume (plus a frame or two), never back.
    QTRY_VERIFY_WITH_TIMEOUT(time_pos(*w) > paused_at + 0.3, 10000);
    const double now = time_pos(*w);
    QVERIFY2(now <= paused_at + since_resume.elapsed() / 1000.0 + 0.5,
             qPrintable(QStringLiteral("paused at %1, %2 s later at %3").arg(paused_at).arg(since_resume.elapsed() / 1000.0).arg(now)));
    QVERIFY(!lines.has("Dropped buffers on resume"));
}

void TestMpvPlayback::frame_steps_stay_where_the_film_is() {
    Lines lines;
    auto w = shown_widget(&lines);
    play_a_while(*w, server_.url("/film.ts"));
    pause_and_settle(*w);
    const double paused_at = time_pos(*w);
    for (int i = 0; i < 3; ++i) {
        const double before = time_pos(*w);
        QVERIFY(w->step_frame(false));
        QTRY_VERIFY_WITH_TIMEOUT(time_pos(*w) > before, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(w->player->get_flag("pause"), std::optional<bool>(true), 5000);
    }
    const double stepped = time_pos(*w);
    QVERIFY2(stepped < paused_at + 0.5, qPrintable(QStringLiteral("%1 -> %2").arg(paused_at).arg(stepped)));
    QVERIFY(!lines.has("Dropped buffers on resume"));
    QVERIFY(lines.has("Skipping drop-buffers on resume (frame step)"));

    QVERIFY(w->step_frame(true));
    QTRY_VERIFY_WITH_TIMEOUT(time_pos(*w) >= 0 && time_pos(*w) < stepped, 10000);
    QVERIFY(time_pos(*w) > stepped - 0.5);
    QCOMPARE(w->player->get_flag("pause"), std::optional<bool>(true));

    // The steps did not leave a pending step behind: a real resume of the
    // film still plays on from where it stands.
    const double before_resume = time_pos(*w);
    QVERIFY(w->player->set_flag("pause", false));
    QTRY_VERIFY_WITH_TIMEOUT(lines.has("Skipping drop-buffers on resume (seekable stream)"), 5000);
    QVERIFY(time_pos(*w) < before_resume + 3.0);
}

void TestMpvPlayback::recording_mode_rows_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("low_latency");
    QTest::addColumn<qint64>("max_bytes");
    QTest::addColumn<double>("cache_secs");
    QTest::newRow("low latency") << true << true << qint64(52428800) << 2.0;
    QTest::newRow("buffered") << true << false << qint64(104857600) << 10.0;
    QTest::newRow("disabled, low latency ignored") << false << true << qint64(104857600) << 10.0;
    QTest::newRow("disabled") << false << false << qint64(104857600) << 10.0;
}

void TestMpvPlayback::recording_mode_rows() {
    QFETCH(bool, enabled);
    QFETCH(bool, low_latency);
    QFETCH(qint64, max_bytes);
    QFETCH(double, cache_secs);
    auto w = shown_widget();
    w->set_recording_mode(enabled, low_latency);
    QCOMPARE(w->player->get_int("demuxer-max-bytes"), std::optional<qint64>(max_bytes));
    QCOMPARE(w->player->get_int("demuxer-max-back-bytes"), std::optional<qint64>(0));
    QCOMPARE(w->player->get_double("cache-secs"), std::optional<double>(cache_secs));
}

void TestMpvPlayback::recording_mode_before_player_changes_nothing() {
    auto plain = shown_widget();
    const std::optional<qint64> default_bytes = plain->player->get_int("demuxer-max-bytes");
    const std::optional<double> default_secs = plain->player->get_double("cache-secs");
    Lines lines;
    MPVWidgetOptions o;
    o.defer_player = true;
    o.debug_enabled = true;
    o.debug_cb = lines.writer();
    MPVWidget w(nullptr, o);
    w.set_recording_mode(true);
    QVERIFY(lines.any_starts("Failed to configure recording mode: "));
    w.create_player();
    QVERIFY(w.player);
    QCOMPARE(w.player->get_int("demuxer-max-bytes"), default_bytes);
    QCOMPARE(w.player->get_double("cache-secs"), default_secs);
}

void TestMpvPlayback::owner_volume_and_mute() {
    {
        auto w = shown_widget();  // no owner: full volume, not muted
        QCOMPARE(w->player->get_double("volume"), std::optional<double>(100.0));
        QCOMPARE(w->player->get_flag("mute"), std::optional<bool>(false));
    }
    QList<double> saved_volumes;
    QList<bool> saved_mutes;
    MPVWidgetOwner owner;
    owner.get_saved_volume = [] { return std::optional<double>(40.0); };
    owner.get_saved_mute = [] { return std::optional<bool>(true); };
    owner.save_volume = [&](double v) { saved_volumes << v; };
    owner.save_mute = [&](bool m) { saved_mutes << m; };
    auto w = shown_widget(nullptr, owner);
    QCOMPARE(w->player->get_double("volume"), std::optional<double>(40.0));
    QCOMPARE(w->player->get_flag("mute"), std::optional<bool>(true));
    QVERIFY(w->player->set_double("volume", 55.0));
    QVERIFY(w->player->set_flag("mute", false));
    QTRY_VERIFY(saved_volumes.contains(55.0));
    // The report comes from the player's event: the list may still be empty.
    QTRY_VERIFY(!saved_mutes.isEmpty() && saved_mutes.last() == false);

    MPVWidgetOwner none_saved;
    none_saved.get_saved_volume = [] { return std::optional<double>(); };
    auto n = shown_widget(nullptr, none_saved);
    QCOMPARE(n->player->get_double("volume"), std::optional<double>(100.0));
}

void TestMpvPlayback::proxy_reaches_player_but_not_log() {
    // The global proxy comes from the program's own setting; a proxy in the
    // environment is never taken up.
    qputenv("HTTP_PROXY", "http://env:leak@127.0.0.1:9");
    core::set_global_proxy_url(QStringLiteral("http://user:secret@127.0.0.1:3128"));
    {
        Lines lines;
        auto w = shown_widget(&lines);
        QVERIFY(lines.has("mpv created with http_proxy: 127.0.0.1:3128"));
        for (const QString& l : lines.messages) QVERIFY2(!l.contains("secret"), qPrintable(l));
        QCOMPARE(w->player->get_string("http-proxy"), std::optional<QString>("http://user:secret@127.0.0.1:3128"));
        // Certificates are checked and no extraction script runs, on Linux too.
        QCOMPARE(w->player->get_flag("tls-verify"), std::optional<bool>(true));
        QCOMPARE(w->player->get_flag("ytdl"), std::optional<bool>(false));
    }
    core::set_global_proxy_url(std::nullopt);
    {
        Lines lines;
        auto w = shown_widget(&lines);
        QVERIFY(!lines.any_starts("mpv created with http_proxy"));
        QCOMPARE(w->player->get_string("http-proxy"), std::optional<QString>(QString()));
    }
    qunsetenv("HTTP_PROXY");
}

void TestMpvPlayback::fullscreen_request_is_turned_back() {
    auto w = shown_widget();
    QSignalSpy requested(w.get(), &MPVWidget::fullscreenRequested);
    QVERIFY(w->player->set_flag("fullscreen", true));
    QTRY_COMPARE_WITH_TIMEOUT(requested.count(), 1, 5000);
    QCOMPARE(w->player->get_flag("fullscreen"), std::optional<bool>(false));
}

void TestMpvPlayback::teardown_is_idempotent_and_safe_while_starting() {
    Lines lines;
    auto w = shown_widget(&lines);
    MpvPlayer* first = w->player;
    w->create_player();  // a second call keeps the one player
    QCOMPARE(w->player, first);
    w->play(server_.url("/clip.ts"));
    w->cleanup();
    QVERIFY(!w->player);
    const qsizetype before = lines.messages.size();
    w->cleanup();
    QCOMPARE(lines.messages.size(), before);  // silent
    for (const QString& l : lines.messages) QVERIFY2(!l.contains("failed during cleanup"), qPrintable(l));

    // Destroyed while a stream is starting (and its server never answers).
    for (const char* path : {"/stall", "/clip.ts", "/live.ts"}) {
        auto doomed = shown_widget();
        doomed->play(server_.url(path), dir_.filePath("doomed.ts"));
        QTest::qWait(100);
        doomed.reset();
        QTest::qWait(50);
    }
    auto closed = shown_widget();
    closed->play(server_.url("/stall"));
    closed->close();  // close runs the same teardown
    QVERIFY(!closed->player);
}

void TestMpvPlayback::placeholder_loops_the_clip() {
    PlaceholderVideoWidget w(nullptr, support::clip("clip.mp4"));
    w.resize(320, 240);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(!w.is_playing());
    w.play();
    QVERIFY(w.player);
    QTRY_VERIFY_WITH_TIMEOUT(w.is_playing(), 5000);
    // The idle clip never keeps the display awake, and is muted with no audio.
    QCOMPARE(w.player->get_flag("stop-screensaver"), std::optional<bool>(false));
    QCOMPARE(w.player->get_flag("mute"), std::optional<bool>(true));
    QCOMPARE(w.player->get_string("loop-file"), std::optional<QString>("inf"));
    MpvPlayer* same = w.player;
    w.play(support::clip("clip.ts"));  // another clip in the same player
    QCOMPARE(w.player, same);
    QCOMPARE(w.video_path, support::clip("clip.ts"));
    w.pause();
    QTRY_VERIFY(!w.is_playing());
    w.resume();
    QTRY_VERIFY_WITH_TIMEOUT(w.is_playing(), 5000);
    w.stop();
    QTRY_VERIFY(!w.is_playing());
    QVERIFY(w.player);  // stop keeps the player
    w.cleanup();
    QVERIFY(!w.player);
    QVERIFY(!w.is_playing());
    w.cleanup();
}

void TestMpvPlayback::placeholder_pauses_while_its_window_is_away_data() {
    QTest::addColumn<bool>("minimise");
    QTest::newRow("window hidden") << false;
    QTest::newRow("window minimised") << true;
}

// The idle clip is drawn at a few frames a second, pauses while its window is
// hidden or minimised and goes on when the window is back; one started while
// away starts paused, one stopped while away stays stopped.
void TestMpvPlayback::placeholder_pauses_while_its_window_is_away() {
    QFETCH(bool, minimise);
    QWidget window;
    window.resize(320, 240);
    auto* clip = new PlaceholderVideoWidget(&window, support::clip("clip.mp4"));
    clip->setGeometry(window.rect());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto away = [&] { minimise ? window.showMinimized() : window.hide(); };
    const auto back = [&] { minimise ? window.showNormal() : window.show(); };
    const auto time_pos = [&] { return clip->player->get_double("time-pos").value_or(-1); };

    clip->play();
    QTRY_VERIFY_WITH_TIMEOUT(clip->is_playing(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(clip->player->get_double("estimated-vf-fps").value_or(0) > 0, 10000);
    QVERIFY(*clip->player->get_double("estimated-vf-fps") <= PLACEHOLDER_FPS + 0.5);

    away();
    QTRY_VERIFY(!clip->is_playing());
    QCOMPARE(clip->player->get_flag("pause"), std::optional<bool>(true));
    back();
    QTRY_VERIFY_WITH_TIMEOUT(clip->is_playing(), 10000);
    const double resumed_at = time_pos();
    QTRY_VERIFY_WITH_TIMEOUT(time_pos() != resumed_at, 10000);  // it moves on, not merely unpaused

    away();
    clip->play();  // as a show of the placeholder 50 ms later would
    QTRY_VERIFY_WITH_TIMEOUT(clip->player->get_flag("idle-active") == std::optional<bool>(false), 10000);
    QCOMPARE(clip->player->get_flag("pause"), std::optional<bool>(true));
    back();
    QTRY_VERIFY_WITH_TIMEOUT(clip->is_playing(), 10000);

    away();
    clip->stop();
    back();
    QCOMPARE(clip->player->get_flag("pause"), std::optional<bool>(true));
    QTRY_VERIFY(clip->player->get_flag("idle-active") == std::optional<bool>(true));
    QVERIFY(!clip->is_playing());
    clip->cleanup();
}

void TestMpvPlayback::placeholder_without_path_or_after_cleanup() {
    PlaceholderVideoWidget empty;
    empty.play();
    QVERIFY(!empty.player);
    empty.stop();  // no player: nothing to do

    PlaceholderVideoWidget gone;
    gone.cleanup();
    gone.play(support::clip("clip.mp4"));
    QCOMPARE(gone.video_path, support::clip("clip.mp4"));
    QVERIFY(!gone.player);
    QVERIFY(gone.destroyed());
}

namespace {

// Where libmpv draws: its surface size and the black bars around the picture.
struct Frame {
    int w = 0, h = 0;
    int top = 0, bottom = 0, left = 0, right = 0;
    bool operator==(const Frame&) const = default;
};

std::optional<Frame> frame_of(const MpvPlayer& player) {
    const QVariantMap d = player.get_node("osd-dimensions").toMap();
    if (d.isEmpty() || d.value("w").toInt() <= 0) return std::nullopt;
    return Frame{d.value("w").toInt(),  d.value("h").toInt(),  d.value("mt").toInt(),
                 d.value("mb").toInt(), d.value("ml").toInt(), d.value("mr").toInt()};
}

QString describe(const std::optional<Frame>& f) {
    if (!f) return QStringLiteral("no frame");
    return QStringLiteral("%1x%2 bars t%3 b%4 l%5 r%6").arg(f->w).arg(f->h).arg(f->top).arg(f->bottom).arg(f->left).arg(f->right);
}

// The 320x240 clips (4:3) in a widget of `size`: the frame the widget must
// show, stretched or with bars on one axis only.
Frame expected_frame(QSize size, bool keep_aspect) {
    Frame f{size.width(), size.height()};
    if (!keep_aspect) return f;
    const double scale = std::min(size.width() / 320.0, size.height() / 240.0);
    const int pic_w = int(std::lround(320 * scale)), pic_h = int(std::lround(240 * scale));
    f.left = (size.width() - pic_w) / 2;
    f.right = size.width() - pic_w - f.left;
    f.top = (size.height() - pic_h) / 2;
    f.bottom = size.height() - pic_h - f.top;
    return f;
}

bool near(const Frame& a, const Frame& b) {  // libmpv rounds the bars its own way
    const auto close = [](int x, int y) { return std::abs(x - y) <= 1; };
    return a.w == b.w && a.h == b.h && close(a.top, b.top) && close(a.bottom, b.bottom) && close(a.left, b.left)
           && close(a.right, b.right);
}

}  // namespace

void TestMpvPlayback::picture_fills_the_widget_data() {
    QTest::addColumn<bool>("placeholder");
    QTest::newRow("video widget keeps the aspect") << false;
    QTest::newRow("idle clip stretches") << true;
}

// The picture is drawn inside the widget's own native window at the widget's
// size, and follows it when the widget grows or shrinks, instead of playing
// at the clip's size (or in a window of its own).
void TestMpvPlayback::picture_fills_the_widget() {
    QFETCH(bool, placeholder);
    std::unique_ptr<QWidget> widget;
    MpvPlayer* player = nullptr;
    if (placeholder) {
        auto p = std::make_unique<PlaceholderVideoWidget>(nullptr, support::clip("clip.mp4"));
        p->resize(400, 200);
        p->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.get()));
        p->play();
        player = p->player;
        widget = std::move(p);
    } else {
        auto w = shown_widget();
        w->resize(400, 200);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->play(server_.url("/clip.ts"));
        player = w->player;
        widget = std::move(w);
    }
    QVERIFY(player);
    QCOMPARE(widget->devicePixelRatio(), 1.0);
    const bool keep_aspect = !placeholder;

    for (const QSize size : {QSize(400, 200), QSize(300, 500), QSize(640, 480)}) {
        widget->resize(size);
        const Frame want = expected_frame(size, keep_aspect);
        QTRY_VERIFY2_WITH_TIMEOUT(frame_of(*player) && near(*frame_of(*player), want),
                                  qPrintable(QStringLiteral("at %1x%2: %3, want %4")
                                                 .arg(size.width())
                                                 .arg(size.height())
                                                 .arg(describe(frame_of(*player)), describe(want))),
                                  10000);
    }
    QCOMPARE(player->get_string("current-vo"), std::optional<QString>("gpu"));
}

QTEST_MAIN(TestMpvPlayback)
#include "test_mpv_playback.moc"
