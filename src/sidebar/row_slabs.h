// Memory for the rows of long lists: blocks of one size cut in order from
// slabs of 64 KiB. Building and emptying a whole large playlist's rows then
// touches memory in order, and emptying leaves the heap a few hundred slabs
// instead of hundreds of thousands of small blocks that it would sort through
// inside the next large allocation. A slab whose blocks have all come back is
// kept for the next list until `trim` lets the spares go; a block does not
// come back to its slab for reuse before the whole slab is empty. One thread
// (the GUI thread, whose rows use it); no locking.
#pragma once

#include <cstddef>
#include <vector>

namespace sidebar {

class RowSlabs {
public:
    static constexpr std::size_t SLAB_BYTES = 64 * 1024;

    // Blocks of `block_bytes` (at most a quarter of a slab).
    explicit RowSlabs(std::size_t block_bytes);
    ~RowSlabs();
    RowSlabs(const RowSlabs&) = delete;
    RowSlabs& operator=(const RowSlabs&) = delete;

    std::size_t block_bytes() const { return block_bytes_; }
    std::size_t blocks_per_slab() const { return per_slab_; }
    void* allocate();
    // A block from any RowSlabs: each block knows its slab.
    static void release(void* block);
    // Frees the empty slabs kept beyond `keep`.
    void trim(std::size_t keep);

    std::size_t live_slabs() const { return live_; }
    std::size_t spare_slabs() const { return spare_.size(); }

private:
    struct Slab;
    Slab* new_slab();
    void slab_emptied(Slab* slab);

    std::size_t block_bytes_;   // with the block's header
    std::size_t per_slab_;
    Slab* current_ = nullptr;   // the slab blocks are cut from
    std::size_t live_ = 0;      // slabs holding blocks, `current_` included
    std::vector<Slab*> spare_;  // empty slabs kept for reuse
};

}  // namespace sidebar
