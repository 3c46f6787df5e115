// Picture-in-picture, fullscreen, the loading overlays and the idle
// placeholder in the whole window, with real libmpv under Xvfb playing
// generated clips from the loopback server.
#include "window/main_window.h"
#include "pip/pip.h"
#include "pip/pip_window.h"
#include "playback/playback.h"
#include "theme/theme.h"
#include "area/ui.h"

#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"
#include "player/video_options.h"

#include "support/clips.h"
#include "support/http_server.h"
#include "support/prompt_recorder.h"
#include "support/shown_window.h"
#include "support/temp_home.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

double time_pos(player::MpvPlayer* p) { return p ? p->get_double(QStringLiteral("time-pos")).value_or(-1.0) : -1.0; }

// The size libmpv draws at, which follows the native window it draws into.
QSize drawn_size(player::MpvPlayer* p) {
    const QVariantMap d = p->get_node(QStringLiteral("osd-dimensions")).toMap();
    return {d.value("w").toInt(), d.value("h").toInt()};
}

QAction* view_action(MainWindow& w, const QString& text) {
    for (QAction* menu : w.menuBar()->actions()) {
        if (menu->menu() == nullptr) continue;
        for (QAction* a : menu->menu()->actions()) {
            if (a->text() == text) return a;
        }
    }
    return nullptr;
}

}  // namespace

class TestPipWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<support::LoopbackServer> server_;
    std::unique_ptr<support::PromptRecorder> prompts_;

    // Plays the 30 s clip and waits until it is confirmed.
    bool play_long(MainWindow& w) {
        w.playback()._play_channel(server_->url(QStringLiteral("/long.ts")), QStringLiteral("News - Channel One"));
        return support::wait_playback_started(w, 15000);
    }

private Q_SLOTS:
    void initTestCase() {
        support::quiet_players();
    }
    void init() {
        home_ = std::make_unique<support::TempHome>();
        prompts_ = std::make_unique<support::PromptRecorder>();
        server_ = std::make_unique<support::LoopbackServer>();
        server_->route_file(QStringLiteral("/long.ts"), support::clip("long.ts"), "video/mp2t");
        support::Response gone;
        gone.status = 404;
        server_->route(QStringLiteral("/dead.ts"), gone);
    }
    void cleanup() {
        pip::Pip::set_placeholder_files_for_tests(std::nullopt);
        server_.reset();
        prompts_.reset();
        home_.reset();
    }

    // A new window loops the idle clip; without the clip it shows the picture.
    void window_starts_with_the_placeholder() {
        {
            auto w = support::shown_window();
            player::PlaceholderVideoWidget* clip = w->ui().videoPlaceholderVideo;
            QVERIFY(clip != nullptr);
            QVERIFY(w->ui().videoPlaceholder == nullptr);
            QVERIFY(clip->isVisible());
            QCOMPARE(clip->geometry(), w->ui().videoWidget->geometry());
            QTRY_VERIFY_WITH_TIMEOUT(clip->player != nullptr && clip->is_playing(), 10000);
            QCOMPARE(clip->player->get_string("loop-file"), std::optional<QString>("inf"));
            QCOMPARE(clip->player->get_flag("stop-screensaver"), std::optional<bool>(false));
            QVERIFY(w->pip()._should_show_placeholder());
            QVERIFY(!w->pip()._video_is_playing());
        }
        pip::Pip::set_placeholder_files_for_tests(
            std::pair{home_->file("missing.mp4"), QString(TAVRIN_RESOURCE_DIR) + "/base.png"});
        auto w = support::shown_window();
        QVERIFY(w->ui().videoPlaceholderVideo == nullptr);
        QLabel* picture = w->ui().videoPlaceholder;
        QVERIFY(picture != nullptr);
        QVERIFY(picture->isVisible());
        QVERIFY(!picture->pixmap().isNull());
        QTRY_COMPARE(picture->geometry(), w->ui().videoWidget->geometry());
    }

    // The spinner covers the video from the click until playback starts or fails.
    void spinner_until_playback_starts_or_fails() {
        auto w = support::shown_window();
        QLabel* spinner = w->ui().video_loading_overlay;
        QVERIFY(!spinner->isVisible());
        w->playback()._play_channel(server_->url(QStringLiteral("/long.ts")), QStringLiteral("One"));
        QVERIFY(spinner->isVisible());
        QCOMPARE(spinner->geometry(), w->ui().video_container->rect());
        QVERIFY(!w->ui().videoPlaceholderVideo->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(w->ui().videoWidget->playback_started, 15000);
        QVERIFY(!spinner->isVisible());
        QVERIFY(!w->pip()._should_show_placeholder());
        QTRY_VERIFY_WITH_TIMEOUT(w->pip()._video_is_playing(), 5000);
        (void)w->ui().videoWidget->player->set_flag(QStringLiteral("pause"), true);
        QTRY_VERIFY(!w->pip()._video_is_playing());  // paused: the display may sleep
        QVERIFY(!w->pip()._should_show_placeholder());

        w->playback()._play_channel(server_->url(QStringLiteral("/dead.ts")), QStringLiteral("Dead"));
        QVERIFY(spinner->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!spinner->isVisible(), 15000);
    }

    // The window-wide layer covers the central widget with its message; user
    // input waits while it paints.
    void window_loading_overlay() {
        auto w = support::shown_window();
        pip::Pip& pip = w->pip();
        pip.show_loading_overlay();
        QCOMPARE(w->ui().loadingLabel->text(), QStringLiteral("  Loading...  "));
        QVERIFY(w->ui().loadingOverlay->isVisible());
        QCOMPARE(w->ui().loadingOverlay->geometry(), w->centralWidget()->geometry());
        pip.show_loading_overlay(QStringLiteral("Loading playlist..."));
        QCOMPARE(w->ui().loadingLabel->text(), QStringLiteral("  Loading playlist...  "));
        w->resize(900, 600);
        QTRY_COMPARE(w->ui().loadingOverlay->geometry(), w->centralWidget()->geometry());

        pip.hide_loading_overlay();
        QVERIFY(!w->ui().loadingOverlay->isVisible());
        pip.hide_loading_overlay();  // hiding twice changes nothing
    }

    // F (the View menu's toggle) fills the screen without the chrome; the
    // cursor hides after 3 s and comes back on a move; the window manager
    // leaving fullscreen brings the chrome back too.
    void fullscreen_and_cursor() {
        auto w = support::shown_window();
        QAction* toggle = view_action(*w, QStringLiteral("Toggle Fullscreen (F11/F)"));
        QVERIFY(toggle != nullptr);
        toggle->trigger();  // nothing plays: refused
        QVERIFY(!w->pip().is_fullscreen());
        QVERIFY(!w->isFullScreen());

        QVERIFY(play_long(*w));
        toggle->trigger();
        QVERIFY(w->pip().is_fullscreen());
        QTRY_VERIFY(w->isFullScreen());
        QVERIFY(!w->menuBar()->isVisible());
        QVERIFY(!w->ui().sidebar_container->isVisible());
        QVERIFY(!w->ui().statusLabel->isVisible());
        QCOMPARE(w->property("fullscreenMode").toBool(), true);

        QWidget* video = w->ui().videoWidget;
        QCOMPARE(video->cursor().shape(), Qt::ArrowCursor);
        QTRY_COMPARE_WITH_TIMEOUT(video->cursor().shape(), Qt::BlankCursor, 6000);
        QCOMPARE(w->ui().video_container->cursor().shape(), Qt::BlankCursor);
        QTest::mouseMove(w->ui().video_container, QPoint(50, 50));
        QTRY_COMPARE(video->cursor().shape(), Qt::ArrowCursor);
        QTRY_COMPARE_WITH_TIMEOUT(video->cursor().shape(), Qt::BlankCursor, 6000);

        // A double click on the video toggles back; the cursor shows at once.
        Q_EMIT w->ui().videoWidget->doubleClicked();
        QVERIFY(!w->pip().is_fullscreen());
        QCOMPARE(video->cursor().shape(), Qt::ArrowCursor);
        QTRY_VERIFY(!w->isFullScreen());
        QVERIFY(w->menuBar()->isVisible());
        QVERIFY(w->ui().sidebar_container->isVisible());
        QVERIFY(!w->ui().statusLabel->isVisible());  // no text: stays hidden
        QCOMPARE(w->property("fullscreenMode").toBool(), false);

        // Left by the window manager: the same leave branch runs.
        toggle->trigger();
        QTRY_VERIFY(w->isFullScreen());
        w->showNormal();
        QTRY_VERIFY(!w->pip().is_fullscreen());
        QVERIFY(w->menuBar()->isVisible());
        toggle->trigger();  // the next toggle enters again
        QVERIFY(w->pip().is_fullscreen());
        toggle->trigger();
        QVERIFY(!w->pip().is_fullscreen());
    }

    // P moves the playing widget with its player into the small window and
    // back: the same player plays on, the picture follows it, the window
    // keeps the video's proportions.
    void pip_moves_the_live_player() {
        auto w = support::shown_window();
        pip::Pip& pip = w->pip();
        QAction* toggle = view_action(*w, QStringLiteral("Picture-in-Picture (P)"));
        QVERIFY(toggle != nullptr);
        toggle->trigger();  // nothing plays: refused, no window made
        QVERIFY(!pip.pip_active());
        QVERIFY(pip.pip_window() == nullptr);

        QVERIFY(play_long(*w));
        w->setWindowTitle(QStringLiteral("Tavrin - News - Channel One"));
        player::MPVWidget* video = w->ui().videoWidget;
        player::MpvPlayer* player = video->player;
        QSignalSpy started(video, &player::MPVWidget::playbackStarted);
        // libmpv draws into the widget's own native window, which moves with
        // the widget (reparented, not re-created).
        const WId native = video->winId();
        pip.toggle_fullscreen();  // fullscreen is left before the move
        QVERIFY(pip.is_fullscreen());

        toggle->trigger();
        QVERIFY(pip.pip_active());
        QVERIFY(!pip.is_fullscreen());
        PiPWindow* small = pip.pip_window();
        QVERIFY(small != nullptr);
        QVERIFY(small->isVisible());
        QCOMPARE(small->windowTitle(), QStringLiteral("Channel One"));
        QCOMPARE(video->window(), small);
        QCOMPARE(video->player, player);
        QVERIFY(w->ui().videoPlaceholderVideo->isVisible());
        QCOMPARE(w->ui().videoPlaceholderVideo->geometry(), w->ui().video_container->rect());
        // The buffer bar and its labels stay shown over the main window,
        // wherever the pointer goes: into the bottom band and out again.
        const auto bar_shown = [&w] {
            const window::Ui& u = w->ui();
            for (QWidget* part : {static_cast<QWidget*>(u.buffer_bar), static_cast<QWidget*>(u.buffer_time_left),
                                  static_cast<QWidget*>(u.buffer_cache_label), static_cast<QWidget*>(u.buffer_time_right)})
                if (part == nullptr || !part->isVisible()) return false;
            return true;
        };
        const auto bar_hidden = [&w] {
            const window::Ui& u = w->ui();
            for (QWidget* part : {static_cast<QWidget*>(u.buffer_bar), static_cast<QWidget*>(u.buffer_time_left),
                                  static_cast<QWidget*>(u.buffer_cache_label), static_cast<QWidget*>(u.buffer_time_right)})
                if (part == nullptr || part->isVisible()) return false;
            return true;
        };
        QVERIFY(bar_shown());
        QWidget* area = w->ui().video_container;
        const QPoint in_band = area->mapToGlobal(QPoint(area->width() / 2, area->height() - 5));
        const QPoint out_of_band = area->mapToGlobal(QPoint(area->width() / 2, 5));
        w->theme()._update_hover_state_from_global(in_band);
        QVERIFY(bar_shown());
        w->theme()._update_hover_state_from_global(out_of_band);
        QVERIFY(bar_shown());
        // Where the real pointer rests from here on: the hover poll reads it.
        QCursor::setPos(out_of_band);
        // The 4:3 clip: 150 ms after the show the window takes its proportions.
        QTRY_COMPARE(small->size(), QSize(480, 360));
        // Plays on without a restart, drawn into the small window.
        const double at_entry = time_pos(player);
        QTRY_VERIFY_WITH_TIMEOUT(time_pos(player) > at_entry + 1.0, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(drawn_size(player), small->size(), 10000);
        QCOMPARE(started.count(), 0);
        QCOMPARE(video->winId(), native);
        QVERIFY(pip._video_is_playing());  // still counts for display sleep
        pip.toggle_fullscreen();  // refused in picture-in-picture
        QVERIFY(!pip.is_fullscreen());
        QVERIFY(!w->isFullScreen());

        // Resizing by the right edge keeps the proportions.
        small->setGeometry(pip::resized_geometry(small->geometry(), QPoint(0, 0), QPoint(160, 0), "right",
                                                 small->_video_aspect()));
        QCOMPARE(small->size(), QSize(640, 480));
        QTRY_COMPARE_WITH_TIMEOUT(drawn_size(player), QSize(640, 480), 10000);

        toggle->trigger();
        QVERIFY(!pip.pip_active());
        QVERIFY(!small->isVisible());
        QCOMPARE(video->window(), w.get());
        QCOMPARE(video->parentWidget(), w->ui().video_container);
        QTRY_VERIFY(!w->ui().videoPlaceholderVideo->isVisible());
        // Back in the main window the bar follows the pointer again: with the
        // pointer away from the bottom band it goes, labels and all.
        QTRY_VERIFY(bar_hidden());
        const double at_exit = time_pos(player);
        QTRY_VERIFY_WITH_TIMEOUT(time_pos(player) > at_exit + 1.0, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(drawn_size(player), w->ui().video_container->size(), 10000);
        QCOMPARE(started.count(), 0);
        QCOMPARE(video->player, player);
        QCOMPARE(video->winId(), native);

        // Again: the same window at its last size; closing it ends the mode once.
        toggle->trigger();
        QCOMPARE(pip.pip_window(), small);
        QSignalSpy closed(small, &PiPWindow::closed);
        small->close();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!pip.pip_active());
        QVERIFY(small->isVisible() == false);
        QCOMPARE(video->parentWidget(), w->ui().video_container);

        // Closing the main window during picture-in-picture gives the widget back first.
        toggle->trigger();
        QVERIFY(pip.pip_active());
        QPointer<PiPWindow> gone(small);
        w->close();
        QVERIFY(gone.isNull());
        QVERIFY(!pip.pip_active());
    }

    // A start gives the video the keyboard focus. The video moving into the
    // small window leaves the focus in the main window on no text field, so
    // the keys go on working there: P again brings the video back.
    void keys_work_after_picture_in_picture() {
        auto w = support::shown_window();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QVERIFY(play_long(*w));
        player::MPVWidget* video = w->ui().videoWidget;
        QTRY_COMPARE(QApplication::focusWidget(), video);
        // The pointer away from the video: its toolbar hides, as it does a
        // moment after a start.
        const QPoint away = w->mapToGlobal(QPoint(-50, -50));
        QCursor::setPos(away);
        w->theme()._update_hover_state_from_global(away);
        QTRY_VERIFY(!w->ui().floatingToolbar->isVisible());
        QTest::keyClick(video, Qt::Key_P);
        QVERIFY(w->pip().pip_active());
        // The small window may take the activation (a window manager gives it
        // to a new window); the main window, active again, gives its focus
        // back to the widget that had it, or else the first that takes it.
        w->pip().pip_window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w->pip().pip_window()));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        QVERIFY2(qobject_cast<QLineEdit*>(focus) == nullptr, focus->metaObject()->className());
        QCOMPARE(focus->window(), w.get());
        // Space pauses (a button holding the focus would take it as a click).
        QTest::keyClick(focus, Qt::Key_Space);
        QTRY_VERIFY(video->player->get_flag(QStringLiteral("pause")).value_or(false));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P);
        QVERIFY(!w->pip().pip_active());
        QCOMPARE(w->ui().searchEdit->text(), QString());
        QCOMPARE(video->parentWidget(), w->ui().video_container);
    }

    // The small window on its own: placement, the close button, close and
    // double click, adopting and giving back a widget.
    void small_window() {
        QWidget main;
        PiPWindow small(&main);
        QVERIFY(!small.isVisible());
        QCOMPARE(small.size(), QSize(480, 270));
        QCOMPARE(small.minimumSize(), QSize(320, 180));
        QVERIFY(small.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(small.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        small.set_title(QString());
        QCOMPARE(small.windowTitle(), QStringLiteral("Picture-in-Picture"));
        QVERIFY(!small._pointer_inside());

        auto* widget = new QWidget();
        small.set_video_widget(widget);
        small.show();
        QVERIFY(QTest::qWaitForWindowExposed(&small));
        small.resize(600, 338);
        QCOMPARE(small.close_btn->pos(), QPoint(562, 10));
        QCursor::setPos(small.geometry().center());
        QTRY_VERIFY_WITH_TIMEOUT(small.close_btn->isVisible(), 2000);
        QCursor::setPos(QPoint(5, 5));  // far from the bottom-right corner
        QTRY_VERIFY2_WITH_TIMEOUT(!small.close_btn->isVisible(),
                                  qPrintable(QStringLiteral("under: %1 %2 %3 %4 cursor %5,%6")
                                                 .arg(small.underMouse()).arg(small.close_btn->underMouse())
                                                 .arg(small.video_container->underMouse()).arg(widget->underMouse())
                                                 .arg(QCursor::pos().x()).arg(QCursor::pos().y())), 2000);

        // A left press on the widget inside a band starts a resize and is eaten.
        QMouseEvent edge_press(QEvent::MouseButtonPress, QPointF(3, 100), small.mapToGlobal(QPointF(3, 100)),
                               Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QVERIFY(small.eventFilter(widget, &edge_press));
        QMouseEvent inner_press(QEvent::MouseButtonPress, QPointF(300, 100), small.mapToGlobal(QPointF(300, 100)),
                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QVERIFY(!small.eventFilter(widget, &inner_press));
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(300, 100), small.mapToGlobal(QPointF(300, 100)),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QVERIFY(!small.eventFilter(widget, &dbl));
        QTest::mouseRelease(&small, Qt::RightButton);  // any button ends it
        QVERIFY(!small._resizing);
        QVERIFY(!small._drag_pos);

        QSignalSpy closed(&small, &PiPWindow::closed);
        QSignalSpy restore(&small, &PiPWindow::restore_requested);
        QTest::mouseDClick(&small, Qt::LeftButton, {}, QPoint(300, 5));
        QCOMPARE(restore.count(), 1);
        QCOMPARE(closed.count(), 0);
        small.close();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!small.isVisible());

        QCOMPARE(small.take_video_widget(), widget);
        QVERIFY(widget->hasMouseTracking());
        QVERIFY(small.take_video_widget() == nullptr);
        delete widget;
    }
};

QTEST_MAIN(TestPipWindow)
#include "test_pip_window.moc"
