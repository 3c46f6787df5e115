// The window's view mode as the areas that follow it keep it: fullscreen,
// the video in the picture-in-picture window, the multi-view grid. Fullscreen
// and multi-view may hold together; picture-in-picture excludes both. Plain
// data, announced by its two owners (pip: fullscreen and picture-in-picture;
// multi-view: the grid) each time their part changes.
#pragma once

namespace window {

struct ViewMode {
    bool fullscreen = false;
    bool pip = false;
    bool multiview = false;
    friend bool operator==(const ViewMode&, const ViewMode&) = default;
};

}  // namespace window
