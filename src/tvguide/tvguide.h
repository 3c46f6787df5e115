// The TV guide window: a day grid of channels against half-hour slots. A
// child of the main window; GUI thread. Not built yet.
#pragma once

#include "window/area.h"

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
