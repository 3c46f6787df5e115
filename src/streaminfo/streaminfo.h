// The stream information dialog: the one "Stream Information" window of the
// main window, following the active player (the active multi-view cell's,
// else the main video widget's). A child of the main window; GUI thread.
#pragma once

#include "streaminfo/stream_info_dialog.h"
#include "window/area.h"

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

private:
    TAVRIN_AREA_TESTS;

    QPointer<StreamInfoDialog> _stream_info_dialog;
};

}  // namespace streaminfo
