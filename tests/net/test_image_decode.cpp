// Decoding downloaded pictures to the size they are shown at: boxes that
// shrink, enlarge or keep, pictures stored on their side, and the limits a
// hostile picture meets (body cap, allocation limit, corrupt data), from a
// file and from memory alike; several large pictures decoded at once.
#include "net/image_decode.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

#include <zlib.h>

#include <cstdlib>
#include <thread>
#include <vector>

using net::Fit;

namespace {

const QColor kFill(200, 40, 40);

QByteArray encoded(QSize size, const char* format = "PNG",
                   QImageIOHandler::Transformations turn = QImageIOHandler::TransformationNone) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(kFill);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setTransformation(turn);
    if (!writer.write(image)) qFatal("cannot encode a test picture");
    return out;
}

// A PNG whose header claims 65536 x 65536 pixels, with a valid checksum.
QByteArray claims_huge_size() {
    QByteArray png = encoded(QSize(1, 1));
    for (int at : {16, 20}) {
        png[at] = '\0';
        png[at + 1] = '\1';
        png[at + 2] = '\0';
        png[at + 3] = '\0';
    }
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.constData() + 12), 17);
    for (int i = 0; i < 4; ++i) png[29 + i] = char((crc >> (24 - 8 * i)) & 0xff);
    return png;
}

// A small PNG padded past its end to `total` bytes: it decodes as it is,
// so only its length can refuse it.
QByteArray padded_to(qint64 total) {
    QByteArray png = encoded(QSize(40, 20));
    png.append(QByteArray(total - png.size(), '\0'));
    return png;
}

bool near_fill(const QColor& c) {
    return std::abs(c.red() - kFill.red()) < 12 && std::abs(c.green() - kFill.green()) < 12 &&
           std::abs(c.blue() - kFill.blue()) < 12;
}

}  // namespace

class ImageDecodeTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;

private slots:
    void decodes_to_the_box_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<int>("fit");
        QTest::addColumn<QSize>("expected");  // invalid: no picture
        const QSize logo(48, 28);
        const int box = int(Fit::Box);
        const int shrink = int(Fit::ShrinkOnly);
        QTest::newRow("large square logo") << encoded(QSize(4000, 4000)) << logo << box << QSize(28, 28);
        QTest::newRow("large wide logo") << encoded(QSize(4000, 1000)) << logo << box << QSize(48, 12);
        QTest::newRow("large jpeg photo") << encoded(QSize(3000, 2000), "JPEG") << logo << box << QSize(42, 28);
        QTest::newRow("exactly the box") << encoded(logo) << logo << box << logo;
        QTest::newRow("twice the box") << encoded(QSize(96, 56)) << logo << box << logo;
        QTest::newRow("non-square, wide") << encoded(QSize(200, 100)) << logo << box << QSize(48, 24);
        QTest::newRow("non-square, tall") << encoded(QSize(100, 400)) << logo << box << QSize(7, 28);
        QTest::newRow("a line stays a pixel high") << encoded(QSize(4000, 1)) << logo << box << QSize(48, 1);
        QTest::newRow("small logo enlarged") << encoded(QSize(16, 16)) << logo << box << QSize(28, 28);
        QTest::newRow("guide box") << encoded(QSize(200, 100)) << QSize(32, 32) << box << QSize(32, 16);
        QTest::newRow("stored on its side") << encoded(QSize(200, 100), "JPEG", QImageIOHandler::TransformationRotate90)
                                            << logo << box << QSize(14, 28);
        QTest::newRow("no box: as stored") << encoded(QSize(400, 200)) << QSize() << box << QSize(400, 200);
        QTest::newRow("shrink only: small poster kept") << encoded(QSize(60, 90)) << QSize(900, 700) << shrink
                                                        << QSize(60, 90);
        QTest::newRow("shrink only: photo shrunk") << encoded(QSize(4000, 3000), "JPEG") << QSize(900, 700) << shrink
                                                   << QSize(900, 675);
        QTest::newRow("corrupt: cut short") << encoded(QSize(300, 300)).left(200) << logo << box << QSize();
        QTest::newRow("corrupt: a web page") << QByteArray("<html><body>Not found</body></html>") << logo << box
                                             << QSize();
        QTest::newRow("empty") << QByteArray() << logo << box << QSize();
        // 4200 x 4200 takes 67 MiB at full size: over the program's limit,
        // under Qt's own. Read straight into the logo box it needs no more
        // than the box; a format that decodes whole first is refused.
        const QByteArray big_png = encoded(QSize(4200, 4200));
        QTest::newRow("over the allocation limit, full size") << big_png << QSize() << box << QSize();
        QTest::newRow("over the allocation limit, into the box") << big_png << logo << box << QSize(28, 28);
        // (A BMP cut short is read as far as it goes, so only the limit
        // refuses this one; whole, it would be over the body cap.)
        QTest::newRow("over the allocation limit, decoded whole")
            << encoded(QSize(4200, 4200), "BMP").left(1 << 20) << logo << box << QSize();
        QTest::newRow("large, decoded whole") << encoded(QSize(2400, 1600), "BMP") << logo << box << QSize(42, 28);
        QTest::newRow("header claims 65536 x 65536") << claims_huge_size() << logo << box << QSize();
        QTest::newRow("at the body cap") << padded_to(net::MAX_IMAGE_BYTES) << logo << box << QSize(48, 24);
        QTest::newRow("over the body cap") << padded_to(net::MAX_IMAGE_BYTES + 1) << logo << box << QSize();
    }
    void decodes_to_the_box() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, box);
        QFETCH(int, fit);
        QFETCH(QSize, expected);
        // The same picture from memory and from a file (named as the logo
        // cache names every file, whatever it holds).
        const QString path = dir_.filePath(QStringLiteral("picture.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        const QImage doors[] = {net::decode_image(bytes, box, Fit(fit)), net::decode_image(path, box, Fit(fit))};
        for (const QImage& image : doors) {
            if (!expected.isValid()) {
                QVERIFY(image.isNull());
                continue;
            }
            QCOMPARE(image.size(), expected);
            QVERIFY2(near_fill(image.pixelColor(expected.width() / 2, expected.height() / 2)),
                     qPrintable(image.pixelColor(expected.width() / 2, expected.height() / 2).name()));
        }
        QVERIFY(QImageReader::allocationLimit() > 0 && QImageReader::allocationLimit() <= net::IMAGE_ALLOCATION_LIMIT_MB);
    }

    void missing_file_is_no_picture() {
        QVERIFY(net::decode_image(dir_.filePath(QStringLiteral("absent.png")), QSize(48, 28)).isNull());
        QVERIFY(net::decode_image(dir_.path(), QSize(48, 28)).isNull());
    }

    // An image decoded elsewhere is fitted as the decoder fits.
    void fitting_a_decoded_image() {
        QImage wide(300, 100, QImage::Format_RGB32);
        wide.fill(kFill);
        QCOMPARE(net::fit_image(wide, QSize(48, 28)).size(), QSize(48, 16));
        QCOMPARE(net::fit_image(wide, QSize(900, 700), Fit::ShrinkOnly).size(), QSize(300, 100));
        QCOMPARE(net::fit_image(wide, QSize(120, 120)).size(), QSize(120, 40));
        QCOMPARE(net::fit_image(wide, QSize(300, 100)).cacheKey(), wide.cacheKey());  // nothing to do
        QVERIFY(net::fit_image(QImage(), QSize(48, 28)).isNull());
    }

    // A logo of few colours (a colour table of one bit, of eight bits, or
    // grey) is blended as it shrinks, the way Qt's reader shows it whole and
    // scaled in full colour: red and blue stripes one pixel wide come out
    // purple, not as a pattern of red and blue dots.
    void few_colour_pictures_blend_as_they_shrink_data() {
        QTest::addColumn<int>("format");
        QTest::newRow("one bit, colour table") << int(QImage::Format_Mono);
        QTest::newRow("eight bits, colour table") << int(QImage::Format_Indexed8);
    }
    void few_colour_pictures_blend_as_they_shrink() {
        QFETCH(int, format);
        QImage striped(96, 56, QImage::Format(format));
        striped.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
        for (int y = 0; y < striped.height(); ++y)
            for (int x = 0; x < striped.width(); ++x) striped.setPixel(x, y, uint(x % 2));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(striped.save(&buffer, "PNG"));
        const auto purple = [](const QImage& image) {
            int mixed = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    mixed += c.red() > 70 && c.blue() > 70;
                }
            return mixed == image.width() * image.height();
        };
        const QImage shown = net::decode_image(png, QSize(24, 14));
        QCOMPARE(shown.size(), QSize(24, 14));
        QVERIFY(purple(shown));
        const QString path = dir_.filePath(QStringLiteral("striped.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(png) == png.size());
        file.close();
        QVERIFY(purple(net::decode_image(path, QSize(24, 14))));
        QVERIFY(purple(net::fit_image(striped, QSize(24, 14))));
    }

    // A thumbnail made from the reduced view keeps the full picture's
    // proportions, not the view's rounded ones.
    void second_size_from_the_view() {
        QSize full;
        const QImage view = net::decode_image(encoded(QSize(3000, 4500)), QSize(900, 700), Fit::ShrinkOnly, &full);
        QCOMPARE(view.size(), QSize(466, 700));
        QCOMPARE(full, QSize(3000, 4500));
        QCOMPARE(net::fit_image(view, QSize(120, 120), Fit::Box, full).size(), QSize(80, 120));
        net::decode_image(encoded(QSize(200, 100), "JPEG", QImageIOHandler::TransformationRotate90), QSize(48, 28),
                          Fit::Box, &full);
        QCOMPARE(full, QSize(100, 200));  // upright
    }

    // Loaders decode at the same time, more than the places for pictures
    // that decode whole: every one still comes out whole and at its size.
    void large_pictures_decoded_at_once() {
        const QByteArray big = encoded(QSize(2400, 2400), "BMP");  // 17 MB, under the body cap
        std::vector<QImage> results(5);
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < results.size(); ++i)
            threads.emplace_back([&, i] { results[i] = net::decode_image(big, QSize(48, 28)); });
        for (std::thread& t : threads) t.join();
        for (const QImage& image : results) {
            QCOMPARE(image.size(), QSize(28, 28));
            QVERIFY(near_fill(image.pixelColor(14, 14)));
        }
    }
};

QTEST_GUILESS_MAIN(ImageDecodeTest)
#include "test_image_decode.moc"
