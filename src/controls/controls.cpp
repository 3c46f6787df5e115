#include "controls/controls.h"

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
QString Controls::_track_number_label(const QString&, const QVariant& track_id) const { return track_id.toString(); }  // stand-in

}  // namespace controls
