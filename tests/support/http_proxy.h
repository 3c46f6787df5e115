// A forwarding HTTP proxy on 127.0.0.1 for tests, with optional Basic
// authentication. It forwards absolute-form requests (GET http://…) and
// tunnels CONNECT, to loopback addresses only, and keeps a log of every
// request it was asked for, so a test sees which requests went through it.
// Runs its own threads.
#pragma once

#include "support/loopback_socket.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace support {

struct ProxyLogEntry {
    QByteArray method;
    QByteArray target;      // "http://127.0.0.1:1234/path" or "127.0.0.1:443" for CONNECT
    QByteArray user;        // from Proxy-Authorization, empty without one
    QByteArray password;
    QByteArray user_agent;
    bool authorized = false;  // passed the proxy's check and was forwarded
};

class LoopbackProxy {
public:
    // With a user name set, requests without matching Basic credentials get 407.
    explicit LoopbackProxy(QByteArray user = {}, QByteArray password = {});
    ~LoopbackProxy();
    LoopbackProxy(const LoopbackProxy&) = delete;
    LoopbackProxy& operator=(const LoopbackProxy&) = delete;

    quint16 port() const { return port_; }
    QList<ProxyLogEntry> log() const;
    // Forwarded requests whose target contains `part`.
    int forwarded(const QByteArray& part) const;

    void stop();

private:
    void accept_loop();
    void serve(int fd);

    QByteArray user_;
    QByteArray password_;
    int listen_fd_ = -1;
    int wake_pipe_[2] = {-1, -1};
    quint16 port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    mutable std::mutex mutex_;
    QList<ProxyLogEntry> log_;
    ConnectionThreads workers_;
};

}  // namespace support
