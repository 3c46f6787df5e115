// A main window whose players are let go before it shows, for the tests that
// need no video, so that no video output starts under Xvfb. Header-only, so
// the shared test library keeps away from the window.
#pragma once

#include "window/main_window.h"
#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"
#include "area/ui.h"

#include <memory>

namespace support {

inline std::unique_ptr<MainWindow> window_without_video() {
    auto w = std::make_unique<MainWindow>();
    if (w->ui().videoPlaceholderVideo != nullptr) w->ui().videoPlaceholderVideo->cleanup();
    w->ui().videoWidget->cleanup();
    return w;
}

}  // namespace support
