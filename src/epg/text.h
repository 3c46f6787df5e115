// Programme texts of a guide index: UTF-8 bytes kept in large shared blocks
// instead of one heap allocation each. A guide holds hundreds of thousands of
// titles and descriptions; memory the process touches for the first time is
// slow on the machines we run on, so the blocks are made ready (allocated and
// touched) on a helper thread while the index build or the cache reader fills
// the block before. A Text counts a reference on its block, so a copy taken out
// of an index stays valid after the index is gone. Immutable once made; copies
// may be used on any thread.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace epg {

namespace detail {
struct TextBlock;
}

class Text {
public:
    Text() noexcept = default;
    Text(std::string_view s);  // a block of its own: for texts made one at a time
    Text(const char* s) : Text(std::string_view(s != nullptr ? s : "")) {}
    Text(const std::string& s) : Text(std::string_view(s)) {}
    Text(const Text& o) noexcept;
    Text(Text&& o) noexcept : block_(o.block_), off_(o.off_), len_(o.len_) {
        o.block_ = nullptr;
        o.off_ = o.len_ = 0;
    }
    Text& operator=(const Text& o) noexcept {
        Text copy(o);
        swap(copy);
        return *this;
    }
    Text& operator=(Text&& o) noexcept {
        Text moved(std::move(o));
        swap(moved);
        return *this;
    }
    ~Text();

    const char* data() const noexcept;
    size_t size() const noexcept { return len_; }
    bool empty() const noexcept { return len_ == 0; }
    std::string_view view() const noexcept { return {data(), len_}; }
    operator std::string_view() const noexcept { return view(); }
    operator std::string() const { return std::string(view()); }

    friend bool operator==(const Text& a, const Text& b) noexcept { return a.view() == b.view(); }
    friend bool operator==(const Text& a, std::string_view b) noexcept { return a.view() == b; }
    friend bool operator==(const Text& a, const std::string& b) noexcept { return a.view() == b; }
    friend bool operator==(const Text& a, const char* b) noexcept { return a.view() == std::string_view(b); }

    void swap(Text& o) noexcept {
        std::swap(block_, o.block_);
        std::swap(off_, o.off_);
        std::swap(len_, o.len_);
    }

private:
    friend class TextArena;
    Text(detail::TextBlock* block, uint32_t off, uint32_t len) noexcept : block_(block), off_(off), len_(len) {}

    detail::TextBlock* block_ = nullptr;
    uint32_t off_ = 0;
    uint32_t len_ = 0;
};

// Keeps blocks ready for one arena: a helper thread allocates and touches up
// to a few blocks ahead of the one being filled, and stops with the arena.
// It prepares no more than `expected_bytes` in all (the most the arena's user
// expects to need): blocks made ahead that nobody takes count in the peak
// memory of a small guide as much as the guide itself.
class BlockSupply {
public:
    explicit BlockSupply(size_t block_bytes, size_t expected_bytes = SIZE_MAX);
    ~BlockSupply();
    BlockSupply(const BlockSupply&) = delete;
    BlockSupply& operator=(const BlockSupply&) = delete;

    // A block of block_bytes, touched when the helper was ahead; the caller
    // holds its one reference.
    detail::TextBlock* take();

private:
    void run();

    const size_t block_bytes_;
    const size_t expected_blocks_;
    size_t made_ = 0;       // blocks handed out or made ready, under mutex_
    bool started_ = false;  // the first block was taken (the arena's thread only)
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<detail::TextBlock*> ready_;
    bool stop_ = false;
    std::thread helper_;
};

// Appends texts into blocks; one arena per index build or cache read, used
// on one thread. The blocks live as long as a Text points into them. While
// a Scope is open, programme lists made on its thread take their room from
// the arena's blocks as well.
class TextArena {
public:
    // `expected_bytes`: about how much the arena will be given (texts and
    // lists), which bounds the blocks prepared ahead; more is still served.
    explicit TextArena(size_t expected_bytes = SIZE_MAX);
    ~TextArena();
    TextArena(const TextArena&) = delete;
    TextArena& operator=(const TextArena&) = delete;

    Text add(std::string_view s);

    class Scope {
    public:
        explicit Scope(TextArena& arena);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TextArena* outer_;
    };

private:
    friend void* detail_list_allocate(size_t bytes);
    static constexpr size_t BLOCK_BYTES = size_t(1) << 20;
    // Room for `bytes` in the current block (or a fresh one), counted as one
    // more reference on that block; nullptr when `bytes` is too large.
    char* reserve(size_t bytes, size_t align, detail::TextBlock*& block);

    BlockSupply supply_;
    detail::TextBlock* current_ = nullptr;
    size_t used_ = 0;
};

namespace detail {
void* list_allocate(size_t bytes);
void list_deallocate(void* p) noexcept;
}  // namespace detail

// The allocator of programme lists: room in the open arena's blocks on the
// thread that builds or reads an index, the heap everywhere else. Either
// kind is given back through the same call, on any thread.
template <class T>
struct ProgrammeAllocator {
    using value_type = T;
    ProgrammeAllocator() noexcept = default;
    template <class U>
    ProgrammeAllocator(const ProgrammeAllocator<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(detail::list_allocate(n * sizeof(T))); }
    void deallocate(T* p, size_t) noexcept { detail::list_deallocate(p); }
    friend bool operator==(const ProgrammeAllocator&, const ProgrammeAllocator&) noexcept { return true; }
};

}  // namespace epg
