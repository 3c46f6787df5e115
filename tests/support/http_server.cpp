#include "support/http_server.h"

#include "support/loopback_socket.h"

#include "core/http_client.h"

#include <QFile>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstring>
#include <limits>

namespace support {

namespace {

QByteArray reason_phrase(int status) {
    const QByteArray phrase = core::standard_reason(status);
    return phrase.isEmpty() ? QByteArray("Status") : phrase;
}

}  // namespace

LoopbackServer::LoopbackServer() {
    listen_fd_ = listen_loopback(port_, "loopback server");
    if (::pipe2(wake_pipe_, O_CLOEXEC) != 0) qFatal("loopback server: pipe failed");
    acceptor_ = std::thread([this] { accept_loop(); });
}

LoopbackServer::~LoopbackServer() { stop(); }

void LoopbackServer::stop() {
    if (stopping_.exchange(true)) return;
    {
        std::lock_guard lock(mutex_);
        stop_cv_.notify_all();
    }
    char c = 'x';
    [[maybe_unused]] auto n = ::write(wake_pipe_[1], &c, 1);
    if (acceptor_.joinable()) acceptor_.join();
    workers_.join_all();
    ::close(listen_fd_);
    ::close(wake_pipe_[0]);
    ::close(wake_pipe_[1]);
}

QString LoopbackServer::base_url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
QString LoopbackServer::url(const QString& path) const { return base_url() + path; }

void LoopbackServer::route(const QString& path, Response response) {
    route(path, Handler([response](const Request&) { return response; }));
}

void LoopbackServer::route(const QString& path, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_[path.toUtf8()] = std::move(handler);
}

void LoopbackServer::route_file(const QString& path, const QString& file, const QByteArray& content_type) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) qFatal("loopback server: cannot read %s", qPrintable(file));
    Response r;
    r.body = f.readAll();
    r.headers.append({"Content-Type", content_type});
    route(path, r);
}

QList<Request> LoopbackServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

int LoopbackServer::hits(const QString& path) const {
    std::lock_guard lock(mutex_);
    const QByteArray p = path.toUtf8();
    int n = 0;
    for (const auto& r : requests_)
        if (r.path == p) ++n;
    return n;
}

QByteArray LoopbackServer::gzip(const QByteArray& data) {
    z_stream zs{};
    deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out;
    out.resize(static_cast<qsizetype>(deflateBound(&zs, static_cast<uLong>(data.size()))) + 32);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(static_cast<qsizetype>(zs.total_out));
    deflateEnd(&zs);
    return out;
}

QByteArray LoopbackServer::pattern_bytes(qint64 offset, qint64 size) {
    QByteArray out(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i) out[i] = static_cast<char>('a' + ((offset + i) % 26));
    return out;
}

bool LoopbackServer::wait_stop_ms(int ms) {
    std::unique_lock lock(mutex_);
    return stop_cv_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_.load(); });
}

void LoopbackServer::accept_loop() {
    while (!stopping_) {
        pollfd fds[2] = {{listen_fd_, POLLIN, 0}, {wake_pipe_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        if (stopping_ || (fds[1].revents & POLLIN)) break;
        if (!(fds[0].revents & POLLIN)) continue;
        sockaddr_in from{};
        socklen_t from_len = sizeof from;
        int fd = ::accept4(listen_fd_, reinterpret_cast<sockaddr*>(&from), &from_len, SOCK_CLOEXEC);
        if (fd < 0) continue;
        char text[INET_ADDRSTRLEN] = {0};
        ::inet_ntop(AF_INET, &from.sin_addr, text, sizeof text);
        workers_.start([this, fd, peer = QByteArray(text)] { serve(fd, peer); });
    }
}

void LoopbackServer::serve(int fd, QByteArray peer) {
    ++open_;
    struct Closer {
        int fd;
        std::atomic<int>& open;
        ~Closer() {
            ::shutdown(fd, SHUT_RDWR);
            ::close(fd);
            --open;
        }
    } closer{fd, open_};

    // Read the head (and a body announced by Content-Length).
    QByteArray raw;
    const qsizetype head_end = read_head(fd, raw, stopping_);
    if (head_end < 0) return;
    char buf[16384];
    Request req;
    req.peer = std::move(peer);
    const QList<QByteArray> lines = raw.left(head_end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    req.method = first.value(0);
    req.target = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0) req.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    QByteArray target = req.target;
    if (target.startsWith("http://") || target.startsWith("https://")) {
        req.via_proxy = true;
        const qsizetype slash = target.indexOf('/', target.indexOf("://") + 3);
        target = slash < 0 ? QByteArray("/") : target.mid(slash);
    }
    const qsizetype q = target.indexOf('?');
    req.path = q < 0 ? target : target.left(q);
    req.query = q < 0 ? QByteArray() : target.mid(q + 1);
    req.body = raw.mid(head_end + 4);
    const qint64 want = req.headers.value("content-length").toLongLong();
    while (req.body.size() < want) {
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        req.body.append(buf, n);
    }

    Handler handler;
    {
        std::lock_guard lock(mutex_);
        requests_.append(req);
        auto it = routes_.find(req.path);
        if (it != routes_.end()) handler = it->second;
    }
    Response res;
    if (handler) {
        res = handler(req);
    } else {
        res.status = 404;
        res.body = "not found";
    }
    if (res.stall) {
        // Hold the connection open until the client gives up or the server stops.
        while (!stopping_) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) > 0) {
                if (::recv(fd, buf, sizeof buf, 0) <= 0) return;
            }
        }
        return;
    }
    if (!res.redirect_to.isEmpty() && res.status == 200) res.status = 302;

    const bool generated = res.generated_size >= 0 || res.endless;
    QByteArray body = generated ? QByteArray() : res.body;
    qint64 body_size = res.endless ? std::numeric_limits<qint64>::max()
                                   : res.generated_size >= 0 ? res.generated_size : body.size();
    const auto generate = [&res](qint64 offset, qint64 n) {
        if (res.fill.isEmpty()) return pattern_bytes(offset, n);
        QByteArray out;
        out.reserve(n);
        for (qint64 at = offset; at < offset + n;) {
            const qint64 prefix = res.body.size();
            const qint64 take = at < prefix ? std::min(prefix - at, offset + n - at)
                                            : std::min(res.fill.size() - (at - prefix) % res.fill.size(), offset + n - at);
            out += at < prefix ? res.body.mid(at, take) : res.fill.mid((at - prefix) % res.fill.size(), take);
            at += take;
        }
        return out;
    };
    if (res.gzip && !generated) {
        body = gzip(body);
        body_size = body.size();
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(res.status) + " ";
    if (!res.omit_reason) head += res.reason.isEmpty() ? reason_phrase(res.status) : res.reason;
    head += "\r\n";
    bool has_type = false;
    for (const auto& [name, value] : res.headers) {
        head += name + ": " + value + "\r\n";
        if (name.toLower() == "content-type") has_type = true;
    }
    if (!has_type) head += "Content-Type: application/octet-stream\r\n";
    if (res.gzip) head += "Content-Encoding: gzip\r\n";
    if (!res.redirect_to.isEmpty()) head += "Location: " + res.redirect_to + "\r\n";
    if (!res.endless && !res.no_length) head += "Content-Length: " + QByteArray::number(body_size) + "\r\n";
    head += "Connection: close\r\n\r\n";
    if (!send_all(fd, head.constData(), static_cast<size_t>(head.size()), &stopping_)) return;
    if (req.method == "HEAD") return;
    if (res.stall_after_headers) {
        while (!stopping_) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) > 0 && ::recv(fd, buf, sizeof buf, 0) <= 0) return;
        }
        return;
    }
    const qint64 limit = res.close_after_bytes >= 0 ? std::min(res.close_after_bytes, body_size) : body_size;
    const qint64 piece = res.drip_bytes > 0 ? res.drip_bytes : 256 * 1024;
    for (qint64 sent = 0; sent < limit;) {
        const qint64 n = std::min(piece, limit - sent);
        if (stopping_) return;
        QByteArray chunk = generated ? generate(sent, n) : body.mid(sent, n);
        if (!send_all(fd, chunk.constData(), static_cast<size_t>(chunk.size()), &stopping_)) return;
        sent += n;
        if (res.drip_bytes > 0 && res.drip_interval_ms > 0 && sent < limit && wait_stop_ms(res.drip_interval_ms)) return;
    }
}

}  // namespace support
