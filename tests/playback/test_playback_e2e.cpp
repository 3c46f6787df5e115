// The main window's playback end to end with real libmpv under Xvfb, playing
// generated clips from the loopback server: playing a channel, stepping
// through the list, the offline clip, recording with its badge, resume,
// volume and mute across a restart, Open Stream, drops, the restart seam and
// closing while a download runs.
#include "window/main_window.h"
#include "config/config_store.h"
#include "lists/lists.h"
#include "playback/playback.h"
#include "playlists/playlists.h"
#include "sidebar/sidebar.h"
#include "area/ui.h"
#include "window_drive.h"

#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"
#include "player/video_options.h"
#include "area/recording_indicator.h"

#include "support/clips.h"
#include "support/http_server.h"
#include "support/prompt_recorder.h"
#include "support/shown_window.h"
#include "support/temp_home.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QtTest>


#include <functional>
#include <memory>

using support::LoopbackServer;
using support::Response;

namespace {


// Runs `seen` every time `target` gets an event of `type`; lives as long
// as the target.
void on_event(QObject* target, QEvent::Type type, std::function<void()> seen) {
    struct Watch : QObject {
        QEvent::Type type;
        std::function<void()> seen;
        Watch(QObject* parent, QEvent::Type t, std::function<void()> f) : QObject(parent), type(t), seen(std::move(f)) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == type) seen();
            return false;
        }
    };
    target->installEventFilter(new Watch(target, type, std::move(seen)));
}

QListWidgetItem* channel_row(const QString& name, const QString& url) {
    auto* row = new QListWidgetItem(name);
    row->setData(Qt::UserRole, url);
    row->setData(Qt::UserRole + 1, name);
    return row;
}

QListWidgetItem* category_row(const QString& name) {
    auto* row = new QListWidgetItem(name);
    row->setData(Qt::UserRole, QVariantMap{{QStringLiteral("type"), QStringLiteral("category")},
                                           {QStringLiteral("name"), name}});
    return row;
}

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

}  // namespace

class TestPlaybackE2E : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<LoopbackServer> server_;
    std::unique_ptr<support::PromptRecorder> prompts_;

    static bool started(MainWindow& w, int ms = 10000) { return support::wait_playback_started(w, ms); }

private Q_SLOTS:
    void initTestCase() {
        support::quiet_players();
    }

    void init() {
        home_ = std::make_unique<support::TempHome>();
        home_->set_env("TAVRIN_RECORDINGS_DIR", home_->file(QStringLiteral("rec")));
        home_->set_env("TAVRIN_SCREENSHOTS_DIR", home_->file(QStringLiteral("shots")));
        prompts_ = std::make_unique<support::PromptRecorder>();
        server_ = std::make_unique<LoopbackServer>();
        const QByteArray ts = "video/mp2t";
        server_->route_file(QStringLiteral("/a.ts"), support::clip("clip.ts"), ts);
        server_->route_file(QStringLiteral("/b.ts"), support::clip("clip.ts"), ts);
        server_->route_file(QStringLiteral("/c.ts"), support::clip("clip.ts"), ts);
        server_->route(QStringLiteral("/movie.ts"), support::seekable_clip_handler(QStringLiteral("long.ts"), ts));
        server_->route(QStringLiteral("/live.ts"), support::live_clip_response());
        Response gone;
        gone.status = 404;
        server_->route(QStringLiteral("/dead.ts"), gone);
    }
    void cleanup() {
        server_.reset();
        prompts_.reset();
        home_.reset();
    }

    void clicked_channel_plays_and_is_remembered() {
        auto w = support::shown_window();
        const QString url = server_->url(QStringLiteral("/a.ts"));
        w->playback()._play_channel(url, QStringLiteral("Alpha"));
        QVERIFY(started(*w));
        QCOMPARE(playing(*w), url);
        QCOMPARE(w->playback().current_channel_name_, std::optional<QString>(QStringLiteral("Alpha")));
        QVERIFY(!w->ui().statusLabel->isVisible());
        QCOMPARE(core::to_qstring(w->settings().config["lastChannel"]["url"]), url);
        QCOMPARE(w->lists().recent_channels_.at(0).channel.name, QStringLiteral("Alpha"));
        QVERIFY(w->ui().toggleRecordAction->isEnabled());  // something plays: recording is offered
        // An empty URL changes nothing.
        w->playback()._play_channel(QString(), QStringLiteral("Nothing"));
        QCOMPARE(w->playback().current_channel_name_, std::optional<QString>(QStringLiteral("Alpha")));
    }

    void next_and_previous_step_over_categories_and_wrap() {
        auto w = support::shown_window();
        w->sidebar().set_showing_categories(false);
        w->ui().sidebar->clear();
        w->ui().sidebar->addItem(category_row(QStringLiteral("News")));
        const QStringList urls = {server_->url(QStringLiteral("/a.ts")), server_->url(QStringLiteral("/b.ts")),
                                  server_->url(QStringLiteral("/c.ts"))};
        w->ui().sidebar->addItem(channel_row(QStringLiteral("A"), urls[0]));
        w->ui().sidebar->addItem(channel_row(QStringLiteral("B"), urls[1]));
        auto* footer = new QListWidgetItem(QStringLiteral("… more results"));
        w->ui().sidebar->addItem(footer);
        w->ui().sidebar->addItem(channel_row(QStringLiteral("C"), urls[2]));

        w->playback().play_next_channel();  // nothing played yet: the first playable row
        QCOMPARE(w->playback().current_channel_index_, 1);
        QCOMPARE(playing(*w), urls[0]);
        QVERIFY(started(*w));
        w->playback().play_next_channel();
        QCOMPARE(playing(*w), urls[1]);
        w->playback().play_next_channel();  // over the footer
        QCOMPARE(w->playback().current_channel_index_, 4);
        QCOMPARE(playing(*w), urls[2]);
        QCOMPARE(w->ui().sidebar->currentRow(), 4);
        w->playback().play_next_channel();  // wraps over the category row
        QCOMPARE(w->playback().current_channel_index_, 1);
        QCOMPARE(playing(*w), urls[0]);
        w->playback().play_previous_channel();  // wraps backwards
        QCOMPARE(w->playback().current_channel_index_, 4);
        QCOMPARE(w->playback().current_channel_name_, std::optional<QString>(QStringLiteral("C")));
        QVERIFY(started(*w));

        // A category list on screen: stepping does nothing.
        w->sidebar().set_showing_categories(true);
        w->playback().play_next_channel();
        QCOMPARE(w->playback().current_channel_index_, 4);
    }

    void dead_url_plays_the_offline_clip() {
        auto w = support::shown_window();
        QVERIFY(QFileInfo::exists(w->playback().offline_video_path_));
        w->playback().record_enabled_ = true;  // the clip is never recorded
        // What the status line showed, whenever it showed.
        QStringList notices;
        QLabel* status = w->ui().statusLabel;
        on_event(status, QEvent::Show, [&notices, status] { notices << status->text(); });
        w->playback()._play_channel(server_->url(QStringLiteral("/dead.ts")), QStringLiteral("Dead"));
        QTRY_COMPARE_WITH_TIMEOUT(playing(*w), w->playback().offline_video_path_, 12000);
        QTRY_VERIFY_WITH_TIMEOUT(started(*w), 12000);
        QCOMPARE(notices, QStringList{QStringLiteral("Channel error")});
        QVERIFY(!w->playback().current_channel_name_.has_value());
        QVERIFY(started(*w));
        QVERIFY(w->playback()._offline_playback_active);
        QVERIFY(!w->playback().is_recording_active_);
        QCOMPARE(w->playback().current_channel_index_, -1);

        // Opening another list ends the clip.
        w->playback()._reset_offline_playback_if_active();
        QVERIFY(!w->playback()._offline_playback_active);
        QVERIFY(!w->ui().videoWidget->playback_started);
        QVERIFY(!w->ui().videoWidget->current_url.has_value());
    }

    void missing_offline_clip_shows_the_status_line() {
        auto w = support::shown_window();
        w->playback().offline_video_path_ = home_->file(QStringLiteral("no-such-clip.mp4"));
        w->playback()._on_playback_failed();
        QVERIFY(w->ui().statusLabel->isVisible());
        QCOMPARE(w->ui().statusLabel->text(), QStringLiteral("Channel error"));
        QVERIFY(w->ui().statusHideTimer->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!w->ui().statusLabel->isVisible(), 4000);
    }

    void one_off_recording_writes_a_named_growing_file_and_blinks() {
        auto w = support::shown_window();
        w->playback()._play_channel(server_->url(QStringLiteral("/live.ts")), QStringLiteral("Sport 1 / HD"));
        QVERIFY(started(*w));
        w->playback().toggle_recording();

        // The recording runs at once; the player opens the file with the
        // first packets it writes.
        QVERIFY(w->playback().is_recording_active_);
        const auto recorded = [&] { return QDir(w->playback().record_dir_).entryList(QDir::Files); };
        QTRY_COMPARE_WITH_TIMEOUT(recorded().size(), 1, 8000);
        QTRY_VERIFY_WITH_TIMEOUT(w->playback().is_recording_active_, 8000);
        QCOMPARE(w->ui().toggleRecordAction->text(), QStringLiteral("Stop Recording\tR"));
        const QStringList files = recorded();
        static const QRegularExpression pattern(QStringLiteral("^Sport_1_HD_\\d{8}_\\d{6}_\\d{6}\\.ts$"));
        QVERIFY2(pattern.match(files.first()).hasMatch(), qPrintable(files.first()));
        const QString path = QDir(w->playback().record_dir_).filePath(files.first());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > 0, 8000);
        const qint64 first = QFileInfo(path).size();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > first, 8000);

        // The badge shows, then blinks every 600 ms (at whichever phase
        // the file's growth is seen).
        QTRY_VERIFY_WITH_TIMEOUT(w->ui().recordIndicator->isVisible(), 1500);
        QVERIFY(w->ui().recordIndicatorTimer->isActive());
        QCOMPARE(w->ui().recordIndicatorTimer->interval(), 600);
        QTRY_VERIFY_WITH_TIMEOUT(!w->ui().recordIndicator->isVisible(), 1500);
        QTRY_VERIFY_WITH_TIMEOUT(w->ui().recordIndicator->isVisible(), 1500);

        // Switching the badge off hides it at once; on again shows it.
        w->ui().recordIndicatorAction->setChecked(false);
        QVERIFY(!w->ui().recordIndicator->isVisible());
        QVERIFY(!w->ui().recordIndicatorTimer->isActive());
        w->ui().recordIndicatorAction->setChecked(true);
        QVERIFY(w->ui().recordIndicator->isVisible());

        w->playback().toggle_recording();
        QVERIFY(!w->playback().is_recording_active_);
        QVERIFY(!w->ui().recordIndicator->isVisible());
        QVERIFY(!w->ui().recordIndicatorTimer->isActive());
        QCOMPARE(w->ui().toggleRecordAction->text(), QStringLiteral("Start Recording\tR"));
        // The player flushes what it buffered when it closes the file; after
        // that the file stays as it is while the stream plays on.
        const auto settled = [&] {
            const qint64 before = QFileInfo(path).size();
            QTest::qWait(300);
            return QFileInfo(path).size() == before;
        };
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!held_open(path), 5000);  // closed, not left open until the next channel
        const qint64 ended = QFileInfo(path).size();
        QTest::qWait(600);
        QCOMPARE(QFileInfo(path).size(), ended);
        QVERIFY(w->ui().videoWidget->playback_started);
    }

    // A recording running when its stream ends is closed with the stream.
    void recording_ends_whole_with_its_stream() {
        auto w = support::shown_window();
        w->playback()._play_channel(server_->url(QStringLiteral("/live.ts")), QStringLiteral("Ending"));
        QVERIFY(started(*w));
        w->playback().toggle_recording();
        QVERIFY(w->playback().is_recording_active_);
        QVERIFY(w->ui().videoWidget->current_record_path);
        const QString path = *w->ui().videoWidget->current_record_path;
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > 0, 20000);
        Q_EMIT w->ui().videoWidget->streamEnded();
        QVERIFY(!w->playback().is_recording_active_);
        QTRY_VERIFY_WITH_TIMEOUT(!held_open(path), 5000);
        QVERIFY(QFileInfo(path).size() > 0);
    }

    void recording_refused_is_told_and_stays_dark() {
        auto w = support::shown_window();
        // A file where the folder should be: the folder cannot be made.
        support::write_file(w->playback().record_dir_, "not a folder");
        w->playback()._play_channel(server_->url(QStringLiteral("/live.ts")), QStringLiteral("Chan"));
        QVERIFY(started(*w));
        QVERIFY(!w->playback().start_recording());
        QVERIFY(!w->playback().is_recording_active_);
        QVERIFY(!w->ui().recordIndicator->isVisible());
        QCOMPARE(prompts_->count(QStringLiteral("warning")), 1);
    }

    void automatic_recording_restarts_the_stream_into_a_file() {
        auto w = support::shown_window();
        w->playback()._play_channel(server_->url(QStringLiteral("/live.ts")), QStringLiteral("Auto"));
        QVERIFY(started(*w));
        w->ui().recordAction->setChecked(true);  // "Record Streams Automatically"
        QCOMPARE(core::is_truthy(w->settings().config["recordEnabled"]), true);
        QTRY_VERIFY_WITH_TIMEOUT(w->playback().is_recording_active_, 12000);
        // libmpv creates the file with the first packets it writes.
        QTRY_COMPARE_WITH_TIMEOUT(QDir(w->playback().record_dir_).entryList(QDir::Files).size(), 1, 8000);
        QVERIFY(QDir(w->playback().record_dir_).entryList(QDir::Files).first().startsWith(QStringLiteral("Auto_")));
        // Turning it off ends the recording.
        w->ui().recordAction->setChecked(false);
        QVERIFY(!w->playback().is_recording_active_);
    }

    void movie_stopped_midway_asks_to_resume_and_seeks_there() {
        auto w = support::shown_window();
        w->ui().videoWidget->position_emit_interval = 0.2;
        const QString url = server_->url(QStringLiteral("/movie.ts"));
        w->playback()._play_single_source(url, QStringLiteral("Movie"), {}, {}, QStringLiteral("vod"));
        QCOMPARE(w->playback().current_resume_key_, std::optional<QString>(url));
        QVERIFY(started(*w));
        // Positions are reported while the movie plays on (a seek made while
        // paused may fall inside the report interval and not be told).
        QVERIFY(w->ui().videoWidget->player
                    ->command({QStringLiteral("seek"), QStringLiteral("6"), QStringLiteral("absolute"),
                               QStringLiteral("exact")})
                    .has_value());
        QTRY_VERIFY_WITH_TIMEOUT(
            core::loose_double(core::member(core::member(w->playback().resume_positions_.stored(), url.toStdString()),
                                            "position"))
                    .value_or(0.0) >= 5.5,
            8000);
        // Held well before the last 20 s, where no question would be asked.
        QVERIFY(w->ui().videoWidget->player->set_flag(QStringLiteral("pause"), true).has_value());
        QCOMPARE(core::loose_double(w->settings().config["resumePositions"][url.toStdString()]["duration"]).value_or(0.0) > 29, true);
        w->playback()._stop_playback();
        QVERIFY(!w->playback().current_resume_key_.has_value());
        QVERIFY(!w->ui().videoWidget->playback_started);

        prompts_->question_answers.enqueue(QMessageBox::Yes);
        w->playback()._play_single_source(url, QStringLiteral("Movie"), {}, {}, QStringLiteral("vod"));
        QCOMPARE(prompts_->count(QStringLiteral("question")), 1);
        QCOMPARE(prompts_->calls.last().title, QStringLiteral("Resume Playback"));
        QVERIFY2(prompts_->calls.last().text.startsWith(QStringLiteral("Resume from 0:0")),
                 qPrintable(prompts_->calls.last().text));
        QVERIFY(prompts_->calls.last().text.endsWith(QStringLiteral("(Total 0:30)")));
        QVERIFY(w->playback().pending_seek_position_.value_or(0) >= 5.5);
        QVERIFY(started(*w));
        QVERIFY(!w->playback().pending_seek_position_.has_value());
        QTRY_VERIFY_WITH_TIMEOUT(w->ui().videoWidget->player->get_double(QStringLiteral("time-pos")).value_or(0) >= 5.0,
                                 5000);

        // "No" starts over.
        w->playback()._stop_playback();
        prompts_->question_answers.enqueue(QMessageBox::No);
        w->playback()._play_single_source(url, QStringLiteral("Movie"), {}, {}, QStringLiteral("vod"));
        QVERIFY(!w->playback().pending_seek_position_.has_value());
    }

    void pause_of_a_keyed_item_seeks_back_on_resume() {
        auto w = support::shown_window();
        const QString url = server_->url(QStringLiteral("/movie.ts"));
        w->playback()._play_single_source(url, QStringLiteral("Movie"), {}, {}, QStringLiteral("movie"));
        QVERIFY(started(*w));
        const auto time_pos = [&] { return w->ui().videoWidget->player->get_double(QStringLiteral("time-pos")).value_or(-10); };
        QTRY_VERIFY_WITH_TIMEOUT(time_pos() >= 1.0, 8000);
        QVERIFY(w->ui().videoWidget->player->set_flag(QStringLiteral("pause"), true).has_value());
        QTRY_VERIFY(w->playback().last_paused_position_.has_value());
        const double at = *w->playback().last_paused_position_;
        QVERIFY(at >= 1.0);
        // The resume drops the player's buffers; the window seeks back to
        // where the pause was instead of going on from the network's edge.
        QVERIFY(w->ui().videoWidget->player->set_flag(QStringLiteral("pause"), false).has_value());
        QTRY_VERIFY(!w->playback().last_paused_position_.has_value());
        QTRY_VERIFY2_WITH_TIMEOUT(std::abs(time_pos() - at) < 1.5,
                                  qPrintable(QString::number(at) + QStringLiteral(" vs ") + QString::number(time_pos())),
                                  5000);
    }

    void local_file_plays_directly_and_rewinds_at_its_end() {
        auto w = support::shown_window();
        const QString path = support::clip("clip.mp4");
        w->playback()._play_single_source(path, QStringLiteral("clip.mp4"), {}, {}, QStringLiteral("vod"));
        QVERIFY(w->playback().direct_local_playback_);
        QVERIFY(!w->playback().current_resume_key_.has_value());  // local files store no positions
        QCOMPARE(w->playback().last_local_dir_, QFileInfo(path).canonicalPath());
        QCOMPARE(core::to_qstring(w->settings().config["lastLocalDir"]), QFileInfo(path).canonicalPath());
        QVERIFY(started(*w));
        QTRY_VERIFY_WITH_TIMEOUT(!w->playback().direct_local_playback_, 12000);  // the end rewinds and pauses
        QCOMPARE(w->ui().videoWidget->player->get_flag(QStringLiteral("pause")), std::optional<bool>(true));
    }

    void volume_and_mute_survive_a_restart() {
        {
            auto w = support::shown_window();
            QVERIFY(w->ui().videoWidget->player);
            QVERIFY(w->ui().videoWidget->player->set_double(QStringLiteral("volume"), 57.5).has_value());
            QVERIFY(w->ui().videoWidget->player->set_flag(QStringLiteral("mute"), true).has_value());
            QTRY_COMPARE(w->playback().last_volume_, std::optional<double>(57.5));
            QTRY_VERIFY(core::is_truthy(w->settings().config["muted"]));
            QVERIFY(w->close());
        }
        auto again = support::shown_window();
        QCOMPARE(again->playback().last_volume_, std::optional<double>(57.5));
        QVERIFY(again->playback().get_saved_mute());
        QCOMPARE(again->ui().videoWidget->player->get_double(QStringLiteral("volume")), std::optional<double>(57.5));
        QCOMPARE(again->ui().videoWidget->player->get_flag(QStringLiteral("mute")), std::optional<bool>(true));
    }

    void ctrl_o_plays_a_typed_url() {
        auto w = support::shown_window();
        const QString url = server_->url(QStringLiteral("/b.ts"));
        int warnings_seen = 0;
        prompts_->on_dialog = [&](QDialog& dialog) {
            auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("openStreamUrl"));
            auto* box = dialog.findChild<QDialogButtonBox*>();
            QVERIFY(edit && box);
            edit->setText(QStringLiteral("   "));
            box->button(QDialogButtonBox::Ok)->click();  // blank: warned, stays open
            warnings_seen = prompts_->count(QStringLiteral("warning"));
            QCOMPARE(dialog.result(), 0);
            edit->setText(QStringLiteral("  ") + url + QStringLiteral(" "));
            box->button(QDialogButtonBox::Ok)->click();
        };
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(w.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(prompts_->count(QStringLiteral("dialog")), 1);
        QCOMPARE(prompts_->calls.first().title, QStringLiteral("Open Stream"));
        QCOMPARE(warnings_seen, 1);
        QCOMPARE(playing(*w), url);
        QCOMPARE(w->playback().current_channel_name_, std::optional<QString>(QStringLiteral("Stream")));
        QVERIFY(started(*w));
    }

    void dropped_playlist_opens_and_dropped_clip_plays() {
        auto w = support::shown_window();
        const QString list = home_->file(QStringLiteral("drop/List.M3U"));
        support::write_file(list, "#EXTM3U\n#EXTINF:-1 group-title=\"News\",One\n" +
                                      server_->url(QStringLiteral("/a.ts")).toUtf8() +
                                      "\n#EXTINF:-1 group-title=\"News\",Two\n" +
                                      server_->url(QStringLiteral("/b.ts")).toUtf8() + "\n");
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(list), QUrl::fromLocalFile(support::clip("clip.ts"))});
        drop_on(*w, data);
        QTRY_COMPARE_WITH_TIMEOUT(w->playlists().channels_.size(), 2, 10000);
        QVERIFY(!w->ui().videoWidget->current_url.has_value());  // only the first item counts

        auto* clip = new QMimeData;
        clip->setUrls({QUrl::fromLocalFile(support::clip("clip.ts"))});
        drop_on(*w, clip);
        QCOMPARE(playing(*w), support::clip("clip.ts"));
        QCOMPARE(w->playback().current_channel_name_, std::optional<QString>(QStringLiteral("clip")));
        QVERIFY(w->playback().direct_local_playback_);
        QVERIFY(started(*w));
        delete clip;
        delete data;

        // Text: only its first line, and a link ending in .m3u8 is a playlist.
        QVERIFY(!w->playback()._handle_url_drop(QStringLiteral("   ")));
        QVERIFY(w->playback()._handle_url_drop(server_->url(QStringLiteral("/c.ts")) + QStringLiteral("\nhttp://x/y.m3u")));
        QCOMPARE(playing(*w), server_->url(QStringLiteral("/c.ts")));
        QCOMPARE(w->playback().current_channel_name_, std::optional<QString>(QStringLiteral("Stream")));
    }

    void failed_restart_keeps_the_window_playing() {
        auto w = support::shown_window();
        const QString url = server_->url(QStringLiteral("/live.ts"));
        w->playback()._play_channel(url, QStringLiteral("Kept"));
        QVERIFY(started(*w));
        w->settings()._update_config_value("volume", 33);
        bool flushed = false, players_released = false;
        const QString config = home_->file(QStringLiteral("config"));
        w->playback()._restart_in_place_fn = [&]() -> std::expected<bool, QString> {
            players_released = w->ui().videoWidget->player == nullptr;
            const QDir dir(w->settings().config_dir);
            flushed = core::parse_json(support::read_file(dir.filePath(QStringLiteral("config.json"))))
                          .value_or(Json())["volume"] == Json(33);
            return std::unexpected(QStringLiteral("exec failed"));
        };
        w->playback()._restart_application();
        QVERIFY(flushed);
        QVERIFY(players_released);
        QVERIFY(w->isVisible());
        QVERIFY(w->ui().videoWidget->player != nullptr);
        QCOMPARE(playing(*w), url);
        QVERIFY(started(*w));
    }

    void closing_during_a_slow_download_is_prompt() {
        auto w = support::shown_window();
        Response slow = Response::with_body(QByteArray(4 * 1024 * 1024, '#'), "audio/x-mpegurl");
        slow.drip_bytes = 1024;
        slow.drip_interval_ms = 200;  // would take well over an hour
        server_->route(QStringLiteral("/slow.m3u"), slow);
        w->playlists().load_playlist_from_url(server_->url(QStringLiteral("/slow.m3u")));
        QTRY_VERIFY_WITH_TIMEOUT(server_->hits(QStringLiteral("/slow.m3u")) >= 1, 5000);
        QVERIFY(!w->playlists()._playlist_workers.isEmpty());
        // The download would take over an hour: closing must not wait for
        // it. The bound only tells "waited for the download" from "did not",
        // far above any slowness of a loaded machine.
        QElapsedTimer t;
        t.start();
        QVERIFY(w->close());
        w.reset();
        QVERIFY2(t.elapsed() < 20000, qPrintable(QString::number(t.elapsed())));
        QTest::qWait(500);  // a worker still finishing must not bring the process down
    }
};

QTEST_MAIN(TestPlaybackE2E)
#include "test_playback_e2e.moc"
