// The playlist worker against the loopback server and temporary cache
// folders: results, failures and their texts, the cache file's write rules,
// decoding, pacing and cancellation.
#include "net/playlist_cache.h"
#include "net/playlist_fetch.h"
#include "net/text_decode.h"
#include "signal_log.h"
#include "support/http_server.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

using net::PlaylistFetchOptions;
using net::PlaylistFetchResult;
using net::PlaylistFetchThread;
using support::LoopbackServer;
using support::Response;
using testing::SignalLog;

namespace {

const QByteArray kPlaylist =
    "#EXTM3U\n#EXTINF:-1 tvg-id=\"a\" group-title=\"News\",Alpha\nhttp://s/a.ts\n"
    "#EXTINF:-1 group-title=\"Sport\",Beta\nhttp://s/b.ts\n";
const QByteArray kOldCache = "#EXTM3U\n#EXTINF:-1,Old\nhttp://old\n";

QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write_all(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(data), data.size());
}

PlaylistFetchOptions local(const QString& path) {
    PlaylistFetchOptions o;
    o.local_path = path;
    return o;
}

// One worker, its signals and its cache folder.
struct Run {
    QPointer<PlaylistFetchThread> worker;
    std::unique_ptr<SignalLog<PlaylistFetchResult>> results;
    std::unique_ptr<SignalLog<core::Error>> errors;

    explicit Run(PlaylistFetchThread* w) : worker(w) {
        core::delete_when_finished(w);
        results = std::make_unique<SignalLog<PlaylistFetchResult>>(w, &PlaylistFetchThread::resultReady);
        errors = std::make_unique<SignalLog<core::Error>>(w, &PlaylistFetchThread::error);
    }
    bool finish(int ms = 10000) {
        if (worker && !worker->wait(ms)) return false;
        testing::settle(50);
        return true;
    }
    QString error_text() const { return errors->count() ? std::get<0>(errors->first()).message : QString(); }
    PlaylistFetchResult result() const { return std::get<0>(results->first()); }
};

QStringList temp_files(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.tmp")}, QDir::Files);
}

}  // namespace

class PlaylistFetchTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    QString cache_path_;

    PlaylistFetchThread* download(const QString& url, PlaylistFetchOptions o = {}) {
        o.cache_path = cache_path_;
        o.timeout = {5, 5};
        return new PlaylistFetchThread(url, std::move(o));
    }

private slots:
    void init() {
        QVERIFY(dir_.isValid());
        cache_path_ = dir_.filePath(QStringLiteral("playlist_cache/") + net::playlist_cache_key(QStringLiteral("x")) +
                                    QStringLiteral(".m3u"));
        QDir(dir_.filePath(QStringLiteral("playlist_cache"))).removeRecursively();
    }

    // Local files drop what is not UTF-8, also when block boundaries cut a
    // character, once or twice; every pair of split points gives the same
    // text.
    void utf8_dropping_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("valid mix") << QByteArray("a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80") << QString::fromUtf8("a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80");
        QTest::newRow("bom kept") << QByteArray("\xef\xbb\xbfx") << QString(QChar(0xfeff)) + u'x';
        QTest::newRow("stray continuation") << QByteArray("a\x80" "b") << QStringLiteral("ab");
        QTest::newRow("overlong") << QByteArray("a\xc0\x80" "b") << QStringLiteral("ab");
        QTest::newRow("surrogate") << QByteArray("a\xed\xa0\x80" "b") << QStringLiteral("ab");
        QTest::newRow("cut sequence mid-text") << QByteArray("a\xe2\x82" "b") << QStringLiteral("ab");
        QTest::newRow("cut sequence at the end") << QByteArray("ab\xf0\x9f\x98") << QStringLiteral("ab");
        QTest::newRow("four-byte sequence broken by its third byte")
            << QByteArray("a\xf0\x9f" "b\xf0\x9f\x98\x80") << QStringLiteral("ab") + QString::fromUtf8("\xf0\x9f\x98\x80");
        QTest::newRow("lead byte after a cut lead byte")
            << QByteArray("\xe2\xc3\xa9z") << QStringLiteral("\u00e9z");
        QTest::newRow("overlong three-byte") << QByteArray("a\xe0\x80\xaf" "b") << QStringLiteral("ab");
        QTest::newRow("overlong two-byte") << QByteArray("a\xc1\xbf" "b") << QStringLiteral("ab");
        // The ASCII fast path steps 16 bytes at a time: what follows a long run still counts.
        QTest::newRow("bad byte behind long ascii runs")
            << QByteArray(13, 'a') + "\x80" + QByteArray(9, 'b') + "\xc3\xa9" + QByteArray(16, 'c') + "\xe2\x82"
            << QString(13, u'a') + QString(9, u'b') + QChar(0xe9) + QString(16, u'c');
        // Names in several scripts between addresses, as a provider's list has them.
        const QByteArray scripts = QByteArray("#EXTINF:-1 tvg-name=\"\xd0\x9a\xd0\xb0\xd0\xbd\xd0\xb0\xd0\xbb HD\" "
                                              "group-title=\"\xce\x95\xce\xbb\xce\xbb\xce\xac\xce\xb4\xce\xb1\","
                                              "\xe0\xb8\x8a\xe0\xb9\x88\xe0\xb8\xad\xe0\xb8\x87 \xf0\x9f\x93\xba\n"
                                              "http://line.example.net:8080/user/pass/100001\n");
        QTest::newRow("scripts among long ascii runs") << scripts.repeated(3) << QString::fromUtf8(scripts.repeated(3));
    }
    void utf8_dropping() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const QByteArrayView all(bytes);
        // Whether anything was dropped is what refuses a strict UTF-8 reading:
        // block boundaries must not change it either.
        net::Utf8DroppingDecoder whole;
        (void)whole.decode(all);
        whole.finish();
        for (qsizetype first = 0; first <= bytes.size(); ++first) {
            for (qsizetype second = first; second <= bytes.size(); ++second) {
                net::Utf8DroppingDecoder decoder;
                QString out = decoder.decode(all.first(first));
                out += decoder.decode(all.sliced(first, second - first));
                out += decoder.decode(all.sliced(second));
                decoder.finish();
                QCOMPARE(out, text);
                QCOMPARE(decoder.dropped(), whole.dropped());
            }
        }
    }

    void download_fills_the_cache() {
        LoopbackServer server;
        Response r = Response::with_body(kPlaylist, "audio/x-mpegurl");
        r.gzip = true;
        server.route("/list.m3u", r);
        PlaylistFetchOptions o;
        o.identity.user_agent = "Agent/1";
        Run run(download(server.url("/list.m3u"), o));
        run.worker->start();
        QVERIFY(run.finish());
        QCOMPARE(run.results->count(), 1);
        QCOMPARE(run.errors->count(), 0);
        const PlaylistFetchResult res = run.result();
        QCOMPARE(res.channels.size(), 2);
        QCOMPARE(*res.channels[1].name, QStringLiteral("Beta"));
        QCOMPARE(res.url, server.url("/list.m3u"));
        QVERIFY(!res.name);
        QVERIFY(!res.from_cache);
        QVERIFY(!res.background);
        QCOMPARE(read_all(cache_path_), kPlaylist);
        QVERIFY(temp_files(QFileInfo(cache_path_).path()).isEmpty());
        QCOMPARE(server.requests().value(0).headers.value("user-agent"), QByteArray("Agent/1"));
    }

    void local_file_is_read_without_content_check() {
        const QString path = dir_.filePath(QStringLiteral("local.m3u"));
        write_all(path, "<html>not checked</html>\nhttp://only/url\n");
        PlaylistFetchOptions o;
        o.name = QStringLiteral("Mine");
        o.local_path = path;
        o.cache_path = cache_path_;  // local wins
        o.background = true;
        Run run(new PlaylistFetchThread(QStringLiteral("http://origin/list"), o));
        run.worker->start();
        QVERIFY(run.finish());
        QCOMPARE(run.results->count(), 1);
        const auto res = run.result();
        QVERIFY(res.from_cache);
        QVERIFY(res.background);
        QCOMPARE(*res.name, QStringLiteral("Mine"));
        QCOMPARE(res.channels.size(), 1);
        QVERIFY(!res.channels[0].name);

        Run missing(new PlaylistFetchThread(path, local(path + "-gone")));
        missing.worker->start();
        QVERIFY(missing.finish());
        QCOMPARE(missing.results->count(), 0);
        QVERIFY2(missing.error_text().contains(QStringLiteral("-gone")), qPrintable(missing.error_text()));
    }

    void download_without_cache_path() {
        Run run(new PlaylistFetchThread(QStringLiteral("http://127.0.0.1:1/x"), local("")));
        run.worker->start();
        QVERIFY(run.finish());
        QCOMPARE(run.error_text(), QStringLiteral("playlist download requires a cache path"));
    }

    // Every failure leaves the previous cache file as it was and no temporary file.
    void failures_keep_the_cache_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");  // %1 the URL; a prefix of the failure's text
        QTest::newRow("404, password masked") << "/missing?username=u&password=secret"
                                              << "404 Client Error: Not Found for url: %1";
        QTest::newRow("500") << "/boom" << "500 Server Error: Internal Server Error for url: %1";
        QTest::newRow("html login page") << "/html" << "The server did not return a playlist";
        QTest::newRow("json error") << "/json" << "The server did not return a playlist";
        QTest::newRow("empty body") << "/empty" << "The server did not return a playlist";
        QTest::newRow("binary garbage") << "/garbage" << "The server did not return a playlist";
        QTest::newRow("stall") << "/stall" << "Read timed out";
        QTest::newRow("cut short") << "/cut" << "Connection broken";
        QTest::newRow("redirect to file") << "/to-file" << "Refused a redirect to a non-HTTP address";
        QTest::newRow("entry without url") << "/no-url" << "No channels found in the playlist";
        // Hostile servers: each ends early, bounded in time and in what it
        // wrote to the cache folder.
        QTest::newRow("body beyond the cap") << "/huge" << "Response body larger than 1048576 bytes for url: %1";
        QTest::newRow("endless playlist") << "/endless" << "Response body larger than 1048576 bytes for url: %1";
        QTest::newRow("endless text, no playlist") << "/endless-text" << "The server did not return a playlist";
        QTest::newRow("gzip bomb") << "/bomb" << "Response body larger than 1048576 bytes for url: %1";
        QTest::newRow("gzip bomb of zeros") << "/zeros" << "The server did not return a playlist";
        QTest::newRow("drip") << "/drip" << "Read timed out (less than 1024 bytes/s on average) for url: %1";
    }
    void failures_keep_the_cache() {
        QFETCH(QString, path);
        QFETCH(QString, text);
        LoopbackServer server;
        Response missing;
        missing.status = 404;
        missing.omit_reason = true;
        server.route("/missing", missing);
        Response boom;
        boom.status = 500;
        server.route("/boom", boom);
        server.route("/html", Response::with_body("<!DOCTYPE html><html>#EXTINF login</html>", "text/html"));
        server.route("/json", Response::with_body("{\"user_info\":{\"auth\":0}}", "application/json"));
        server.route("/empty", Response::with_body(QByteArray(), "audio/x-mpegurl"));
        QByteArray garbage(50000, Qt::Uninitialized);
        for (qsizetype i = 0; i < garbage.size(); ++i) garbage[i] = char((i * 7919) % 251);
        server.route("/garbage", Response::with_body(garbage, "application/octet-stream"));
        Response stall = Response::with_body(kPlaylist);
        stall.stall_after_headers = true;
        server.route("/stall", stall);
        Response cut = Response::with_body(kPlaylist + QByteArray(100000, '\n'));
        cut.close_after_bytes = 1000;
        server.route("/cut", cut);
        Response to_file;
        to_file.redirect_to = "file:///etc/hostname";
        server.route("/to-file", to_file);
        server.route("/no-url", Response::with_body("#EXTM3U\n#EXTINF:-1,A\n", "audio/x-mpegurl"));
        const QByteArray entries = "#EXTINF:-1 group-title=\"G\",Name\nhttp://s/a.ts\n";
        Response huge = Response::with_body("#EXTM3U\n", "audio/x-mpegurl");
        huge.fill = entries;
        huge.generated_size = 3 << 20;
        server.route("/huge", huge);
        Response endless = huge;
        endless.generated_size = -1;
        endless.endless = true;
        server.route("/endless", endless);
        Response endless_text;
        endless_text.endless = true;
        server.route("/endless-text", endless_text);
        // Small on the wire, many times the cap once unpacked.
        Response bomb = Response::with_body("#EXTM3U\n" + QByteArray(16 << 20, '\n'), "audio/x-mpegurl");
        bomb.gzip = true;
        server.route("/bomb", bomb);
        Response zeros = Response::with_body(QByteArray(16 << 20, '\0'), "audio/x-mpegurl");
        zeros.gzip = true;
        server.route("/zeros", zeros);
        // Never silent as long as the read time-out, but far below any real rate.
        Response drip = Response::with_body(kPlaylist + QByteArray(100000, '\n'), "audio/x-mpegurl");
        drip.drip_bytes = 2;
        drip.drip_interval_ms = 200;
        server.route("/drip", drip);

        write_all(cache_path_, kOldCache);
        const QString url = server.url(path);
        PlaylistFetchOptions o;
        o.cache_path = cache_path_;
        o.timeout = {5, 1};
        o.max_bytes = 1 << 20;
        Run run(new PlaylistFetchThread(url, o));
        run.worker->start();
        QVERIFY(run.finish());
        QCOMPARE(run.results->count(), 0);
        const QString expected = QString(text).replace(
            QStringLiteral("%1"), QString(url).replace(QStringLiteral("=u&"), QStringLiteral("=***&"))
                                      .replace(QStringLiteral("=secret"), QStringLiteral("=***")));
        QVERIFY2(run.error_text().startsWith(expected), qPrintable(run.error_text()));
        QVERIFY(!run.error_text().contains(QStringLiteral("secret")));
        QCOMPARE(read_all(cache_path_), kOldCache);
        QVERIFY(temp_files(QFileInfo(cache_path_).path()).isEmpty());
    }

    void odd_but_accepted_playlists_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("channels");
        QTest::newRow("no header, entries") << QByteArray("#EXTINF:-1,A\nhttp://a\n") << 1;
        QTest::newRow("url without entry") << QByteArray("http://a\nhttp://b\n") << 2;
        QTest::newRow("10 MB line") << ("#EXTM3U\n#EXTINF:-1 tvg-name=\"" + QByteArray(10 << 20, 'n') + "\nhttp://a\n") << 1;
    }
    void odd_but_accepted_playlists() {
        QFETCH(QByteArray, body);
        QFETCH(int, channels);
        LoopbackServer server;
        server.route("/p", Response::with_body(body, "audio/x-mpegurl"));
        Run run(download(server.url("/p")));
        run.worker->start();
        QVERIFY(run.finish());
        QCOMPARE(run.results->count(), 1);
        QCOMPARE(run.result().channels.size(), channels);
        QCOMPARE(read_all(cache_path_).size(), body.size());
    }

    void decoding_data() {
        QTest::addColumn<QByteArray>("content_type");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("name");       // of the one channel
        QTest::addColumn<QByteArray>("cached");  // the cache file
        const QByteArray utf8 = "#EXTM3U\n#EXTINF:-1,Caf\xc3\xa9\nhttp://a\n";
        const QByteArray latin1 = "#EXTM3U\n#EXTINF:-1,Caf\xe9\nhttp://a\n";
        const QByteArray bad_utf8 = "#EXTM3U\n#EXTINF:-1,Caf\xff\nhttp://a\n";
        const QByteArray cp1251 = "#EXTM3U\n#EXTINF:-1,\xcf\xf0\xe8\nhttp://a\n";
        const QString cafe = QStringLiteral("Caf") + QChar(0xe9);
        QTest::newRow("text/plain without charset, latin-1 bytes") << QByteArray("text/plain") << latin1 << cafe << utf8;
        QTest::newRow("text/plain without charset: utf-8 before the implied latin-1")
            << QByteArray("text/plain") << utf8 << cafe << utf8;
        QTest::newRow("declared utf-8 with a bad byte")
            << QByteArray("audio/mpegurl; charset=\"UTF-8\"") << bad_utf8 << QStringLiteral("Caf") + QChar(0xfffd)
            << QByteArray("#EXTM3U\n#EXTINF:-1,Caf\xef\xbf\xbd\nhttp://a\n");
        QTest::newRow("playlist type without charset, windows-1252 bytes")
            << QByteArray("audio/x-mpegurl") << QByteArray("#EXTM3U\n#EXTINF:-1,Caf\xe9 Cr\xe8me \x80\x93\x85\nhttp://a\n")
            << QString::fromUtf8("Café Crème €“…")
            << QByteArray("#EXTM3U\n#EXTINF:-1,Caf\xc3\xa9 Cr\xc3\xa8me \xe2\x82\xac\xe2\x80\x9c\xe2\x80\xa6\nhttp://a\n");
        QTest::newRow("no type, utf-8 bytes") << QByteArray() << utf8 << cafe << utf8;
        QTest::newRow("no type, windows-1252 bytes") << QByteArray() << latin1 << cafe << utf8;
        QTest::newRow("declared us-ascii, utf-8 bytes kept")
            << QByteArray("text/plain; charset=us-ascii") << utf8 << cafe << utf8;
        QTest::newRow("declared windows-1251")
            << QByteArray("text/plain; charset=windows-1251") << cp1251
            << QString::fromUtf8("\xd0\x9f\xd1\x80\xd0\xb8") << QByteArray("#EXTM3U\n#EXTINF:-1,\xd0\x9f\xd1\x80\xd0\xb8\nhttp://a\n");
        QTest::newRow("unknown charset falls back to utf-8")
            << QByteArray("text/plain; charset=x-nonsense") << utf8 << cafe << utf8;
        QTest::newRow("declared latin-1 overrides valid utf-8")
            << QByteArray("text/plain; charset=ISO-8859-1") << utf8 << QStringLiteral("Caf\u00c3\u00a9")
            << QByteArray("#EXTM3U\n#EXTINF:-1,Caf\xc3\x83\xc2\xa9\nhttp://a\n");
    }
    // The names of a download, and the same names when the next start reads
    // them back from the cache file.
    void decoding() {
        QFETCH(QByteArray, content_type);
        QFETCH(QByteArray, body);
        QFETCH(QString, name);
        QFETCH(QByteArray, cached);
        LoopbackServer server;
        Response r;
        r.body = body;
        if (!content_type.isEmpty()) r.headers.append({"Content-Type", content_type});
        server.route("/p", r);
        Run run(download(server.url("/p")));
        run.worker->start();
        QVERIFY(run.finish());
        QCOMPARE(run.results->count(), 1);
        QCOMPARE(run.result().channels.value(0).name.value_or(u"<none>"_qs), name);
        QCOMPARE(read_all(cache_path_), cached);

        Run again(new PlaylistFetchThread(server.url("/p"), local(cache_path_)));
        again.worker->start();
        QVERIFY(again.finish());
        QCOMPARE(again.results->count(), 1);
        QCOMPARE(again.result().channels.value(0).name.value_or(u"<none>"_qs), name);
    }

    // Local files: a byte-order mark names the encoding, text that is not
    // UTF-8 is read as Windows-1252, and a gzip file is unpacked first.
    void local_file_decoding_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");  // of the last channel
        QTest::addColumn<int>("channels");
        const QString cafe = QString::fromUtf8("Café Crème");
        const QByteArray utf8 = "#EXTM3U\n#EXTINF:-1,Caf\xc3\xa9 Cr\xc3\xa8me\nhttp://a\n";
        const QByteArray cp1252 = "#EXTM3U\n#EXTINF:-1,Caf\xe9 Cr\xe8me\nhttp://a\n";
        const auto utf16 = [](const QString& text, bool le) {
            QByteArray out = le ? QByteArray("\xff\xfe") : QByteArray("\xfe\xff");
            for (QChar c : text) {
                const char lo = char(c.unicode() & 0xff), hi = char(c.unicode() >> 8);
                out.append(le ? lo : hi).append(le ? hi : lo);
            }
            return out;
        };
        const QString text = QStringLiteral("#EXTINF:-1 group-title=\"G\",") + cafe + QStringLiteral("\nhttp://a\n");
        QByteArray big;  // unpacks to more than one read block
        int n = 0;
        while (big.size() < PlaylistFetchThread::READ_SLICE + 100000) {
            big += "#EXTINF:-1,Name " + QByteArray::number(n) + "\nhttp://s/" + QByteArray::number(n) + "\n";
            ++n;
        }
        big += utf8;

        QTest::newRow("utf-8") << utf8 << cafe << 1;
        QTest::newRow("not utf-8: windows-1252") << cp1252 << cafe << 1;
        QTest::newRow("windows-1252 punctuation")
            << QByteArray("#EXTINF:-1,\x93Quoted\x94 \x80 \x85\nhttp://a\n") << QString::fromUtf8("“Quoted” € …") << 1;
        QTest::newRow("utf-8 mark, bad byte dropped")
            << QByteArray("\xef\xbb\xbf#EXTINF:-1,Caf\xc3\xa9\xff\nhttp://a\n") << QString::fromUtf8("Café") << 1;
        QTest::newRow("utf-16 le mark") << utf16(text, true) << cafe << 1;
        QTest::newRow("utf-16 be mark") << utf16(text, false) << cafe << 1;
        QTest::newRow("gzip, utf-8") << LoopbackServer::gzip(utf8) << cafe << 1;
        QTest::newRow("gzip, windows-1252") << LoopbackServer::gzip(cp1252) << cafe << 1;
        QTest::newRow("gzip, utf-16 mark") << LoopbackServer::gzip(utf16(text, true)) << cafe << 1;
        QTest::newRow("gzip, two members") << LoopbackServer::gzip("#EXTINF:-1,One\nhttp://1\n") + LoopbackServer::gzip(utf8)
                                           << cafe << 2;
        QTest::newRow("gzip, larger than a read block") << LoopbackServer::gzip(big) << cafe << n + 1;
    }
    void local_file_decoding() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(int, channels);
        const QString path = dir_.filePath(QStringLiteral("local.m3u"));
        write_all(path, bytes);
        Run run(new PlaylistFetchThread(path, local(path)));
        run.worker->start();
        QVERIFY(run.finish());
        QCOMPARE(run.error_text(), QString());
        QCOMPARE(run.results->count(), 1);
        QCOMPARE(run.result().channels.size(), channels);
        QCOMPARE(run.result().channels.last().name.value_or(u"<none>"_qs), name);
    }

    // A local file that gives no channel, or a compressed one that is damaged
    // or unpacks beyond the cap, is a failure with a text saying why.
    void local_file_failures_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        const QByteArray packed = LoopbackServer::gzip("#EXTINF:-1,A\nhttp://a\n" + QByteArray(200000, '\n'));
        QTest::newRow("empty file") << QByteArray() << "No channels found in the playlist";
        QTest::newRow("entries without stream lines")
            << QByteArray("#EXTM3U\n#EXTINF:-1,A\n/home/me/a.ts\n") << "No channels found in the playlist";
        QTest::newRow("web page") << QByteArray("<html><body>Login</body></html>") << "No channels found in the playlist";
        QTest::newRow("gzip cut short") << packed.first(packed.size() / 2) << "The compressed playlist ends too early";
        QByteArray damaged = packed;
        damaged[20] = char(damaged[20] ^ 0x55);
        damaged[21] = char(damaged[21] ^ 0x55);
        QTest::newRow("gzip damaged") << damaged << "The compressed playlist is damaged";
        QTest::newRow("gzip unpacks beyond the cap") << packed << "The compressed playlist unpacks to more than 100000 bytes";
    }
    void local_file_failures() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const QString path = dir_.filePath(QStringLiteral("local.m3u"));
        write_all(path, bytes);
        PlaylistFetchOptions o = local(path);
        o.max_bytes = 100000;
        Run run(new PlaylistFetchThread(path, o));
        run.worker->start();
        QVERIFY(run.finish());
        QCOMPARE(run.results->count(), 0);
        QVERIFY2(run.error_text().startsWith(text), qPrintable(run.error_text()));
    }

    // Files beyond one read block and one parse slice: a two-byte character
    // straddles the first 4 MiB block boundary, and a bad byte in the second
    // block turns the reading of the whole file to Windows-1252; the records
    // equal those of the whole text parsed at once.
    void large_local_file_in_blocks_data() {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<QString>("name_end");
        QTest::addColumn<bool>("windows1252");
        QTest::addColumn<QByteArray>("eol");
        QTest::newRow("utf-8") << QByteArray("\xc3\xa9" "end") << QStringLiteral("\u00e9end") << false << QByteArray("\n");
        QTest::newRow("bad byte in the second block")
            << QByteArray("\xc3\xa9\x80" "end") << QStringLiteral("\u00c3\u00a9\u20acend") << true << QByteArray("\n");
        QTest::newRow("crlf") << QByteArray("end") << QStringLiteral("end") << false << QByteArray("\r\n");
        // No LF at all: slices are cut at CRs.
        QTest::newRow("lone cr") << QByteArray("end") << QStringLiteral("end") << false << QByteArray("\r");
    }
    void large_local_file_in_blocks() {
        QFETCH(QByteArray, tail);
        QFETCH(QString, name_end);
        QFETCH(bool, windows1252);
        QFETCH(QByteArray, eol);
        QByteArray data = "#EXTM3U" + eol;
        int i = 0;
        while (data.size() < PlaylistFetchThread::READ_SLICE - 200) {
            data += "#EXTINF:-1 group-title=\"G\",Name " + QByteArray::number(i) + eol + "http://s/" + QByteArray::number(i) + eol;
            ++i;
        }
        data += "#EXTINF:-1,";
        data += QByteArray(PlaylistFetchThread::READ_SLICE - 1 - data.size(), 'x');
        data += tail + eol + "http://last" + eol;
        for (int j = 0; j < 20000; ++j)
            data += "#EXTINF:-1,More " + QByteArray::number(j) + eol + "http://m/" + QByteArray::number(j) + eol;
        const QString path = dir_.filePath(QStringLiteral("big.m3u"));
        write_all(path, data);
        Run run(new PlaylistFetchThread(path, local(path)));
        run.worker->start();
        QVERIFY(run.finish());
        QCOMPARE(run.results->count(), 1);
        const auto channels = run.result().channels;
        QCOMPARE(channels.size(), i + 1 + 20000);
        QVERIFY2(channels[i].name->endsWith(name_end), qPrintable(channels[i].name->right(8)));
        QString text;
        if (windows1252) net::append_windows1252(text, data);
        else text = QString::fromUtf8(data);
        QCOMPARE(channels, m3u::parse_m3u(text));
    }

    // One line longer than any playlist line is dropped unread, whatever it
    // holds; the lines around it count, and the text never sits whole in memory.
    void overlong_line_is_dropped() {
        QByteArray data = "#EXTM3U\n#EXTINF:-1,A\nhttp://a\n#EXTINF:-1,Long ";
        data += QByteArray(PlaylistFetchThread::MAX_LINE + 2 * PlaylistFetchThread::READ_SLICE, 'x');
        data += "\nhttp://after-the-long-line\n#EXTINF:-1,B\r\nhttp://b\n";
        const QString path = dir_.filePath(QStringLiteral("long-line.m3u"));
        write_all(path, data);
        Run run(new PlaylistFetchThread(path, local(path)));
        run.worker->start();
        QVERIFY(run.finish(60000));
        QCOMPARE(run.results->count(), 1);
        const auto channels = run.result().channels;
        QCOMPARE(channels.size(), 3);
        // The dropped entry line leaves the URL after it to the entry before.
        QCOMPARE(channels[1].name.value_or(QStringLiteral("<none>")).left(20), QStringLiteral("A"));
        QCOMPARE(channels[1].url, QStringLiteral("http://after-the-long-line"));
        QCOMPARE(*channels[2].name, QStringLiteral("B"));
    }

    // Bytes that stop being UTF-8 only after the first block: the strict UTF-8
    // reading gives way to the type's Latin-1 and the cache becomes UTF-8.
    void large_download_decoded_late() {
        QByteArray body = "#EXTM3U\n";
        int i = 0;
        while (body.size() < 6 * 1024 * 1024) {
            body += "#EXTINF:-1 group-title=\"G\",Name " + QByteArray::number(i) + "\nhttp://s/" + QByteArray::number(i) + "\n";
            ++i;
        }
        body += "#EXTINF:-1,Caf\xe9\nhttp://last\n";
        LoopbackServer server;
        server.route("/big", Response::with_body(body, "text/plain"));
        Run run(download(server.url("/big")));
        run.worker->start();
        QVERIFY(run.finish(20000));
        QCOMPARE(run.results->count(), 1);
        const auto channels = run.result().channels;
        QCOMPARE(channels.size(), i + 1);
        QCOMPARE(*channels.last().name, QStringLiteral("Caf") + QChar(0xe9));
        QByteArray expected = body;
        expected.replace("Caf\xe9", "Caf\xc3\xa9");
        QCOMPARE(read_all(cache_path_), expected);
        QVERIFY(temp_files(QFileInfo(cache_path_).path()).isEmpty());
    }

    void rate_cap_paces_the_download() {
        LoopbackServer server;
        Response r = Response::with_body(kPlaylist + QByteArray(1048576 - kPlaylist.size(), '\n'), "audio/x-mpegurl");
        server.route("/big", r);
        auto* w = download(server.url("/big"));
        w->throttled = true;
        w->rate_limit_bps = 262144;
        Run run(w);
        QElapsedTimer timer;
        timer.start();
        run.worker->start();
        QVERIFY(run.finish(20000));
        QCOMPARE(run.results->count(), 1);
        QVERIFY2(timer.elapsed() >= 4000, qPrintable(QString::number(timer.elapsed())));
    }

    void cancel_during_slow_body() {
        LoopbackServer server;
        Response r = Response::with_body(kPlaylist + QByteArray(1 << 20, '\n'), "audio/x-mpegurl");
        r.drip_bytes = 4096;
        r.drip_interval_ms = 100;
        server.route("/slow", r);
        write_all(cache_path_, kOldCache);
        Run run(download(server.url("/slow")));
        run.worker->start();
        QTRY_VERIFY(!temp_files(QFileInfo(cache_path_).path()).isEmpty());  // mid-download
        run.worker->cancel();
        // Seen mid-body: the whole drip would take 25 s.
        QVERIFY(run.worker->wait(10000));
        testing::settle();
        QCOMPARE(run.results->count() + run.errors->count(), 0);
        QCOMPARE(read_all(cache_path_), kOldCache);
        QVERIFY(temp_files(QFileInfo(cache_path_).path()).isEmpty());
    }

    void shutdown_cancels_and_waits() {
        LoopbackServer server;
        Response slow = Response::with_body(kPlaylist + QByteArray(1 << 20, '\n'), "audio/x-mpegurl");
        slow.drip_bytes = 1024;
        slow.drip_interval_ms = 100;
        server.route("/slow", slow);
        Run a(download(server.url("/slow")));
        Run b(download(server.url("/slow")));
        a.worker->start();
        b.worker->start();
        QTRY_COMPARE(server.hits("/slow"), 2);  // both mid-download
        // Both stop well before the 100 s their drips would take.
        QVERIFY(core::cancel_and_wait({a.worker.data(), b.worker.data()}, 10000));
        QTRY_VERIFY(a.worker.isNull() && b.worker.isNull());  // deleted once finished
        QCOMPARE(a.results->count() + a.errors->count() + b.results->count() + b.errors->count(), 0);
    }

    void proxy_map_is_used() {
        LoopbackServer proxy;
        proxy.route("/list.m3u", Response::with_body(kPlaylist, "audio/x-mpegurl"));
        PlaylistFetchOptions o;
        o.identity.proxies = core::ProxyMap{{"http", proxy.base_url()}, {"https", proxy.base_url()}};
        Run run(download(QStringLiteral("http://iptv.example.invalid/list.m3u"), o));
        run.worker->start();
        QVERIFY(run.finish());
        QCOMPARE(run.results->count(), 1);
        QVERIFY(proxy.requests().value(0).via_proxy);
    }

    void two_workers_for_one_url() {
        LoopbackServer server;
        Response r = Response::with_body(kPlaylist + QByteArray(300000, '\n'), "audio/x-mpegurl");
        r.drip_bytes = 50000;
        r.drip_interval_ms = 20;
        server.route("/p", r);
        Run a(download(server.url("/p")));
        Run b(download(server.url("/p")));
        QVERIFY(a.worker->temp_path() != b.worker->temp_path());
        a.worker->start();
        b.worker->start();
        QVERIFY(a.finish() && b.finish());
        QCOMPARE(a.results->count() + b.results->count(), 2);
        QCOMPARE(read_all(cache_path_).size(), kPlaylist.size() + 300000);
    }

    // Cached playlists hold their URLs' credentials: the folder and its files
    // are the user's alone, also a folder an older run made for everyone.
    void cache_is_private_to_its_user_data() {
        QTest::addColumn<QByteArray>("content_type");
        QTest::addColumn<bool>("folder_existed");
        QTest::newRow("kept as downloaded") << QByteArray("audio/x-mpegurl") << false;
        QTest::newRow("rewritten as utf-8") << QByteArray("text/plain; charset=ISO-8859-1") << true;
    }
    void cache_is_private_to_its_user() {
        QFETCH(QByteArray, content_type);
        QFETCH(bool, folder_existed);
        const QString folder = QFileInfo(cache_path_).path();
        if (folder_existed) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                      QFileDevice::ReadOther | QFileDevice::ExeOther));
        }
        LoopbackServer server;
        server.route("/p", Response::with_body(kPlaylist, content_type));
        Run run(download(server.url("/p")));
        run.worker->start();
        QVERIFY(run.finish());
        QCOMPARE(run.results->count(), 1);
        QCOMPARE(QFile::permissions(cache_path_) & 0x0fff, QFileDevice::ReadUser | QFileDevice::WriteUser);
        QCOMPARE(QFile::permissions(folder) & 0x0fff,
                 QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    }
};

QTEST_GUILESS_MAIN(PlaylistFetchTest)
#include "test_playlist_fetch.moc"
