// The whole main window with its real video, shown under Xvfb, and the waits
// the playing-window tests share. Header-only, so the shared test library
// keeps away from the window.
#pragma once

#include "window/main_window.h"
#include "player/mpv_widget.h"
#include "player/video_options.h"
#include "area/ui.h"

#include <QElapsedTimer>
#include <QtTest>

#include <memory>

namespace support {

// A window at a size every layout fits in, shown and exposed.
inline std::unique_ptr<MainWindow> shown_window() {
    auto w = std::make_unique<MainWindow>();
    w->resize(1000, 700);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get())) qWarning("window not exposed");
    return w;
}

// Waits up to `ms` for the main video to confirm playback; answers whether it did.
inline bool wait_playback_started(MainWindow& w, int ms) {
    QElapsedTimer t;
    t.start();
    while (!w.ui().videoWidget->playback_started && t.elapsed() < ms) QTest::qWait(25);
    return w.ui().videoWidget->playback_started;
}

// No sound device on a test machine: every player made from now on outputs no audio.
inline void quiet_players() {
    player::OptionMap quiet;
    quiet.set("ao", "null");
    player::set_extra_player_options(quiet);
}

}  // namespace support
