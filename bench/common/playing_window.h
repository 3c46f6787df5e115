// The whole window as the benchmarks that play in it show it. Header-only:
// the benchmarks that include it link the window already.
#pragma once

#include "area/ui.h"
#include "common/bench_common.h"
#include "player/placeholder_video_widget.h"
#include "window/main_window.h"

namespace bench {

// Lets the idle placeholder's own player go (only the main video plays),
// shows the window at 1280x800 and lets it settle.
inline void show_for_playing(MainWindow& window) {
    if (window.ui().videoPlaceholderVideo != nullptr) window.ui().videoPlaceholderVideo->cleanup();
    window.resize(1280, 800);
    window.show();
    spin(500);
}

}  // namespace bench
