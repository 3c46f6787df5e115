// Picture-in-picture, fullscreen and video modes: the loading overlays, the
// idle placeholder and the shared test whether anything plays, fullscreen
// with cursor hiding, the picture-in-picture window and moving the live
// video widget into it and back, and keeping the display awake during
// playback. A child of the main window; GUI thread.
#pragma once

#include "pip/display_sleep.h"
#include "pip/wm_fullscreen.h"
#include "area/area.h"
#include "area/view_mode.h"

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <optional>
#include <utility>

class PiPWindow;
class QLayout;
class QTimer;
class QWidget;

class QLabel;

namespace pip {

inline constexpr int CURSOR_HIDE_DELAY_MS = 3000;

class Pip : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit Pip(window::WindowServices& services, QObject* parent);
    ~Pip() override;

    // Tests point windows made from now on at other placeholder files (the
    // clip, then the picture); none restores the installed resources.
    static void set_placeholder_files_for_tests(std::optional<std::pair<QString, QString>> files);

    // Display modes.
    void toggle_fullscreen();
    void toggle_pip();
    // Leaves picture-in-picture; the video widget is back in the main
    // window afterwards (also before the widget is replaced).
    void _exit_pip();
    void _close_pip_on_exit();
    bool is_fullscreen() const { return is_fullscreen_; }
    bool pip_active() const { return pip_active_; }
    // The whole view mode: its own two parts and the grid's, as kept.
    window::ViewMode view_mode() const { return {is_fullscreen_, pip_active_, multiview_on_}; }
    // Follows the grid's part of the view mode.
    void on_view_mode_changed(const window::ViewMode& mode) { multiview_on_ = mode.multiview; }
    // Follows a confirmed start of the main player: the loading overlay and
    // the idle placeholder go.
    void on_playback_started();
    // Follows a failed or stopped main player: the loading overlay goes.
    void on_playback_ended() { _show_video_loading_overlay(false); }
    // A live channel that ended is tried again: the loading sign stays up
    // while it is worked on, and says which try of how many this is.
    void on_live_reconnecting(int attempt, int attempts);
    // The current stream is played again from its address: the loading sign
    // shows until it starts.
    void on_stream_restarting() { _show_video_loading_overlay(true); }
    // The account's side changed page: the idle placeholder shows on an idle
    // video page and goes for a detail page.
    void on_xtream_page_shown(bool detail, bool idle) { _show_video_placeholder(!detail && idle); }
    bool eventFilter(QObject* obj, QEvent* event) override;
    PiPWindow* pip_window() const;

    // Cursor hiding in fullscreen: every mouse move counts as activity.
    void _note_cursor_activity();
    void _stop_cursor_hiding();

    // Nothing plays in single view (the placeholder belongs on screen).
    bool _should_show_placeholder() const;
    bool _video_is_playing() const;
    void _refresh_display_sleep();

    // Idle placeholder.
    void _update_placeholder_geometry();
    void _show_video_placeholder(bool visible);
    void _start_placeholder_video();
    bool use_video_placeholder() const { return _use_video_placeholder; }
    const QString& placeholder_video_path() const { return base_placeholder_video_path; }
    const std::optional<QPixmap>& placeholder_pixmap() const { return base_placeholder_pixmap; }

    // Loading overlays.
    void _show_video_loading_overlay(bool visible) { _show_video_loading(visible, {}); }
    // `note`: a line under the spinner (none: the spinner alone).
    void _show_video_loading(bool visible, const QString& note);
    // The line under the spinner, while one is shown.
    QString video_loading_note() const;
    void _update_video_loading_geometry();
    void show_loading_overlay(const QString& message = {});
    void hide_loading_overlay();
    void _update_loading_overlay_geometry();

Q_SIGNALS:
    // Fullscreen or picture-in-picture was entered or left; `mode` is the
    // whole view mode after the change.
    void viewModeChanged(const window::ViewMode& mode);
    // The video is back in the main window after the small window closed
    // (the placeholder gone, the container redrawn), a moment after the mode
    // changed: the overlays may be laid out around it again.
    void videoRestored();

private:
    TAVRIN_AREA_TESTS;

    void _enter_pip();
    void _restore_pip_ui();
    void _set_cursor_hidden(bool hidden);
    QList<QPointer<QWidget>> _cursor_targets() const;
    // Sets the fullscreen flag and announces the new view mode.
    void set_fullscreen_state(bool on);

    // Window modes.
    bool is_fullscreen_ = false;
    bool pip_active_ = false;
    bool multiview_on_ = false;  // kept from the grid's announcements
    QPointer<PiPWindow> pip_window_;
    QPointer<QLayout> _pip_video_layout;
    QPointer<QLabel> _video_loading_note;  // made with its first line
    QTimer* _cursor_hide_timer = nullptr;
    bool _cursor_hidden = false;
    bool changing_fullscreen_ = false;
    WmFullscreenWatch wm_watch_;

    // Display sleep.
    DisplaySleep display_sleep_;
    QTimer* _display_sleep_timer = nullptr;

    // Idle placeholder.
    QString base_placeholder_video_path;
    QString base_placeholder_path;
    bool _use_video_placeholder = false;
    std::optional<QPixmap> base_placeholder_pixmap;
};

}  // namespace pip
