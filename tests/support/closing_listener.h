// A loopback listener that takes each connection and closes it at once, as a
// proxy or server that refuses to serve does. Runs its own thread; stops and
// closes its socket when destroyed.
#pragma once

#include "support/loopback_socket.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace support {

struct ClosingListener {
    quint16 port = 0;
    int fd = listen_loopback(port, "closing listener");
    std::atomic<bool> stopping{false};
    std::thread thread{[this] {
        while (!stopping) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            if (const int peer = ::accept(fd, nullptr, nullptr); peer >= 0) ::close(peer);
        }
    }};
    ~ClosingListener() {
        stopping = true;
        thread.join();
        ::close(fd);
    }
};

}  // namespace support
