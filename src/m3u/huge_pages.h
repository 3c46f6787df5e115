// Backing for large blocks of fresh memory. On the machines we run on, the
// first touch of each 4 KiB page costs a trap into the system, which makes
// writing fresh memory several times slower than reading a file; a 2 MiB page
// costs one trap for 512 of them. Any thread.
#pragma once

#include <cstddef>

namespace m3u {

inline constexpr std::size_t kHugePage = std::size_t(2) << 20;

// Asks the system to back the whole 2 MiB pages inside [p, p + bytes) with
// huge pages when they are first touched. Memory never touched stays
// unbacked as before. A hint only: where the system has no such pages, or
// declines, nothing changes.
void prefer_huge_pages(void* p, std::size_t bytes);

}  // namespace m3u
