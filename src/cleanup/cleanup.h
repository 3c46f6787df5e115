// Storage cleanup: what is stored and clearing caches, lists and media
// folders. A child of the main window; GUI thread. Not built yet.
#pragma once

#include "window/area.h"

#include <QObject>

namespace cleanup {

class Cleanup : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit Cleanup(window::WindowServices& services, QObject* parent);

    // The modal "Cleanup" dialog; returns when it is closed.
    void show_cleanup_dialog();

private:
    TAVRIN_AREA_TESTS;
};

}  // namespace cleanup
