// Player toolbar, tracks and on-screen messages: buffer polling, the toolbar
// actions, track menus, deinterlace and screenshots. A child of the main
// window; GUI thread. Not built yet: its members are neutral stand-ins.
#pragma once

#include "window/area.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QVariant>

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
    // The generic name of a track ("Audio 3") for tracks without title and language.
    QString _track_number_label(const QString& kind, const QVariant& track_id) const;
    // Starts the buffer polling once the window is built.
    void start();

private:
    TAVRIN_AREA_TESTS;
    QTimer* _buffer_info_timer = nullptr;
};

}  // namespace controls
