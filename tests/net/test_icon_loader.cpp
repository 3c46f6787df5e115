// The channel-logo loader: the image test, data URLs, the icon cache and its
// reuse, downloads with failures, caps and cancellation, and the decoded
// logo it hands on.
#include "net/icon_loader.h"
#include "signal_log.h"
#include "support/http_server.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>


using net::IconLoader;
using support::LoopbackServer;
using support::Response;
using testing::SignalLog;

namespace {

QByteArray png_bytes(int w = 16, int h = 8) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::red);
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return out;
}

// Runs one loader to its end and returns its emissions (URL, path); the
// images they carried go to `images` when given.
QList<std::tuple<QString, QString>> run_loader(IconLoader* loader, bool cancel_first = false,
                                               QList<QImage>* images = nullptr) {
    QPointer<IconLoader> guard(loader);
    core::delete_when_finished(loader);
    SignalLog log(loader, &IconLoader::iconReady);
    bool finished = false;
    QObject::connect(loader, &QThread::finished, &log, [&finished] { finished = true; });
    if (cancel_first) loader->cancel();
    loader->start();
    if (!QTest::qWaitFor([&] { return finished; }, 15000)) qFatal("loader did not finish");
    testing::settle(50);
    QList<std::tuple<QString, QString>> calls;
    for (const auto& [url, path, image] : log.calls) {
        calls.append({url, path});
        if (images) images->append(image);
    }
    return calls;
}

}  // namespace

class IconLoaderTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    QString cache_;

    QString cached_path(const QString& url) const { return QDir(cache_).filePath(net::icon_cache_file_name(url)); }

private slots:
    void init() {
        cache_ = dir_.filePath(QStringLiteral("icon_cache"));
        QDir(cache_).removeRecursively();
        QDir().mkpath(cache_);
    }

    void image_test_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("image");
        const QByteArray pad(16, '\0');
        QTest::newRow("png") << png_bytes() << QByteArray() << true;
        QTest::newRow("png signature, 11 bytes") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11) << QByteArray("image/png") << false;
        QTest::newRow("jpeg") << QByteArray("\xff\xd8\xff\xe0") + pad << QByteArray() << true;
        QTest::newRow("gif89a") << QByteArray("GIF89a") + pad << QByteArray() << true;
        QTest::newRow("bmp") << QByteArray("BM") + pad << QByteArray() << true;
        QTest::newRow("tiff be") << QByteArray("MM\0*", 4) + pad << QByteArray() << true;
        QTest::newRow("webp") << QByteArray("RIFF\0\0\0\0WEBPVP8 ", 16) << QByteArray() << true;
        QTest::newRow("svg") << QByteArray("  \n<svg xmlns='x'></svg>") << QByteArray("text/plain") << true;
        QTest::newRow("xml with svg") << QByteArray("<?xml version='1.0'?>\n<svg/>   ") << QByteArray() << true;
        QTest::newRow("xml without svg, image type") << QByteArray("<?xml version='1.0'?><html/>") << QByteArray("image/png") << false;
        QTest::newRow("svg behind a comment") << QByteArray("<!-- c --><svg></svg>") << QByteArray("image/svg+xml") << false;
        QTest::newRow("html typed as image") << QByteArray("<html><body>x</body></html>") << QByteArray(" Image/JPEG ; q=1") << true;
        QTest::newRow("html typed as html") << QByteArray("<html><body>x</body></html>") << QByteArray("text/html") << false;
        QTest::newRow("icon file typed as image") << QByteArray("\0\0\1\0\1\0", 6) + pad << QByteArray("image/x-icon") << true;
        QTest::newRow("icon file untyped") << QByteArray("\0\0\1\0\1\0", 6) + pad << QByteArray() << false;
    }
    void image_test() {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, type);
        QFETCH(bool, image);
        QCOMPARE(IconLoader::_is_image_payload(content, type), image);
    }

    void data_urls_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("cached");
        const QByteArray png = png_bytes();
        QTest::newRow("base64 png, text media type")
            << "data:text/plain;base64," + QString::fromLatin1(png.toBase64()) << true;
        QTest::newRow("base64 with noise and line breaks")
            << "data:image/png;base64," + QString::fromLatin1(png.toBase64()).insert(10, "\n*").insert(40, " ") << true;
        QTest::newRow("BASE64 in capitals is percent-decoded")
            << "data:image/png;BASE64," + QString::fromLatin1(png.toBase64()) << false;
        QTest::newRow("percent-encoded png")
            << "data:image/png," + QString::fromLatin1(png.toPercentEncoding()) << true;
        QTest::newRow("empty payload") << "data:image/png;base64," << false;
        QTest::newRow("no comma") << "data:image/png;base64" << false;
        QTest::newRow("truncated group") << "data:image/png;base64," + QString::fromLatin1(png.toBase64()).chopped(3) << false;
        QTest::newRow("torn png") << "data:image/png;base64," + QString::fromLatin1(png.first(40).toBase64()) << false;
        QTest::newRow("non-ascii payload") << "data:image/png;base64,iVBOR\u00e9w0KGgo=" << false;
    }
    void data_urls() {
        QFETCH(QString, url);
        QFETCH(bool, cached);
        const auto calls = run_loader(new IconLoader(url, cache_));
        QCOMPARE(calls.size(), 1);
        QCOMPARE(std::get<0>(calls[0]), url);
        QCOMPARE(std::get<1>(calls[0]), cached ? cached_path(url) : QString());
        QCOMPARE(QFile::exists(cached_path(url)), cached);
        if (cached) QCOMPARE(QFile(cached_path(url)).size(), png_bytes().size());
    }

    void download_then_reuse() {
        const QByteArray png = png_bytes();
        QString url;
        {
            LoopbackServer server;
            server.route("/logo.png", Response::with_body(png, "application/octet-stream"));
            url = server.url("/logo.png");
            const auto calls = run_loader(new IconLoader(url, cache_));
            QCOMPARE(calls.size(), 1);
            QCOMPARE(std::get<1>(calls[0]), cached_path(url));
            QCOMPARE(server.hits("/logo.png"), 1);
        }
        QFile f(cached_path(url));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), png);
        // The server is gone: the cached file answers without the network.
        const auto again = run_loader(new IconLoader(url, cache_));
        QCOMPARE(std::get<1>(again.value(0)), cached_path(url));
        QVERIFY(QDir(cache_).entryList({QStringLiteral("*.tmp")}, QDir::Files).isEmpty());
        QVERIFY(net::icon_cache_file_name(url) != net::icon_cache_file_name(url + "/"));
        QCOMPARE(net::icon_cache_file_name(QString()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e.png"));
    }

    void empty_cached_file_counts() {
        const QString url = QStringLiteral("http://127.0.0.1:1/never.png");
        QFile(cached_path(url)).open(QIODevice::WriteOnly);
        const auto calls = run_loader(new IconLoader(url, cache_));
        QCOMPARE(std::get<1>(calls.value(0)), cached_path(url));
    }

    void no_logo_data() {
        QTest::addColumn<QString>("path");  // on the server; empty: no URL at all
        QTest::newRow("404") << "/missing.png";
        QTest::newRow("not an image") << "/page";
        // What passes for an image by its type or its start but does not
        // decode is never kept as the logo.
        QTest::newRow("page served as an image") << "/typed-page";
        QTest::newRow("torn PNG") << "/torn.png";
        QTest::newRow("too large") << "/huge";
        QTest::newRow("stall") << "/stall";
        QTest::newRow("redirect to file") << "/to-file";
    }
    void no_logo() {
        QFETCH(QString, path);
        LoopbackServer server;
        server.route("/page", Response::with_body("<html>nope</html>", "text/html"));
        server.route("/typed-page", Response::with_body("<html><body>Not found</body></html>", "image/png"));
        server.route("/torn.png", Response::with_body(png_bytes(64, 64).first(40), "image/png"));
        Response huge;
        huge.generated_size = IconLoader::MAX_LOGO_BYTES + 1;
        huge.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("image/png")));
        server.route("/huge", huge);
        Response stall;
        stall.stall = true;
        server.route("/stall", stall);
        Response to_file;
        to_file.redirect_to = "file:///etc/hostname";
        server.route("/to-file", to_file);
        const QString url = server.url(path);
        const auto calls = run_loader(new IconLoader(url, cache_));
        QCOMPARE(calls.size(), 1);
        QCOMPARE(std::get<0>(calls[0]), url);
        QCOMPARE(std::get<1>(calls[0]), QString());
        QVERIFY(QDir(cache_).entryList(QDir::Files).isEmpty());
    }

    void absent_url_and_other_schemes() {
        auto calls = run_loader(new IconLoader(std::nullopt, cache_));
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0], std::make_tuple(QString(), QString()));
        calls = run_loader(new IconLoader(QStringLiteral("/usr/share/pixmaps/x.png"), cache_));
        QCOMPARE(calls.value(0), std::make_tuple(QStringLiteral("/usr/share/pixmaps/x.png"), QString()));
    }

    // An owner that could not make its cache folder passes none: nothing is
    // written anywhere (not into the working directory) and no logo is reported.
    void no_cache_folder_stores_nothing() {
        LoopbackServer server;
        server.route("/logo.png", Response::with_body(png_bytes(), "image/png"));
        QTemporaryDir cwd;
        const auto restore = qScopeGuard([before = QDir::currentPath()] { QDir::setCurrent(before); });
        QVERIFY(QDir::setCurrent(cwd.path()));
        const QStringList urls{server.url("/logo.png"),
                               "data:image/png;base64," + QString::fromLatin1(png_bytes().toBase64())};
        for (const QString& folder : {QString(), QStringLiteral("icon_cache")}) {
            for (const QString& url : urls) {
                const auto calls = run_loader(new IconLoader(url, folder));
                QCOMPARE(calls.size(), 1);
                QCOMPARE(calls[0], std::make_tuple(url, QString()));
            }
        }
        QCOMPARE(QDir(cwd.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        QCOMPARE(server.hits("/logo.png"), 0);
    }

    void cancelled_loaders_stay_silent() {
        LoopbackServer server;
        Response slow = Response::with_body(png_bytes(), "image/png");
        slow.drip_bytes = 10;
        slow.drip_interval_ms = 50;
        server.route("/slow.png", slow);
        const QString url = server.url("/slow.png");
        QCOMPARE(run_loader(new IconLoader(url, cache_), true).size(), 0);

        auto* loader = new IconLoader(url, cache_);
        QTimer::singleShot(150, loader, [loader] { loader->cancel(); });
        QCOMPARE(run_loader(loader).size(), 0);
        QVERIFY(!QFile::exists(cached_path(url)));
    }

    // A logo goes out through its source's own proxy, without the source's
    // own agent.
    void proxy_map_is_used() {
        LoopbackServer proxy;
        proxy.route("/l.png", Response::with_body(png_bytes(), "image/png"));
        const QString url = QStringLiteral("http://logos.example.invalid/l.png");
        core::RequestIdentity source;
        source.user_agent = "SourceAgent/1";
        source.proxies = core::ProxyMap{{"http", proxy.base_url()}};
        const auto calls = run_loader(new IconLoader(url, cache_, IconLoader::identity_for_logos(source)));
        QCOMPARE(std::get<1>(calls.value(0)), cached_path(url));
        QVERIFY(proxy.requests().value(0).via_proxy);
        QVERIFY(proxy.requests().value(0).headers.value("user-agent") != "SourceAgent/1");
    }

    // Given a box, the loader hands on the logo decoded to its size there,
    // from a download, from its cache and from a data: URL alike; without a
    // box, or for a cached file that is no picture, the image is null.
    void decoded_logo_comes_with_the_path() {
        LoopbackServer server;
        server.route("/wide.png", Response::with_body(png_bytes(4000, 1000), "image/png"));
        const QString url = server.url("/wide.png");
        const QSize box(48, 28);
        QList<QImage> images;
        auto calls = run_loader(new IconLoader(url, cache_, {}, box), false, &images);
        QCOMPARE(calls.value(0), std::make_tuple(url, cached_path(url)));
        QCOMPARE(images.value(0).size(), QSize(48, 12));
        QCOMPARE(images.value(0).pixelColor(24, 6), QColor(Qt::red));
        run_loader(new IconLoader(url, cache_, {}, box), false, &images);  // from the cache
        QCOMPARE(images.value(1).size(), QSize(48, 12));
        QCOMPARE(server.hits("/wide.png"), 1);
        run_loader(new IconLoader(url, cache_), false, &images);
        QVERIFY(images.value(2).isNull());

        const QString data_url = "data:image/png;base64," + QString::fromLatin1(png_bytes(16, 16).toBase64());
        run_loader(new IconLoader(data_url, cache_, {}, QSize(32, 32)), false, &images);
        QCOMPARE(images.value(3).size(), QSize(32, 32));

        const QString broken = QStringLiteral("http://127.0.0.1:1/broken.png");
        QFile(cached_path(broken)).open(QIODevice::WriteOnly);
        calls = run_loader(new IconLoader(broken, cache_, {}, box), false, &images);
        QCOMPARE(calls.value(0), std::make_tuple(broken, cached_path(broken)));
        QVERIFY(images.value(4).isNull());
    }
};

QTEST_GUILESS_MAIN(IconLoaderTest)
#include "test_icon_loader.moc"
