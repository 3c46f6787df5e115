// Updates and the distribution channel: how the program was distributed and
// the announcement of a newer verified release. A child of the main window;
// GUI thread. Not built yet: its members are neutral stand-ins.
#pragma once

#include "window/area.h"

#include <QObject>

namespace updates {

class Updates : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit Updates(window::WindowServices& services, QObject* parent);

    // True when running as the Mac App Store distribution.
    bool is_store_build() const;
    void _check_for_update();

private:
    TAVRIN_AREA_TESTS;
};

}  // namespace updates
