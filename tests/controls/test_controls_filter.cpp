// The window's event filter for the video area and the buffer bar, in the
// real main window with its players let go: which events it consumes and
// which it lets through, the buffer bar's scrub from press to release, and
// every control staying silent while there is no player.
#include "window/main_window.h"
#include "controls/controls.h"
#include "area/ui.h"

#include "support/prompt_recorder.h"
#include "support/temp_home.h"
#include "support/window_without_video.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

namespace {

// Records the events that reach an object past the application's filters.
class Spy : public QObject {
public:
    explicit Spy(QObject* target) : target_(target) { target->installEventFilter(this); }
    QList<QEvent::Type> seen;

protected:
    bool eventFilter(QObject* obj, QEvent* event) override {
        if (obj == target_) seen << event->type();
        return false;
    }

private:
    QObject* target_;
};

void send_mouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPointF at = QPointF(10, 10)) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void send_wheel(QWidget* target, int dy, int dx = 0) {
    const QPointF at(5, 5);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(dx, dy), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

}  // namespace

class TestControlsFilter : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<support::PromptRecorder> prompts_;

private Q_SLOTS:
    void init() {
        home_ = std::make_unique<support::TempHome>();
        home_->set_env("TAVRIN_SCREENSHOTS_DIR", home_->file(QStringLiteral("shots")));
        prompts_ = std::make_unique<support::PromptRecorder>();
    }
    void cleanup() {
        prompts_.reset();
        home_.reset();
    }

    void video_area_consumes_wheel_and_left_double_click_only() {
        auto w = support::window_without_video();
        window::Ui& ui = w->ui();
        ui.toolbar_volume_slider = new QSlider(Qt::Horizontal, ui.video_container);
        ui.toolbar_volume_slider->setRange(0, 200);
        ui.toolbar_volume_slider->setValue(100);
        ui.toolbar_volume_label = new QLabel(QStringLiteral("100%"), ui.video_container);
        QObject::connect(ui.toolbar_volume_slider, &QSlider::valueChanged, &w->controls(),
                         &controls::Controls::_toolbar_volume_changed);
        Spy container(ui.video_container);
        Spy video(ui.videoWidget);

        send_wheel(ui.videoWidget, 120);
        send_wheel(ui.video_container, 480);
        QCOMPARE(ui.toolbar_volume_slider->value(), 110);
        // No player: the label stays as it was.
        QCOMPARE(ui.toolbar_volume_label->text(), QStringLiteral("100%"));
        send_wheel(ui.videoWidget, 0, 120);  // sideways
        QCOMPARE(ui.toolbar_volume_slider->value(), 110);
        send_mouse(ui.video_container, QEvent::MouseButtonDblClick, Qt::LeftButton);
        QVERIFY(!container.seen.contains(QEvent::Wheel));
        QVERIFY(!video.seen.contains(QEvent::Wheel));
        QVERIFY(!container.seen.contains(QEvent::MouseButtonDblClick));

        // Right and middle double-clicks, and a right click the menu
        // declines, go on to the widget.
        send_mouse(ui.video_container, QEvent::MouseButtonDblClick, Qt::RightButton);
        send_mouse(ui.videoWidget, QEvent::MouseButtonDblClick, Qt::MiddleButton);
        send_mouse(ui.video_container, QEvent::MouseButtonPress, Qt::RightButton);
        QContextMenuEvent menu_request(QContextMenuEvent::Mouse, QPoint(3, 3), ui.video_container->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(ui.video_container, &menu_request);
        // The video widget passes the middle one on to the container.
        QCOMPARE(container.seen.count(QEvent::MouseButtonDblClick), 2);
        QCOMPARE(video.seen.count(QEvent::MouseButtonDblClick), 1);
        QVERIFY(container.seen.contains(QEvent::MouseButtonPress));
        QVERIFY(container.seen.contains(QEvent::ContextMenu));
    }

    void buffer_bar_scrubs_from_press_to_release() {
        auto w = support::window_without_video();
        controls::Controls& c = w->controls();
        QWidget* bar = w->ui().buffer_bar;
        bar->setGeometry(0, 0, 400, 24);
        Spy spy(bar);

        // Nothing to seek in: the press goes on and starts no scrub.
        send_mouse(bar, QEvent::MouseButtonPress, Qt::LeftButton, QPointF(100, 5));
        QVERIFY(!c._buffer_scrub_active);
        send_mouse(bar, QEvent::MouseMove, Qt::LeftButton, QPointF(120, 5));
        send_mouse(bar, QEvent::MouseButtonRelease, Qt::LeftButton, QPointF(120, 5));
        QCOMPARE(spy.seen, (QList<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease}));

        // A live stream's cached span: press, drag past the end, release.
        spy.seen.clear();
        c.buffer_._buffer_seekable_ranges = {{100.0, 130.0}};
        send_mouse(bar, QEvent::MouseButtonPress, Qt::RightButton, QPointF(100, 5));
        QVERIFY(!c._buffer_scrub_active);
        send_mouse(bar, QEvent::MouseButtonPress, Qt::LeftButton, QPointF(100, 5));
        QVERIFY(c._buffer_scrub_active);
        send_mouse(bar, QEvent::MouseMove, Qt::LeftButton, QPointF(900, 5));
        send_mouse(bar, QEvent::MouseButtonRelease, Qt::LeftButton, QPointF(900, 5));
        QVERIFY(!c._buffer_scrub_active);
        send_mouse(bar, QEvent::MouseMove, Qt::NoButton, QPointF(50, 5));
        QCOMPARE(spy.seen, (QList<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseMove}));
        // Without a player nothing was sought.
        QCOMPARE(c.buffer_state()._buffer_play_pos, 0.0);
    }

    void without_a_player_every_control_is_silent() {
        auto w = support::window_without_video();
        controls::Controls& c = w->controls();
        const Json settings_before = w->settings().config;
        c.buffer_._buffer_duration = 42.0;
        c.buffer_._buffer_cache_seconds = 3.0;
        c._poll_buffer_info();
        QCOMPARE(c.buffer_state()._buffer_duration, 42.0);
        QCOMPARE(c.buffer_state()._buffer_cache_seconds, std::optional<double>(3.0));
        c._buffer_bar_seek_at_ratio(0.5);
        QCOMPARE(c.buffer_state()._buffer_play_pos, 0.0);

        c._toolbar_toggle_play_pause();
        c._toolbar_screenshot();
        c._adjust_volume(5);
        c._toolbar_toggle_mute();
        c._set_muted(true);
        c._toggle_mute();
        c._cycle_subtitles(-1);
        c._set_video_track(QStringLiteral("1"));
        c._toolbar_cycle_audio();
        c._toolbar_cycle_subtitle();
        c._toggle_deinterlace(false);
        c._toggle_extrastereo(true);
        c._apply_deinterlace(true);
        c._update_record_button_icon();  // no toolbar yet
        c.restart_current_playback();
        QVERIFY(!c._is_deinterlace_enabled());
        QVERIFY(!c._is_extrastereo_active());
        QCOMPARE(w->settings().config, settings_before);
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    }
};

QTEST_MAIN(TestControlsFilter)
#include "test_controls_filter.moc"
