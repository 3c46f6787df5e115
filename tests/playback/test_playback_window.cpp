// The playback members of the main window, driven through the real window
// with its players let go, so nothing here waits on rendered video: the play
// paths' state, the status line, the offline clip and its failure, stepping,
// recording refusals and the badge, the resume question and position store,
// volume and mute persistence, Open Stream, drops, the restart and closing
// while a download runs. The end-to-end test plays real clips.
#include "config/sources.h"
#include "support/xtream_items.h"
#include "window/main_window.h"
#include "config/config_store.h"
#include "epg/guide.h"
#include "lists/lists.h"
#include "multiview/multiview.h"
#include "pip/pip.h"
#include "playback/playback.h"
#include "playlists/playlists.h"
#include "sidebar/sidebar.h"
#include "theme/theme.h"
#include "xtream/xtream.h"
#include "area/ui.h"
#include "window_drive.h"

#include "core/clock.h"
#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"
#include "area/recording_indicator.h"

#include "support/clips.h"
#include "support/fake_clock.h"
#include "support/http_server.h"
#include "support/prompt_recorder.h"
#include "support/temp_home.h"
#include "support/window_without_video.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QtTest>


#include <memory>
#include <thread>

using support::LoopbackServer;
using support::Response;

namespace {


QListWidgetItem* channel_row(const QString& name, const QString& url) {
    auto* row = new QListWidgetItem(name);
    row->setData(Qt::UserRole, url);
    row->setData(Qt::UserRole + 1, name);
    return row;
}

QListWidgetItem* category_row(const QString& name) {
    auto* row = new QListWidgetItem(name);
    row->setData(Qt::UserRole, QVariantMap{{QStringLiteral("type"), QStringLiteral("category")}});
    return row;
}

QString config_file(MainWindow& w) { return QDir(w.settings().config_dir).filePath(QStringLiteral("config.json")); }

}  // namespace

class TestPlaybackWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<support::PromptRecorder> prompts_;

    std::unique_ptr<MainWindow> window() {
        auto w = support::window_without_video();
        // A start never times out while a test looks at the state it left.
        w->ui().videoWidget->start_timeout_ms = 600000;
        return w;
    }

private Q_SLOTS:
    void init() {
        home_ = std::make_unique<support::TempHome>();
        home_->set_env("TAVRIN_RECORDINGS_DIR", home_->file(QStringLiteral("rec")));
        home_->set_env("TAVRIN_SCREENSHOTS_DIR", home_->file(QStringLiteral("shots")));
        prompts_ = std::make_unique<support::PromptRecorder>();
    }
    void cleanup() {
        prompts_.reset();
        home_.reset();
    }

    void play_channel_sets_the_playback_state() {
        auto w = window();
        w->playback().current_resume_key_ = QStringLiteral("old");
        w->playback().pending_seek_position_ = 12.0;
        w->playback().direct_local_playback_ = true;
        w->xtream().detail_return_active_ = true;
        // The caller plays the row it chose (the list's fourth).
        w->ui().sidebar->clear();
        for (int i = 0; i < 3; ++i) w->ui().sidebar->addItem(channel_row(QStringLiteral("Other"), QStringLiteral("http://h/o.ts")));
        w->ui().sidebar->addItem(channel_row(QStringLiteral("One"), QStringLiteral("http://h/1.ts")));
        w->playback().current_channel_index_ = 3;
        w->playback()._play_channel(QStringLiteral("http://h/1.ts"), QStringLiteral("One"));
        QCOMPARE(playing(*w), QStringLiteral("http://h/1.ts"));
        QCOMPARE(w->playback().current_channel_name_, std::optional<QString>(QStringLiteral("One")));
        QVERIFY(!w->playback().current_resume_key_ && !w->playback().pending_seek_position_ && !w->playback().direct_local_playback_);
        QVERIFY(!w->xtream().detail_return_active_);
        QCOMPARE(w->playback().current_channel_index_, 3);  // set by the caller, left alone
        QCOMPARE(core::to_qstring(w->settings().config["lastChannel"]["name"]), QStringLiteral("One"));
        QVERIFY(w->lists().recent_channels_.at(0).channel.kind.isEmpty());  // an M3U row has no kind

        // Without a name the URL names everything.
        w->playback()._play_channel(QStringLiteral("http://h/2.ts"));
        QCOMPARE(w->playback().current_channel_name_, std::optional<QString>(QStringLiteral("http://h/2.ts")));
        QCOMPARE(w->lists().recent_channels_.at(0).channel.name, QStringLiteral("http://h/2.ts"));
        QCOMPARE(w->lists().recent_channels_.size(), size_t(2));
        // The same channel again moves to the head instead of repeating.
        w->playback()._play_channel(QStringLiteral("http://h/1.ts"), QStringLiteral("One"));
        QCOMPARE(w->lists().recent_channels_.size(), size_t(2));
        QCOMPARE(w->lists().recent_channels_.at(0).channel.url, QStringLiteral("http://h/1.ts"));
    }

    void live_xtream_row_builds_the_guide_context() {
        auto w = window();
        w->xtream().xtream_account_ =
            config::read_account(Json{{"name", "Acc"}, {"server", "http://s"}, {"username", "u"}, {"password", "p"}});
        const xtream::Item listed = support::live_item(QStringLiteral("Live 77"), Json(77), QStringLiteral("http://s/live/u/p/77.ts"),
                                                       QStringLiteral("chan.id"), QStringLiteral("http://s/row.png"));
        w->playback()._play_channel(listed.channel.url, QStringLiteral("Live 77"), &listed);
        const epg::LiveContext& ctx = w->guide()._live;
        QVERIFY(ctx.present);
        QCOMPARE(ctx.stream_id.json(), Json(77));
        QCOMPARE(ctx.tvg_id, QStringLiteral("chan.id"));
        QCOMPARE(ctx.logo, QStringLiteral("http://s/row.png"));
        QCOMPARE(ctx.channel_name, QStringLiteral("Live 77"));
        QCOMPARE(ctx.account_name, QStringLiteral("Acc"));
        QCOMPARE(w->lists().recent_channels_.at(0).channel.kind, QStringLiteral("live"));
        // Stored with the recent entry as a reference to its account, without the password.
        const Json stored = epg::live_context_json(w->lists().recent_channels_.at(0).epg_ctx);
        QCOMPARE(stored["stream_id"], Json(77));
        QCOMPARE(stored["account"], (Json{{"name", "Acc"}}));

        // The next M3U channel drops that context.
        w->playback()._play_channel(QStringLiteral("http://h/1.ts"), QStringLiteral("One"));
        QVERIFY(!w->guide()._live.present);
    }

    void single_source_keys_on_demand_urls_only() {
        auto w = window();
        w->playback()._play_single_source(QStringLiteral("http://h/movie.mp4"), QStringLiteral("Film"), {}, {},
                               QStringLiteral("vod"));
        QCOMPARE(w->playback().current_resume_key_, std::optional<QString>(QStringLiteral("http://h/movie.mp4")));
        QCOMPARE(w->playback().current_channel_index_, -1);
        QCOMPARE(w->lists().recent_channels_.at(0).resume_key, QStringLiteral("http://h/movie.mp4"));

        w->playback()._play_single_source(QStringLiteral("http://h/live.ts"), QString());
        QVERIFY(!w->playback().current_resume_key_.has_value());
        QCOMPARE(w->playback().current_channel_name_, std::optional<QString>(QStringLiteral("Stream")));

        // A local file gets no key, plays directly and becomes the last folder.
        const QString clip = support::clip("clip.mp4");
        w->playback()._play_single_source(clip, QStringLiteral("clip.mp4"), {}, {}, QStringLiteral("vod"));
        QVERIFY(!w->playback().current_resume_key_.has_value());
        QVERIFY(w->playback().direct_local_playback_);
        QCOMPARE(w->playback().last_local_dir_, QFileInfo(clip).canonicalPath());
        QCOMPARE(core::to_qstring(w->settings().config["lastLocalDir"]), QFileInfo(clip).canonicalPath());
    }

    void resume_question_and_answers() {
        auto w = window();
        const std::string key = "http://h/movie.mp4";
        w->playback().reapply_resume_positions(
            playback::ResumeStore::read(Json{{key, {{"position", 125.9}, {"duration", 5400.0}, {"updated", 1.0}}}}));

        prompts_->question_answers.enqueue(QMessageBox::Yes);
        w->playback()._play_single_source(QString::fromStdString(key), QStringLiteral("Film"), {}, {}, QStringLiteral("movie"));
        QCOMPARE(prompts_->calls.last().title, QStringLiteral("Resume Playback"));
        QCOMPARE(prompts_->calls.last().text, QStringLiteral("Resume from 2:05? (Total 1:30:00)"));
        QCOMPARE(w->playback().pending_seek_position_, std::optional<double>(125.9));

        // The confirmed start consumes the pending seek once.
        w->playback()._on_playback_started();
        QVERIFY(!w->playback().pending_seek_position_.has_value());

        prompts_->question_answers.enqueue(QMessageBox::No);
        w->playback()._play_single_source(QString::fromStdString(key), QStringLiteral("Film"), {}, {}, QStringLiteral("movie"));
        QVERIFY(!w->playback().pending_seek_position_.has_value());

        // Near the end: no question at all.
        w->playback().reapply_resume_positions(
            playback::ResumeStore::read(Json{{key, {{"position", 5390.0}, {"duration", 5400.0}, {"updated", 1.0}}}}));
        const int asked = prompts_->count(QStringLiteral("question"));
        w->playback()._play_single_source(QString::fromStdString(key), QStringLiteral("Film"), {}, {}, QStringLiteral("movie"));
        QCOMPARE(prompts_->count(QStringLiteral("question")), asked);
        QVERIFY(!w->playback().pending_seek_position_.has_value());
    }

    void positions_reach_the_settings_at_most_every_five_seconds() {
        support::FakeClock clock;
        support::ScopedClock scoped(clock);
        clock.set_now_ms(1'000'000'000);
        auto w = window();
        w->playback().current_resume_key_ = QStringLiteral("k");
        w->playback()._on_playback_position(600.0, 5400.0);
        QCOMPARE(w->theme()._buffer_progress_percent, 600.0 / 5400.0 * 100.0);
        QCOMPARE(core::loose_double(w->settings().config["resumePositions"]["k"]["position"]).value_or(0.0), 600.0);
        clock.advance_ms(3000);
        w->playback()._on_playback_position(601.0, 0.0);
        QCOMPARE(core::loose_double(w->playback().resume_positions_.stored()["k"]["position"]).value_or(0.0), 601.0);
        QCOMPARE(core::loose_double(w->playback().resume_positions_.stored()["k"]["duration"]).value_or(0.0), 5400.0);
        QCOMPARE(core::loose_double(w->settings().config["resumePositions"]["k"]["position"]).value_or(0.0), 600.0);  // not yet written
        clock.advance_ms(2000);
        w->playback()._on_playback_position(700.0, 5400.0);
        QCOMPARE(core::loose_double(w->settings().config["resumePositions"]["k"]["position"]).value_or(0.0), 700.0);

        // Local files and unkeyed items store nothing.
        w->playback().direct_local_playback_ = true;
        clock.advance_ms(10000);
        w->playback()._on_playback_position(900.0, 5400.0);
        QCOMPARE(core::loose_double(w->playback().resume_positions_.stored()["k"]["position"]).value_or(0.0), 700.0);
        w->playback().direct_local_playback_ = false;
        w->playback()._on_playback_position(9000.0, 0.0);
        QCOMPARE(w->theme()._buffer_progress_percent, 0.0);
    }

    void pause_of_a_keyed_item_remembers_the_position() {
        auto w = window();
        w->playback()._on_pause_toggled(true, 50.0);  // a live channel: nothing kept
        QVERIFY(!w->playback().last_paused_position_.has_value());
        w->playback().current_resume_key_ = QStringLiteral("k");
        w->playback()._on_pause_toggled(true, 1234.5);
        QCOMPARE(w->playback().last_paused_position_, std::optional<double>(1234.5));
        w->playback()._on_pause_toggled(false, 1300.0);  // the seek back is tried, the position dropped
        QVERIFY(!w->playback().last_paused_position_.has_value());
    }

    void failed_stream_plays_the_clip_and_a_failed_clip_stops() {
        auto w = window();
        QVERIFY(QFileInfo::exists(w->playback().offline_video_path_));
        w->playback().record_enabled_ = true;
        w->playback()._play_channel(QStringLiteral("http://h/dead.ts"), QStringLiteral("Dead"));
        w->playback()._on_playback_failed();
        QCOMPARE(playing(*w), w->playback().offline_video_path_);
        QVERIFY(w->playback()._offline_playback_active);
        QVERIFY(!w->playback().current_channel_name_.has_value());
        QVERIFY(!w->ui().videoWidget->pending_record_path().has_value());  // the clip is never recorded
        // The clip alone would look like the channel playing: the notice says
        // it failed, and the clip's own start leaves the notice up.
        QVERIFY(w->ui().statusLabel->isVisibleTo(w.get()));
        QCOMPARE(w->ui().statusLabel->text(), QStringLiteral("Channel error"));
        w->playback()._on_playback_started();
        QVERIFY(w->ui().statusLabel->isVisibleTo(w.get()));

        // The clip itself failing does not start it again.
        w->playback()._on_playback_failed();
        QCOMPARE(playing(*w), w->playback().offline_video_path_);
        QVERIFY(w->ui().statusLabel->isVisibleTo(w.get()));
        QCOMPARE(w->ui().statusLabel->text(), QStringLiteral("Channel error"));

        // Without the clip file: the red line, for 3 s from the last notice.
        w->playback().offline_video_path_ = home_->file(QStringLiteral("missing.mp4"));
        w->playback()._play_channel(QStringLiteral("http://h/dead.ts"), QStringLiteral("Dead"));
        QVERIFY(!w->ui().statusLabel->isVisibleTo(w.get()));  // a new play clears it
        w->playback()._on_playback_failed();
        QVERIFY(w->ui().statusLabel->isVisibleTo(w.get()));
        QCOMPARE(w->ui().statusHideTimer->interval(), 3000);
        QVERIFY(w->ui().statusHideTimer->isActive());
        w->playback().show_status(QStringLiteral("ignored"), false);  // not an error: nothing changes
        QVERIFY(w->ui().statusLabel->isVisibleTo(w.get()));
        w->playback().show_status(QString(), true);
        QVERIFY(!w->ui().statusLabel->isVisibleTo(w.get()));
    }

    void offline_reset_on_navigation() {
        auto w = window();
        w->playback()._offline_playback_active = true;
        w->ui().videoWidget->current_url = w->playback().offline_video_path_;
        w->ui().videoWidget->playback_started = true;
        w->playback()._reset_offline_playback_if_active();
        QVERIFY(!w->playback()._offline_playback_active);
        QVERIFY(!w->ui().videoWidget->current_url.has_value());
        QVERIFY(!w->ui().videoWidget->playback_started);
    }

    void stepping_walks_playable_rows_with_wrap() {
        auto w = window();
        w->sidebar().set_showing_categories(false);
        w->ui().sidebar->clear();
        w->ui().sidebar->addItem(category_row(QStringLiteral("News")));
        w->ui().sidebar->addItem(channel_row(QStringLiteral("A"), QStringLiteral("http://h/a.ts")));
        auto* unnamed = new QListWidgetItem(QStringLiteral("Shown B"));
        unnamed->setData(Qt::UserRole, QStringLiteral("http://h/b.ts"));
        w->ui().sidebar->addItem(unnamed);
        w->ui().sidebar->addItem(new QListWidgetItem(QStringLiteral("… more")));
        w->playback().play_next_channel();
        QCOMPARE(w->playback().current_channel_index_, 1);
        QCOMPARE(playing(*w), QStringLiteral("http://h/a.ts"));
        w->playback().play_next_channel();
        QCOMPARE(playing(*w), QStringLiteral("http://h/b.ts"));
        QCOMPARE(w->playback().current_channel_name_, std::optional<QString>(QStringLiteral("Shown B")));
        QCOMPARE(w->ui().sidebar->currentRow(), 2);
        w->playback().play_next_channel();  // over the footer and the category
        QCOMPARE(w->playback().current_channel_index_, 1);
        w->playback().play_previous_channel();
        QCOMPARE(w->playback().current_channel_index_, 2);
        // After a single source, "next" starts at the top again.
        w->playback()._play_single_source(QStringLiteral("http://h/x.ts"), QStringLiteral("X"));
        w->playback().play_previous_channel();
        QCOMPARE(w->playback().current_channel_index_, 2);
        // A category list on screen: no step.
        w->sidebar().set_showing_categories(true);
        w->playback().play_next_channel();
        QCOMPARE(w->playback().current_channel_index_, 2);
    }

    // A channel started from outside the shown list (the TV guide window,
    // the grid left, a single source) leaves no row highlighted as if it
    // played, and the next step starts at the top, not below that row.
    void a_stream_not_in_the_list_leaves_no_row_highlighted_data() {
        QTest::addColumn<bool>("as_channel");
        QTest::newRow("a channel of the TV guide window") << true;
        QTest::newRow("a single source") << false;
    }
    void a_stream_not_in_the_list_leaves_no_row_highlighted() {
        QFETCH(bool, as_channel);
        auto w = window();
        w->sidebar().set_showing_categories(false);
        w->ui().sidebar->clear();
        w->ui().sidebar->addItem(category_row(QStringLiteral("News")));
        for (const char* name : {"a", "b", "c"})
            w->ui().sidebar->addItem(channel_row(QString::fromLatin1(name), QStringLiteral("http://h/%1.ts").arg(QLatin1String(name))));
        w->playback()._play_channel_at_index(2);
        QCOMPARE(w->ui().sidebar->currentRow(), 2);
        const core::ChannelRef other = core::ChannelRef::address(QStringLiteral("http://h/x.ts"), QStringLiteral("X"));
        if (as_channel)
            w->playback()._play_channel(other.url, other.name, nullptr, &other);
        else
            w->playback()._play_single_source(other.url, other.name);
        QCOMPARE(playing(*w), other.url);
        QCOMPARE(w->ui().sidebar->currentRow(), -1);
        QVERIFY(w->ui().sidebar->selectedItems().isEmpty());
        w->playback().play_next_channel();
        QCOMPARE(playing(*w), QStringLiteral("http://h/a.ts"));
        QCOMPARE(w->ui().sidebar->currentRow(), 1);
    }

    // A step plays the row it lands on as that row's channel: the category
    // and logo the list shows it under go into the recent list and the last
    // channel, even where another channel of the playlist has the same
    // address (a search by address would find that one).
    void a_step_plays_the_row_as_its_own_channel() {
        auto w = window();
        w->playlists()._set_channels(
            {m3u::Channel(QStringLiteral("A"), QStringLiteral("http://h/same.ts"), QStringLiteral("News"), QStringLiteral("news.png")),
             m3u::Channel(QStringLiteral("A Sport"), QStringLiteral("http://h/same.ts"), QStringLiteral("Sport"),
                          QStringLiteral("sport.png")),
             m3u::Channel(QStringLiteral("B Sport"), QStringLiteral("http://h/b.ts"), QStringLiteral("Sport"))});
        w->sidebar().show_channels_for(QStringLiteral("Sport"));
        QTRY_COMPARE(w->ui().sidebar->count(), 2);
        w->playback().set_current_channel_index(1);
        w->playback().play_next_channel();  // wraps to the first row
        QCOMPARE(playing(*w), QStringLiteral("http://h/same.ts"));
        const core::ChannelRef& recent = w->lists().recent_channels().at(0).channel;
        QCOMPARE(recent.name, QStringLiteral("A Sport"));
        QCOMPARE(recent.category, std::optional<QString>(QStringLiteral("Sport")));
        QCOMPARE(recent.logo, QStringLiteral("sport.png"));
        QCOMPARE(w->playback().now_channel().category, std::optional<QString>(QStringLiteral("Sport")));
        QCOMPARE(w->playback().now_channel().logo, QStringLiteral("sport.png"));
        QCOMPARE(core::to_qstring(core::member(w->settings().config["lastChannel"], "category")), QStringLiteral("Sport"));
    }

    void recording_refusals_leave_the_badge_dark() {
        auto w = window();
        // Nothing plays: nothing to record.
        w->playback().toggle_recording();
        QVERIFY(!w->playback().is_recording_active_);
        QVERIFY(!w->ui().toggleRecordAction->isEnabled());
        // The player has no handle, so it refuses the file: the user is told.
        w->playback()._play_channel(QStringLiteral("http://h/1.ts"), QStringLiteral("Chan"));
        w->ui().videoWidget->playback_started = true;
        w->playback()._update_recording_menu_state();
        QVERIFY(w->ui().toggleRecordAction->isEnabled());
        QVERIFY(!w->playback().start_recording());
        QVERIFY(!w->playback().is_recording_active_);
        QVERIFY(!w->ui().recordIndicator->isVisibleTo(w.get()));
        QCOMPARE(prompts_->count(QStringLiteral("warning")), 1);
        // A recordings folder that cannot be made: told as well.
        support::write_file(home_->file(QStringLiteral("blocked")), "file");
        w->playback().record_dir_ = home_->file(QStringLiteral("blocked/rec"));
        QVERIFY(!w->playback().start_recording());
        QCOMPARE(prompts_->count(QStringLiteral("warning")), 2);
        // Automatic recording with that folder: no path, and one notice only.
        w->playback().record_enabled_ = true;
        QVERIFY(!w->playback()._record_path_for(QStringLiteral("Chan")).has_value());
        QVERIFY(!w->playback()._record_path_for(QStringLiteral("Chan")).has_value());
        QCOMPARE(prompts_->count(QStringLiteral("warning")), 3);
        // Multi-view refuses with its own message.
        w->multiview().set_multiview_active(true);
        QVERIFY(!w->playback().start_recording());
        QCOMPARE(prompts_->calls.last().kind, QStringLiteral("information"));
        QVERIFY(prompts_->calls.last().text.startsWith(QStringLiteral("Recording is not available in Multi-View")));
    }

    void record_paths_follow_the_automatic_switch() {
        auto w = window();
        QVERIFY(!w->playback()._record_path_for(QStringLiteral("News 24 (HD)")).has_value());
        w->playback().on_record_toggled(true);  // nothing plays: only armed, folder made
        QVERIFY(QFileInfo(w->playback().record_dir_).isDir());
        QVERIFY(w->ui().recordAction->isChecked() || w->playback().record_enabled_);
        const QString a = w->playback()._record_path_for(QStringLiteral("News 24 (HD)")).value_or(QString());
        const QString b = w->playback()._record_path_for(QStringLiteral("News 24 (HD)")).value_or(QString());
        static const QRegularExpression pattern(QStringLiteral("^News_24_HD_\\d{8}_\\d{6}_\\d{6}\\.ts$"));
        QVERIFY2(pattern.match(QFileInfo(a).fileName()).hasMatch(), qPrintable(a));
        QCOMPARE(QFileInfo(a).absolutePath(), w->playback().record_dir_);
        QVERIFY(a != b);
        // Every play path hands the widget its first path.
        w->playback()._play_channel(QStringLiteral("http://h/1.ts"), QStringLiteral("One"));
        QVERIFY(w->ui().videoWidget->pending_record_path().value_or(QString()).contains(QStringLiteral("/One_")));
        w->playback().on_record_toggled(false);
        QVERIFY(!w->playback()._record_path_for(QStringLiteral("One")).has_value());
        QCOMPARE(core::is_truthy(w->settings().config["recordEnabled"]), false);

        // The mode entries are one choice; buffered while off only stores it.
        w->playback().set_recording_buffer_mode(false);
        QVERIFY(w->ui().bufferedRecordingAction->isChecked() && !w->ui().lowLatencyAction->isChecked());
        QCOMPARE(w->settings().config["lowLatencyRecording"], Json(false));
    }

    void badge_blinks_while_recording() {
        auto w = window();
        // The badge comes with the recording's start, before the player has
        // written anything.
        const QString file = QDir(home_->file(QStringLiteral("rec"))).filePath(QStringLiteral("y.ts"));
        w->playback()._on_recording_started(file);
        QVERIFY(w->playback().is_recording_active_);
        QVERIFY(!QFileInfo::exists(file));
        QCOMPARE(w->ui().toggleRecordAction->text(), QStringLiteral("Stop Recording\tR"));
        QVERIFY(w->ui().toggleRecordAction->isEnabled());
        QVERIFY(w->ui().recordIndicator->isVisibleTo(w.get()));
        QVERIFY(w->ui().recordIndicatorTimer->isActive());
        QCOMPARE(w->ui().recordIndicatorTimer->interval(), 600);
        w->playback()._blink_record_indicator();
        QVERIFY(!w->ui().recordIndicator->isVisibleTo(w.get()));
        w->playback()._blink_record_indicator();
        QVERIFY(w->ui().recordIndicator->isVisibleTo(w.get()));
        w->ui().recordIndicatorAction->setChecked(false);  // the setting off: hidden at once
        QVERIFY(!w->ui().recordIndicator->isVisibleTo(w.get()));
        QVERIFY(!w->ui().recordIndicatorTimer->isActive());
        QCOMPARE(w->settings().config["showRecordIndicator"], Json(false));
        w->ui().recordIndicatorAction->setChecked(true);
        QVERIFY(w->ui().recordIndicator->isVisibleTo(w.get()));
        w->pip().set_fullscreen_state(true);  // fullscreen: no badge
        w->playback()._update_recording_indicator_visibility();
        QVERIFY(!w->ui().recordIndicator->isVisibleTo(w.get()));
        w->pip().set_fullscreen_state(false);
        w->playback()._on_recording_stopped();
        QVERIFY(!w->ui().recordIndicator->isVisibleTo(w.get()));
        QVERIFY(!w->ui().recordIndicatorTimer->isActive());
        QCOMPARE(w->ui().toggleRecordAction->text(), QStringLiteral("Start Recording\tR"));
    }

    void media_folders_are_made_and_opened() {
        auto w = window();
        QList<QUrl> opened;
        w->playback()._open_folder_fn = [&](const QUrl& url) { opened << url; };
        w->playback().open_recordings_folder();
        w->playback().open_screenshots_folder();
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened[0], QUrl::fromLocalFile(w->playback().record_dir_));
        QVERIFY(QFileInfo(w->playback().record_dir_).isDir());
        QVERIFY(QFileInfo(opened[1].toLocalFile()).isDir());
    }

    void volume_and_mute_are_stored_and_read_back() {
        {
            auto w = window();
            QVERIFY(!w->playback().get_saved_volume().has_value());
            w->playback().save_volume(57.5);
            w->playback().save_mute(true);
            QCOMPARE(w->playback().last_volume_, std::optional<double>(57.5));
            QCOMPARE(w->settings().config["volume"], Json(57.5));
            // A report from another thread is carried out on the GUI thread.
            std::thread([&] { w->playback().save_volume(40.0); }).join();
            QCOMPARE(w->playback().last_volume_, std::optional<double>(57.5));
            QTRY_COMPARE(w->playback().last_volume_, std::optional<double>(40.0));
            w->playback().save_volume(57.5);
            QVERIFY(w->close());
        }
        auto again = window();
        QCOMPARE(again->playback().get_saved_volume(), std::optional<double>(57.5));
        QVERIFY(again->playback().get_saved_mute());
    }

    void open_stream_dialog() {
        auto w = window();
        prompts_->on_dialog = [&](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Open Stream"));
            auto* url = dialog.findChild<QLineEdit*>(QStringLiteral("openStreamUrl"));
            auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("openStreamTabs"));
            auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            url->setText(QStringLiteral("   "));
            ok->click();
            QCOMPARE(prompts_->calls.last().text, QStringLiteral("Please enter a stream URL."));
            tabs->setCurrentIndex(1);
            ok->click();
            QCOMPARE(prompts_->calls.last().text, QStringLiteral("Please choose a local file."));
            QCOMPARE(dialog.result(), 0);
            tabs->setCurrentIndex(0);
            url->setText(QStringLiteral("  http://h/typed.ts "));
            ok->click();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        };
        w->playback().open_stream();
        QCOMPARE(playing(*w), QStringLiteral("http://h/typed.ts"));
        QCOMPARE(w->playback().current_channel_name_, std::optional<QString>(QStringLiteral("Stream")));
        QVERIFY(!w->playback().current_resume_key_.has_value());
    }

    void drops_open_playlists_or_play() {
        auto w = window();
        // Only the first usable item counts; a clip dropped first plays.
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(support::clip("clip.ts")), QUrl::fromLocalFile(home_->file("x.m3u"))});
        drop_on(*w, data);
        delete data;
        QCOMPARE(playing(*w), support::clip("clip.ts"));
        QCOMPARE(w->playback().current_channel_name_, std::optional<QString>(QStringLiteral("clip")));
        // Text: its first line only.
        auto* text = new QMimeData;
        text->setText(QStringLiteral("  http://h/t.ts \nhttp://h/other.ts"));
        drop_on(*w, text);
        delete text;
        QCOMPARE(playing(*w), QStringLiteral("http://h/t.ts"));
        QVERIFY(!w->playback()._handle_url_drop(QStringLiteral(" \n ")));
        QVERIFY(!w->playback()._handle_dropped_urls({}));
        // A drag with neither links nor text is refused when it enters.
        auto* image = new QMimeData;
        image->setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));
        QVERIFY(!drop_on(*w, image));
        delete image;
        // A stream's link plays at once, whatever its query names.
        QVERIFY(w->playback()._handle_url_drop(QStringLiteral("http://h/t.ts?list=x.m3u")));
        QVERIFY(!w->playback().drop_check_running());
        QCOMPARE(playing(*w), QStringLiteral("http://h/t.ts?list=x.m3u"));
    }

    void dropped_playlist_file_opens() {
        LoopbackServer server;
        auto w = window();
        const QString list = home_->file(QStringLiteral("drop/List.M3U"));
        support::write_file(list, "#EXTM3U\n#EXTINF:-1 group-title=\"News\",One\nhttp://h/1.ts\n"
                                  "#EXTINF:-1 group-title=\"News\",Two\nhttp://h/2.ts\n");
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(list), QUrl::fromLocalFile(support::clip("clip.ts"))});
        drop_on(*w, data);
        delete data;
        QTRY_COMPARE_WITH_TIMEOUT(w->playlists().channels_.size(), 2, 10000);
        QVERIFY(!w->ui().videoWidget->current_url.has_value());
    }

    void failed_restart_keeps_the_window() {
        auto w = window();
        w->show();
        w->settings()._update_config_value("volume", 33);
        bool flushed = false;
        w->playback()._restart_in_place_fn = [&]() -> std::expected<bool, QString> {
            flushed = core::parse_json(support::read_file(config_file(*w))).value_or(Json())["volume"] == Json(33);
            return std::unexpected(QStringLiteral("exec failed"));
        };
        w->playback()._restart_application();
        QVERIFY(flushed);
        QVERIFY(w->isVisible());
        // A launch that reports no new instance keeps the window too.
        w->playback()._restart_in_place_fn = []() -> std::expected<bool, QString> { return false; };
        w->playback()._restart_application();
        QVERIFY(w->isVisible());
    }

    void closing_during_a_slow_download_is_prompt() {
        LoopbackServer server;
        Response slow = Response::with_body(QByteArray(4 * 1024 * 1024, '#'), "audio/x-mpegurl");
        slow.drip_bytes = 1024;
        slow.drip_interval_ms = 200;  // hours at this pace
        server.route(QStringLiteral("/slow.m3u"), slow);
        auto w = window();
        w->show();
        w->playlists().load_playlist_from_url(server.url(QStringLiteral("/slow.m3u")));
        QTRY_VERIFY_WITH_TIMEOUT(server.hits(QStringLiteral("/slow.m3u")) >= 1, 5000);
        QVERIFY(!w->playlists()._playlist_workers.isEmpty());
        QElapsedTimer t;
        t.start();
        QVERIFY(w->close());
        w.reset();
        const qint64 took = t.elapsed();
        QVERIFY2(took < 1000, qPrintable(QString::number(took)));
        QTest::qWait(300);  // a worker still finishing must not bring the process down
    }
};

QTEST_MAIN(TestPlaybackWindow)
#include "test_playback_window.moc"
