#include "cleanup/cleanup.h"

namespace cleanup {

Cleanup::Cleanup(window::WindowServices& services, QObject* parent) : QObject(parent), window::Area(services) {}

void Cleanup::show_cleanup_dialog() {}  // stand-in

}  // namespace cleanup
