// The player menus in the whole window under Xvfb, on a clip that real libmpv
// plays: the menu bar's Play, Video and Audio menus and their entries, the
// filter chains with the player's refusal undone, the right-click menu's
// sections and request rules, the single TV guide window, and menus reopened
// a hundred times without the window growing.
#include "window/main_window.h"
#include "controls/controls.h"
#include "help/keys.h"
#include "lists/list_rules.h"
#include "lists/lists.h"
#include "playback/playback.h"
#include "sidebar/sidebar.h"
#include "menus/menus.h"
#include "pip/pip.h"
#include "area/ui.h"

#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "player/video_options.h"
#include "tvguide/tv_guide_window.h"

#include "support/clips.h"
#include "support/prompt_recorder.h"
#include "support/shown_window.h"
#include "support/temp_home.h"

#include <QAction>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QPointer>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The entries of a menu as text: separators as "-", submenus by title.
QStringList entry_texts(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

QMenu* submenu(QMenu* menu, const QString& title) {
    for (QAction* a : menu->actions())
        if (a->menu() != nullptr && a->text() == title) return a->menu();
    return nullptr;
}

QAction* entry(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && a->text() == text) return a;
    return nullptr;
}

double number(MainWindow& w, const char* property) {
    player::MpvPlayer* p = w.ui().videoWidget->player;
    return p != nullptr ? p->get_double(QString::fromLatin1(property)).value_or(-1.0) : -1.0;
}

QString text_of(MainWindow& w, const char* property) {
    player::MpvPlayer* p = w.ui().videoWidget->player;
    return p != nullptr ? p->get_string(QString::fromLatin1(property)).value_or(QString()) : QString();
}

int children_of(QObject* o) { return int(o->findChildren<QObject*>().size()); }

}  // namespace

class TestMenusWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<support::PromptRecorder> prompts_;

    // The window playing the 30 s clip, paused at a known point.
    std::unique_ptr<MainWindow> playing_window() {
        auto w = support::shown_window();
        w->ui().videoWidget->play(support::clip("long.ts"));
        if (!support::wait_playback_started(*w, 20000)) qWarning("clip did not start");
        return w;
    }

    // Opens the right-click menu and hands it, once it shows, to `look`
    // before closing it; returns the request's result.
    static bool with_context_menu(MainWindow& w, const std::function<void(QMenu*)>& look) {
        QTimer poll;
        poll.setInterval(20);
        bool seen = false;
        QObject::connect(&poll, &QTimer::timeout, &w, [&] {
            QMenu* menu = w.menus().active_video_menu();
            if (menu == nullptr || !menu->isVisible() || seen) return;
            seen = true;
            look(menu);
            menu->close();
        });
        poll.start();
        const bool shown = w.menus()._show_video_context_menu(QPoint(200, 200));
        poll.stop();
        if (shown && !seen) qWarning("the context menu closed before it was looked at");
        return shown;
    }

    static void flush_deletes() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private Q_SLOTS:
    void initTestCase() {
        support::quiet_players();
    }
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

    void play_menu_lists_its_entries_and_reaches_the_player() {
        auto w = playing_window();
        w->menus()._build_play_menu();
        w->menus()._build_play_menu();  // built again: the same entries, no duplicates
        QMenu* play = w->ui().playMenu;
        QCOMPARE(entry_texts(play),
                 (QStringList{"Play / Pause\tSpace", "Stop\tCtrl+S", "Frame step\t.", "Frame back step\t,", "-",
                              "-10 seconds\tCtrl+Left", "+10 seconds\tCtrl+Right", "-1 minute\tCtrl+Down",
                              "+1 minute\tCtrl+Up", "-10 minutes\tPgDown", "+10 minutes\tPgUp", "-", "Speed", "-",
                              "Previous\tB", "Next\tN"}));
        QMenu* speed = submenu(play, QStringLiteral("Speed"));
        QVERIFY(speed != nullptr);
        QCOMPARE(entry_texts(speed),
                 (QStringList{"Normal speed", "0.25x", "0.5x", "0.75x", "1.25x", "1.5x", "1.75x"}));
        for (QAction* a : play->actions()) QVERIFY(a->shortcut().isEmpty());

        entry(speed, QStringLiteral("1.5x"))->trigger();
        QTRY_COMPARE(number(*w, "speed"), 1.5);
        entry(speed, QStringLiteral("Normal speed"))->trigger();
        QTRY_COMPARE(number(*w, "speed"), 1.0);

        QVERIFY(w->ui().videoWidget->player->set_flag(QStringLiteral("pause"), true).has_value());
        QVERIFY(w->ui().videoWidget->player->command({"seek", "5", "absolute", "exact"}).has_value());
        QTRY_VERIFY(qAbs(number(*w, "time-pos") - 5.0) < 0.2);
        entry(play, QStringLiteral("+10 seconds\tCtrl+Right"))->trigger();
        QTRY_VERIFY(qAbs(number(*w, "time-pos") - 15.0) < 0.2);
        entry(play, QStringLiteral("-10 seconds\tCtrl+Left"))->trigger();
        QTRY_VERIFY(qAbs(number(*w, "time-pos") - 5.0) < 0.2);
        // Previous and Next step through the channel list.
        const QString a = support::clip("clip.ts");
        const QString b = support::clip("clip.mp4");
        w->sidebar().set_showing_categories(false);
        w->ui().sidebar->clear();
        for (const auto& [name, url] : {std::pair{QStringLiteral("A"), a}, std::pair{QStringLiteral("B"), b}}) {
            auto* row = new QListWidgetItem(name);
            row->setData(Qt::UserRole, url);
            row->setData(Qt::UserRole + 1, name);
            w->ui().sidebar->addItem(row);
        }
        w->playback().current_channel_index_ = 0;
        entry(play, QStringLiteral("Next\tN"))->trigger();
        QCOMPARE(w->ui().videoWidget->current_url.value_or(QString()), b);
        entry(play, QStringLiteral("Previous\tB"))->trigger();
        QCOMPARE(w->ui().videoWidget->current_url.value_or(QString()), a);
        w->ui().videoWidget->play(support::clip("long.ts"));
        QTRY_VERIFY_WITH_TIMEOUT(w->ui().videoWidget->playback_started, 20000);
        QVERIFY(w->ui().videoWidget->player->set_flag(QStringLiteral("pause"), true).has_value());
        // On a loaded machine the player may refuse a seek for a moment after
        // the clip starts (it is still opening it): asked again until taken.
        QTRY_VERIFY(w->ui().videoWidget->player->command({"seek", "5", "absolute", "exact"}).has_value());
        QTRY_VERIFY(qAbs(number(*w, "time-pos") - 5.0) < 0.2);

        // A frame step once the seek has settled moves one frame on.
        QTRY_VERIFY(!w->ui().videoWidget->player->get_flag(QStringLiteral("seeking")).value_or(true));
        const double before = number(*w, "time-pos");
        entry(play, QStringLiteral("Frame step\t."))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(number(*w, "time-pos") > before + 0.01, 10000);
    }

    void speed_and_seeks_without_a_player_do_nothing() {
        auto w = support::shown_window();
        w->ui().videoWidget->cleanup();
        w->menus()._menu_set_speed(2.0);
        w->controls()._menu_seek(10);
        w->controls()._menu_frame_step();
        w->controls()._menu_frame_back_step();
        w->menus()._set_audio_device(QStringLiteral("auto"));
        // Every menu still builds completely.
        w->menus()._build_play_menu();
        w->menus()._build_video_menu();
        w->menus()._build_audio_menu();
        QCOMPARE(w->ui().playMenu->actions().size(), 16);
        QMenu* devices = submenu(w->ui().audioMenu, QStringLiteral("Output Device"));
        QVERIFY(devices != nullptr);
        QCOMPARE(entry_texts(devices), QStringList{"(no player)"});
        QVERIFY(!devices->actions().at(0)->isEnabled());
        // A filter entry without a player changes only its own check mark.
        QAction* deblock = entry(submenu(w->ui().videoMenu, QStringLiteral("Filters")), QStringLiteral("Deblock"));
        deblock->setChecked(true);
        QVERIFY(!w->menus()._vf_flags.has_value());
        w->menus()._build_video_menu();
        QVERIFY(!entry(submenu(w->ui().videoMenu, QStringLiteral("Filters")), QStringLiteral("Deblock"))->isChecked());
    }

    // A key hint in the Play menu is a promise: the key, pressed over the
    // player, does what the entry does. Read from the menu as built.
    void every_play_menu_key_hint_does_what_its_entry_does() {
        using help::KeyAction;
        struct Expected {
            KeyAction action;
            int amount;
        };
        const QMap<QString, Expected> does = {
            {"Play / Pause", {KeyAction::PlayPause, 0}},     {"Stop", {KeyAction::Stop, 0}},
            {"Frame step", {KeyAction::FrameStep, 0}},       {"Frame back step", {KeyAction::FrameBackStep, 0}},
            {"-10 seconds", {KeyAction::Seek, -10}},         {"+10 seconds", {KeyAction::Seek, 10}},
            {"-1 minute", {KeyAction::Seek, -60}},           {"+1 minute", {KeyAction::Seek, 60}},
            {"-10 minutes", {KeyAction::Seek, -600}},        {"+10 minutes", {KeyAction::Seek, 600}},
            {"Previous", {KeyAction::PreviousChannel, 0}},   {"Next", {KeyAction::NextChannel, 0}},
            {"Normal speed", {KeyAction::Decline, 0}},  // no key sets the speed
        };
        auto w = support::shown_window();
        w->menus()._build_play_menu();
        QList<QAction*> entries = w->ui().playMenu->actions();
        entries += submenu(w->ui().playMenu, QStringLiteral("Speed"))->actions();
        int checked = 0;
        for (QAction* a : entries) {
            const QStringList parts = a->text().split(u'\t');
            if (!does.contains(parts.first())) continue;
            ++checked;
            const Expected expected = does.value(parts.first());
            if (parts.size() < 2) {
                QVERIFY2(expected.action == KeyAction::Decline, qPrintable(a->text() + " shows no key"));
                continue;
            }
            QVERIFY2(expected.action != KeyAction::Decline, qPrintable(a->text() + " shows a key no key does"));
            const QKeySequence sequence = QKeySequence::fromString(parts.at(1), QKeySequence::PortableText);
            QVERIFY2(sequence.count() == 1, qPrintable(parts.at(1)));
            help::KeyInput in;
            in.key = sequence[0].key();
            in.modifiers = sequence[0].keyboardModifiers();
            if (in.key < 0x80 && QChar(in.key).isPrint() && !in.modifiers) in.text = QChar(in.key).toLower();
            const help::KeyPlan plan = help::plan_key(in);
            QVERIFY2(plan.action == expected.action && plan.amount == expected.amount,
                     qPrintable(a->text() + QStringLiteral(" -> ") + plan.lines.join(u'|')));
        }
        QCOMPARE(checked, int(does.size()));
    }

    // A right click on the playing video as the window system delivers it
    // (a press, Qt's context-menu request, the release) builds and opens
    // the menu once.
    void one_right_click_opens_one_menu() {
        auto w = playing_window();
        QVERIFY(w->ui().videoWidget->playback_started);
        int opened = 0;
        QPointer<QMenu> last;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, w.get(), [&] {
            QMenu* menu = w->menus().active_video_menu();
            if (menu == nullptr || !menu->isVisible() || menu == last) return;
            ++opened;
            last = menu;
            menu->close();
        });
        poll.start();
        QWidget* video = w->ui().videoWidget;
        QTest::mouseClick(w->windowHandle(), Qt::RightButton, {}, video->mapTo(w.get(), video->rect().center()));
        QTRY_COMPARE_WITH_TIMEOUT(opened, 1, 5000);
        QTest::qWait(1000);
        QCOMPARE(opened, 1);
    }

    void video_and_audio_menus_switch_filters_in_the_player() {
        auto w = playing_window();
        w->menus()._build_video_menu();
        QCOMPARE(entry_texts(w->ui().videoMenu),
                 (QStringList{"Track", "Filters", "-", "Fullscreen\tF / F11", "Screenshot\tS"}));
        QMenu* filters = submenu(w->ui().videoMenu, QStringLiteral("Filters"));
        QCOMPARE(entry_texts(filters),
                 (QStringList{"Deinterlace", "-", "Postprocessing", "Deblock", "Dering", "Debanding (gradfun)",
                              "Add noise", "Add black borders", "Software scaling", "Autodetect phase"}));

        entry(filters, QStringLiteral("Deblock"))->setChecked(true);
        QCOMPARE(w->menus()._last_osd_text, QStringLiteral("Filters: Deblock"));
        QCOMPARE(w->menus()._last_osd_ms, 1500);
        entry(filters, QStringLiteral("Dering"))->setChecked(true);
        QCOMPARE(w->menus()._last_osd_text, QStringLiteral("Filters: Deblock, Dering"));
        QCOMPARE(text_of(*w, "vf"), QStringLiteral("lavfi=graph=deblock,lavfi=graph=%5%pp=dr"));
        // A valid chain stays: nothing refuses it while the check runs.
        QTest::qWait(500);
        QCOMPARE(w->menus()._vf_flags->chain(), QStringLiteral("lavfi=[deblock],lavfi=[pp=dr]"));

        // Built again, the menu shows the map; the right-click menu agrees.
        w->menus()._build_video_menu();
        filters = submenu(w->ui().videoMenu, QStringLiteral("Filters"));
        QVERIFY(entry(filters, QStringLiteral("Dering"))->isChecked());
        QVERIFY(!entry(filters, QStringLiteral("Postprocessing"))->isChecked());
        bool context_agrees = false;
        QVERIFY(with_context_menu(*w, [&](QMenu* menu) {
            QMenu* f = submenu(submenu(menu, QStringLiteral("Video")), QStringLiteral("Filters"));
            context_agrees = f != nullptr && entry(f, QStringLiteral("Deblock"))->isChecked() &&
                             !entry(f, QStringLiteral("Add noise"))->isChecked();
        }));
        QVERIFY(context_agrees);

        entry(filters, QStringLiteral("Deblock"))->setChecked(false);
        entry(filters, QStringLiteral("Dering"))->setChecked(false);
        QCOMPARE(w->menus()._last_osd_text, QStringLiteral("Filters: off"));
        QCOMPARE(text_of(*w, "vf"), QString());

        // Karaoke joins the audio chain behind what the toolbar put there.
        QVERIFY(w->ui().videoWidget->player->command({"af", "add", "@extrastereo:extrastereo"}).has_value());
        w->menus()._build_audio_menu();
        QCOMPARE(entry_texts(w->ui().audioMenu),
                 (QStringList{"Track\t# / Shift+3", "Filters", "-", "Mute", "-", "Volume Up\t0", "Volume Down\t9", "-",
                              "Output Device"}));
        QMenu* audio_filters = submenu(w->ui().audioMenu, QStringLiteral("Filters"));
        QCOMPARE(entry_texts(audio_filters),
                 (QStringList{"Extrastereo", "Karaoke", "Headphone optimization", "Volume normalization"}));
        entry(audio_filters, QStringLiteral("Karaoke"))->setChecked(true);
        QCOMPARE(w->menus()._last_osd_text, QStringLiteral("Audio filters: Extrastereo, Karaoke"));
        QCOMPARE(text_of(*w, "af"),
                 QStringLiteral("@extrastereo:extrastereo,@tavrin_karaoke:lavfi=graph=%25%stereotools=mlev=0.015625"));
        QTest::qWait(500);
        QVERIFY(entry(audio_filters, QStringLiteral("Karaoke"))->isChecked());
        entry(audio_filters, QStringLiteral("Karaoke"))->setChecked(false);
        QCOMPARE(text_of(*w, "af"), QStringLiteral("@extrastereo:extrastereo"));
        // Extrastereo is still on: the message says so rather than "off".
        QCOMPARE(w->menus()._last_osd_text, QStringLiteral("Audio filters: Extrastereo"));
    }

    void refused_filter_is_undone_with_its_message() {
        auto w = playing_window();
        w->menus()._build_video_menu();
        QMenu* filters = submenu(w->ui().videoMenu, QStringLiteral("Filters"));
        entry(filters, QStringLiteral("Deblock"))->setChecked(true);
        QAction* broken = w->menus()._build_vf_toggle(QStringLiteral("Broken"), QStringLiteral("broken"),
                                                     QStringLiteral("broken"), QStringLiteral("lavfi=[nosuchfilter]"),
                                                     filters);
        int runs = 0;
        connect(broken, &QAction::toggled, this, [&runs] { ++runs; });
        broken->setChecked(true);
        QTRY_COMPARE(w->menus()._last_osd_text, QStringLiteral("Filter failed: Broken"));
        QCOMPARE(w->menus()._last_osd_ms, 2000);
        QVERIFY(!broken->isChecked());
        QCOMPARE(runs, 1);  // unchecked again without running the handler
        QCOMPARE(w->menus()._vf_flags->chain(), QStringLiteral("lavfi=[deblock]"));
        QCOMPARE(text_of(*w, "vf"), QStringLiteral("lavfi=graph=deblock"));

        // The same for an audio filter the player refuses.
        QAction* bad_audio = w->menus()._build_af_toggle(QStringLiteral("Bad"), QStringLiteral("bad"),
                                                        QStringLiteral("lavfi=[stereotools=karaoke=1]"), filters);
        bad_audio->setChecked(true);
        QTRY_COMPARE(w->menus()._last_osd_text, QStringLiteral("Audio filter failed: Bad"));
        QVERIFY(!bad_audio->isChecked());
        QCOMPARE(text_of(*w, "af"), QString());
        QVERIFY(!w->menus()._af_flags->contains(QStringLiteral("bad")));
    }

    void output_devices_refill_on_every_opening() {
        auto w = playing_window();
        w->menus()._build_audio_menu();
        QMenu* devices = submenu(w->ui().audioMenu, QStringLiteral("Output Device"));
        QVERIFY(devices != nullptr);
        const QVariantList list = w->ui().videoWidget->player->get_node(QStringLiteral("audio-device-list")).toList();
        const QStringList first = entry_texts(devices);
        QCOMPARE(first.size(), qMin<qsizetype>(qMax<qsizetype>(list.size(), 1), 30));
        Q_EMIT devices->aboutToShow();
        QCOMPARE(entry_texts(devices), first);  // refilled, never listed twice
        if (!list.isEmpty()) {
            // "auto" is what the player starts with: its entry is checked.
            const QVariantMap first_device = list.at(0).toMap();
            QAction* a = devices->actions().at(0);
            QCOMPARE(a->isChecked(), first_device.value("name").toString() == QLatin1String("auto"));
            a->trigger();
            QCOMPARE(text_of(*w, "audio-device"), first_device.value("name").toString());
        }
    }

    void context_menu_shows_its_sections_and_history() {
        auto w = playing_window();
        w->lists().history_ = lists::read_history(Json::array({{{"url", "http://h/a.m3u"}, {"name", "Rock & Roll"}},
                                           {{"url", "http://h/b.m3u"}, {"name", ""}},
                                           {{"name", "no url"}}}));
        w->lists().recent_channels_ = lists::read_recent_entries(Json::array({{{"url", "http://h/1.ts"}, {"name", "News & Weather"}}}), 10);
        QStringList sections, history, view, recent, recording;
        QVERIFY(with_context_menu(*w, [&](QMenu* menu) {
            sections = entry_texts(menu);
            QMenu* file = submenu(menu, QStringLiteral("File"));
            history = entry_texts(submenu(file, QStringLiteral("History")));
            view = entry_texts(submenu(menu, QStringLiteral("View")));
            recent = entry_texts(submenu(submenu(menu, QStringLiteral("View")), QStringLiteral("Recent Streams")));
            recording = entry_texts(submenu(menu, QStringLiteral("Recording")));
        }));
        QCOMPARE(sections, (QStringList{"File", "View", "Play", "Video", "Audio", "Subtitles", "Recording", "Help"}));
        QCOMPARE(history, (QStringList{"Rock && Roll", "http://h/b.m3u"}));
        QCOMPARE(view, (QStringList{"Toggle Fullscreen (F11/F)", "Picture-in-Picture (P)", "Multi-View (M)", "-",
                                    "View Playlists", "View Favorites", "View Watch Later", "-", "Recent Streams", "-",
                                    "Stream Info", "TV Guide", "Global TV Guide", "-", "Light Mode", "Dark Mode", "-",
                                    "Preferences"}));
        QCOMPARE(recent, QStringList{"News && Weather"});
        QCOMPARE(recording, (QStringList{"Start Recording\tR", "-", "Record Streams Automatically", "-",
                                         "Open Recordings Folder", "Open Screenshots Folder", "-",
                                         "Low Latency Recording", "Buffered Recording"}));
        QVERIFY(w->menus().active_video_menu() == nullptr);  // forgotten once it closed

        // The entries act with their own values: a recent stream plays again
        // under its name, a history entry carries its record, the recording
        // modes set their own mode, and "TV Guide" follows the live guide.
        const QString clip = support::clip("clip.mp4");
        w->lists().recent_channels_ = {
            lists::make_recent_entry(core::ChannelRef::address(clip, QStringLiteral("Clip & Co")), {},
                                     QStringLiteral("movie"), {}),
            lists::make_recent_entry(core::ChannelRef::address(QStringLiteral("http://h/other.ts"), QStringLiteral("Other")),
                                     {}, {}, {})};
        w->playback().low_latency_recording_ = true;
        QVariant history_data;
        bool guide_enabled = true;
        QVERIFY(with_context_menu(*w, [&](QMenu* menu) {
            QMenu* view_menu = submenu(menu, QStringLiteral("View"));
            guide_enabled = entry(view_menu, QStringLiteral("TV Guide"))->isEnabled();
            history_data = submenu(submenu(menu, QStringLiteral("File")), QStringLiteral("History"))->actions().at(0)->data();
            QMenu* rec = submenu(menu, QStringLiteral("Recording"));
            QVERIFY(entry(rec, QStringLiteral("Low Latency Recording"))->isChecked());
            entry(rec, QStringLiteral("Buffered Recording"))->trigger();
            entry(submenu(view_menu, QStringLiteral("Recent Streams")), QStringLiteral("Clip && Co"))->trigger();
        }));
        QVERIFY(!guide_enabled);
        QCOMPARE(history_data.toMap().value("url").toString(), QStringLiteral("http://h/a.m3u"));
        QCOMPARE(history_data.toMap().value("name").toString(), QStringLiteral("Rock & Roll"));
        QVERIFY(!w->playback().low_latency_recording_);
        QCOMPARE(w->ui().videoWidget->current_url.value_or(QString()), clip);
        QCOMPARE(w->lists().recent_channels_.at(0).channel.name, QStringLiteral("Clip & Co"));

        w->lists().history_.clear();
        w->lists().recent_channels_.clear();
        // The menu is refused over the idle picture, which shows until the
        // replayed stream starts.
        QTRY_VERIFY(!w->pip()._should_show_placeholder());
        QAction* empty = nullptr;
        QVERIFY(with_context_menu(*w, [&](QMenu* menu) {
            QMenu* h = submenu(submenu(menu, QStringLiteral("File")), QStringLiteral("History"));
            QCOMPARE(entry_texts(h), QStringList{"(empty)"});
            empty = h->actions().at(0);
            QVERIFY(!empty->isEnabled());
            QMenu* r = submenu(submenu(menu, QStringLiteral("View")), QStringLiteral("Recent Streams"));
            QCOMPARE(entry_texts(r), QStringList{"No recent streams"});
        }));
    }

    void context_menu_refuses_without_a_player_and_keeps_one_open() {
        auto w = playing_window();
        // A second request while a menu is open closes the first one.
        QPointer<QMenu> first;
        bool second_seen = false;
        bool inner = false;
        QVERIFY(with_context_menu(*w, [&](QMenu* menu) {
            first = menu;
            inner = with_context_menu(*w, [&](QMenu* newer) {
                second_seen = true;
                QVERIFY(newer != first.data());
                QVERIFY(first.isNull() || !first->isVisible());
            });
        }));
        QVERIFY(inner);
        QVERIFY(second_seen);
        QVERIFY(w->menus().active_video_menu() == nullptr);

        // The 0.2 s guard of the widget does not apply here; no player: no menu.
        w->ui().videoWidget->cleanup();
        QVERIFY(!w->menus()._show_video_context_menu(QPoint(10, 10)));
        QVERIFY(w->menus().active_video_menu() == nullptr);
    }

    void reopened_menus_leave_no_entries_behind() {
        auto w = playing_window();
        const auto open_all = [&] {
            w->menus()._build_play_menu();
            w->menus()._build_video_menu();
            w->menus()._build_audio_menu();
            if (QMenu* devices = submenu(w->ui().audioMenu, QStringLiteral("Output Device"))) Q_EMIT devices->aboutToShow();
            QVERIFY(with_context_menu(*w, [](QMenu*) {}));
            flush_deletes();
        };
        open_all();
        const int baseline = children_of(w.get());
        for (int i = 0; i < 100; ++i) open_all();
        QCOMPARE(children_of(w.get()), baseline);
    }

    void guide_launcher_keeps_one_window() {
        auto w = support::shown_window();
        const auto launch_by_key = [&] {
            w->activateWindow();
            QTRY_VERIFY(w->isActiveWindow());
            QTest::keyClick(w.get(), Qt::Key_G, Qt::ControlModifier);
        };
        launch_by_key();
        QTRY_VERIFY(w->menus().tv_guide_dialog() != nullptr);
        QPointer<tvguide::TVGuideWindow> guide = w->menus().tv_guide_dialog();
        QTRY_VERIFY(guide->isVisible());
        QCOMPARE(guide->windowTitle(), QStringLiteral("Global TV Guide"));
        QVERIFY(guide->initialised());  // loading started once it showed
        QCOMPARE(guide->parent(), w.get());

        launch_by_key();
        QTRY_VERIFY(guide->isVisible());
        QCOMPARE(w->findChildren<tvguide::TVGuideWindow*>().size(), 1);
        QCOMPARE(w->menus().tv_guide_dialog(), guide.data());

        // Closed by the user: only hidden, and the same window comes back.
        guide->close();
        QTRY_VERIFY(!guide->isVisible());
        QVERIFY(!guide.isNull());
        w->ui().globalTvGuideAction->trigger();
        QTRY_VERIFY(guide->isVisible());
        QCOMPARE(w->findChildren<tvguide::TVGuideWindow*>().size(), 1);

        // Minimised: back maximised.
        guide->showMinimized();
        QTRY_VERIFY(guide->windowState() & Qt::WindowMinimized);
        w->ui().globalTvGuideAction->trigger();
        QTRY_VERIFY(guide->windowState() & Qt::WindowMaximized);

        // Destroyed: forgotten, and the next launch makes a new one.
        delete guide.data();
        QVERIFY(w->menus().tv_guide_dialog() == nullptr);
        w->ui().globalTvGuideAction->trigger();
        QTRY_VERIFY(w->menus().tv_guide_dialog() != nullptr);
        QCOMPARE(w->findChildren<tvguide::TVGuideWindow*>().size(), 1);
    }
};

QTEST_MAIN(TestMenusWindow)
#include "test_menus_window.moc"
