#include "area/window_support.h"

#include "app_base/folders.h"

namespace window {

QString resource_path(const QString& name) { return app::get_resource_path(name); }
QString config_dir() { return app::get_config_dir(); }
QString recordings_dir() { return app::get_recordings_dir(); }
QString screenshots_dir() { return app::get_screenshots_dir(); }

}  // namespace window
