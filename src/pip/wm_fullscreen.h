// Whether a window state the window system reports means that the window
// manager took fullscreen away on its own (a key or a workspace switch of its
// own), or is only a step on its way to granting our request. Window-free;
// GUI thread.
#pragma once

namespace pip {

class WmFullscreenWatch {
public:
    // Our own toggle asked the window system to enter or to leave fullscreen.
    void requested(bool fullscreen);
    // The window system reports the window's state now. True when this is the
    // window manager leaving fullscreen on its own.
    //
    // A window manager moves a maximised window to fullscreen in steps: it
    // takes the maximised state away, reports the plain state, and only then
    // adds fullscreen (a busy one may report the step long before the rest).
    // So a state without fullscreen counts as a leave only once the window
    // manager has shown the window fullscreen since our last request.
    bool reported(bool fullscreen);

private:
    bool wanted_ = false;   // what our last request asked for
    bool granted_ = false;  // the window system has shown fullscreen since that request
};

}  // namespace pip
