#include "tvguide/tvguide.h"

namespace tvguide {

TvGuide::TvGuide(window::WindowServices& services, QObject* parent) : QObject(parent), window::Area(services) {}

}  // namespace tvguide
