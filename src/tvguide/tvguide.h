// The TV guide area. The guide window itself (TVGuideWindow) is opened by the
// menus' launcher, which keeps the one window; this object is the area's
// place among the window's areas. A child of the main window; GUI thread.
#pragma once

#include "area/area.h"

#include <QObject>

namespace tvguide {

class TvGuide : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit TvGuide(window::WindowServices& services, QObject* parent);

private:
    TAVRIN_AREA_TESTS;
};

}  // namespace tvguide
