// The HTTP client against the loopback server: bodies, status texts,
// time-outs, cancellation, pacing, redirects, proxies and body caps.
#include "core/http_client.h"
#include "support/http_server.h"

#include <QElapsedTimer>
#include <QtTest>

#include <atomic>
#include <thread>

using core::HttpErrorKind;
using core::HttpRequest;
using support::LoopbackServer;
using support::Response;

namespace {

HttpRequest request(const QString& url, double read_timeout = 5.0) {
    HttpRequest r;
    r.url = url;
    r.connect_timeout = 5.0;
    r.read_timeout = read_timeout;
    return r;
}

// Sets `flag` after `ms` milliseconds on a helper thread.
class DelayedSet {
public:
    DelayedSet(std::atomic<bool>& flag, int ms) : thread_([&flag, ms] {
          std::this_thread::sleep_for(std::chrono::milliseconds(ms));
          flag.store(true);
      }) {}
    ~DelayedSet() { thread_.join(); }

private:
    std::thread thread_;
};

}  // namespace

class HttpClientTest : public QObject {
    Q_OBJECT
private slots:
    void body_headers_and_gzip() {
        LoopbackServer server;
        Response r = Response::with_body(QByteArray(100000, 'x') + "end", "text/plain; charset=utf-8");
        r.gzip = true;
        server.route("/a", r);
        HttpRequest req = request(server.url("/a"));
        req.headers = {{"User-Agent", "TestAgent/2"}, {"X-Extra", "1"}};
        const auto res = core::http_get(req);
        QVERIFY2(res, qPrintable(res ? QString() : res.error().message));
        QCOMPARE(res->status, 200);
        QCOMPARE(res->body.size(), 100003);
        QVERIFY(res->body.endsWith("end"));
        QCOMPARE(res->header("CONTENT-type"), QByteArray("text/plain; charset=utf-8"));
        const auto sent = server.requests().value(0);
        QCOMPARE(sent.headers.value("user-agent"), QByteArray("TestAgent/2"));
        QCOMPARE(sent.headers.value("x-extra"), QByteArray("1"));
        QVERIFY(sent.headers.value("accept-encoding").contains("gzip"));
    }

    // Control characters never leave in a header: a CR or LF would end the
    // header line and start one of the sender's choosing.
    void control_characters_are_stripped_from_headers_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("header");  // lower-cased name on the wire
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("CR LF in an agent") << QByteArray("User-Agent") << QByteArray("A/1\r\nX-Injected: 1")
                                           << QByteArray("user-agent") << QByteArray("A/1X-Injected: 1");
        QTest::newRow("LF alone") << QByteArray("User-Agent") << QByteArray("A/1\nX-Injected: 1")
                                  << QByteArray("user-agent") << QByteArray("A/1X-Injected: 1");
        QTest::newRow("NUL, tab, bell, DEL") << QByteArray("X-Extra") << QByteArray("a\0b\tc\ad\x7f", 8)
                                             << QByteArray("x-extra") << QByteArray("abcd");
        QTest::newRow("UTF-8 kept") << QByteArray("User-Agent") << QByteArray("Ag\xc3\xa9nt\r")
                                    << QByteArray("user-agent") << QByteArray("Ag\xc3\xa9nt");
        QTest::newRow("in the name") << QByteArray("X-A\r\nX-Injected") << QByteArray("1")
                                     << QByteArray("x-ax-injected") << QByteArray("1");
    }
    void control_characters_are_stripped_from_headers() {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, sent);
        LoopbackServer server;
        server.route("/h", Response::with_body("ok", "text/plain"));
        HttpRequest req = request(server.url("/h"));
        req.headers = {{name, value}};
        const auto res = core::http_get(req);
        QVERIFY2(res, qPrintable(res ? QString() : res.error().message));
        const auto got = server.requests().value(0);
        QCOMPARE(got.headers.value(header), sent);
        QVERIFY(!got.headers.contains("x-injected"));
    }

    void chunks_have_the_asked_size() {
        LoopbackServer server;
        Response r;
        r.generated_size = 10 * 1000 + 7;
        r.drip_bytes = 3000;
        server.route("/c", r);
        HttpRequest req = request(server.url("/c"));
        req.chunk_size = 1000;
        QList<qsizetype> sizes;
        QByteArray all;
        const auto res = core::http_stream(req, [&](QByteArrayView chunk) {
            sizes << chunk.size();
            all.append(chunk);
            return true;
        });
        QVERIFY(res);
        QCOMPARE(sizes.size(), 11);
        QCOMPARE(sizes.last(), 7);
        QCOMPARE(all, LoopbackServer::pattern_bytes(0, 10007));
    }

    void status_texts_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reason");
        QTest::addColumn<bool>("omit");
        QTest::addColumn<QString>("text");
        QTest::newRow("404 standard") << 404 << QByteArray() << false << "404 Client Error: Not Found for url: ";
        QTest::newRow("404 without phrase") << 404 << QByteArray() << true << "404 Client Error: Not Found for url: ";
        QTest::newRow("403 own phrase") << 403 << QByteArray("Go Away") << false << "403 Client Error: Go Away for url: ";
        QTest::newRow("503") << 503 << QByteArray() << true << "503 Server Error: Service Unavailable for url: ";
    }
    void status_texts() {
        QFETCH(int, status);
        QFETCH(QByteArray, reason);
        QFETCH(bool, omit);
        QFETCH(QString, text);
        LoopbackServer server;
        Response r = Response::with_body("<html>denied</html>", "text/html");
        r.status = status;
        r.reason = reason;
        r.omit_reason = omit;
        server.route("/s", r);
        const QString url = server.url("/s?username=bob&password=hunter2");
        bool body_seen = false;
        const auto res = core::http_stream(request(url), [&](QByteArrayView) { return body_seen = true; });
        QVERIFY(!res);
        QCOMPARE(res.error().kind, HttpErrorKind::Status);
        QCOMPARE(res.error().status, status);
        QCOMPARE(res.error().message, text + server.url("/s?username=***&password=***"));
        QVERIFY(!body_seen);
    }

    void stalls_time_out_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("no answer") << 0;
        QTest::newRow("head, then silence") << 1;
        QTest::newRow("silence mid-body") << 2;
    }
    void stalls_time_out() {
        QFETCH(int, mode);
        LoopbackServer server;
        Response r;
        r.body = QByteArray(3000, 'x');
        if (mode == 0) r.stall = true;
        if (mode == 1) r.stall_after_headers = true;
        if (mode == 2) {
            r.drip_bytes = 1000;
            r.drip_interval_ms = 30000;
        }
        server.route("/stall", r);
        QElapsedTimer timer;
        timer.start();
        const auto res = core::http_get(request(server.url("/stall"), 1.0));
        QVERIFY(!res);
        QCOMPARE(res.error().kind, HttpErrorKind::ReadTimeout);
        QVERIFY(res.error().message.contains(QStringLiteral("timed out")));
        // The 1 s limit was applied: well before the silent server would ever
        // answer (or, mid-body, send its next piece 30 s later).
        QVERIFY2(timer.elapsed() < 15000, qPrintable(QString::number(timer.elapsed())));
    }

    void slow_body_keeps_flowing_past_the_read_timeout() {
        LoopbackServer server;
        Response r;
        r.generated_size = 12 * 400;
        r.drip_bytes = 400;
        r.drip_interval_ms = 300;  // 3.3 s in all, never 2 s of silence even on a busy machine
        server.route("/slow", r);
        HttpRequest req = request(server.url("/slow"), 2.0);
        req.min_average_bps = 0;  // the silence limit alone is under test
        const auto res = core::http_get(req);
        QVERIFY2(res, qPrintable(res ? QString() : res.error().message));
        QCOMPARE(res->body.size(), 4800);
    }

    // A server that takes the connection and says nothing gives up at the
    // first-answer deadline, long before the read time-out; one that answers
    // at once and then sends its body slowly is held to the read time-out only.
    void first_answer_deadline_data() {
        QTest::addColumn<bool>("silent");
        QTest::newRow("never answers") << true;
        QTest::newRow("answers, body keeps flowing") << false;
    }
    void first_answer_deadline() {
        QFETCH(bool, silent);
        LoopbackServer server;
        Response r;
        r.body = QByteArray(3000, 'x');
        if (silent) {
            r.stall = true;
        } else {
            r.drip_bytes = 1000;
            r.drip_interval_ms = 700;  // past the 1 s deadline, never 60 s of silence
        }
        server.route("/s", r);
        HttpRequest req = request(server.url("/s"), 60.0);
        req.first_byte_timeout = 1.0;
        req.min_average_bps = 0;
        QElapsedTimer timer;
        timer.start();
        const auto res = core::http_get(req);
        if (!silent) {
            QVERIFY2(res, qPrintable(res ? QString() : res.error().message));
            QCOMPARE(res->body.size(), 3000);
            return;
        }
        QVERIFY(!res);
        QCOMPARE(res.error().kind, HttpErrorKind::ReadTimeout);
        QVERIFY2(res.error().message.startsWith(QStringLiteral("Read timed out (no answer within 1.0s of connecting)")),
                 qPrintable(res.error().message));
        QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
    }

    // A body that trickles in just fast enough to dodge the silence limit
    // still ends once its average stays below the minimum; our own pacing
    // pauses are not held against the server.
    void minimum_average_rate_data() {
        QTest::addColumn<int>("drip_bytes");
        QTest::addColumn<int>("drip_interval_ms");
        QTest::addColumn<qint64>("cap");  // our own speed cap, bytes/s (0: none)
        QTest::addColumn<bool>("ends_early");
        QTest::newRow("trickle") << 10 << 200 << qint64(0) << true;
        QTest::newRow("slow but above the minimum") << 1000 << 200 << qint64(0) << false;
        QTest::newRow("held back by our cap only") << 0 << 0 << qint64(2000) << false;
    }
    void minimum_average_rate() {
        QFETCH(int, drip_bytes);
        QFETCH(int, drip_interval_ms);
        QFETCH(qint64, cap);
        QFETCH(bool, ends_early);
        LoopbackServer server;
        Response r;
        r.generated_size = 6000;
        r.drip_bytes = drip_bytes;
        r.drip_interval_ms = drip_interval_ms;
        server.route("/slow", r);
        std::atomic<qint64> rate{cap};
        HttpRequest req = request(server.url("/slow"), 1.0);
        // With our cap the minimum lies above it: only leaving our own pauses
        // out lets that transfer through.
        req.min_average_bps = cap > 0 ? 4000 : 256;
        req.rate_limit_bps = &rate;
        req.chunk_size = 500;
        QElapsedTimer timer;
        timer.start();
        const auto res = core::http_get(req);
        if (!ends_early) {
            QVERIFY2(res, qPrintable(res ? QString() : res.error().message));
            QCOMPARE(res->body.size(), 6000);
            return;
        }
        QVERIFY(!res);
        QCOMPARE(res.error().kind, HttpErrorKind::ReadTimeout);
        QVERIFY2(res.error().message.startsWith(QStringLiteral("Read timed out (less than 256 bytes/s on average) for url: ")),
                 qPrintable(res.error().message));
        // The whole trickle would take two minutes.
        QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
    }

    void cancel_during_slow_body() {
        LoopbackServer server;
        Response r;
        r.generated_size = 1000000;
        r.drip_bytes = 100;
        r.drip_interval_ms = 200;
        server.route("/drip", r);
        std::atomic<bool> cancel{false};
        HttpRequest req = request(server.url("/drip"));
        req.cancel = &cancel;
        QElapsedTimer timer;
        std::optional<core::HttpResult<core::HttpResponse>> res;
        {
            DelayedSet set(cancel, 500);
            timer.start();
            res = core::http_get(req);
        }
        QVERIFY(!*res);
        QCOMPARE(res->error().kind, HttpErrorKind::Cancelled);
        // Seen mid-body: the whole drip would take over half an hour.
        QVERIFY2(timer.elapsed() < 500 + 10000, qPrintable(QString::number(timer.elapsed())));
    }

    void cancel_while_paced() {
        LoopbackServer server;
        Response r;
        r.generated_size = 1 << 20;
        server.route("/big", r);
        std::atomic<bool> cancel{false};
        std::atomic<qint64> cap{64 * 1024};
        HttpRequest req = request(server.url("/big"));
        req.cancel = &cancel;
        req.rate_limit_bps = &cap;
        req.chunk_size = 256 * 1024;
        QElapsedTimer timer;
        timer.start();
        DelayedSet set(cancel, 400);
        const auto res = core::http_get(req);
        QVERIFY(!res);
        QCOMPARE(res.error().kind, HttpErrorKind::Cancelled);
        // Seen while pacing: the capped transfer would take 16 s.
        QVERIFY2(timer.elapsed() < 400 + 8000, qPrintable(QString::number(timer.elapsed())));
    }

    void cap_removed_mid_transfer() {
        LoopbackServer server;
        Response r;
        r.generated_size = 1 << 20;
        server.route("/big", r);
        std::atomic<qint64> cap{64 * 1024};  // 16 s if it stayed
        HttpRequest req = request(server.url("/big"));
        req.rate_limit_bps = &cap;
        req.chunk_size = 32 * 1024;
        QElapsedTimer timer;
        timer.start();
        int chunks = 0;
        const auto res = core::http_stream(req, [&](QByteArrayView) {
            if (++chunks == 4) cap.store(0);
            return true;
        });
        QVERIFY(res);
        QCOMPARE(chunks, 32);
        // Paced for the first 128 KiB (about 2 s), then free: well under the 16 s the cap would take.
        QVERIFY2(timer.elapsed() >= 1000 && timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    }

    void redirects() {
        LoopbackServer server;
        server.route("/final", Response::with_body("landed"));
        Response hop;
        hop.redirect_to = server.url("/final").toUtf8();
        server.route("/hop", hop);
        const auto ok = core::http_get(request(server.url("/hop")));
        QVERIFY(ok);
        QCOMPARE(ok->body, QByteArray("landed"));
        QCOMPARE(ok->url, server.url("/final"));

        Response to_file;
        to_file.redirect_to = "file:///etc/passwd";
        server.route("/to-file", to_file);
        const auto file = core::http_get(request(server.url("/to-file")));
        QVERIFY(!file);
        QCOMPARE(file.error().kind, HttpErrorKind::UnsupportedScheme);

        Response loop;
        loop.redirect_to = server.url("/loop").toUtf8();
        server.route("/loop", loop);
        const auto looped = core::http_get(request(server.url("/loop")));
        QVERIFY(!looped);
        QCOMPARE(looped.error().kind, HttpErrorKind::TooManyRedirects);
        QCOMPARE(server.hits("/loop"), 31);
    }

    void refused_addresses_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("kind");
        QTest::newRow("file") << "file:///etc/passwd" << int(HttpErrorKind::UnsupportedScheme);
        QTest::newRow("ftp") << "ftp://127.0.0.1/x" << int(HttpErrorKind::UnsupportedScheme);
        QTest::newRow("bare path") << "/etc/passwd" << int(HttpErrorKind::InvalidUrl);
        QTest::newRow("refused port") << "http://127.0.0.1:1/x" << int(HttpErrorKind::Connect);
        QTest::newRow("unknown host") << "http://no-such-host.invalid/x" << int(HttpErrorKind::Resolve);
    }
    void refused_addresses() {
        QFETCH(QString, url);
        QFETCH(int, kind);
        const auto res = core::http_get(request(url));
        QVERIFY(!res);
        QCOMPARE(int(res.error().kind), kind);
        if (kind == int(HttpErrorKind::Connect)) QVERIFY(res.error().message.contains(QStringLiteral("connection")));
        if (kind == int(HttpErrorKind::Resolve)) QVERIFY(res.error().message.contains(QStringLiteral("resolve")));
    }

    void missing_ca_file_is_named_not_the_server() {
        // A minimal system without ca-certificates: libcurl has no CA file to
        // check any server with, which is no fault of the server's.
        LoopbackServer server;
        server.route("/p.m3u", Response{});
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString missing = dir.filePath(QStringLiteral("ca-certificates.crt"));
        core::set_ca_file_for_tests(missing);
        const auto restore = qScopeGuard([] { core::set_ca_file_for_tests(QString()); });
        QString url = server.url("/p.m3u");
        url.replace(QStringLiteral("http://"), QStringLiteral("https://"));
        const auto res = core::http_get(request(url));
        QVERIFY(!res);
        QCOMPARE(res.error().kind, HttpErrorKind::Tls);
        const QString& message = res.error().message;
        QVERIFY2(message.contains(missing) && message.contains(QStringLiteral("ca-certificates package")), qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("connection"), Qt::CaseInsensitive), qPrintable(message));
    }

    void truncated_body_is_an_error() {
        LoopbackServer server;
        Response r;
        r.generated_size = 100000;
        r.close_after_bytes = 5000;
        server.route("/cut", r);
        const auto res = core::http_get(request(server.url("/cut")));
        QVERIFY(!res);
        QCOMPARE(res.error().kind, HttpErrorKind::Broken);
        QVERIFY(res.error().message.contains(QStringLiteral("connection")));
    }

    void body_cap() {
        LoopbackServer server;
        server.route("/exact", Response::with_body(QByteArray(65536, 'a')));
        server.route("/over", Response::with_body(QByteArray(65537, 'a')));
        HttpRequest req = request(server.url("/exact"));
        req.max_body = 65536;
        QVERIFY(core::http_get(req));
        req.url = server.url("/over");
        const auto over = core::http_get(req);
        QVERIFY(!over);
        QCOMPARE(over.error().kind, HttpErrorKind::BodyTooLarge);
    }

    void explicit_proxy_with_credentials_data() {
        QTest::addColumn<bool>("encoded");
        QTest::newRow("percent-encoded") << true;
        QTest::newRow("written raw") << false;
    }
    void explicit_proxy_with_credentials() {
        QFETCH(bool, encoded);
        LoopbackServer proxy;
        proxy.route("/list.m3u", Response::with_body("#EXTM3U"));
        HttpRequest req = request(QStringLiteral("http://playlists.example.invalid/list.m3u"));
        const QString url = encoded ? core::proxy_url("http", "127.0.0.1", proxy.port(), "us@er", "p:ss/%w")
                                    : QStringLiteral("http://us@er:p:ss/%w@127.0.0.1:%1").arg(proxy.port());
        req.proxies = core::ProxyMap{{"http", url}};
        const auto res = core::http_get(req);
        QVERIFY2(res, qPrintable(res ? QString() : res.error().message));
        QCOMPARE(res->body, QByteArray("#EXTM3U"));
        const auto seen = proxy.requests().value(0);
        QVERIFY(seen.via_proxy);
        QCOMPARE(seen.target, QByteArray("http://playlists.example.invalid/list.m3u"));
        QCOMPARE(seen.headers.value("proxy-authorization"),
                 "Basic " + QByteArray("us@er:p:ss/%w").toBase64());
    }

    void default_proxy_and_no_environment() {
        LoopbackServer proxy;
        proxy.route("/x", Response::with_body("via default"));
        qputenv("http_proxy", "http://127.0.0.1:1");
        qputenv("HTTP_PROXY", "http://127.0.0.1:1");
        core::set_default_proxies(core::ProxyMap{{"all", proxy.base_url()}});
        const auto res = core::http_get(request(QStringLiteral("http://origin.example.invalid/x")));
        core::set_default_proxies(std::nullopt);
        QVERIFY2(res, qPrintable(res ? QString() : res.error().message));
        QCOMPARE(res->body, QByteArray("via default"));

        // Without a default the environment's proxy is ignored.
        LoopbackServer direct;
        direct.route("/d", Response::with_body("direct"));
        const auto plain = core::http_get(request(direct.url("/d")));
        qunsetenv("http_proxy");
        qunsetenv("HTTP_PROXY");
        QVERIFY2(plain, qPrintable(plain ? QString() : plain.error().message));
        QCOMPARE(plain->body, QByteArray("direct"));
    }

    void proxy_url_encodes_credentials() {
        QCOMPARE(core::proxy_url("socks5h", "proxy.local", 1080, "a@b", "c:d/e%"),
                 QStringLiteral("socks5h://a%40b:c%3Ad%2Fe%25@proxy.local:1080"));
        QCOMPARE(core::proxy_url("", "10.0.0.1", 3128), QStringLiteral("http://10.0.0.1:3128"));
        QCOMPARE(core::proxy_url("http", "::1", 8080, "u"), QStringLiteral("http://u@[::1]:8080"));
    }
};

QTEST_GUILESS_MAIN(HttpClientTest)
#include "test_http_client.moc"
