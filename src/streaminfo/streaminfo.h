// The stream information dialog: the playing stream's properties, live. A
// child of the main window; GUI thread. Not built yet: its members are
// neutral stand-ins.
#pragma once

#include "window/area.h"

#include <QObject>

namespace streaminfo {

class StreamInfo : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit StreamInfo(window::WindowServices& services, QObject* parent);

    void _show_stream_info_dialog();

private:
    TAVRIN_AREA_TESTS;
};

}  // namespace streaminfo
