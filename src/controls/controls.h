// Player toolbar, tracks and on-screen messages: buffer polling, the toolbar
// actions, track menus, deinterlace and screenshots. A child of the main
// window; GUI thread. Not built yet: its members are neutral stand-ins.
#pragma once

#include "window/area.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QVariant>

#include <functional>

class QMenu;
class QTimer;

namespace controls {

class Controls : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit Controls(window::WindowServices& services, QObject* parent);

    void _poll_buffer_info();
    void _on_video_right_click(const QPoint& global_pos);
    void _apply_deinterlace(bool enabled);
    void _update_record_button_icon();
    void _toolbar_toggle_play_pause();  // stand-in
    void _toolbar_stop();  // stand-in
    void _toolbar_screenshot();  // stand-in
    void _set_muted(bool muted);  // stand-in
    void _adjust_volume(int delta);  // stand-in
    void _set_video_track(const QVariant& track_id);  // stand-in
    void _set_audio_track(const QVariant& track_id);  // stand-in
    void _set_subtitle_track(const QVariant& track_id);  // stand-in
    bool _is_deinterlace_enabled();  // stand-in
    void _toggle_deinterlace(bool enabled);  // stand-in
    bool _is_extrastereo_active();  // stand-in
    void _toggle_extrastereo(bool enabled);  // stand-in
    static QString _format_menu_label(const QString& title, const QString& shortcut = {});  // stand-in
    QMenu* _build_track_menu(const QString& title, const QString& track_type, const QString& current_id,
                             const std::function<void(const QVariant&)>& on_select, bool include_disable = false,
                             bool scrollable = false, const QString& label_kind = {},
                             bool allow_single_toggle = true);  // stand-in
    // Starts the buffer polling once the window is built.
    void start();

private:
    TAVRIN_AREA_TESTS;
    QTimer* _buffer_info_timer = nullptr;
};

}  // namespace controls
