#include "sidebar/row_slabs.h"

#include <new>

namespace sidebar {

namespace {

// Every block starts with its slab's address, padded to keep the row aligned.
constexpr std::size_t HEADER = alignof(std::max_align_t) > sizeof(void*) ? alignof(std::max_align_t) : sizeof(void*);

constexpr std::size_t round_up(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

}  // namespace

struct RowSlabs::Slab {
    RowSlabs* owner;
    std::size_t cut = 0;   // blocks cut so far
    std::size_t live = 0;  // blocks cut and not given back
    alignas(std::max_align_t) unsigned char bytes[1];
};

RowSlabs::RowSlabs(std::size_t block_bytes)
    : block_bytes_(round_up(HEADER + block_bytes, alignof(std::max_align_t))),
      per_slab_((SLAB_BYTES - offsetof(Slab, bytes)) / block_bytes_) {}

RowSlabs::~RowSlabs() {
    // Destroyed once every block has come back (the rows' own allocator
    // lives as long as the program).
    trim(0);
    if (current_ != nullptr && current_->live == 0) {
        ::operator delete(current_);
    } else if (current_ != nullptr) {
        current_->owner = nullptr;
    }
}

RowSlabs::Slab* RowSlabs::new_slab() {
    Slab* slab = nullptr;
    if (!spare_.empty()) {
        slab = spare_.back();
        spare_.pop_back();
    } else {
        slab = static_cast<Slab*>(::operator new(SLAB_BYTES));
    }
    slab->owner = this;
    slab->cut = 0;
    slab->live = 0;
    ++live_;
    return slab;
}

void* RowSlabs::allocate() {
    if (current_ == nullptr || current_->cut == per_slab_) {
        // A full slab stays until its last block comes back.
        current_ = new_slab();
    }
    unsigned char* block = current_->bytes + current_->cut * block_bytes_;
    ++current_->cut;
    ++current_->live;
    *reinterpret_cast<Slab**>(block) = current_;
    return block + HEADER;
}

void RowSlabs::release(void* block) {
    if (block == nullptr) return;
    Slab* slab = *reinterpret_cast<Slab**>(static_cast<unsigned char*>(block) - HEADER);
    if (--slab->live != 0) return;
    if (slab->owner == nullptr) {
        ::operator delete(slab);  // its allocator is gone
    } else if (slab != slab->owner->current_) {
        slab->owner->slab_emptied(slab);
    } else {
        slab->cut = 0;  // the slab in use starts over
    }
}

void RowSlabs::slab_emptied(Slab* slab) {
    --live_;
    spare_.push_back(slab);
}

void RowSlabs::trim(std::size_t keep) {
    while (spare_.size() > keep) {
        ::operator delete(spare_.back());
        spare_.pop_back();
    }
}

}  // namespace sidebar
