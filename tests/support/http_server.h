// A scripted HTTP/1.1 server on 127.0.0.1 for tests. It runs its own threads,
// so a test's event loop (or a blocking client) can talk to it freely.
// Each route answers once per request and closes the connection.
#pragma once

#include "support/loopback_socket.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace support {

struct Request {
    QByteArray method;
    QByteArray target;  // as sent: "/path?q" or, through a proxy, "http://host/path?q"
    QByteArray path;    // without scheme, host and query
    QByteArray query;   // without '?'
    QMap<QByteArray, QByteArray> headers;  // names lower-cased
    QByteArray body;
    bool via_proxy = false;  // absolute-form target, as a proxy client sends
    QByteArray peer;         // the caller's address ("127.0.0.1")
};

struct Response {
    int status = 200;
    QByteArray reason;  // empty: the standard phrase; see omit_reason
    bool omit_reason = false;  // send "HTTP/1.1 404 " with no phrase
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    qint64 generated_size = -1;  // >= 0: a body of that many pattern bytes instead of `body`
    // With generated_size or endless: the generated body is `body` followed
    // by `fill` over and over instead of the letter pattern.
    QByteArray fill;
    bool endless = false;  // a generated body without length that goes on until the client leaves
    bool no_length = false;  // the body without Content-Length: the closed connection ends it
    bool gzip = false;           // gzip the body and say so
    QByteArray redirect_to;      // Location header (status 302 unless set otherwise)
    int drip_bytes = 0;          // > 0: send the body in pieces of this size...
    int drip_interval_ms = 0;    // ...with this pause between them
    bool stall = false;          // read the request and never answer
    bool stall_after_headers = false;  // send the head, then no body
    qint64 close_after_bytes = -1;     // announce the full length but close after this many body bytes

    static Response with_body(QByteArray body, QByteArray content_type = "text/plain") {
        Response r;
        r.body = std::move(body);
        r.headers.append({"Content-Type", std::move(content_type)});
        return r;
    }
};

using Handler = std::function<Response(const Request&)>;

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    quint16 port() const { return port_; }
    QString base_url() const;
    QString url(const QString& path) const;  // base_url() + path

    // Routes match the request path exactly (query ignored); unknown paths get 404.
    void route(const QString& path, Response response);
    void route(const QString& path, Handler handler);
    // Serves a file's bytes with the given content type.
    void route_file(const QString& path, const QString& file, const QByteArray& content_type);

    QList<Request> requests() const;
    int hits(const QString& path) const;
    // Connections that are open right now (a stalled one counts until the client gives up).
    int open_connections() const { return open_.load(); }

    void stop();

    static QByteArray gzip(const QByteArray& data);
    static QByteArray pattern_bytes(qint64 offset, qint64 size);

private:
    void accept_loop();
    void serve(int fd, QByteArray peer);
    bool wait_stop_ms(int ms);  // true when stopping

    int listen_fd_ = -1;
    int wake_pipe_[2] = {-1, -1};
    quint16 port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> open_{0};
    std::thread acceptor_;
    mutable std::mutex mutex_;
    std::condition_variable stop_cv_;
    std::map<QByteArray, Handler> routes_;
    QList<Request> requests_;
    ConnectionThreads workers_;
};

}  // namespace support
