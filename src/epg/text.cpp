#include "epg/text.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23  // Linux 5.14; older kernels refuse it and pages are touched instead
#endif
#endif

namespace epg {

namespace detail {

// 16 bytes, so that the room after it suits any programme list.
struct alignas(16) TextBlock {
    std::atomic<uint32_t> refs{1};
    char* bytes() noexcept { return reinterpret_cast<char*>(this + 1); }
};

}  // namespace detail

namespace {

using detail::TextBlock;

constexpr size_t PAGE = 4096;
constexpr size_t BLOCKS_AHEAD = 4;

// Brings a fresh block's pages in. Asking the kernel for the whole range at
// once is many times faster than a fault on each page where that call exists
// (on the virtual machines we run on, each fault is a costly trap).
void bring_in(char* p, size_t n) {
    if (n == 0) return;
#if defined(__linux__)
    static const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE) > 0 ? sysconf(_SC_PAGESIZE) : PAGE);
    const uintptr_t from = (uintptr_t(p) + page - 1) & ~(page - 1);
    const uintptr_t to = (uintptr_t(p) + n) & ~(page - 1);
    if (to > from && madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE) == 0) {
        p[0] = 0;  // the partial pages at either end
        p[n - 1] = 0;
        return;
    }
#endif
    for (size_t i = 0; i < n; i += PAGE) p[i] = 0;
    p[n - 1] = 0;
}

TextBlock* new_block(size_t bytes) {
    void* raw = std::malloc(sizeof(TextBlock) + bytes);
    if (raw == nullptr) throw std::bad_alloc();
    return new (raw) TextBlock;
}

TextBlock* ready_block(size_t bytes) {
    TextBlock* b = new_block(bytes);
    bring_in(b->bytes(), bytes);
    return b;
}

void ref(TextBlock* b) noexcept {
    if (b != nullptr) b->refs.fetch_add(1, std::memory_order_relaxed);
}

void unref(TextBlock* b) noexcept {
    if (b != nullptr && b->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        b->~TextBlock();
        std::free(b);
    }
}

}  // namespace

Text::Text(std::string_view s) {
    if (s.size() > UINT32_MAX) {
        // Beyond what a Text counts: cut at the last whole character that fits.
        size_t n = UINT32_MAX;
        while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
        s = s.substr(0, n);
    }
    if (s.empty()) return;
    block_ = new_block(s.size());
    std::memcpy(block_->bytes(), s.data(), s.size());
    len_ = uint32_t(s.size());
}

Text::Text(const Text& o) noexcept : block_(o.block_), off_(o.off_), len_(o.len_) { ref(block_); }

Text::~Text() { unref(block_); }

const char* Text::data() const noexcept { return block_ != nullptr ? block_->bytes() + off_ : ""; }

BlockSupply::BlockSupply(size_t block_bytes, size_t expected_bytes)
    : block_bytes_(block_bytes),
      expected_blocks_(expected_bytes == SIZE_MAX ? SIZE_MAX : expected_bytes / block_bytes + 1) {}

BlockSupply::~BlockSupply() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (helper_.joinable()) helper_.join();
    for (TextBlock* b : ready_) unref(b);
}

TextBlock* BlockSupply::take() {
    if (!started_) {
        // Small guides never need a second block: the helper starts with the
        // first, and only where more are expected.
        started_ = true;
        made_ = 1;
        if (expected_blocks_ > 1) helper_ = std::thread([this] { run(); });
        return ready_block(block_bytes_);
    }
    {
        const std::lock_guard lock(mutex_);
        if (!ready_.empty()) {
            TextBlock* b = ready_.front();
            ready_.pop_front();
            wake_.notify_all();
            return b;
        }
        ++made_;
    }
    return ready_block(block_bytes_);  // the helper fell behind, or more came than expected
}

void BlockSupply::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || (ready_.size() < BLOCKS_AHEAD && made_ < expected_blocks_); });
        if (stop_) return;
        ++made_;
        lock.unlock();
        TextBlock* b = nullptr;
        try {
            b = new_block(block_bytes_);
        } catch (const std::bad_alloc&) {
            lock.lock();
            return;  // the arena allocates for itself (and fails there)
        }
        bring_in(b->bytes(), block_bytes_);
        lock.lock();
        ready_.push_back(b);
    }
}

TextArena::TextArena(size_t expected_bytes) : supply_(BLOCK_BYTES, expected_bytes) {}

TextArena::~TextArena() { unref(current_); }

char* TextArena::reserve(size_t bytes, size_t align, TextBlock*& block) {
    if (bytes > BLOCK_BYTES / 4) return nullptr;
    size_t at = (used_ + align - 1) & ~(align - 1);
    if (current_ == nullptr || at > BLOCK_BYTES || BLOCK_BYTES - at < bytes) {
        unref(current_);
        current_ = supply_.take();
        at = 0;
    }
    used_ = at + bytes;
    ref(current_);
    block = current_;
    return current_->bytes() + at;
}

Text TextArena::add(std::string_view s) {
    if (s.empty()) return Text();
    TextBlock* block = nullptr;
    char* at = reserve(s.size(), 1, block);
    if (at == nullptr) return Text(s);
    std::memcpy(at, s.data(), s.size());
    return Text(block, uint32_t(at - block->bytes()), uint32_t(s.size()));
}

namespace {

thread_local TextArena* open_arena = nullptr;

// Before each list's room: the block it lies in, or nullptr for the heap.
constexpr size_t LIST_HEADER = 16;
static_assert(sizeof(TextBlock*) <= LIST_HEADER);

}  // namespace

TextArena::Scope::Scope(TextArena& arena) : outer_(open_arena) { open_arena = &arena; }

TextArena::Scope::~Scope() { open_arena = outer_; }

void* detail_list_allocate(size_t bytes) {
    TextBlock* block = nullptr;
    char* at = open_arena != nullptr ? open_arena->reserve(LIST_HEADER + bytes, LIST_HEADER, block) : nullptr;
    if (at == nullptr) {
        at = static_cast<char*>(std::malloc(LIST_HEADER + bytes));
        if (at == nullptr) throw std::bad_alloc();
    }
    std::memcpy(at, &block, sizeof block);
    return at + LIST_HEADER;
}

namespace detail {

void* list_allocate(size_t bytes) { return detail_list_allocate(bytes); }

void list_deallocate(void* p) noexcept {
    if (p == nullptr) return;
    char* at = static_cast<char*>(p) - LIST_HEADER;
    TextBlock* block = nullptr;
    std::memcpy(&block, at, sizeof block);
    if (block != nullptr) {
        unref(block);
    } else {
        std::free(at);
    }
}

}  // namespace detail

}  // namespace epg
