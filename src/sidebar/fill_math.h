// Arithmetic of the chunked channel fill: how far one chunk goes and how much
// room a name has before its row needs measuring. Any thread.
#pragma once

#include "app_base/constants.h"

#include <QString>

class QListWidget;

#include <algorithm>

namespace sidebar {

inline constexpr int FILL_FIRST = 500;  // rows of a fill's first chunk
inline constexpr int FILL_CHUNK = 400;  // rows of each later chunk

// End index (exclusive) of the chunk starting at `pos`; a `limit` of 0 or
// less means a regular chunk.
inline int chunk_end(int total, int pos, int limit) {
    const int n = limit > 0 ? limit : FILL_CHUNK;
    return std::min(total, pos + n);
}

// Widest name, in pixels, that still fits a one-line row.
inline int text_room(int viewport_width) {
    return std::max(40, viewport_width - app::CHANNEL_ICON_W - 30);
}

// Width of the fixed one-line row size.
inline int row_hint_width(int viewport_width) {
    return std::max(50, viewport_width - 4);
}

// Runs the list's pending row layout at once, so its scroll range is current.
void settle_layout(QListWidget* list);

// "12,345": groups of three digits split by commas, whatever the locale.
QString group_digits(long long value);

}  // namespace sidebar
