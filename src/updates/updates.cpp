#include "updates/updates.h"

namespace updates {

Updates::Updates(window::WindowServices& services, QObject* parent) : QObject(parent), window::Area(services) {}

bool Updates::is_store_build() const { return false; }  // stand-in
void Updates::_check_for_update() {}                    // stand-in

}  // namespace updates
