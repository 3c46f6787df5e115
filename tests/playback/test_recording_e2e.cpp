// What is kept of a recording of the main player, end to end with real
// libmpv under Xvfb on clips from the loopback server: a weak live channel's
// recording keeps the file the player writes whichever way it ends, and a
// stream the player has already read whole is told and leaves no file.
#include "window/main_window.h"
#include "controls/controls.h"
#include "multiview/layouts.h"
#include "multiview/multiview.h"
#include "playback/playback.h"
#include "area/ui.h"
#include "window_drive.h"

#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "area/recording_indicator.h"

#include "support/clips.h"
#include "support/http_server.h"
#include "support/prompt_recorder.h"
#include "support/shown_window.h"
#include "support/temp_home.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <memory>

using support::LoopbackServer;

namespace {

// Whether this process holds `path` open (the player writes recordings from
// inside the process).
bool held_open(const QString& path) {
    const QString target = QFileInfo(path).canonicalFilePath();
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::Files | QDir::System)) {
        if (QFileInfo(fds.filePath(fd)).symLinkTarget() == target) return true;
    }
    return false;
}

// Whether the player has read its stream to the end, in its own words.
bool read_to_end(player::MPVWidget* video) {
    return video->player != nullptr &&
           video->player->get_node(QStringLiteral("demuxer-cache-state")).toMap().value(QStringLiteral("eof")).toBool();
}

}  // namespace

class TestRecordingE2E : public QObject {
    Q_OBJECT

public:
    // The road by which a running recording ends.
    enum class End { KeyR, AnotherChannel, StopButton, Pause, AutomaticOff, MultiView, WindowClosed };
    Q_ENUM(End)
    // The road by which a recording of a stream read whole would start.
    enum class Start { KeyR, ResumeWithAutomaticRecording };
    Q_ENUM(Start)

private:
    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<LoopbackServer> server_;
    std::unique_ptr<support::PromptRecorder> prompts_;

    static bool started(MainWindow& w, int ms = 20000) { return support::wait_playback_started(w, ms); }
    int warnings() const { return prompts_->count(QStringLiteral("warning")); }

private Q_SLOTS:
    void initTestCase() { support::quiet_players(); }

    void init() {
        home_ = std::make_unique<support::TempHome>();
        home_->set_env("TAVRIN_RECORDINGS_DIR", home_->file(QStringLiteral("rec")));
        home_->set_env("TAVRIN_SCREENSHOTS_DIR", home_->file(QStringLiteral("shots")));
        prompts_ = std::make_unique<support::PromptRecorder>();
        server_ = std::make_unique<LoopbackServer>();
        server_->route(QStringLiteral("/weak.ts"), support::slow_live_stream_response());
        server_->route(QStringLiteral("/live.ts"), support::live_stream_response());
        server_->route(QStringLiteral("/clip.ts"), support::seekable_clip_handler(QStringLiteral("clip.ts"), "video/mp2t"));
        server_->route_file(QStringLiteral("/plain.mp4"), support::clip(QStringLiteral("clip.mp4")), "video/mp4");
        server_->route(QStringLiteral("/film.mp4"),
                       support::seekable_clip_handler(QStringLiteral("film.mp4"), "video/mp4"));
    }
    void cleanup() {
        server_.reset();
        prompts_.reset();
        home_.reset();
    }

    // A live channel at about 30 KB/s: the player writes its file in large
    // blocks and the rest when it closes it, so for seconds the file may
    // hold nothing. The recording runs from the key press on, whatever the
    // file holds, and every road that ends it keeps the file the player
    // writes out, non-empty, with nothing told.
    void weak_channel_recording_keeps_its_file_data() {
        QTest::addColumn<End>("end");
        QTest::addColumn<int>("run_ms");
        QTest::newRow("R, 3 s, R") << End::KeyR << 3000;
        QTest::newRow("R, left to run 9 s, R") << End::KeyR << 9000;
        QTest::newRow("another channel") << End::AnotherChannel << 3000;
        QTest::newRow("stop button") << End::StopButton << 3000;
        QTest::newRow("pause") << End::Pause << 3000;
        QTest::newRow("automatic recording off") << End::AutomaticOff << 3000;
        QTest::newRow("multi-view") << End::MultiView << 3000;
        QTest::newRow("window closed") << End::WindowClosed << 3000;
    }
    void weak_channel_recording_keeps_its_file() {
        QFETCH(End, end);
        QFETCH(int, run_ms);
        auto w = support::shown_window();
        w->playback()._play_channel(server_->url(QStringLiteral("/weak.ts")), QStringLiteral("Weak Channel"));
        QVERIFY(started(*w));
        if (end == End::AutomaticOff) {
            // Turned on while the channel plays: the channel starts again
            // and records from its confirmation.
            w->ui().recordAction->setChecked(true);
            QTRY_VERIFY_WITH_TIMEOUT(w->playback().is_recording_active(), 20000);
        } else {
            QTest::keyClick(w.get(), Qt::Key_R);
            QVERIFY(w->playback().is_recording_active());
        }
        QVERIFY(w->ui().recordIndicator->isVisible());
        QCOMPARE(w->ui().toggleRecordAction->text(), QStringLiteral("Stop Recording\tR"));
        QVERIFY(w->ui().videoWidget->current_record_path);
        const QString path = *w->ui().videoWidget->current_record_path;
        QVERIFY2(path.startsWith(QDir(w->playback().record_dir()).filePath(QStringLiteral("Weak_Channel_"))),
                 qPrintable(path));

        QTest::qWait(run_ms);  // the recording runs
        QVERIFY(w->playback().is_recording_active());
        QVERIFY(w->ui().videoWidget->recording_active);
        QCOMPARE(warnings(), 0);

        switch (end) {
        case End::KeyR: QTest::keyClick(w.get(), Qt::Key_R); break;
        case End::AnotherChannel:
            w->playback()._play_channel(server_->url(QStringLiteral("/live.ts")), QStringLiteral("Other"));
            break;
        case End::StopButton: w->controls()._toolbar_stop(); break;
        case End::Pause: w->controls()._toolbar_toggle_play_pause(); break;
        case End::AutomaticOff: w->ui().recordAction->setChecked(false); break;
        case End::MultiView:
            w->multiview()._enter_multiview_with_config(*multiview::MULTIVIEW_LAYOUTS.find(QStringLiteral("2x2")));
            break;
        case End::WindowClosed:
            w->close();
            w.reset();
            break;
        }
        if (w) {
            QTRY_VERIFY_WITH_TIMEOUT(!w->playback().is_recording_active(), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(!w->ui().videoWidget->recording_active, 10000);
            QVERIFY(!w->ui().recordIndicator->isVisible());
            QCOMPARE(w->ui().toggleRecordAction->text(), QStringLiteral("Start Recording\tR"));
        }
        // Written out and let go by the player; kept as it left it.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > 0, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!held_open(path), 20000);
        QVERIFY(QFileInfo(path).size() > 0);
        QCOMPARE(warnings(), 0);
    }

    // A stream the player has already read whole (a short clip played as a
    // channel, a film it holds in full) gives a recording nothing: the user
    // is told what fits what plays, no recording runs and no file is made,
    // on the key as on the resume that begins a new file of an automatic
    // recording (whose first stretch, read before, is kept).
    void recording_of_a_stream_read_whole_is_told_and_leaves_no_file_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Start>("start");
        QTest::addColumn<QString>("text");
        const QString told = QStringLiteral("Nothing could be recorded: the player has already loaded the whole video.\n"
                                            "A film or an episode can be recorded only while it is still loading.");
        QTest::newRow("short clip as a channel, R") << QStringLiteral("/clip.ts") << QString() << Start::KeyR << told;
        QTest::newRow("film, R") << QStringLiteral("/film.mp4") << QStringLiteral("movie") << Start::KeyR << told;
        // Without byte ranges the player takes it for a live stream; it is a film all the same.
        QTest::newRow("film from a server without byte ranges, R")
            << QStringLiteral("/plain.mp4") << QStringLiteral("movie") << Start::KeyR << told;
        QTest::newRow("film, resumed with automatic recording")
            << QStringLiteral("/film.mp4") << QStringLiteral("movie") << Start::ResumeWithAutomaticRecording << told;
    }
    void recording_of_a_stream_read_whole_is_told_and_leaves_no_file() {
        QFETCH(QString, path);
        QFETCH(QString, kind);
        QFETCH(Start, start);
        QFETCH(QString, text);
        auto w = support::shown_window();
        const QString url = server_->url(path);
        if (start == Start::ResumeWithAutomaticRecording) w->ui().recordAction->setChecked(true);
        if (kind.isEmpty()) w->playback()._play_channel(url, QStringLiteral("Short"));
        else w->playback()._play_single_source(url, QStringLiteral("Film"), QStringLiteral("Film"), QStringLiteral("movie:1"), kind);
        QVERIFY(started(*w));
        player::MPVWidget* video = w->ui().videoWidget;
        if (start == Start::ResumeWithAutomaticRecording) QTRY_VERIFY_WITH_TIMEOUT(w->playback().is_recording_active(), 20000);
        // A player that reads far ahead holds the whole film after a moment,
        // as on a quick line with a large cache.
        QVERIFY(video->player->set_property(QStringLiteral("cache-secs"), QStringLiteral("1000")));
        QVERIFY(video->player->set_property(QStringLiteral("demuxer-readahead-secs"), QStringLiteral("1000")));
        QTRY_VERIFY_WITH_TIMEOUT(read_to_end(video), 30000);

        if (start == Start::KeyR) {
            QTest::keyClick(w.get(), Qt::Key_R);
            QCOMPARE(warnings(), 1);  // told at once
        } else {
            QCOMPARE(warnings(), 0);
            QVERIFY(w->playback().is_recording_active());
            // The pause ends the first file; the resume asks for a new one.
            w->controls()._toolbar_toggle_play_pause();
            QTRY_VERIFY_WITH_TIMEOUT(!w->playback().is_recording_active(), 10000);
            w->controls()._toolbar_toggle_play_pause();
            QTRY_COMPARE_WITH_TIMEOUT(warnings(), 1, 10000);
        }
        QCOMPARE(prompts_->calls.last().title, QStringLiteral("Recording"));
        QCOMPARE(prompts_->calls.last().text, text);
        QVERIFY(!w->playback().is_recording_active());
        QVERIFY(!video->recording_active);
        QVERIFY(!w->ui().recordIndicator->isVisible());
        QCOMPARE(w->ui().toggleRecordAction->text(), QStringLiteral("Start Recording\tR"));
        // The player plays on a second more and makes no file.
        const double at = video->observed(u"time-pos").toDouble();
        QTRY_VERIFY_WITH_TIMEOUT(
            video->observed(u"time-pos").toDouble() > at + 1.0 || video->observed(u"eof-reached").toBool(), 20000);
        const QDir folder(w->playback().record_dir());
        const QStringList files = folder.entryList(QDir::Files);
        if (start == Start::ResumeWithAutomaticRecording) {
            QCOMPARE(files.size(), 1);  // the first stretch's only
            QTRY_VERIFY_WITH_TIMEOUT(!held_open(folder.filePath(files.first())), 20000);
            QVERIFY(QFileInfo(folder.filePath(files.first())).size() > 0);
        } else {
            QCOMPARE(files, QStringList());
        }
        QVERIFY(video->playback_started);
        QCOMPARE(warnings(), 1);
    }
};

QTEST_MAIN(TestRecordingE2E)
#include "test_recording_e2e.moc"
