// What the main video shows, read from its widget: one rule for the areas
// that draw over it or stand in for it. GUI thread.
#pragma once

namespace player {
class MPVWidget;
}

namespace window {

// The placeholder stands in for the main video while its player has no
// stream and none has started (and always without a video widget); never in
// multi-view, where the grid takes the video's place.
bool placeholder_due(const player::MPVWidget* video, bool multiview);

}  // namespace window
