// The player controls in the real main window under Xvfb with real libmpv on
// generated clips: the subtitle ring and the track messages, the audio and
// subtitle drop-ups above their buttons, the wheel over the video stepping
// the volume with the toolbar following, screenshots (and a folder that
// cannot be written), the deinterlace and extrastereo switches, the
// transport and the record button, and a live channel's cache length and
// seeking inside its seekable range from the buffer bar. What the player was
// asked to show is read back from the player's own command log.
#include "window/main_window.h"
#include "config/config_store.h"
#include "controls/controls.h"
#include "theme/theme.h"
#include "multiview/multiview.h"
#include "playback/playback.h"
#include "playback/resume_store.h"
#include "area/ui.h"

#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "player/video_options.h"

#include "support/clips.h"
#include "support/http_server.h"
#include "support/mpv_command_log.h"
#include "support/prompt_recorder.h"
#include "support/shown_window.h"
#include "support/temp_home.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Runs `inspect` on the next popup menu once it is open (inspect triggers an
// entry or leaves it be); the menu is closed afterwards.
void with_next_popup(std::function<void(QMenu*)> inspect, bool* seen) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, inspect, seen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || !menu->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        *seen = true;
        inspect(menu);
        menu->close();
    });
    timer->start();
}

QStringList entry_texts(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions()) out << (a->isSeparator() ? QStringLiteral("--") : a->text());
    return out;
}

QAction* entry(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text() == text) return a;
    return nullptr;
}

void wheel(QWidget* target, int dy, int dx = 0) {
    const QPointF local(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(local, target->mapToGlobal(local), QPoint(), QPoint(dx, dy), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

}  // namespace

class TestControlsWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<support::LoopbackServer> server_;
    std::unique_ptr<support::PromptRecorder> prompts_;
    QString log_;

    static player::MpvPlayer* mpv(MainWindow& w) { return w.ui().videoWidget->player; }

    // Plays `path` of the loopback server and waits for the picture; the
    // player logs its commands from then on.
    bool play(MainWindow& w, const QString& path) {
        w.playback()._play_channel(server_->url(path), QStringLiteral("Test"));
        if (!support::wait_playback_started(w, 15000)) return false;
        for (const auto& [name, value] : support::log_options(log_)) {
            if (!mpv(w)->set_property(name, value)) return false;
        }
        return true;
    }

    QStringList shown() const { return support::shown_texts(log_); }

    // The floating toolbar's controls, wired as the theme wires them.
    static void install_toolbar(MainWindow& w) {
        window::Ui& ui = w.ui();
        QWidget* host = ui.video_container;
        ui.toolbar_volume_slider = new QSlider(Qt::Horizontal, host);
        ui.toolbar_volume_slider->setRange(0, 200);
        ui.toolbar_volume_slider->setValue(100);
        ui.toolbar_volume_label = new QLabel(QStringLiteral("100%"), host);
        ui.toolbar_mute_btn = new QPushButton(host);
        ui.toolbar_mute_btn->setCheckable(true);
        ui.toolbar_record_btn = new QPushButton(host);
        ui.toolbar_record_btn->setCheckable(true);
        ui.toolbar_audio_btn = new QPushButton(QStringLiteral("A"), host);
        ui.toolbar_subtitle_btn = new QPushButton(QStringLiteral("S"), host);
        ui.toolbar_audio_btn->setGeometry(300, host->height() - 60, 40, 30);
        ui.toolbar_subtitle_btn->setGeometry(350, host->height() - 60, 40, 30);
        for (QWidget* b : {static_cast<QWidget*>(ui.toolbar_audio_btn), static_cast<QWidget*>(ui.toolbar_subtitle_btn)}) {
            b->show();
            b->raise();
        }
        controls::Controls* c = &w.controls();
        QObject::connect(ui.toolbar_volume_slider, &QSlider::valueChanged, c, &controls::Controls::_toolbar_volume_changed);
        QObject::connect(ui.toolbar_mute_btn, &QPushButton::clicked, c, &controls::Controls::_toolbar_toggle_mute);
    }

private Q_SLOTS:
    void initTestCase() {
        support::quiet_players();
    }

    void init() {
        home_ = std::make_unique<support::TempHome>();
        home_->set_env("TAVRIN_RECORDINGS_DIR", home_->file(QStringLiteral("rec")));
        home_->set_env("TAVRIN_SCREENSHOTS_DIR", home_->file(QStringLiteral("shots")));
        log_ = home_->file(QStringLiteral("mpv.log"));
        prompts_ = std::make_unique<support::PromptRecorder>();
        server_ = std::make_unique<support::LoopbackServer>();
        server_->route_file(QStringLiteral("/tracks.mkv"), support::clip("tracks.mkv"), "video/x-matroska");
        server_->route_file(QStringLiteral("/clip.ts"), support::clip("clip.ts"), "video/mp2t");
        server_->route(QStringLiteral("/channel.ts"), support::live_stream_response());
    }
    void cleanup() {
        server_.reset();
        prompts_.reset();
        home_.reset();
    }

    void subtitle_ring_walks_off_and_every_track() {
        auto w = support::shown_window();
        QVERIFY(play(*w, QStringLiteral("/tracks.mkv")));
        controls::Controls& c = w->controls();
        // The clip plays as long as its subtitles last, not a fraction of a second.
        QTRY_VERIFY_WITH_TIMEOUT(mpv(*w)->get_string(QStringLiteral("duration")).value_or(QString()).toDouble() > 29.0, 10000);
        // The clip's default subtitle is on at the start.
        QCOMPARE(mpv(*w)->get_string(QStringLiteral("sid")), std::optional<QString>(QStringLiteral("2")));
        c._set_subtitle_track(QStringLiteral("no"));
        QCOMPARE(mpv(*w)->get_string(QStringLiteral("sid")), std::optional<QString>(QStringLiteral("no")));

        const QStringList expected_sid = {"1", "2", "3", "no"};
        for (const QString& sid : expected_sid) {
            c._cycle_subtitles(1);
            QCOMPARE(mpv(*w)->get_string(QStringLiteral("sid")).value_or(QString()), sid);
        }
        c._cycle_subtitles(-1);  // back from off: the last track
        QCOMPARE(mpv(*w)->get_string(QStringLiteral("sid")).value_or(QString()), QStringLiteral("3"));
        c._set_subtitle_track(QStringLiteral("2"));  // chosen, not cycled: no "(default)"

        const QStringList expected = {
            "Subtitles: None|2000",           "Subtitles: eng|2000",  "Subtitles: Signs / fra (default)|2000",
            "Subtitles: subrip|2000",         "Subtitles: None|2000", "Subtitles: subrip|2000",
            "Subtitles: Signs / fra|2000"};
        QTRY_COMPARE_WITH_TIMEOUT(shown(), expected, 10000);
    }

    void track_messages_name_the_new_track() {
        auto w = support::shown_window();
        QVERIFY(play(*w, QStringLiteral("/tracks.mkv")));
        controls::Controls& c = w->controls();
        c._set_audio_track(QStringLiteral("2"));
        QCOMPARE(mpv(*w)->get_string(QStringLiteral("aid")).value_or(QString()), QStringLiteral("2"));
        c._set_audio_track(QStringLiteral("no"));
        c._set_video_track(QStringLiteral("1"));
        // A refused id changes nothing and shows nothing.
        c._set_audio_track(QStringLiteral("seven"));
        QTRY_COMPARE_WITH_TIMEOUT(shown(), (QStringList{"Audio: Commentary|2000", "Audio: None|2000", "Video: h264|2000"}),
                                  10000);
        // Without a player every operation is silent.
        w->ui().videoWidget->cleanup();
        c._cycle_subtitles(1);
        c._set_subtitle_track(QStringLiteral("1"));
        c._toolbar_cycle_audio();
    }

    void audio_dropup_lists_both_tracks_above_its_button_and_switches() {
        auto w = support::shown_window();
        install_toolbar(*w);
        QVERIFY(play(*w, QStringLiteral("/tracks.mkv")));
        QPushButton* button = w->ui().toolbar_audio_btn;
        const QPoint top_left = button->mapToGlobal(QPoint(0, 0));
        bool seen = false;
        QStringList texts;
        QList<bool> checked;
        QRect geometry;
        with_next_popup(
            [&](QMenu* menu) {
                texts = entry_texts(menu);
                for (QAction* a : menu->actions()) checked << a->isChecked();
                geometry = menu->geometry();
                entry(menu, QStringLiteral("Commentary"))->trigger();
            },
            &seen);
        w->controls()._toolbar_cycle_audio();
        QVERIFY(seen);
        QCOMPARE(texts, (QStringList{"eng (default)", "Commentary"}));
        QCOMPARE(checked, (QList<bool>{true, false}));
        QCOMPARE(geometry.x(), top_left.x());
        QCOMPARE(geometry.y() + geometry.height(), top_left.y() + 2);  // 2 px over the button
        QCOMPARE(mpv(*w)->get_string(QStringLiteral("aid")).value_or(QString()), QStringLiteral("2"));
        QTRY_VERIFY_WITH_TIMEOUT(shown().contains(QStringLiteral("Audio: Commentary|2000")), 10000);
    }

    void subtitle_dropup_offers_off_and_every_track() {
        auto w = support::shown_window();
        install_toolbar(*w);
        QVERIFY(play(*w, QStringLiteral("/tracks.mkv")));
        bool seen = false;
        QStringList texts;
        QList<bool> checked;
        with_next_popup(
            [&](QMenu* menu) {
                texts = entry_texts(menu);
                for (QAction* a : menu->actions()) checked << a->isChecked();
                entry(menu, QStringLiteral("Disable Subtitles"))->trigger();
            },
            &seen);
        w->controls()._toolbar_cycle_subtitle();
        QVERIFY(seen);
        QCOMPARE(texts, (QStringList{"Disable Subtitles", "--", "eng", "Signs / fra (default)", "subrip"}));
        QCOMPARE(checked, (QList<bool>{false, false, false, true, false}));
        QCOMPARE(mpv(*w)->get_string(QStringLiteral("sid")).value_or(QString()), QStringLiteral("no"));

        // Choosing the checked entry applies it again.
        seen = false;
        with_next_popup([&](QMenu* menu) { entry(menu, QStringLiteral("Disable Subtitles"))->trigger(); }, &seen);
        w->controls()._toolbar_cycle_subtitle();
        QVERIFY(seen);
        QTRY_COMPARE_WITH_TIMEOUT(shown().count(QStringLiteral("Subtitles: None|2000")), 2, 10000);
    }

    void track_menu_builder_marks_the_current_choice() {
        auto w = support::shown_window();
        QVERIFY(play(*w, QStringLiteral("/tracks.mkv")));
        controls::Controls& c = w->controls();
        QStringList chosen;
        const auto pick = [&chosen](const QVariant& id) { chosen << id.toString(); };
        std::unique_ptr<QMenu> subs(c._build_track_menu(controls::Controls::_format_menu_label("Track", "J / Shift+J"),
                                                         "sub", "NO", pick, true, false, "sub"));
        QCOMPARE(subs->title(), QStringLiteral("Track\tJ / Shift+J"));
        QCOMPARE(entry_texts(subs.get()), (QStringList{"Disable Subtitles", "--", "eng", "Signs / fra (default)", "subrip"}));
        QVERIFY(subs->actions().at(0)->isChecked());
        subs->actions().at(3)->trigger();
        subs->actions().at(0)->trigger();
        subs->actions().at(0)->trigger();  // the checked entry again
        QCOMPARE(chosen, (QStringList{"2", "no", "no"}));

        std::unique_ptr<QMenu> audio(c._build_track_menu("Track", "audio", "01", pick, false, true, {}, false));
        QCOMPARE(audio->maximumHeight(), 360);
        QCOMPARE(entry_texts(audio.get()), (QStringList{"eng (default)", "Commentary"}));
        for (QAction* a : audio->actions()) {
            QVERIFY(!a->isChecked());  // "01" names no track
            QVERIFY(a->isEnabled());   // two tracks: both can be chosen
        }
        std::unique_ptr<QMenu> video(c._build_track_menu("Track", "video", "1", pick, false, false, {}, false));
        QCOMPARE(entry_texts(video.get()), QStringList{"h264"});
        QVERIFY(video->actions().at(0)->isChecked());
        QVERIFY(!video->actions().at(0)->isEnabled());  // a lone track cannot be switched

        // Freeing the menu frees its entries: rebuilding leaves nothing behind.
        const int children = w->findChildren<QAction*>().size();
        for (int i = 0; i < 20; ++i) delete c._build_track_menu("Track", "sub", "1", pick, true);
        QCOMPARE(w->findChildren<QAction*>().size(), children);
    }

    // Track titles with "&" and "$" show as written in every track menu and
    // in the on-screen message that names the chosen track.
    void track_titles_with_marks_show_as_written() {
        auto w = support::shown_window();
        QVERIFY(play(*w, QStringLiteral("/tracks.mkv")));
        player::MpvPlayer* p = mpv(*w);
        const QString audio_title = QStringLiteral("Director & Cast $2 ${pause}");
        const QString sub_title = QStringLiteral("Q&A $$");
        QVERIFY(p->command({"audio-add", support::clip("clip.mp4"), "auto", audio_title}).has_value());
        QVERIFY(p->command({"sub-add", support::clip("subs.srt"), "auto", sub_title}).has_value());
        controls::Controls& c = w->controls();
        const auto shown_in = [](QMenu* menu, const QString& title) {
            // iconText() is the text as the menu draws it, marks resolved.
            for (QAction* a : menu->actions())
                if (a->iconText().contains(title)) return true;
            return false;
        };
        const auto pick = [](const QVariant&) {};
        QTRY_VERIFY_WITH_TIMEOUT(shown_in(std::unique_ptr<QMenu>(c._build_track_menu("Track", "audio", "1", pick, false)).get(),
                                          audio_title),
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(
            shown_in(std::unique_ptr<QMenu>(c._build_track_menu("Track", "sub", "1", pick, true)).get(), sub_title), 10000);

        c._set_audio_track(QStringLiteral("3"));
        c._set_subtitle_track(QStringLiteral("4"));
        QTRY_COMPARE_WITH_TIMEOUT(shown(), (QStringList{"Audio: " + audio_title + "|2000", "Subtitles: " + sub_title + "|2000"}),
                                  10000);
    }

    void wheel_over_the_video_steps_the_volume_and_the_toolbar_follows() {
        auto w = support::shown_window();
        install_toolbar(*w);
        QVERIFY(play(*w, QStringLiteral("/tracks.mkv")));
        QWidget* video = w->ui().videoWidget;
        wheel(video, 120);
        QCOMPARE(mpv(*w)->get_double(QStringLiteral("volume")), std::optional<double>(105.0));
        QCOMPARE(w->ui().toolbar_volume_label->text(), QStringLiteral("105%"));
        wheel(video, -960);  // a large turn is still one step
        wheel(video, -120);
        QCOMPARE(mpv(*w)->get_double(QStringLiteral("volume")), std::optional<double>(95.0));
        QCOMPARE(w->ui().toolbar_volume_slider->value(), 95);
        wheel(video, 0, 120);  // sideways: consumed, nothing changes
        QCOMPARE(w->ui().toolbar_volume_slider->value(), 95);

        // Up to the top of the scale, which the player accepts in full.
        w->ui().toolbar_volume_slider->setValue(198);
        wheel(w->ui().video_container, 120);
        wheel(video, 120);
        QCOMPARE(mpv(*w)->get_double(QStringLiteral("volume")), std::optional<double>(200.0));
        QCOMPARE(w->ui().toolbar_volume_label->text(), QStringLiteral("200%"));

        // Raising the volume unmutes; the mute button follows.
        QVERIFY(mpv(*w)->command({"set", "mute", "yes"}));
        w->ui().toolbar_mute_btn->setChecked(true);
        wheel(video, -120);
        QCOMPARE(mpv(*w)->get_flag(QStringLiteral("mute")), std::optional<bool>(false));
        QVERIFY(!w->ui().toolbar_mute_btn->isChecked());

        const QStringList volume_texts = {"Volume: 105%|1200", "Volume: 100%|1200", "Volume: 95%|1200",
                                          "Volume: 200%|1200", "Volume: 200%|1200", "Volume: 195%|1200"};
        QTRY_COMPARE_WITH_TIMEOUT(shown(), volume_texts, 10000);
        // At the top of the scale the volume is sent again all the same.
        int at_top = 0;
        for (const support::LoggedCommand& set : support::logged_commands(log_, "set"))
            if (set.args == QStringList{"volume", "200"}) ++at_top;
        QCOMPARE(at_top, 2);
    }

    void mute_button_menu_mute_and_the_stored_setting() {
        auto w = support::shown_window();
        install_toolbar(*w);
        QVERIFY(play(*w, QStringLiteral("/tracks.mkv")));
        controls::Controls& c = w->controls();
        w->ui().toolbar_mute_btn->click();
        QCOMPARE(mpv(*w)->get_flag(QStringLiteral("mute")), std::optional<bool>(true));
        QVERIFY(w->ui().toolbar_mute_btn->isChecked());
        c._set_muted(false);
        QCOMPARE(mpv(*w)->get_flag(QStringLiteral("mute")), std::optional<bool>(false));
        QCOMPARE(w->settings().config["muted"], Json(false));
        c._toggle_mute();
        QCOMPARE(mpv(*w)->get_flag(QStringLiteral("mute")), std::optional<bool>(true));
        QCOMPARE(w->settings().config["muted"], Json(true));
        // The slider dragged to 0 leaves the mute as it is; above 0 it unmutes.
        w->ui().toolbar_volume_slider->setValue(0);
        QCOMPARE(mpv(*w)->get_flag(QStringLiteral("mute")), std::optional<bool>(true));
        w->ui().toolbar_volume_slider->setValue(30);
        QCOMPARE(mpv(*w)->get_flag(QStringLiteral("mute")), std::optional<bool>(false));
        QCOMPARE(w->ui().toolbar_volume_label->text(), QStringLiteral("30%"));
    }

    void screenshot_writes_a_picture_and_says_so() {
        auto w = support::shown_window();
        QVERIFY(play(*w, QStringLiteral("/tracks.mkv")));
        const QString folder = w->ui().videoWidget->screenshot_dir;
        QCOMPARE(QDir(folder).absolutePath(), QDir(home_->file(QStringLiteral("shots"))).absolutePath());
        w->controls()._toolbar_screenshot();
        QTRY_COMPARE_WITH_TIMEOUT(QDir(folder).entryList(QDir::Files).size(), 1, 10000);
        // The message follows the player's answer, which may come after the
        // file is there: the next picture is asked for once it has.
        QTRY_COMPARE_WITH_TIMEOUT(shown().size(), 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(QDir(folder).filePath(QDir(folder).entryList(QDir::Files).first())).size() > 0,
                                 10000);

        // A folder that cannot be written: the player refuses, the user is told.
        support::write_file(home_->file(QStringLiteral("blocked")), "a file, not a folder");
        QVERIFY(mpv(*w)->set_property(QStringLiteral("screenshot-directory"), home_->file(QStringLiteral("blocked/shots"))));
        w->controls()._toolbar_screenshot();
        QTRY_COMPARE_WITH_TIMEOUT(shown().size(), 2, 20000);
        // The folder's name (the whole path where it fits across the video).
        const QString saved = shown().at(0);
        QVERIFY2(saved.startsWith(QStringLiteral("Screenshot saved to ")) && saved.endsWith(QStringLiteral("/shots|2000")),
                 qPrintable(saved));
        QVERIFY2(saved == "Screenshot saved to " + folder + "|2000" || saved.contains(QChar(0x2026)), qPrintable(saved));
        QCOMPARE(shown().at(1), QStringLiteral("Screenshot failed|1500"));
    }

    void deinterlace_and_extrastereo_switch_the_player() {
        auto w = support::shown_window();
        QVERIFY(play(*w, QStringLiteral("/tracks.mkv")));
        controls::Controls& c = w->controls();
        // The saved preference (on when missing) reaches the player at the start.
        QTRY_VERIFY_WITH_TIMEOUT(c._is_deinterlace_enabled(), 5000);
        c._toggle_deinterlace(false);
        QVERIFY(!c._is_deinterlace_enabled());
        QCOMPARE(w->settings().config["deinterlaceEnabled"], Json(false));
        c._apply_deinterlace(true);  // every live player (queued), nothing saved
        QTRY_VERIFY(c._is_deinterlace_enabled());
        QCOMPARE(w->settings().config["deinterlaceEnabled"], Json(false));

        QVERIFY(!c._is_extrastereo_active());
        c._toggle_extrastereo(true);
        c._toggle_extrastereo(true);  // once in the chain
        QCOMPARE(mpv(*w)->get_string(QStringLiteral("af")), std::optional<QString>(QStringLiteral("@extrastereo:extrastereo")));
        QVERIFY(c._is_extrastereo_active());
        // Entries the switch does not own stay.
        QVERIFY(mpv(*w)->command({"change-list", "af", "append", "lavfi=[volume=1]"}));
        c._toggle_extrastereo(false);
        c._toggle_extrastereo(false);
        QVERIFY(!c._is_extrastereo_active());
        QVERIFY(c._is_filter_active(QStringLiteral("af"), QStringLiteral("volume")));
        QTRY_COMPARE_WITH_TIMEOUT(shown(), (QStringList{"Deinterlace Off|2000", "Extrastereo On|2000", "Extrastereo On|2000",
                                                        "Extrastereo Off|2000", "Extrastereo Off|2000"}),
                                  10000);
        QCOMPARE(support::logged_commands(log_, "change-list").size(), 3);  // add, foreign entry, remove
    }

    void transport_pauses_stops_and_replays() {
        auto w = support::shown_window();
        install_toolbar(*w);
        QVERIFY(play(*w, QStringLiteral("/clip.ts")));
        controls::Controls& c = w->controls();
        c._toolbar_toggle_play_pause();
        QCOMPARE(mpv(*w)->get_flag(QStringLiteral("pause")), std::optional<bool>(true));
        c._toolbar_toggle_play_pause();
        QCOMPARE(mpv(*w)->get_flag(QStringLiteral("pause")), std::optional<bool>(false));

        // The record button's two looks; the idle one in the theme's colours.
        QPushButton* record = w->ui().toolbar_record_btn;
        w->playback().is_recording_active_ = true;
        c._update_record_button_icon();
        QVERIFY(record->isChecked());
        QCOMPARE(record->styleSheet(), QStringLiteral("background:#a00; border:1px solid #ff4444; color: white;"));
        QVERIFY(!record->icon().isNull());
        w->playback().is_recording_active_ = false;
        c._update_record_button_icon();
        QVERIFY(!record->isChecked());
        const theme::Palette& palette = w->theme().palette();
        QCOMPARE(record->styleSheet(), QStringLiteral("background:") + palette.at(QStringLiteral("panel")) +
                                           QStringLiteral("; border:1px solid ") + palette.at(QStringLiteral("border")) +
                                           QStringLiteral("; color: ") + palette.at(QStringLiteral("text")) +
                                           QStringLiteral(";"));

        // Replay without a channel row plays the current URL again.
        const QString url = w->ui().videoWidget->current_url.value_or(QString());
        w->playback().current_channel_index_ = -1;
        c.restart_current_playback();
        QCOMPARE(w->ui().videoWidget->current_url.value_or(QString()), url);
        QTRY_VERIFY_WITH_TIMEOUT(w->ui().videoWidget->playback_started, 15000);

        // Multi-view flagged on without a grid: play/pause still reaches the
        // main player, while stop leaves multi-view, resuming nothing.
        w->multiview().set_multiview_active(true);
        c._toolbar_toggle_play_pause();
        QCOMPARE(mpv(*w)->get_flag(QStringLiteral("pause")), std::optional<bool>(true));
        c._toolbar_stop();
        QVERIFY(!w->multiview().multiview_active());
        QVERIFY(!w->ui().videoWidget->current_url.has_value());

        c._toolbar_stop();
        QVERIFY(!w->ui().videoWidget->current_url.has_value());
        // Nothing to replay now: nothing happens.
        c.restart_current_playback();
        QVERIFY(!w->ui().videoWidget->current_url.has_value());

        // With a playing row the list decides what plays again.
        auto* row = new QListWidgetItem(QStringLiteral("Row"));
        const QString row_url = server_->url(QStringLiteral("/tracks.mkv"));
        row->setData(Qt::UserRole, row_url);
        row->setData(Qt::UserRole + 1, QStringLiteral("Row"));
        w->ui().sidebar->addItem(row);
        w->playback().current_channel_index_ = w->ui().sidebar->count() - 1;
        c.restart_current_playback();
        QCOMPARE(w->ui().videoWidget->current_url.value_or(QString()), row_url);
    }

    void live_channel_cache_and_seeking_inside_its_range() {
        auto w = support::shown_window();
        QVERIFY(play(*w, QStringLiteral("/channel.ts")));
        controls::Controls& c = w->controls();
        player::MpvPlayer* p = mpv(*w);
        // Some seconds cached ahead of the position, inside a seekable span.
        const auto room_ahead = [&c] {
            const auto& s = c.buffer_state();
            if (s._buffer_seekable_ranges.empty()) return 0.0;
            const auto& [start, end] = s._buffer_seekable_ranges.back();
            return end - std::max(start, s._buffer_play_pos);
        };
        const auto ready = [&] {
            c._poll_buffer_info();
            return c.buffer_state()._buffer_cache_seconds.value_or(0) > 2 && room_ahead() > 3;
        };
        QTRY_VERIFY_WITH_TIMEOUT(ready(), 30000);
        const controls::BufferState& s = c.buffer_state();
        // The channel looks live: whatever length the player reports for
        // what has arrived so far, the bar has none and the right label
        // tells how far the cache reaches, not a countdown.
        QVERIFY(s._buffer_live);
        QCOMPARE(s._buffer_duration, 0.0);
        QCOMPARE(s._buffer_progress_percent, 0.0);
        if (QLabel* right = w->ui().buffer_time_right)
            QCOMPARE(right->text(), u'-' + playback::format_timecode(*s._buffer_cache_seconds));
        // The player's cache length, bounded by its read-ahead.
        const double player_cache =
            std::min(p->get_double(QStringLiteral("demuxer-cache-duration")).value_or(-100),
                     p->get_double(QStringLiteral("cache-secs")).value_or(1e9));
        QVERIFY2(std::abs(*s._buffer_cache_seconds - player_cache) < 1.5,
                 qPrintable(QStringLiteral("%1 vs %2").arg(*s._buffer_cache_seconds).arg(player_cache)));
        QVERIFY(c._buffer_bar_can_seek());

        // A press on the bar where the middle of the cached span ahead lies.
        const auto [start, end] = s._buffer_seekable_ranges.back();
        const double wanted = (std::max(start, s._buffer_play_pos) + end) / 2;
        double span_start = start;
        double span_end = end;
        for (const auto& [a, b] : s._buffer_seekable_ranges) {
            span_start = std::min(span_start, a);
            span_end = std::max(span_end, b);
        }
        // A stream the player gives a length to seeks by its share of it;
        // without a length, by its share of the whole cached span.
        const double ratio = s._buffer_duration > 0 ? wanted / s._buffer_duration
                                                    : (wanted - span_start) / (span_end - span_start);
        QWidget* bar = w->ui().buffer_bar;
        bar->setGeometry(0, 0, 1000, 24);
        bar->show();
        const QPoint at(int(std::lround(ratio * 1000)), 12);
        QTest::mousePress(bar, Qt::LeftButton, {}, at);
        QVERIFY(c._buffer_scrub_active);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
        QVERIFY(!c._buffer_scrub_active);
        const double target = s._buffer_play_pos;
        QVERIFY2(target >= start && target <= end,
                 qPrintable(QStringLiteral("%1 outside %2..%3").arg(target).arg(start).arg(end)));
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(p->get_double(QStringLiteral("time-pos")).value_or(-100) - target) < 1.5, 10000);
        const QList<support::LoggedCommand> seeks = support::logged_commands(log_, "seek");
        QVERIFY(!seeks.isEmpty());
        QCOMPARE(seeks.last().args.mid(1, 2), (QStringList{"absolute", "exact"}));
    }
};

QTEST_MAIN(TestControlsWindow)
#include "test_controls_window.moc"
