// The shared fixtures checked against a plain socket client.
#include "core/clock.h"
#include "core/prompt.h"
#include "support/clips.h"
#include "support/fake_clock.h"
#include "support/http_proxy.h"
#include "support/http_server.h"
#include "support/prompt_recorder.h"
#include "support/temp_home.h"

#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

namespace {

struct RawReply {
    QByteArray head;
    QByteArray body;
    bool timed_out = false;
};

// A minimal client: sends one request and reads until close or time-out.
RawReply fetch(quint16 port, const QByteArray& target, int timeout_ms = 5000) {
    RawReply reply;
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return reply;
    }
    const QByteArray req = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: probe\r\n\r\n";
    ::send(fd, req.constData(), req.size(), MSG_NOSIGNAL);
    QByteArray all;
    char buf[65536];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, timeout_ms) == 0) {
            reply.timed_out = true;
            break;
        }
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        all.append(buf, n);
    }
    ::close(fd);
    const qsizetype end = all.indexOf("\r\n\r\n");
    reply.head = end < 0 ? all : all.left(end);
    reply.body = end < 0 ? QByteArray() : all.mid(end + 4);
    return reply;
}

QByteArray gunzip(const QByteArray& data) {
    z_stream zs{};
    inflateInit2(&zs, 16 + MAX_WBITS);
    QByteArray out;
    char buf[65536];
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = static_cast<uInt>(data.size());
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        out.append(buf, static_cast<qsizetype>(sizeof buf - zs.avail_out));
    }
    inflateEnd(&zs);
    return out;
}

// Memory maps this process holds now: each thread stack a fixture keeps is
// two of them (the stack and its guard page).
int memory_maps() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return -1;
    return int(maps.readAll().count('\n'));
}

}  // namespace

class SupportTest : public QObject {
    Q_OBJECT
private slots:
    void serves_clip_byte_identical() {
        support::LoopbackServer server;
        const QString path = support::clip(QStringLiteral("clip.ts"));
        server.route_file(QStringLiteral("/clip.ts"), path, "video/mp2t");
        const RawReply r = fetch(server.port(), "/clip.ts?token=1");
        QVERIFY(r.head.startsWith("HTTP/1.1 200 OK"));
        QCOMPARE(r.body, support::read_file(path));
        QCOMPARE(server.hits(QStringLiteral("/clip.ts")), 1);
        QCOMPARE(server.requests().first().query, QByteArray("token=1"));
        QCOMPARE(server.requests().first().headers.value("user-agent"), QByteArray("probe"));
    }

    void status_reason_and_gzip() {
        support::LoopbackServer server;
        support::Response missing;
        missing.status = 404;
        missing.omit_reason = true;
        server.route(QStringLiteral("/gone"), missing);
        support::Response zipped;
        zipped.body = QByteArray(10000, 'z');
        zipped.gzip = true;
        server.route(QStringLiteral("/z"), zipped);
        QVERIFY(fetch(server.port(), "/gone").head.startsWith("HTTP/1.1 404 \r\n"));
        QVERIFY(fetch(server.port(), "/unknown").head.startsWith("HTTP/1.1 404 Not Found"));
        const RawReply z = fetch(server.port(), "/z");
        QVERIFY(z.head.contains("Content-Encoding: gzip"));
        QVERIFY(z.body.size() < 1000);
        QCOMPARE(gunzip(z.body), QByteArray(10000, 'z'));
    }

    void redirect_and_proxy_form() {
        support::LoopbackServer server;
        support::Response moved;
        moved.redirect_to = "/target";
        server.route(QStringLiteral("/from"), moved);
        server.route(QStringLiteral("/target"), support::Response::with_body("here"));
        const RawReply r = fetch(server.port(), "/from");
        QVERIFY(r.head.startsWith("HTTP/1.1 302 Found"));
        QVERIFY(r.head.contains("Location: /target"));
        const RawReply p = fetch(server.port(), "http://example.invalid/target?x=1");
        QCOMPARE(p.body, QByteArray("here"));
        QVERIFY(server.requests().last().via_proxy);
    }

    void stall_is_detected_as_stalled() {
        support::LoopbackServer server;
        support::Response stall;
        stall.stall = true;
        server.route(QStringLiteral("/stall"), stall);
        QElapsedTimer t;
        t.start();
        const RawReply r = fetch(server.port(), "/stall", 300);
        QVERIFY(r.timed_out);
        QVERIFY(r.head.isEmpty());
        QVERIFY(t.elapsed() >= 290);
    }

    void drip_large_and_truncated_bodies() {
        support::LoopbackServer server;
        support::Response drip;
        drip.body = "0123456789";
        drip.drip_bytes = 2;
        drip.drip_interval_ms = 30;
        server.route(QStringLiteral("/drip"), drip);
        support::Response big;
        big.generated_size = 3 * 1024 * 1024 + 5;
        server.route(QStringLiteral("/big"), big);
        support::Response cut;
        cut.body = QByteArray(1000, 'c');
        cut.close_after_bytes = 100;
        server.route(QStringLiteral("/cut"), cut);
        QElapsedTimer t;
        t.start();
        QCOMPARE(fetch(server.port(), "/drip").body, QByteArray("0123456789"));
        QVERIFY(t.elapsed() >= 4 * 30 - 10);
        const RawReply b = fetch(server.port(), "/big");
        QCOMPARE(b.body.size(), 3 * 1024 * 1024 + 5);
        QCOMPARE(b.body.mid(26 * 1000, 3), QByteArray("abc"));
        const RawReply c = fetch(server.port(), "/cut");
        QVERIFY(c.head.contains("Content-Length: 1000"));
        QCOMPARE(c.body.size(), 100);
    }

    // A benchmark that fetches a logo per row opens hundreds of thousands of
    // connections: the fixtures let each connection's thread go once it
    // ends, or the process runs out of memory maps (65,530 on a standard
    // system) long before the benchmark ends.
    void many_connections_leave_no_threads_behind_data() {
        QTest::addColumn<bool>("through_proxy");
        QTest::newRow("server") << false;
        QTest::newRow("server through the proxy") << true;
    }
    void many_connections_leave_no_threads_behind() {
        QFETCH(bool, through_proxy);
        support::LoopbackServer server;
        server.route(QStringLiteral("/logo.png"), support::Response::with_body("png", "image/png"));
        support::LoopbackProxy proxy;
        const quint16 port = through_proxy ? proxy.port() : server.port();
        const QByteArray target = through_proxy ? server.url(QStringLiteral("/logo.png")).toUtf8() : QByteArray("/logo.png");
        QCOMPARE(fetch(port, target).body, QByteArray("png"));
        const int before = memory_maps();
        QVERIFY(before > 0);
        constexpr int CONNECTIONS = 1500;
        for (int i = 0; i < CONNECTIONS; ++i) {
            const RawReply reply = fetch(port, target);
            QVERIFY2(reply.head.startsWith("HTTP/1.1 200"), reply.head.constData());
            QCOMPARE(reply.body, QByteArray("png"));
        }
        // Kept stacks add two maps a connection; the few threads still
        // ending and the allocator's own growth stay far below that.
        const int grown = memory_maps() - before;
        QVERIFY2(grown < CONNECTIONS / 4,
                 qPrintable(QStringLiteral("%1 more memory maps after %2 connections").arg(grown).arg(CONNECTIONS)));
        QCOMPARE(server.hits(QStringLiteral("/logo.png")), CONNECTIONS + 1);
        if (through_proxy) QCOMPARE(proxy.forwarded("/logo.png"), CONNECTIONS + 1);
    }

    void temp_home_isolates_and_restores() {
        const QByteArray before = qgetenv("HOME");
        {
            support::TempHome home;
            QCOMPARE(qEnvironmentVariable("HOME"), home.path());
            QCOMPARE(qEnvironmentVariable("XDG_CONFIG_HOME"), home.config_dir());
            QVERIFY(QFileInfo(home.config_dir()).isDir());
        }
        QCOMPARE(qgetenv("HOME"), before);
    }

    void fake_clock_and_prompts() {
        support::FakeClock fake(1000);
        {
            support::ScopedClock scoped(fake);
            QCOMPARE(core::clock().now_ms(), 1000);
            fake.advance_ms(500);
            QCOMPARE(core::clock().now_ms(), 1500);
        }
        QVERIFY(core::clock().now_ms() > 1'600'000'000'000);

        support::PromptRecorder rec;
        rec.question_answers.enqueue(QMessageBox::No);
        QCOMPARE(core::prompts().question(nullptr, "T", "Q?", QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes),
                 QMessageBox::No);
        QCOMPARE(core::prompts().question(nullptr, "T", "Q2?", QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes),
                 QMessageBox::Yes);
        QCOMPARE(rec.count(QStringLiteral("question")), 2);
        QCOMPARE(rec.calls.at(1).text, QStringLiteral("Q2?"));
    }
};

QTEST_MAIN(SupportTest)
#include "test_support.moc"
