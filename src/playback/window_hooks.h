// Small helpers shared by the playback members of the main window. GUI thread.
#pragma once

class MainWindow;

namespace playback {

// Connects the video widget's refusals (a recording file it could not open)
// to the window once, so the user hears of them.
void listen_for_video_errors(MainWindow* window);

// The player keeps a file open at its end, so the end of a local file shows
// only as the widget's end-of-stream report; this hands that report to the
// window's end slot while a local file plays directly, once per widget.
void follow_local_file_end(MainWindow* window);

}  // namespace playback
