#include "support/http_proxy.h"

#include "support/loopback_socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace support {

namespace {

int connect_loopback(quint16 port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Copies both ways until either side closes or the proxy stops.
void pipe_both(int a, int b, const std::atomic<bool>& stopping) {
    char buf[16384];
    while (!stopping) {
        pollfd fds[2] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
        const int ready = ::poll(fds, 2, 100);
        if (ready < 0 && errno != EINTR) return;
        if (ready <= 0) continue;
        for (int i = 0; i < 2; ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = ::recv(fds[i].fd, buf, sizeof buf, 0);
            if (n <= 0) return;
            if (!send_all(fds[1 - i].fd, buf, static_cast<size_t>(n))) return;
        }
    }
}

void answer(int fd, const QByteArray& status_line, const QByteArray& extra = {}) {
    const QByteArray out = "HTTP/1.1 " + status_line + "\r\n" + extra + "Content-Length: 0\r\nConnection: close\r\n\r\n";
    send_all(fd, out.constData(), static_cast<size_t>(out.size()));
}

}  // namespace

LoopbackProxy::LoopbackProxy(QByteArray user, QByteArray password)
    : user_(std::move(user)), password_(std::move(password)) {
    listen_fd_ = listen_loopback(port_, "loopback proxy");
    if (::pipe2(wake_pipe_, O_CLOEXEC) != 0) qFatal("loopback proxy: pipe failed");
    acceptor_ = std::thread([this] { accept_loop(); });
}

LoopbackProxy::~LoopbackProxy() { stop(); }

void LoopbackProxy::stop() {
    if (stopping_.exchange(true)) return;
    char c = 'x';
    [[maybe_unused]] auto n = ::write(wake_pipe_[1], &c, 1);
    if (acceptor_.joinable()) acceptor_.join();
    workers_.join_all();
    ::close(listen_fd_);
    ::close(wake_pipe_[0]);
    ::close(wake_pipe_[1]);
}

QList<ProxyLogEntry> LoopbackProxy::log() const {
    std::lock_guard lock(mutex_);
    return log_;
}

int LoopbackProxy::forwarded(const QByteArray& part) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& e : log_) n += e.authorized && e.target.contains(part);
    return n;
}

void LoopbackProxy::accept_loop() {
    while (!stopping_) {
        pollfd fds[2] = {{listen_fd_, POLLIN, 0}, {wake_pipe_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        if (stopping_ || (fds[1].revents & POLLIN)) break;
        if (!(fds[0].revents & POLLIN)) continue;
        const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        workers_.start([this, fd] { serve(fd); });
    }
}

void LoopbackProxy::serve(int fd) {
    struct Closer {
        int fd;
        ~Closer() {
            ::shutdown(fd, SHUT_RDWR);
            ::close(fd);
        }
    } closer{fd};

    QByteArray raw;
    const qsizetype head_end = read_head(fd, raw, stopping_);
    if (head_end < 0) return;
    const QList<QByteArray> lines = raw.left(head_end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    ProxyLogEntry entry;
    entry.method = first.value(0);
    entry.target = first.value(1);
    QList<QByteArray> kept;  // request headers handed on
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "proxy-authorization") {
            if (value.startsWith("Basic ")) {
                const QByteArray decoded = QByteArray::fromBase64(value.mid(6).trimmed());
                const qsizetype sep = decoded.indexOf(':');
                entry.user = sep < 0 ? decoded : decoded.left(sep);
                entry.password = sep < 0 ? QByteArray() : decoded.mid(sep + 1);
            }
            continue;
        }
        if (name == "proxy-connection" || name == "connection") continue;
        if (name == "user-agent") entry.user_agent = value;
        kept.append(line);
    }
    entry.authorized = user_.isEmpty() || (entry.user == user_ && entry.password == password_);
    {
        std::lock_guard lock(mutex_);
        log_.append(entry);
    }
    if (!entry.authorized) {
        answer(fd, "407 Proxy Authentication Required", "Proxy-Authenticate: Basic realm=\"tests\"\r\n");
        return;
    }

    // Where to: "host:port" of CONNECT, or the authority of an absolute URL.
    QByteArray authority = entry.target;
    QByteArray path = "/";
    const bool tunnel = entry.method == "CONNECT";
    if (!tunnel) {
        const qsizetype scheme = authority.indexOf("://");
        if (scheme < 0) return answer(fd, "400 Bad Request");
        authority = authority.mid(scheme + 3);
        const qsizetype slash = authority.indexOf('/');
        if (slash >= 0) {
            path = authority.mid(slash);
            authority = authority.left(slash);
        }
    }
    const qsizetype colon = authority.lastIndexOf(':');
    const QByteArray host = colon < 0 ? authority : authority.left(colon);
    const quint16 port = colon < 0 ? 80 : quint16(authority.mid(colon + 1).toUInt());
    if (host != "127.0.0.1" && host != "localhost") return answer(fd, "403 Forbidden");
    const int upstream = connect_loopback(port);
    if (upstream < 0) return answer(fd, "502 Bad Gateway");
    struct UpCloser {
        int fd;
        ~UpCloser() { ::close(fd); }
    } up_closer{upstream};

    if (tunnel) {
        const QByteArray ok = "HTTP/1.1 200 Connection Established\r\n\r\n";
        if (!send_all(fd, ok.constData(), static_cast<size_t>(ok.size()))) return;
    } else {
        QByteArray head = entry.method + ' ' + path + " HTTP/1.1\r\n";
        for (const QByteArray& line : kept) head += line + "\r\n";
        head += "Connection: close\r\n\r\n";
        head += raw.mid(head_end + 4);
        if (!send_all(upstream, head.constData(), static_cast<size_t>(head.size()))) return;
    }
    pipe_both(fd, upstream, stopping_);
}

}  // namespace support
