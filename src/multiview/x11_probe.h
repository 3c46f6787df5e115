// Whether a native video window is viewable on the X server yet: the grid
// holds back a cell's player until its window is, for at most a moment.
// The probe asks the server through Qt's own xcb connection, whose replies
// carry protocol errors back to the caller (a vanished window never ends the
// process). Where there is no X11 connection the probe switches itself off
// and every window counts as viewable. GUI thread only.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace multiview {

// The fields of a window's attributes the probe reads: position relative to
// its parent, size and map state (0 unmapped, 1 unviewable, 2 viewable).
struct WA {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int map_state = 0;
};

// The three window-system calls of the probe, in the X11 client library's
// form: a zero result is a failure. An empty member is a call the library
// does not offer. `XQueryTree` hands over a children array that the caller
// releases with `XFree`.
struct X11Lib {
    std::function<int(void* dpy, unsigned long window, WA* attributes)> XGetWindowAttributes;
    std::function<int(void* dpy, unsigned long window, unsigned long* root, unsigned long* parent,
                      unsigned long** kids, unsigned* n)>
        XQueryTree;
    std::function<int(void* data)> XFree;
};

// The process-wide probe state. `loader` runs at the first query while no
// library is set; when it leaves `lib` empty the probe goes off for good.
struct X11Probe {
    std::optional<X11Lib> lib;
    void* dpy = nullptr;
    bool off = false;
    std::function<void(X11Probe&)> loader;
};

extern X11Probe X11_PROBE;

// The default loader: the calls over Qt's xcb connection when the
// application runs on xcb; nothing otherwise.
void load_qt_xcb(X11Probe& probe);

// The calls made over one xcb connection (an `xcb_connection_t*` as `dpy`).
X11Lib xcb_lib();

// One line naming the container window with its size and map state, then
// each readable child ("video ...") or "NO VIDEO WINDOW INSIDE IT". Empty
// when the probe is off or the id is 0; a text in parentheses when the
// window system could not be read.
QString describe_video_window(unsigned long long parent_wid);

// True when the container is viewable, or when the probe cannot tell.
bool window_is_mapped(unsigned long long wid);

}  // namespace multiview
