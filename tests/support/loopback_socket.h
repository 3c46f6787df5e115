// Socket pieces shared by the loopback HTTP server and the loopback proxy:
// both listen on 127.0.0.1, read one request head and write whole buffers,
// and both must notice their stop flag while a client dawdles.
#pragma once

#include <QByteArray>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace support {

// A socket listening on an ephemeral loopback port, which lands in `port`.
// `who` names the fixture in the fatal message when listening fails.
int listen_loopback(quint16& port, const char* who);

// Writes all of `data`; false when the peer goes away or, given a flag,
// once the owner is stopping.
bool send_all(int fd, const char* data, size_t size, const std::atomic<bool>* stopping = nullptr);

// Reads into `raw` until the blank line ending a request head and answers
// where that line starts (the body follows 4 bytes later), or -1 when the
// peer closes, the head passes 1 MiB or `stopping` is set.
qsizetype read_head(int fd, QByteArray& raw, const std::atomic<bool>& stopping);

// One thread per connection, each joined soon after its connection ends:
// a thread left joinable keeps its stack mapped, and a benchmark that opens
// hundreds of thousands of connections would run out of memory maps. The
// threads that ended are joined whenever a new one starts, and join_all()
// waits for the rest.
class ConnectionThreads {
public:
    ConnectionThreads() = default;
    ~ConnectionThreads() { join_all(); }
    ConnectionThreads(const ConnectionThreads&) = delete;
    ConnectionThreads& operator=(const ConnectionThreads&) = delete;

    void start(std::function<void()> work);
    void join_all();
    // Threads started and not yet joined (running, or ended since the last start).
    int held() const;

private:
    void join_ended();

    mutable std::mutex mutex_;
    std::uint64_t next_id_ = 0;
    std::map<std::uint64_t, std::thread> threads_;
    std::vector<std::uint64_t> ended_;
};

}  // namespace support
