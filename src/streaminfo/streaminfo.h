// The stream information dialog: the one "Stream Information" window of the
// main window, following the active player (the active multi-view cell's,
// else the main video widget's). A child of the main window; GUI thread.
#pragma once

#include "streaminfo/stream_info_dialog.h"
#include "area/area.h"
#include "area/view_mode.h"

#include <QObject>
#include <QPointer>

namespace streaminfo {

class StreamInfo : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit StreamInfo(window::WindowServices& services, QObject* parent);
    ~StreamInfo() override;

    void _show_stream_info_dialog();
    PlayerInfo get_current_player_info() const;
    // Closes an open dialog (the main window closes, the players go next).
    void close_dialog();
    // Follows the view mode: in multi-view the stream shown is the active
    // cell's.
    void on_view_mode_changed(const window::ViewMode& mode) { multiview_on_ = mode.multiview; }

private:
    TAVRIN_AREA_TESTS;

    bool multiview_on_ = false;  // as announced

    QPointer<StreamInfoDialog> _stream_info_dialog;
};

}  // namespace streaminfo
