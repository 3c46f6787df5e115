#include "controls/controls.h"

#include <QMenu>
#include <QTimer>

namespace controls {

Controls::Controls(window::WindowServices& services, QObject* parent) : QObject(parent), window::Area(services) {
    _buffer_info_timer = new QTimer(this);
    _buffer_info_timer->setInterval(500);
    connect(_buffer_info_timer, &QTimer::timeout, this, &Controls::_poll_buffer_info);
}

void Controls::start() { _buffer_info_timer->start(); }

void Controls::_poll_buffer_info() {}                 // stand-in
void Controls::_on_video_right_click(const QPoint&) {}  // stand-in
void Controls::_apply_deinterlace(bool) {}            // stand-in
void Controls::_update_record_button_icon() {}        // stand-in
void Controls::_toolbar_toggle_play_pause() {}  // stand-in
void Controls::_toolbar_stop() {}  // stand-in
void Controls::_toolbar_screenshot() {}  // stand-in
void Controls::_set_muted(bool) {}  // stand-in
void Controls::_adjust_volume(int) {}  // stand-in
void Controls::_set_video_track(const QVariant&) {}  // stand-in
void Controls::_set_audio_track(const QVariant&) {}  // stand-in
void Controls::_set_subtitle_track(const QVariant&) {}  // stand-in
bool Controls::_is_deinterlace_enabled() { return false; }  // stand-in
void Controls::_toggle_deinterlace(bool) {}  // stand-in
bool Controls::_is_extrastereo_active() { return false; }  // stand-in
void Controls::_toggle_extrastereo(bool) {}  // stand-in
QString Controls::_format_menu_label(const QString& title, const QString& shortcut) {  // stand-in
    return shortcut.isEmpty() ? title : title + QLatin1Char('\t') + shortcut;
}
QMenu* Controls::_build_track_menu(const QString& title, const QString&, const QString&,  // stand-in
                                   const std::function<void(const QVariant&)>&, bool, bool, const QString&, bool) {
    return new QMenu(title, window_widget());
}

}  // namespace controls
