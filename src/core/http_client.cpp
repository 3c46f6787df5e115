#include "core/http_client.h"

#include "core/diagnostics.h"
#include "core/header_text.h"

#include <QFile>
#include <QUrl>

#include <curl/curl.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

namespace core {

namespace {

using Clock = std::chrono::steady_clock;

// The longest single sleep while pacing or waiting for the socket, so that a
// cancellation is seen well within a quarter of a second.
constexpr std::chrono::milliseconds kPollSlice{50};

void global_init() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::mutex& proxy_mutex() {
    static std::mutex m;
    return m;
}

std::optional<ProxyMap>& default_proxy_slot() {
    static std::optional<ProxyMap> slot;
    return slot;
}

QString scheme_of(const QString& url) {
    const qsizetype colon = url.indexOf(u':');
    return colon > 0 ? url.left(colon).toLower() : QString();
}

QString pick_proxy(const std::optional<ProxyMap>& map, const QString& scheme) {
    if (!map) return {};
    const QString direct = map->value(scheme).trimmed();
    if (!direct.isEmpty()) return direct;
    return map->value(QStringLiteral("all")).trimmed();
}

struct ProxyParts {
    QByteArray url;  // scheme://host:port, without user information
    QByteArray user;
    QByteArray password;
    bool has_credentials = false;
};

// Splits user information off a proxy URL; credentials are percent-decoded
// and handed to curl on their own. The last '@' ends the user information, so
// credentials written without encoding ("user@mail:p@ss") still split right.
std::optional<ProxyParts> split_proxy(const QString& proxy) {
    QString scheme = QStringLiteral("http");
    QString rest = proxy.trimmed();
    const qsizetype sep = rest.indexOf(QStringLiteral("://"));
    if (sep >= 0) {
        scheme = rest.left(sep).toLower();
        rest = rest.mid(sep + 3);
    }
    ProxyParts parts;
    const qsizetype at = rest.lastIndexOf(u'@');
    if (at >= 0) {
        const QString info = rest.left(at);
        rest = rest.mid(at + 1);
        const qsizetype colon = info.indexOf(u':');
        parts.has_credentials = true;
        parts.user = QByteArray::fromPercentEncoding((colon < 0 ? info : info.left(colon)).toUtf8());
        parts.password = colon < 0 ? QByteArray() : QByteArray::fromPercentEncoding(info.mid(colon + 1).toUtf8());
    }
    const qsizetype slash = rest.indexOf(u'/');
    const QString host_port = slash < 0 ? rest : rest.left(slash);
    const QUrl check(scheme + QStringLiteral("://") + host_port, QUrl::StrictMode);
    if (host_port.isEmpty() || !check.isValid() || check.host().isEmpty()) return std::nullopt;
    parts.url = (scheme + QStringLiteral("://") + host_port).toUtf8();
    return parts;
}

QString host_of(const QString& url) { return QUrl(url).host(); }

struct Transfer {
    const HttpRequest* request = nullptr;
    const HttpChunkHandler* on_chunk = nullptr;
    const HttpHeadHandler* on_head = nullptr;
    CURL* easy = nullptr;

    HttpResponse head;
    bool head_done = false;
    QByteArray pending;  // body bytes waiting to fill a chunk
    qint64 body_bytes = 0;

    // Why a callback stopped the transfer.
    bool stopped_status = false;
    bool stopped_too_large = false;
    bool stopped_handler = false;
    bool stopped_cancel = false;
    bool stopped_idle = false;
    bool stopped_silent = false;  // no answer at all within first_byte_timeout
    bool stopped_slow = false;
    Clock::duration paused{0};  // spent in our own pacing

    // When data (or a response head) last arrived; the read time-out counts
    // from here once the connection stands.
    Clock::time_point last_activity = Clock::now();

    // Pacing window.
    qint64 cap = 0;
    Clock::time_point window_start;
    qint64 window_bytes = 0;

    bool cancelled() const { return request->cancel && request->cancel->load(std::memory_order_relaxed); }

    void reset_headers(QByteArrayView status_line) {
        head.headers.clear();
        // "HTTP/1.1 404 Not Found" -> the phrase after the code, possibly empty.
        const QByteArray line = status_line.toByteArray().trimmed();
        const qsizetype first = line.indexOf(' ');
        const qsizetype second = first < 0 ? -1 : line.indexOf(' ', first + 1);
        head.reason = second < 0 ? QByteArray() : line.mid(second + 1).trimmed();
    }

    // The final response's head is known once the first body byte arrives or
    // the transfer ends; statuses of 400 and above stop before the body.
    bool finish_head() {
        if (head_done) return !stopped_status;
        head_done = true;
        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        head.status = static_cast<int>(code);
        char* effective = nullptr;
        curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &effective);
        head.url = effective ? QString::fromUtf8(effective) : request->url;
        if (head.reason.isEmpty()) head.reason = standard_reason(head.status);
        if (head.status >= 400) {
            stopped_status = true;
            return false;
        }
        if (on_head && *on_head && !(*on_head)(head)) {
            stopped_handler = true;
            return false;
        }
        cap = request->rate_limit_bps ? request->rate_limit_bps->load() : 0;
        window_start = Clock::now();
        window_bytes = 0;
        return true;
    }

    // Hands one piece to the caller, then paces: with a steady cap C the body
    // takes at least bytes / C seconds from the start of the window; a changed
    // cap restarts the window and leaves this piece unpaced.
    bool deliver(QByteArrayView chunk) {
        if (chunk.isEmpty()) return true;
        if (cancelled()) {
            stopped_cancel = true;
            return false;
        }
        if (on_chunk && *on_chunk && !(*on_chunk)(chunk)) {
            stopped_handler = true;
            return false;
        }
        if (!request->rate_limit_bps) return true;
        const qint64 now_cap = request->rate_limit_bps->load();
        if (now_cap != cap) {
            cap = now_cap;
            window_start = Clock::now();
            window_bytes = 0;
            return true;
        }
        if (cap <= 0) return true;
        window_bytes += chunk.size();
        for (;;) {
            const double elapsed = std::chrono::duration<double>(Clock::now() - window_start).count();
            const double owed = double(window_bytes) / double(cap) - elapsed;
            if (owed <= 0) break;
            if (cancelled()) {
                stopped_cancel = true;
                return false;
            }
            // A cap changed while we wait takes effect now, not after the
            // pause the old cap asked for (minutes, for a slow cap).
            if (request->rate_limit_bps->load() != cap) break;
            const auto slept_from = Clock::now();
            std::this_thread::sleep_for(
                std::min<std::chrono::duration<double>>(std::chrono::duration<double>(owed), kPollSlice));
            paused += Clock::now() - slept_from;
        }
        last_activity = Clock::now();  // our own pause is no silence of the server
        return true;
    }

    size_t on_body(const char* data, size_t size) {
        last_activity = Clock::now();
        if (!finish_head()) return 0;
        body_bytes += static_cast<qint64>(size);
        if (request->max_body > 0 && body_bytes > request->max_body) {
            stopped_too_large = true;
            return 0;
        }
        if (request->chunk_size <= 0) return deliver(QByteArrayView(data, qsizetype(size))) ? size : 0;
        pending.append(data, qsizetype(size));
        qsizetype offset = 0;
        while (pending.size() - offset >= request->chunk_size) {
            if (!deliver(QByteArrayView(pending).sliced(offset, request->chunk_size))) return 0;
            offset += request->chunk_size;
        }
        if (offset > 0) pending.remove(0, offset);
        return size;
    }

    static size_t write_cb(char* data, size_t size, size_t n, void* self) {
        return static_cast<Transfer*>(self)->on_body(data, size * n);
    }

    static size_t header_cb(char* data, size_t size, size_t n, void* self) {
        auto* t = static_cast<Transfer*>(self);
        t->last_activity = Clock::now();
        const QByteArrayView line(data, qsizetype(size * n));
        if (line.startsWith("HTTP/")) {
            t->reset_headers(line);
        } else {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                t->head.headers.append({line.first(colon).toByteArray().trimmed(),
                                        line.sliced(colon + 1).toByteArray().trimmed()});
        }
        return size * n;
    }

    static int progress_cb(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        auto* t = static_cast<Transfer*>(self);
        if (t->cancelled()) {
            t->stopped_cancel = true;
            return 1;
        }
        return 0;
    }
};

HttpError make_error(HttpErrorKind kind, const QString& text, int status = 0) {
    return HttpError{kind, core::redact(text), status};
}

QString seconds_text(double secs) {
    QString s = QString::number(secs, 'g', 6);
    if (!s.contains(u'.') && !s.contains(u'e')) s += QStringLiteral(".0");
    return s;
}

QByteArray& ca_file_for_tests() {
    static QByteArray file;
    return file;
}

// The CA file the transfer was to check servers with: libcurl's own default
// unless a test named another.
QString ca_file(CURL* easy) {
    if (!ca_file_for_tests().isEmpty()) return QString::fromLocal8Bit(ca_file_for_tests());
    char* built_in = nullptr;
    curl_easy_getinfo(easy, CURLINFO_CAINFO, &built_in);
    return built_in ? QString::fromLocal8Bit(built_in) : QStringLiteral("(none set)");
}

HttpError classify(CURLcode code, const Transfer& t, const char* errbuf, bool via_proxy) {
    const HttpRequest& req = *t.request;
    const QString url = t.head_done && !t.head.url.isEmpty() ? t.head.url : req.url;
    const QString detail = errbuf && *errbuf ? QString::fromUtf8(errbuf) : QString::fromUtf8(curl_easy_strerror(code));

    if (t.stopped_status) {
        const int s = t.head.status;
        const QString side = s < 500 ? QStringLiteral("Client Error") : QStringLiteral("Server Error");
        return make_error(HttpErrorKind::Status,
                          QStringLiteral("%1 %2: %3 for url: %4").arg(s).arg(side, QString::fromUtf8(t.head.reason), url),
                          s);
    }
    if (t.stopped_silent)
        return make_error(HttpErrorKind::ReadTimeout,
                          QStringLiteral("Read timed out (no answer within %1s of connecting) for url: %2")
                              .arg(seconds_text(req.first_byte_timeout), url));
    if (t.stopped_idle)
        return make_error(HttpErrorKind::ReadTimeout,
                          QStringLiteral("Read timed out (read timeout=%1s) for url: %2")
                              .arg(seconds_text(req.read_timeout), url));
    if (t.stopped_slow)
        return make_error(HttpErrorKind::ReadTimeout,
                          QStringLiteral("Read timed out (less than %1 bytes/s on average) for url: %2")
                              .arg(req.min_average_bps)
                              .arg(url));
    if (t.stopped_cancel || code == CURLE_ABORTED_BY_CALLBACK)
        return make_error(HttpErrorKind::Cancelled, QStringLiteral("Request cancelled for url: %1").arg(url));
    if (t.stopped_too_large)
        return make_error(HttpErrorKind::BodyTooLarge,
                          QStringLiteral("Response body larger than %1 bytes for url: %2").arg(req.max_body).arg(url));
    if (t.stopped_handler)
        return make_error(HttpErrorKind::Aborted, QStringLiteral("Request stopped by its reader for url: %1").arg(url));

    curl_off_t connected_at = 0;
    curl_easy_getinfo(t.easy, CURLINFO_CONNECT_TIME_T, &connected_at);
    long redirects = 0;
    curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_COUNT, &redirects);

    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        if (connected_at <= 0)
            return make_error(HttpErrorKind::ConnectTimeout,
                              QStringLiteral("Connection to %1 timed out (connect timeout=%2s) for url: %3")
                                  .arg(host_of(url), seconds_text(req.connect_timeout), url));
        return make_error(HttpErrorKind::ReadTimeout,
                          QStringLiteral("Read timed out (read timeout=%1s) for url: %2")
                              .arg(seconds_text(req.read_timeout), url));
    case CURLE_COULDNT_RESOLVE_HOST:
        return make_error(HttpErrorKind::Resolve,
                          QStringLiteral("Failed to resolve host '%1' (name or service not known); no connection "
                                         "for url: %2")
                              .arg(host_of(url), url));
    case CURLE_COULDNT_RESOLVE_PROXY:
        return make_error(HttpErrorKind::Proxy,
                          QStringLiteral("Failed to resolve the proxy host; no connection for url: %1 (%2)").arg(url, detail));
    case CURLE_COULDNT_CONNECT: {
        // Say "refused" when the other side refused: the proxy test and the
        // user tell a wrong port from an unreachable host by it.
        long os_errno = 0;
        curl_easy_getinfo(t.easy, CURLINFO_OS_ERRNO, &os_errno);
        const QString why = os_errno == ECONNREFUSED && !detail.contains(QStringLiteral("refused"), Qt::CaseInsensitive)
                                ? detail + QStringLiteral(": Connection refused")
                                : detail;
        if (via_proxy)
            return make_error(HttpErrorKind::Proxy,
                              QStringLiteral("Proxy connection failed for url: %1 (%2)").arg(url, why));
        return make_error(HttpErrorKind::Connect,
                          QStringLiteral("Failed to establish a connection to %1 for url: %2 (%3)").arg(host_of(url), url, why));
    }
    case CURLE_PROXY:
        return make_error(HttpErrorKind::Proxy,
                          QStringLiteral("Proxy connection failed for url: %1 (%2)").arg(url, detail));
    case CURLE_SSL_CACERT_BADFILE:
        // Our side, not the server's: a system without its CA file (the
        // ca-certificates package) cannot check any server. Said without the
        // word "connection", which reads as an unreachable server.
        return make_error(HttpErrorKind::Tls,
                          QStringLiteral("The system's CA certificate file %1 is missing or unreadable (the "
                                         "ca-certificates package provides it); no secure request for url: %2 (%3)")
                              .arg(ca_file(t.easy), url, detail));
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return make_error(HttpErrorKind::Tls,
                          QStringLiteral("Secure connection failed for url: %1 (%2)").arg(url, detail));
    case CURLE_TOO_MANY_REDIRECTS:
        return make_error(HttpErrorKind::TooManyRedirects,
                          QStringLiteral("Exceeded %1 redirects for url: %2").arg(req.max_redirects).arg(req.url));
    case CURLE_UNSUPPORTED_PROTOCOL:
        if (redirects > 0 || (t.head.status >= 300 && t.head.status < 400))
            return make_error(HttpErrorKind::UnsupportedScheme,
                              QStringLiteral("Refused a redirect to a non-HTTP address for url: %1").arg(req.url));
        return make_error(HttpErrorKind::UnsupportedScheme,
                          QStringLiteral("Unsupported address (only http and https are fetched) for url: %1")
                              .arg(req.url));
    case CURLE_URL_MALFORMAT:
        return make_error(HttpErrorKind::InvalidUrl,
                          QStringLiteral("Invalid URL for url: %1").arg(req.url));
    case CURLE_BAD_CONTENT_ENCODING:
        return make_error(HttpErrorKind::Decoding,
                          QStringLiteral("Could not decode the compressed body for url: %1 (%2)").arg(url, detail));
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_WEIRD_SERVER_REPLY:
        return make_error(HttpErrorKind::Broken,
                          QStringLiteral("Connection broken: the connection ended early for url: %1 (%2)").arg(url, detail));
    default:
        break;
    }
    return make_error(HttpErrorKind::Other, QStringLiteral("Request failed for url: %1 (%2)").arg(url, detail));
}

template <class T>
void set(CURL* easy, CURLoption option, T value) {
    curl_easy_setopt(easy, option, value);
}

}  // namespace

QByteArray header_text(const QByteArray& text) {
    QByteArray out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7f) out.append(c);
    }
    return out;
}

QString header_text(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7f) out.append(c);
    return out;
}

QByteArray HttpResponse::header(QByteArrayView name) const {
    for (qsizetype i = headers.size() - 1; i >= 0; --i)
        if (QByteArrayView(headers[i].first).compare(name, Qt::CaseInsensitive) == 0) return headers[i].second;
    return {};
}

bool HttpResponse::has_header(QByteArrayView name) const {
    for (const auto& [key, value] : headers)
        if (QByteArrayView(key).compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString HttpError::kind_name() const {
    switch (kind) {
    case HttpErrorKind::InvalidUrl: return QStringLiteral("InvalidURL");
    case HttpErrorKind::UnsupportedScheme: return QStringLiteral("InvalidSchema");
    case HttpErrorKind::Resolve: return QStringLiteral("ConnectionError");
    case HttpErrorKind::Connect: return QStringLiteral("ConnectionError");
    case HttpErrorKind::ConnectTimeout: return QStringLiteral("ConnectTimeout");
    case HttpErrorKind::ReadTimeout: return QStringLiteral("ReadTimeout");
    case HttpErrorKind::Proxy: return QStringLiteral("ProxyError");
    case HttpErrorKind::Tls: return QStringLiteral("SSLError");
    case HttpErrorKind::TooManyRedirects: return QStringLiteral("TooManyRedirects");
    case HttpErrorKind::Status: return QStringLiteral("HTTPError");
    case HttpErrorKind::BodyTooLarge: return QStringLiteral("BodyTooLarge");
    case HttpErrorKind::Broken: return QStringLiteral("ChunkedEncodingError");
    case HttpErrorKind::Decoding: return QStringLiteral("ContentDecodingError");
    case HttpErrorKind::Cancelled: return QStringLiteral("Cancelled");
    case HttpErrorKind::Aborted: return QStringLiteral("Aborted");
    case HttpErrorKind::Other: break;
    }
    return QStringLiteral("RequestException");
}

HttpResult<HttpResponse> http_stream(const HttpRequest& request, const HttpChunkHandler& on_chunk,
                                     const HttpHeadHandler& on_head) {
    global_init();
    const QString scheme = scheme_of(request.url);
    if (scheme != u"http" && scheme != u"https") {
        if (scheme.isEmpty() || !request.url.contains(QStringLiteral("://")))
            return std::unexpected(make_error(
                HttpErrorKind::InvalidUrl,
                QStringLiteral("Invalid URL '%1': no scheme supplied").arg(request.url)));
        return std::unexpected(make_error(
            HttpErrorKind::UnsupportedScheme,
            QStringLiteral("Unsupported address (only http and https are fetched) for url: %1").arg(request.url)));
    }

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), &curl_easy_cleanup);
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), &curl_multi_cleanup);
    if (!easy || !multi)
        return std::unexpected(make_error(HttpErrorKind::Other, QStringLiteral("Could not start a request for url: %1").arg(request.url)));

    Transfer t;
    t.request = &request;
    t.on_chunk = &on_chunk;
    t.on_head = &on_head;
    t.easy = easy.get();
    t.head.url = request.url;

    char errbuf[CURL_ERROR_SIZE] = {0};
    CURL* e = easy.get();
    const QByteArray url_bytes = request.url.toUtf8();
    set(e, CURLOPT_URL, url_bytes.constData());
    set(e, CURLOPT_ERRORBUFFER, errbuf);
    set(e, CURLOPT_NOSIGNAL, 1L);
    set(e, CURLOPT_PROTOCOLS_STR, "http,https");
    set(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(e, CURLOPT_FOLLOWLOCATION, 1L);
    set(e, CURLOPT_MAXREDIRS, long(request.max_redirects));
    set(e, CURLOPT_SSL_VERIFYPEER, 1L);
    set(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca_file_for_tests().isEmpty()) set(e, CURLOPT_CAINFO, ca_file_for_tests().constData());
    set(e, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    set(e, CURLOPT_CONNECTTIMEOUT_MS, long(std::max(1.0, request.connect_timeout * 1000.0)));
    // The read time-out is a low-speed limit: less than one byte per second for
    // that long ends the transfer; a long body that keeps flowing never does.
    set(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(e, CURLOPT_LOW_SPEED_TIME, long(std::max(1.0, std::ceil(request.read_timeout))));
    set(e, CURLOPT_WRITEFUNCTION, &Transfer::write_cb);
    set(e, CURLOPT_WRITEDATA, &t);
    set(e, CURLOPT_HEADERFUNCTION, &Transfer::header_cb);
    set(e, CURLOPT_HEADERDATA, &t);
    set(e, CURLOPT_XFERINFOFUNCTION, &Transfer::progress_cb);
    set(e, CURLOPT_XFERINFODATA, &t);
    set(e, CURLOPT_NOPROGRESS, 0L);
    set(e, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);

    curl_slist* header_list = nullptr;
    bool has_agent = false;
    for (const auto& [raw_name, raw_value] : request.headers) {
        const QByteArray name = header_text(raw_name);
        const QByteArray value = header_text(raw_value);
        if (name.isEmpty()) continue;
        if (name.compare("user-agent", Qt::CaseInsensitive) == 0) has_agent = true;
        // "Name;" sends a header with an empty value; "Name:" would drop it.
        const QByteArray line = value.isEmpty() ? QByteArray(name + ';') : QByteArray(name + ": " + value);
        header_list = curl_slist_append(header_list, line.constData());
    }
    if (!has_agent) header_list = curl_slist_append(header_list, "User-Agent: Tavrin/1.0");
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_guard(header_list, &curl_slist_free_all);
    set(e, CURLOPT_HTTPHEADER, header_list);

    // Always an explicit proxy choice: an empty one keeps curl from reading
    // proxy variables of the environment.
    std::optional<ProxyMap> defaults = default_proxies();
    QString proxy = pick_proxy(request.proxies, scheme);
    if (proxy.isEmpty()) proxy = pick_proxy(defaults, scheme);
    QByteArray proxy_url_bytes, proxy_user, proxy_pass;
    if (!proxy.isEmpty()) {
        const auto parts = split_proxy(proxy);
        if (!parts)
            return std::unexpected(make_error(HttpErrorKind::Proxy,
                                              QStringLiteral("Invalid proxy address '%1'; no connection for url: %2")
                                                  .arg(proxy, request.url)));
        proxy_url_bytes = parts->url;
        set(e, CURLOPT_PROXY, proxy_url_bytes.constData());
        if (parts->has_credentials) {
            proxy_user = parts->user;
            proxy_pass = parts->password;
            set(e, CURLOPT_PROXYUSERNAME, proxy_user.constData());
            set(e, CURLOPT_PROXYPASSWORD, proxy_pass.constData());
        }
    } else {
        set(e, CURLOPT_PROXY, "");
    }
    set(e, CURLOPT_NOPROXY, "");

    curl_multi_add_handle(multi.get(), e);
    int running = 1;
    bool connected = false;
    Clock::time_point connected_since;
    const auto read_limit = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(std::max(0.001, request.read_timeout)));
    // The silence before the first answer byte has its own, shorter limit.
    const bool first_byte_check = request.first_byte_timeout > 0 && request.first_byte_timeout < request.read_timeout;
    const auto first_byte_limit = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(std::max(0.001, request.first_byte_timeout)));
    bool answered = false;  // a header line or body byte arrived since connecting
    while (running) {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) break;
        if (!running) break;
        if (t.cancelled()) {
            t.stopped_cancel = true;
            break;
        }
        // The read time-out: the longest silence once connected. curl's own
        // low-speed limit (set above) averages over seconds and stays as a backstop.
        curl_off_t connected_at = 0;
        curl_easy_getinfo(e, CURLINFO_CONNECT_TIME_T, &connected_at);
        if (connected_at > 0) {
            const auto now = Clock::now();
            if (!connected) {
                connected = true;
                connected_since = now;
                t.last_activity = now;
            } else if (!answered && t.last_activity > connected_since) {
                answered = true;
            }
            if (first_byte_check && !answered && now - connected_since > first_byte_limit) {
                t.stopped_silent = true;
                break;
            } else if (now - t.last_activity > read_limit) {
                t.stopped_idle = true;
                break;
            } else if (request.min_average_bps > 0) {
                const auto served = now - connected_since - t.paused;
                if (served > read_limit &&
                    double(t.body_bytes) < double(request.min_average_bps) * std::chrono::duration<double>(served).count()) {
                    t.stopped_slow = true;
                    break;
                }
            }
        }
        curl_multi_poll(multi.get(), nullptr, 0, int(kPollSlice.count()), nullptr);
    }
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    if ((!t.stopped_cancel && !t.stopped_idle && !t.stopped_silent && !t.stopped_slow) || running == 0) {
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi.get(), &left))
            if (msg->msg == CURLMSG_DONE) result = msg->data.result;
    }
    curl_multi_remove_handle(multi.get(), e);

    if (result == CURLE_OK && !t.stopped_cancel && !t.stopped_idle && !t.stopped_silent && !t.stopped_slow) {
        if (!t.finish_head() || !t.deliver(t.pending))
            return std::unexpected(classify(CURLE_WRITE_ERROR, t, errbuf, !proxy.isEmpty()));
        t.pending.clear();
        return t.head;
    }
    return std::unexpected(classify(result, t, errbuf, !proxy.isEmpty()));
}

HttpResult<HttpResponse> http_get(const HttpRequest& request) {
    QByteArray body;
    auto result = http_stream(request, [&body](QByteArrayView chunk) {
        body.append(chunk);
        return true;
    });
    if (!result) return result;
    result->body = std::move(body);
    return result;
}

void set_ca_file_for_tests(const QString& file) { ca_file_for_tests() = QFile::encodeName(file); }

void set_default_proxies(std::optional<ProxyMap> proxies) {
    std::lock_guard lock(proxy_mutex());
    default_proxy_slot() = std::move(proxies);
}

std::optional<ProxyMap> default_proxies() {
    std::lock_guard lock(proxy_mutex());
    return default_proxy_slot();
}

QString proxy_url(const QString& scheme, const QString& host, int port, const QString& user, const QString& password) {
    QString out = (scheme.isEmpty() ? QStringLiteral("http") : scheme.toLower()) + QStringLiteral("://");
    if (!user.isEmpty() || !password.isEmpty()) {
        out += QString::fromLatin1(QUrl::toPercentEncoding(user));
        if (!password.isEmpty()) out += u':' + QString::fromLatin1(QUrl::toPercentEncoding(password));
        out += u'@';
    }
    out += host.contains(u':') && !host.startsWith(u'[') ? u'[' + host + u']' : host;
    if (port > 0) out += u':' + QString::number(port);
    return out;
}

QByteArray standard_reason(int status) {
    switch (status) {
    case 100: return "Continue";
    case 101: return "Switching Protocols";
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 203: return "Non-Authoritative Information";
    case 204: return "No Content";
    case 205: return "Reset Content";
    case 206: return "Partial Content";
    case 300: return "Multiple Choices";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 402: return "Payment Required";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 406: return "Not Acceptable";
    case 407: return "Proxy Authentication Required";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 411: return "Length Required";
    case 412: return "Precondition Failed";
    case 413: return "Content Too Large";
    case 414: return "URI Too Long";
    case 415: return "Unsupported Media Type";
    case 416: return "Range Not Satisfiable";
    case 417: return "Expectation Failed";
    case 418: return "I'm a Teapot";
    case 421: return "Misdirected Request";
    case 422: return "Unprocessable Content";
    case 423: return "Locked";
    case 424: return "Failed Dependency";
    case 425: return "Too Early";
    case 426: return "Upgrade Required";
    case 428: return "Precondition Required";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 451: return "Unavailable For Legal Reasons";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    case 505: return "HTTP Version Not Supported";
    case 506: return "Variant Also Negotiates";
    case 507: return "Insufficient Storage";
    case 508: return "Loop Detected";
    case 510: return "Not Extended";
    case 511: return "Network Authentication Required";
    default: return {};
    }
}

}  // namespace core
