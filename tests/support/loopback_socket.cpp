#include "support/loopback_socket.h"

#include <QtGlobal>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace support {

int listen_loopback(quint16& port, const char* who) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 64) != 0)
        qFatal("%s: cannot listen: %s", who, std::strerror(errno));
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

bool send_all(int fd, const char* data, size_t size, const std::atomic<bool>* stopping) {
    while (size > 0) {
        if (stopping && *stopping) return false;
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

qsizetype read_head(int fd, QByteArray& raw, const std::atomic<bool>& stopping) {
    char buf[16384];
    qsizetype head_end = -1;
    while (head_end < 0) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 200) == 0) {
            if (stopping) return -1;
            continue;
        }
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return -1;
        raw.append(buf, n);
        head_end = raw.indexOf("\r\n\r\n");
        if (raw.size() > (1 << 20)) return -1;
    }
    return head_end;
}

void ConnectionThreads::start(std::function<void()> work) {
    join_ended();
    std::lock_guard lock(mutex_);
    const std::uint64_t id = next_id_++;
    // Inserted under the lock the thread takes to say it ended, so its id
    // is in the map before it can be named as ended.
    threads_.emplace(id, std::thread([this, id, work = std::move(work)] {
        work();
        std::lock_guard done(mutex_);
        ended_.push_back(id);
    }));
}

void ConnectionThreads::join_ended() {
    std::vector<std::thread> ended;
    {
        std::lock_guard lock(mutex_);
        for (const std::uint64_t id : ended_) {
            const auto it = threads_.find(id);
            if (it == threads_.end()) continue;
            ended.push_back(std::move(it->second));
            threads_.erase(it);
        }
        ended_.clear();
    }
    for (auto& t : ended) t.join();
}

void ConnectionThreads::join_all() {
    std::map<std::uint64_t, std::thread> all;
    {
        std::lock_guard lock(mutex_);
        all.swap(threads_);
    }
    for (auto& [id, t] : all) t.join();
    std::lock_guard lock(mutex_);
    ended_.clear();
}

int ConnectionThreads::held() const {
    std::lock_guard lock(mutex_);
    return int(threads_.size());
}

}  // namespace support

