// The one HTTP client of the program (libcurl underneath): GET requests with a
// connect time-out and a read time-out (longest silence while waiting for
// data), user agent and headers, an explicit proxy (HTTP, HTTPS, SOCKS4/4a/5/5h)
// or the process-wide one, TLS verification, http/https only (redirects too,
// at most 30), gzip/deflate, an optional body cap, speed pacing whose cap may
// change mid-transfer, and cancellation seen within a quarter of a second.
//
// Calls block the calling thread: run them on a worker, never on the GUI
// thread. Every function here may be called from any thread.
#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <atomic>
#include <expected>
#include <functional>
#include <optional>

namespace core {

// URL scheme ("http", "https", or "all" for any) to proxy URL such as
// "socks5h://user:pa%40ss@host:1080". User information is percent-decoded
// before it reaches the proxy; it never passes through the environment.
using ProxyMap = QMap<QString, QString>;

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// Every transfer of outside data (playlists, guides, API answers, images,
// logos) shares these limits unless its caller says otherwise, so a server
// that accepts a connection and then stays silent or drips bytes cannot hold
// a worker, a download slot or an overlay for minutes.
// A server that has said nothing at all this long after the connection stood
// is not going to answer.
inline constexpr double DEFAULT_FIRST_BYTE_TIMEOUT = 30.0;
// Slower than this on average (once the read time-out's grace has passed) is
// a trickle meant to hold the transfer open, not a body arriving.
inline constexpr qint64 DEFAULT_MIN_AVERAGE_BPS = 1024;

struct HttpRequest {
    QString url;
    double connect_timeout = 15.0;  // seconds to establish the connection
    double read_timeout = 180.0;    // seconds of silence tolerated while waiting for data
    // Seconds from the connection until the first byte of the answer (status
    // line); the shorter of this and read_timeout applies. <= 0: read_timeout only.
    double first_byte_timeout = DEFAULT_FIRST_BYTE_TIMEOUT;
    HttpHeaders headers;            // e.g. {"User-Agent", "..."}
    // Absent: the process-wide proxy (set_default_proxies), else none. A map
    // without an entry for the URL's scheme (or "all") falls back the same way.
    std::optional<ProxyMap> proxies;
    qint64 max_body = -1;    // > 0: a longer (decoded) body fails with BodyTooLarge
    // > 0: once read_timeout seconds have passed since the connection stood, a
    // body that arrived at less than this many bytes per second on average
    // fails as a read time-out, so that a trickle just fast enough to dodge
    // the silence limit cannot hold a transfer open for ever. Our own pacing
    // pauses do not count as the server's time. 0: no such limit.
    qint64 min_average_bps = DEFAULT_MIN_AVERAGE_BPS;
    qint64 chunk_size = 0;   // > 0: the chunk handler gets pieces of this size (the last may be shorter)
    // Speed cap in bytes per second (<= 0: none), read again after every chunk.
    const std::atomic<qint64>* rate_limit_bps = nullptr;
    // Set from any thread to stop the transfer; it ends within 0.25 s.
    const std::atomic<bool>* cancel = nullptr;
    int max_redirects = 30;
};

struct HttpResponse {
    int status = 0;
    QByteArray reason;      // as sent, or the standard phrase when the server sent none
    QString url;            // final URL after redirects
    HttpHeaders headers;    // of the final response
    QByteArray body;        // filled by http_get only

    // Last value of a header, name matched in any letter case; empty when missing.
    QByteArray header(QByteArrayView name) const;
    bool has_header(QByteArrayView name) const;
};

enum class HttpErrorKind {
    InvalidUrl,        // malformed URL
    UnsupportedScheme, // not http/https, or a redirect to such an address
    Resolve,           // host name not resolved
    Connect,           // refused or failed connection
    ConnectTimeout,    // no connection within connect_timeout
    ReadTimeout,       // no data within read_timeout
    Proxy,             // proxy refused, unreachable or failed its handshake
    Tls,               // certificate or handshake failure
    TooManyRedirects,
    Status,            // HTTP status 400 or above
    BodyTooLarge,      // more than max_body bytes
    Broken,            // connection broken mid-body, truncated body, bad chunking
    Decoding,          // gzip/deflate body could not be decoded
    Cancelled,         // the cancel flag was set
    Aborted,           // a handler asked to stop
    Other,
};

struct HttpError {
    HttpErrorKind kind = HttpErrorKind::Other;
    QString message;  // redacted; names the URL; "timed out", "resolve" or "connection" where that was the cause
    int status = 0;   // the HTTP status when one was received

    // Short name of the kind, for diagnostics ("ReadTimeout", "HTTPError", ...).
    QString kind_name() const;
    bool is_timeout() const { return kind == HttpErrorKind::ConnectTimeout || kind == HttpErrorKind::ReadTimeout; }
    Error to_error() const { return Error{message, status}; }
};

template <class T>
using HttpResult = std::expected<T, HttpError>;

// Called once with the final response's status line and headers before any
// body byte (statuses of 400 and above never get here); false stops the
// transfer with Aborted.
using HttpHeadHandler = std::function<bool(const HttpResponse& head)>;
// Called with each piece of the decoded body; false stops the transfer with Aborted.
using HttpChunkHandler = std::function<bool(QByteArrayView chunk)>;

// Streams the body to `on_chunk`. The returned response has no body.
HttpResult<HttpResponse> http_stream(const HttpRequest& request, const HttpChunkHandler& on_chunk,
                                     const HttpHeadHandler& on_head = {});

// The whole body in memory (bound it with max_body).
HttpResult<HttpResponse> http_get(const HttpRequest& request);

// The proxy used by requests that name none of their own (the global proxy
// setting). std::nullopt: no proxy. The environment is never consulted.
void set_default_proxies(std::optional<ProxyMap> proxies);
std::optional<ProxyMap> default_proxies();

// A proxy URL with the credentials percent-encoded, so that ':' '@' '/' or '%'
// in a user name or password survive: "socks5://us%40er:p%3Ass@host:1080".
// An empty scheme means "http"; empty credentials are left out.
QString proxy_url(const QString& scheme, const QString& host, int port, const QString& user = {},
                  const QString& password = {});

// Tests only, before any request: the CA file libcurl checks servers with in
// place of its built-in one; empty restores that.
void set_ca_file_for_tests(const QString& file);

// The standard reason phrase of a status ("Not Found"), empty when unknown.
QByteArray standard_reason(int status);

}  // namespace core
