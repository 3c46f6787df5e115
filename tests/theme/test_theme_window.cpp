// The theme and the overlays in the real main window under Xvfb, over a clip
// that real libmpv plays: the floating toolbar and the buffer bar placed and
// shown from the hover band in both themes (with screenshots), the fullscreen
// auto-hide, re-theming, the icon fallbacks, idle polling without layout
// passes, and the overlays kept above a video widget made anew.
#include "window/main_window.h"
#include "config/config_store.h"
#include "pip/pip.h"
#include "playback/playback.h"
#include "theme/theme.h"
#include "theme/palette.h"
#include "app_base/folders.h"
#include "sidebar/channel_list.h"
#include "theme/toolbar_icons.h"
#include "area/ui.h"

#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "player/video_options.h"

#include "support/clips.h"
#include "support/event_counter.h"
#include "support/http_server.h"
#include "support/prompt_recorder.h"
#include "support/shown_window.h"
#include "support/stdout_capture.h"
#include "support/temp_home.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

QImage icon_image(const QIcon& icon) { return icon.pixmap(QSize(26, 26)).toImage().convertToFormat(QImage::Format_ARGB32); }

int brightness(const QColor& c) { return (c.red() + c.green() + c.blue()) / 3; }

}  // namespace

class TestThemeWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<support::LoopbackServer> server_;
    std::unique_ptr<support::PromptRecorder> prompts_;
    std::unique_ptr<MainWindow> w_;

    theme::Theme& theme() { return w_->theme(); }
    QWidget* container() { return w_->ui().video_container; }

    void point_at(const QPoint& local) {
        QCursor::setPos(container()->mapToGlobal(local));
        QTRY_COMPARE(container()->mapFromGlobal(QCursor::pos()), local);
    }
    // The middle of the bottom band, and a place high above it.
    QPoint in_band() { return QPoint(container()->width() / 2, container()->height() - 30); }
    QPoint above_band() { return QPoint(container()->width() / 2, 10); }

    void play_live_clip() {
        if (w_->ui().videoWidget->playback_started) return;
        w_->playback()._play_channel(server_->url(QStringLiteral("/live.ts")), QStringLiteral("Live"));
        QTRY_VERIFY_WITH_TIMEOUT(w_->ui().videoWidget->playback_started, 20000);
    }

    QList<QImage> toolbar_icons() {
        QList<QImage> out;
        const window::Ui& u = w_->ui();
        for (QPushButton* b : {u.toolbar_play_btn, u.toolbar_stop_btn, u.toolbar_fullscreen_btn, u.toolbar_pip_btn,
                               u.toolbar_multiview_btn, u.toolbar_folder_btn, u.toolbar_audio_btn, u.toolbar_subtitle_btn,
                               u.toolbar_streaminfo_btn, u.toolbar_mute_btn, u.toolbar_screenshot_btn,
                               u.toolbar_shots_folder_btn, u.toolbar_prev_btn, u.toolbar_next_btn}) {
            out << icon_image(b->icon());
        }
        out << icon_image(theme().toolbar_mute_icon(true)) << icon_image(theme().toolbar_mute_icon(false));
        return out;
    }

private Q_SLOTS:
    void initTestCase() {
        support::quiet_players();
        home_ = std::make_unique<support::TempHome>();
        home_->set_env("TAVRIN_RECORDINGS_DIR", home_->file(QStringLiteral("rec")));
        home_->set_env("TAVRIN_SCREENSHOTS_DIR", home_->file(QStringLiteral("shots")));
        server_ = std::make_unique<support::LoopbackServer>();
        server_->route(QStringLiteral("/live.ts"), support::live_clip_response());
        prompts_ = std::make_unique<support::PromptRecorder>();
        w_ = std::make_unique<MainWindow>();
        w_->resize(1280, 800);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    }
    void init() {
        w_->pip().set_fullscreen_state(false);
        theme()._hover_poll_timer->start();
    }
    void cleanupTestCase() {
        w_.reset();
        prompts_.reset();
        server_.reset();
        home_.reset();
    }

    void stored_theme_is_validated_and_written() {
        theme().set_theme(QStringLiteral("Dark"));
        QCOMPARE(theme().current_theme(), QStringLiteral("light"));
        QCOMPARE(w_->settings().config["theme"], Json("light"));
        theme().set_theme(QStringLiteral("dark"));
        QCOMPARE(w_->settings().config["theme"], Json("dark"));
        QVERIFY(w_->ui().darkModeAction->isChecked());
        QVERIFY(!w_->ui().lightModeAction->isChecked());
        // The user choosing the entry already ticked keeps it ticked.
        w_->ui().darkModeAction->trigger();
        QVERIFY(w_->ui().darkModeAction->isChecked());
        QCOMPARE(theme().palette().at(QStringLiteral("bg")), QStringLiteral("#1e1f23"));
    }

    void dark_theme_reaches_the_sidebar_and_search() {
        theme().set_theme(QStringLiteral("dark"));
        QTRY_VERIFY(brightness(w_->ui().sidebar->grab().toImage().pixelColor(20, w_->ui().sidebar->height() - 20)) < 80);
        QVERIFY(brightness(w_->ui().searchEdit->grab().toImage().pixelColor(w_->ui().searchEdit->width() - 8, 8)) < 80);
        QCOMPARE(w_->ui().searchEdit->palette().color(QPalette::Text).name(), QStringLiteral("#f2f4f8"));
        theme().set_theme(QStringLiteral("light"));
        QTRY_VERIFY(brightness(w_->ui().sidebar->grab().toImage().pixelColor(20, w_->ui().sidebar->height() - 20)) > 200);
    }

    // A switch puts the new sheet on over a few turns with the windows'
    // painting held: switched back and forth within one turn, it ends in the
    // last theme with every window painting again, and a long list shown
    // keeps its layout and its place (its rows' sizes did not change).
    void quick_switches_end_in_the_last_theme() {
        auto* list = qobject_cast<sidebar::ChannelList*>(w_->ui().sidebar);
        QVERIFY(list != nullptr);
        list->clear();
        for (int i = 0; i < 400; ++i) list->addItem(QStringLiteral("Channel %1").arg(i));
        QTRY_VERIFY(list->verticalScrollBar()->maximum() > 100);
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum() / 2);
        const int value = list->verticalScrollBar()->value();
        QCoreApplication::processEvents();
        const int layouts = list->layouts_done();

        theme().set_theme(QStringLiteral("light"));
        theme().set_theme(QStringLiteral("dark"));
        theme().set_theme(QStringLiteral("light"));
        theme().set_theme(QStringLiteral("dark"));
        const QString dark = theme::application_stylesheet(QStringLiteral("dark"), theme::palette_for(QStringLiteral("dark")),
                                                           app::get_resource_path(QStringLiteral("icons")));
        QTRY_COMPARE(qApp->styleSheet(), dark);
        QTRY_VERIFY(w_->updatesEnabled());
        for (QWidget* window : QApplication::topLevelWidgets())
            QVERIFY2(!window->isVisible() || window->updatesEnabled(), qPrintable(window->objectName()));
        QTRY_VERIFY(brightness(list->grab().toImage().pixelColor(20, list->height() - 20)) < 80);
        // Whatever the style's settling queued has run by now.
        QTest::qWait(200);
        QCOMPARE(list->layouts_done(), layouts);
        QCOMPARE(list->verticalScrollBar()->value(), value);

        // Another switch while one is between its steps, with no sheet on:
        // the windows stay held until the last theme's sheet is on.
        theme().set_theme(QStringLiteral("light"));
        // One pass of the event loop at a time: the next step comes a few
        // milliseconds after this one, never within the same pass.
        const QDeadlineTimer deadline(30000);
        while (!qApp->styleSheet().isEmpty() && !deadline.hasExpired()) QCoreApplication::processEvents();
        QVERIFY(qApp->styleSheet().isEmpty());
        theme().set_theme(QStringLiteral("dark"));
        QVERIFY(!w_->updatesEnabled());
        QVERIFY(qApp->styleSheet().isEmpty());
        QTRY_COMPARE(qApp->styleSheet(), dark);
        QTRY_VERIFY(w_->updatesEnabled());
        QTRY_VERIFY(brightness(list->grab().toImage().pixelColor(20, list->height() - 20)) < 80);
        QTest::qWait(200);
        QCOMPARE(list->layouts_done(), layouts);
        QCOMPARE(list->verticalScrollBar()->value(), value);
        list->clear();
    }

    // Between its steps the bare style has other sizes (a shorter menu bar):
    // the window is laid out only once the new sheet is on, so the video
    // area (native windows, each resized with its own exposes and paints) and
    // the list keep their size and place all the way through, and the rows
    // are not laid out again for the bare style.
    void a_switch_moves_nothing_on_the_way() {
        theme().set_theme(QStringLiteral("light"));
        QTRY_VERIFY(w_->updatesEnabled());
        auto* list = qobject_cast<sidebar::ChannelList*>(w_->ui().sidebar);
        QVERIFY(list != nullptr);
        list->clear();
        for (int i = 0; i < 400; ++i) list->addItem(QStringLiteral("Channel %1").arg(i));
        QTRY_VERIFY(list->verticalScrollBar()->maximum() > 100);
        QCoreApplication::processEvents();
        const int layouts = list->layouts_done();
        const QRect video = container()->geometry();
        const QRect rows = list->geometry();

        for (const QString& name : {QStringLiteral("dark"), QStringLiteral("light")}) {
            support::EventCounter video_resized(container(), QEvent::Resize);
            support::EventCounter video_moved(container(), QEvent::Move);
            support::EventCounter list_resized(list, QEvent::Resize);
            theme().set_theme(name);
            const QString sheet =
                theme::application_stylesheet(name, theme::palette_for(name), app::get_resource_path(QStringLiteral("icons")));
            QTRY_VERIFY(qApp->styleSheet() == sheet && w_->updatesEnabled());
            QTest::qWait(100);
            QCOMPARE(video_resized.count(), 0);
            QCOMPARE(video_moved.count(), 0);
            QCOMPARE(list_resized.count(), 0);
            QCOMPARE(container()->geometry(), video);
            QCOMPARE(list->geometry(), rows);
        }
        QCOMPARE(list->layouts_done(), layouts);
        list->clear();
    }

    // Chosen from the View menu, the theme is on screen once the switch
    // ends: the menu closing asks for the menu bar to be repainted just
    // before the window is held, and the window paints again afterwards
    // without waiting for the next click.
    void a_theme_chosen_from_the_menu_is_painted() {
        theme().set_theme(QStringLiteral("light"));
        QTRY_VERIFY(w_->updatesEnabled());
        QAction* dark = w_->ui().darkModeAction;
        QMenu* view = nullptr;
        for (QAction* entry : w_->menuBar()->actions())
            if (entry->menu() != nullptr && entry->menu()->actions().contains(dark)) view = entry->menu();
        QVERIFY(view != nullptr);
        w_->menuBar()->setActiveAction(view->menuAction());
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QCoreApplication::processEvents();

        support::EventCounter paints(w_->ui().searchEdit, QEvent::Paint);
        QTest::mouseClick(view, Qt::LeftButton, {}, view->actionGeometry(dark).center());
        QTRY_VERIFY(!view->isVisible());
        const QString sheet = theme::application_stylesheet(QStringLiteral("dark"), theme::palette_for(QStringLiteral("dark")),
                                                            app::get_resource_path(QStringLiteral("icons")));
        QTRY_COMPARE(qApp->styleSheet(), sheet);
        QTRY_VERIFY(w_->updatesEnabled());
        QTRY_VERIFY(paints.count() > 0);
        theme().set_theme(QStringLiteral("light"));
        QTRY_VERIFY(w_->updatesEnabled());
    }

    void toolbar_and_buffer_bar_over_a_playing_clip_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }
    void toolbar_and_buffer_bar_over_a_playing_clip() {
        QFETCH(QString, name);
        theme().set_theme(name);
        play_live_clip();
        point_at(above_band());
        // The dripped clip may stall for its cache under load, and the bar
        // then shows without the pointer: wait for both to go.
        QTRY_VERIFY(!w_->ui().floatingToolbar->isVisible() && !w_->ui().buffer_bar->isVisible());

        point_at(in_band());
        const window::Ui& u = w_->ui();
        QTRY_VERIFY(u.floatingToolbar->isVisible());
        QTRY_VERIFY(u.buffer_bar->isVisible());
        QVERIFY(u.buffer_time_left->isVisible() && u.buffer_cache_label->isVisible() && u.buffer_time_right->isVisible());

        // Centred 18 px above the bottom, the bar 54 px above it, the labels
        // 16 px under the bar.
        const QRect c = container()->rect();
        const QRect tb = u.floatingToolbar->geometry();
        QCOMPARE(tb.height(), 44);
        QCOMPARE(tb.x(), (c.width() - tb.width()) / 2);
        QCOMPARE(tb.bottom(), c.height() - 18 - 1);
        const QRect bar = u.buffer_bar->geometry();
        QCOMPARE(bar.bottom() + 1, tb.top() - 54);
        QCOMPARE(bar.x(), tb.x());
        QCOMPARE(bar.width(), tb.width());
        QCOMPARE(u.buffer_time_left->y(), bar.bottom() + 1 + 16);
        QCOMPARE(u.buffer_time_left->x(), bar.x());
        QCOMPARE(u.buffer_time_right->geometry().right(), bar.right());

        int buttons = 0;
        for (QPushButton* b : u.floatingToolbar->findChildren<QPushButton*>())
            if (b->isVisible()) ++buttons;
        QCOMPARE(buttons, 15);
        QVERIFY(u.toolbar_volume_label->isVisible());
        QVERIFY(u.toolbar_volume_label->text().endsWith(u'%'));
        QTRY_VERIFY(QRegularExpression(QStringLiteral("^\\d+:\\d\\d$")).match(u.buffer_time_left->text()).hasMatch());
        QVERIFY(u.buffer_time_right->text() == u"Live" || u.buffer_time_right->text().startsWith(u'-'));

        // What the screen shows: the toolbar's own background, light or dark,
        // over the video, and its rounded corner letting the video through.
        // Both read from one grab, taken again until the screen shows both:
        // the toolbar and the label are repainted apart under load.
        QScreen* screen = w_->screen();
        QImage shot;
        const auto label_of = [&] {
            return shot.pixelColor(u.buffer_time_left->x() + 3,
                                   u.buffer_time_left->y() + u.buffer_time_left->height() / 2);
        };
        const auto themed = [&](const QColor& colour, int dark_below, int light_above) {
            return theme::is_dark(name) ? brightness(colour) < dark_below : brightness(colour) > light_above;
        };
        QTRY_VERIFY((shot = screen->grabWindow(container()->winId()).toImage(),
                     themed(shot.pixelColor(tb.x() + 7, tb.y() + 22), 80, 180) && themed(label_of(), 120, 150)));
        shot.save(QStringLiteral("theme_window_%1.png").arg(name));
        QVERIFY2(themed(label_of(), 120, 150), qPrintable(label_of().name()));
    }

    // While the toolbar and the bar are up the subtitles sit above them, and
    // go back to their place when the overlays hide.
    void subtitles_move_above_the_overlays() {
        play_live_clip();
        const window::Ui& u = w_->ui();
        player::MpvPlayer* player = u.videoWidget->player;
        point_at(above_band());
        QTRY_VERIFY(!u.floatingToolbar->isVisible() && !u.buffer_bar->isVisible());
        QTRY_COMPARE(player->get_double(QStringLiteral("sub-pos")).value_or(-1), 100.0);
        point_at(in_band());
        QTRY_VERIFY(u.floatingToolbar->isVisible() && u.buffer_bar->isVisible());
        const int expected = theme::subtitle_position(container()->height(), u.buffer_bar->y());
        QVERIFY(expected < 90);
        QTRY_COMPARE(player->get_double(QStringLiteral("sub-pos")).value_or(-1), double(expected));
        point_at(above_band());
        QTRY_COMPARE(player->get_double(QStringLiteral("sub-pos")).value_or(-1), 100.0);
    }

    void fullscreen_autohide_and_leaving_the_band() {
        play_live_clip();
        w_->pip().set_fullscreen_state(true);
        point_at(above_band());
        QTRY_VERIFY(!w_->ui().floatingToolbar->isVisible());
        point_at(in_band());
        QTRY_VERIFY(w_->ui().floatingToolbar->isVisible());
        // While the pointer stays in the band the timer keeps starting over.
        QTRY_VERIFY(theme()._toolbar_autohide_timer->isActive());
        QCOMPARE(theme()._toolbar_autohide_timer->interval(), 2200);
        point_at(above_band());
        QTRY_VERIFY(!w_->ui().floatingToolbar->isVisible());
        QTRY_VERIFY(!w_->ui().buffer_bar->isVisible());
        // While the clip waits for its cache the timer runs a short re-check.
        QTRY_VERIFY(!theme()._toolbar_autohide_timer->isActive());

        // Shown for an interaction while nothing evaluates the pointer, the
        // toolbar goes away when the timer runs out. A stall for the cache
        // keeps the toolbar up without the timer, so the interaction is
        // repeated until it starts it.
        theme()._hover_poll_timer->stop();
        QTRY_VERIFY((theme()._show_toolbar_for_interaction(true), theme()._toolbar_autohide_timer->isActive()));
        QVERIFY(w_->ui().floatingToolbar->isVisible());
        QCOMPARE(theme()._toolbar_autohide_timer->interval(), 2200);
        QTRY_VERIFY_WITH_TIMEOUT(!w_->ui().floatingToolbar->isVisible(), 10000);
        QVERIFY(!theme().toolbar_hover_active());
    }

    // The pointer leaving the window from over the video: no move of it
    // reaches the program any more, and the bar's hover ends from the leave
    // alone (the hover poll is stopped here).
    void leaving_the_window_ends_the_bars_hover() {
        play_live_clip();
        theme()._hover_poll_timer->stop();
        point_at(in_band());
        QTRY_VERIFY(theme().buffer_hover_active());
        const QRect frame = w_->frameGeometry();
        const QRect screen = w_->screen()->geometry();
        QVERIFY(frame.right() + 20 < screen.right());
        QCursor::setPos(frame.right() + 20, frame.center().y());
        QTRY_VERIFY(!theme().buffer_hover_active());
    }

    void retheming_twice_gives_the_same_tinted_icons() {
        theme().set_theme(QStringLiteral("dark"));
        const QList<QImage> dark = toolbar_icons();
        theme().set_theme(QStringLiteral("light"));
        const QList<QImage> light = toolbar_icons();
        theme().set_theme(QStringLiteral("dark"));
        QCOMPARE(toolbar_icons(), dark);
        theme().set_theme(QStringLiteral("dark"));
        QCOMPARE(toolbar_icons(), dark);
        QVERIFY(light != dark);
        // The icons are the text colour of the theme, and not the fallbacks.
        QCOMPARE(dark.at(0).pixelColor(13, 13).name(), QStringLiteral("#f2f4f8"));
        QCOMPARE(light.at(0).pixelColor(13, 13).name(), QStringLiteral("#1a1c1f"));
        QCOMPARE(theme().toolbar_mute_icons_.size(), std::size_t(2));
    }

    void missing_icon_files_fall_back_with_a_debug_line() {
        QTemporaryDir empty;
        support::write_file(empty.filePath(QStringLiteral("fa_stop.svg")), "not an svg");
        const QStyle* style = w_->style();
        const auto in_empty = [&empty](const QString& name) { return empty.filePath(name); };
        support::StdoutCapture capture(home_->file(QStringLiteral("icons.log")));
        const theme::ToolbarIcons icons = theme::load_toolbar_icons(style, in_empty, in_empty);
        const QByteArray log = capture.finish();

        QStringList expected;
        for (const char* file : {"fa_play.svg", "fa_pause.svg", "fa_stop.svg", "fa_expand.svg", "fa_folder.svg",
                                 "fa_audio.svg", "fa_subtitle.svg", "fa_volume.svg", "fa_muted.svg", "fa_camera.svg",
                                 "fa_info.svg", "fa_prev.svg", "fa_next.svg", "fa_pip.svg", "fa_multiview.svg"}) {
            expected << QStringLiteral("[DEBUG] Icon '%1' missing or invalid, using fallback.").arg(QLatin1String(file));
        }
        QStringList lines;
        for (const QString& line : QString::fromUtf8(log).split(u'\n', Qt::SkipEmptyParts))
            if (line.contains(QStringLiteral("Icon '"))) lines << line;
        QCOMPARE(lines, expected);
        QCOMPARE(icons.base.size(), std::size_t(16));
        QCOMPARE(icon_image(icons.base.at(QStringLiteral("play"))), icon_image(style->standardIcon(QStyle::SP_MediaPlay)));
        QCOMPARE(icon_image(icons.base.at(QStringLiteral("stop"))), icon_image(style->standardIcon(QStyle::SP_MediaStop)));
        QCOMPARE(icon_image(icons.base.at(QStringLiteral("multiview"))), icon_image(icons.base.at(QStringLiteral("fullscreen"))));
        QCOMPARE(icons.base.at(QStringLiteral("shots_folder")).cacheKey(), icons.base.at(QStringLiteral("folder")).cacheKey());
        QCOMPARE(icon_image(icons.record), icon_image(style->standardIcon(QStyle::SP_DialogYesButton)));
    }

    void idle_pointer_over_the_video_adds_no_layout_pass() {
        w_->playback()._stop_playback();
        QTRY_VERIFY(!w_->ui().videoWidget->playback_started);
        point_at(above_band());
        QTRY_VERIFY(!w_->ui().floatingToolbar->isVisible());
        // The stop itself still settles the labels once, later under load;
        // a layout at every poll would leave no second (eight polls) quiet.
        const auto quiet_second = [this] {
            const int passes = theme().layout_passes_;
            QTest::qWait(1000);
            return theme().layout_passes_ == passes;
        };
        QTRY_VERIFY_WITH_TIMEOUT(quiet_second(), 20000);
    }

    void volume_and_play_state_are_mirrored_without_echo() {
        QSlider* slider = w_->ui().toolbar_volume_slider;
        QSignalSpy changed(slider, &QSlider::valueChanged);
        theme()._update_toolbar_volume(99.7);
        QCOMPARE(slider->value(), 99);
        QCOMPARE(w_->ui().toolbar_volume_label->text(), QStringLiteral("99%"));
        theme()._update_toolbar_volume(250);
        QCOMPARE(slider->value(), 200);
        QCOMPARE(w_->ui().toolbar_volume_label->text(), QStringLiteral("250%"));
        QCOMPARE(changed.count(), 0);  // nothing goes back to the player

        QPushButton* play = w_->ui().toolbar_play_btn;
        theme()._update_play_button_icon(false, true);
        QCOMPARE(play->toolTip(), QStringLiteral("Pause"));
        QCOMPARE(play->icon().cacheKey(), theme().toolbar_pause_icon_.cacheKey());
        theme()._update_play_button_icon(true, true);
        QCOMPARE(play->toolTip(), QStringLiteral("Play / Resume"));
        theme()._update_play_button_icon(false, false);
        QCOMPARE(play->icon().cacheKey(), theme().toolbar_play_icon_.cacheKey());

        // A checked mute button keeps its face through a theme change.
        theme()._update_mute_button(true);
        QVERIFY(w_->ui().toolbar_mute_btn->isChecked());
        theme().set_theme(QStringLiteral("light"));
        QCOMPARE(icon_image(w_->ui().toolbar_mute_btn->icon()), icon_image(theme().toolbar_mute_icon(true)));
        theme()._update_mute_button(false);
        QCOMPARE(icon_image(w_->ui().toolbar_mute_btn->icon()), icon_image(theme().toolbar_mute_icon(false)));
    }

    void guide_panel_rows_take_the_theme() {
        QListWidget* list = w_->ui().epgList;
        list->clear();
        const auto add_row = [list](const QString& name, int labels) {
            auto* row = new QWidget();
            row->setObjectName(name);
            auto* layout = new QVBoxLayout(row);
            for (int i = 0; i < labels; ++i) layout->addWidget(new QLabel(QStringLiteral("text %1").arg(i)));
            auto* item = new QListWidgetItem(list);
            list->setItemWidget(item, row);
            return row;
        };
        QWidget* now = add_row(QStringLiteral("epg_current_item"), 3);
        QWidget* later = add_row(QString(), 2);
        new QListWidgetItem(QStringLiteral("no widget"), list);
        theme().set_theme(QStringLiteral("dark"));
        QCOMPARE(now->styleSheet(), QStringLiteral("background: #3d5a80;border: 1px solid #5a7da8;border-radius: 6px;"));
        QVERIFY(now->findChildren<QLabel*>().at(2)->styleSheet().startsWith(QStringLiteral("color: #d0d4db;")));
        QCOMPARE(later->styleSheet(), QStringLiteral("background: transparent;"));
        QVERIFY(later->findChildren<QLabel*>().at(1)->styleSheet().contains(QStringLiteral("color: #f2f4f8;")));
        QVERIFY(w_->ui().epgCloseButton->styleSheet().contains(QStringLiteral("background: #dc3545;")));
        list->clear();

        // Placed at the top right of the video, the title narrowed by the
        // close button.
        theme()._layout_epg_panel();
        const QRect c = container()->rect();
        const QRect panel = w_->ui().epgPanel->geometry();
        QCOMPARE(panel.right(), c.right() - 15);
        QCOMPARE(panel.top(), 14);
        QCOMPARE(w_->ui().epgTitle->maximumWidth(), std::max(140, std::max(160, panel.width() - 20) - 34));
    }

    void overlays_stay_above_a_new_video_widget() {
        play_live_clip();
        point_at(in_band());
        QTRY_VERIFY(w_->ui().floatingToolbar->isVisible());
        auto* fresh = new QWidget(container());
        fresh->setGeometry(container()->rect());
        fresh->winId();  // native, like the embedded video
        fresh->show();
        const auto index_of = [this](QObject* o) { return container()->children().indexOf(o); };
        QTRY_VERIFY(index_of(w_->ui().floatingToolbar) > index_of(fresh));
        QVERIFY2(index_of(w_->ui().buffer_bar) > index_of(fresh),
                 qPrintable(QStringLiteral("bar %1 (visible %2), fresh %3").arg(index_of(w_->ui().buffer_bar))
                                .arg(w_->ui().buffer_bar->isVisible()).arg(index_of(fresh))));
        delete fresh;
    }

    // In a small window every control of the toolbar is still reached:
    // in the row, inside the video area, or in the "more" button's menu; a
    // wide window gets the full row back.
    void toolbar_gives_way_in_the_smallest_window() {
        const QSize before = w_->size();
        const window::Ui& u = w_->ui();
        const QList<QPushButton*> controls{
            u.toolbar_play_btn,   u.toolbar_stop_btn,     u.toolbar_fullscreen_btn, u.toolbar_pip_btn,
            u.toolbar_multiview_btn, u.toolbar_record_btn, u.toolbar_folder_btn,   u.toolbar_audio_btn,
            u.toolbar_subtitle_btn, u.toolbar_streaminfo_btn, u.toolbar_mute_btn,  u.toolbar_screenshot_btn,
            u.toolbar_shots_folder_btn, u.toolbar_prev_btn, u.toolbar_next_btn};
        play_live_clip();
        w_->resize(900, 600);  // a video area of about 540 px, where the full row needs over 800
        QTRY_VERIFY(container()->width() < 700);
        point_at(in_band());
        QTRY_VERIFY(u.floatingToolbar->isVisible());
        const auto inside = [this](QWidget* w) {
            return container()->rect().contains(QRect(w->mapTo(container(), QPoint(0, 0)), w->size()));
        };
        QTRY_VERIFY(inside(u.floatingToolbar));
        QVERIFY(u.toolbar_more_btn != nullptr && u.toolbar_more_btn->isVisible() && inside(u.toolbar_more_btn));
        const QList<QPushButton*> overflow = theme().toolbar_overflow();
        QVERIFY(!overflow.isEmpty());
        for (QPushButton* b : controls) {
            QVERIFY2((b->isVisible() && inside(b)) || overflow.contains(b), qPrintable(b->toolTip()));
        }
        QVERIFY(u.toolbar_volume_slider->isVisible() && inside(u.toolbar_volume_slider));

        u.toolbar_more_btn->click();
        auto* menu = u.toolbar_more_btn->findChild<QMenu*>(QStringLiteral("toolbarOverflowMenu"));
        QVERIFY(menu != nullptr);
        QTRY_VERIFY(menu->isVisible());
        QStringList entries, expected;
        for (QAction* a : menu->actions()) entries << a->text();
        for (QPushButton* b : overflow) expected << b->toolTip();
        QCOMPARE(entries, expected);
        menu->close();

        // The window at its smallest: the row still fits the video area.
        w_->resize(1, 1);
        QTRY_COMPARE(w_->size(), w_->minimumSize().expandedTo(w_->minimumSizeHint()));
        point_at(in_band());
        QTRY_VERIFY(u.floatingToolbar->isVisible());
        QTRY_VERIFY2(inside(u.floatingToolbar),
                     qPrintable(QStringLiteral("window %1, video area %2, toolbar %3")
                                    .arg(w_->width()).arg(container()->width()).arg(u.floatingToolbar->width())));
        const QList<QPushButton*> smallest_overflow = theme().toolbar_overflow();
        for (QPushButton* b : controls) {
            QVERIFY2((b->isVisible() && inside(b)) || smallest_overflow.contains(b), qPrintable(b->toolTip()));
        }
        QVERIFY(u.toolbar_more_btn->isVisible() && inside(u.toolbar_more_btn));
        QVERIFY(u.toolbar_volume_slider->isVisible() && inside(u.toolbar_volume_slider));

        w_->resize(before);
        QTRY_VERIFY(theme().toolbar_overflow().isEmpty());
        QTRY_VERIFY(!u.toolbar_more_btn->isVisible());
        for (QPushButton* b : controls) QVERIFY(!b->isHidden());
    }
};

QTEST_MAIN(TestThemeWindow)
#include "test_theme_window.moc"
