// Small helpers shared by the playback members of the main window. GUI thread.
#pragma once

class MainWindow;

namespace playback {

// Connects the video widget's refusals (a recording file it could not open)
// to the window once, so the user hears of them.
void listen_for_video_errors(MainWindow* window);

}  // namespace playback
