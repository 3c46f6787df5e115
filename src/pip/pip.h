// Picture-in-picture, fullscreen and video modes: fullscreen with cursor
// hiding, the picture-in-picture window, the idle placeholder and the
// loading overlays, and keeping the display awake during playback. A child
// of the main window; GUI thread. Fullscreen and picture-in-picture are not
// built yet (neutral stand-ins); the idle placeholder already shows.
#pragma once

#include "window/area.h"

#include <QObject>
#include <QPixmap>
#include <QString>

#include <optional>

class QTimer;

namespace pip {

class Pip : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit Pip(window::WindowServices& services, QObject* parent);

    void _refresh_display_sleep();
    void toggle_fullscreen();
    void toggle_pip();
    void _close_pip_on_exit();
    void _update_placeholder_geometry();
    void _show_video_placeholder(bool visible);
    void _show_video_loading_overlay(bool visible);
    void _update_video_loading_geometry();
    void _update_loading_overlay_geometry();
    void show_loading_overlay(const QString& message = {});
    void hide_loading_overlay();

    bool is_fullscreen() const { return is_fullscreen_; }
    bool pip_active() const { return false; }                 // stand-in
    bool _should_show_placeholder() const { return false; }   // stand-in
    void _note_cursor_activity() {}                           // stand-in
    // The idle placeholder: a looping clip when it exists, else a picture.
    bool use_video_placeholder() const { return _use_video_placeholder; }
    const QString& placeholder_video_path() const { return base_placeholder_video_path; }
    const std::optional<QPixmap>& placeholder_pixmap() const { return base_placeholder_pixmap; }

private:
    TAVRIN_AREA_TESTS;

    bool is_fullscreen_ = false;
    std::optional<QString> _display_sleep_assertion;
    QTimer* _display_sleep_timer = nullptr;
    QString base_placeholder_video_path;
    QString base_placeholder_path;
    bool _use_video_placeholder = false;
    std::optional<QPixmap> base_placeholder_pixmap;
};

}  // namespace pip
