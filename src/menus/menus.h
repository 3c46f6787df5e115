// The Play, Video and Audio menus of the menu bar, rebuilt on every opening,
// and the guide launcher. A child of the main window; GUI thread. Not built
// yet: its members are neutral stand-ins.
#pragma once

#include "window/area.h"

#include <QObject>
#include <QPoint>

#include <optional>

namespace menus {

class Menus : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit Menus(window::WindowServices& services, QObject* parent);

    void _build_play_menu();
    void _build_video_menu();
    void _build_audio_menu();
    void _show_global_tv_guide();
    // The menu over the video at `global_pos` (the cursor when none); true when it was shown.
    bool _show_video_context_menu(std::optional<QPoint> global_pos = std::nullopt);

private:
    TAVRIN_AREA_TESTS;
};

}  // namespace menus
