#include "cleanup/cleanup.h"

namespace cleanup {

Cleanup::Cleanup(window::WindowServices& services, QObject* parent) : QObject(parent), window::Area(services) {}

}  // namespace cleanup
