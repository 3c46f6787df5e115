// The window-fitting arithmetic on plain rectangles: usable area, clamping,
// centring, frame choice, the squeeze loop, bounds, targets and placement.
#include "fit/geometry.h"
#include "fit/pass.h"

#include <QtTest>

using namespace fit;

namespace {

using OptSize = std::optional<QSize>;
using OptPoint = std::optional<QPoint>;

// A layout model: fixed minimum and hint, optional height-for-width.
Measure model(QSize minimum, QSize hint, std::function<int(int, bool)> hfw = {}) {
    return Measure{minimum, hint, std::move(hfw)};
}

// The screen of most examples: available 0,25 1920×1055 with the fallback frame.
const QRect AVAIL(0, 25, 1920, 1055);
const Limits LIMITS{1888, 999};

}  // namespace

Q_DECLARE_METATYPE(OptSize)
Q_DECLARE_METATYPE(OptPoint)
Q_DECLARE_METATYPE(std::optional<QMargins>)

class TestFitPass : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void usable_area_and_limits_data();
    void usable_area_and_limits();
    void clamp_pos_data();
    void clamp_pos();
    void choose_frame_data();
    void choose_frame();
    void height_for_rules();
    void squeeze_loop_data();
    void squeeze_loop();
    void bounds_and_target_data();
    void bounds_and_target();
    void capped_minimum_follows_screen();
    void place_before_show_data();
    void place_before_show();
    void keep_inside_data();
    void keep_inside();
};

void TestFitPass::usable_area_and_limits_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("usable");
    QTest::addColumn<QSize>("limits");
    QTest::newRow("task bar on top, fallback frame")
        << AVAIL << fallback_frame() << QRect(8, 33, 1904, 1039) << QSize(1888, 999);
    QTest::newRow("frameless") << AVAIL << QMargins() << QRect(8, 33, 1904, 1039) << QSize(1904, 1039);
    QTest::newRow("measured frame") << QRect(1920, 0, 1024, 600) << QMargins(1, 28, 1, 1)
                                    << QRect(1928, 8, 1008, 584) << QSize(1006, 555);
    // Not clamped: a 10 pixel wide area leaves -6, which the limit raises to 1.
    QTest::newRow("ten pixels wide") << QRect(0, 0, 10, 800) << fallback_frame() << QRect(8, 8, -6, 784)
                                     << QSize(1, 744);
    QTest::newRow("frame larger than screen") << QRect(0, 0, 40, 40) << fallback_frame() << QRect(8, 8, 24, 24)
                                              << QSize(8, 1);
}

void TestFitPass::usable_area_and_limits() {
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(QRect, usable);
    QFETCH(QSize, limits);
    const QRect got = usable_rect(available);
    QCOMPARE(got.x(), usable.x());
    QCOMPARE(got.y(), usable.y());
    QCOMPARE(got.width(), usable.width());
    QCOMPARE(got.height(), usable.height());
    QCOMPARE(client_limits(got, frame), limits);
}

void TestFitPass::clamp_pos_data() {
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("expected");
    const QRect area(0, 0, 1920, 1080);
    QTest::newRow("past right edge") << QPoint(1900, 500) << area << QSize(400, 300) << QPoint(1520, 500);
    QTest::newRow("past top left") << QPoint(-50, -20) << area << QSize(400, 300) << QPoint(0, 0);
    QTest::newRow("already inside") << QPoint(100, 100) << area << QSize(400, 300) << QPoint(100, 100);
    QTest::newRow("ends on last column") << QPoint(1520, 780) << area << QSize(400, 300) << QPoint(1520, 780);
    QTest::newRow("oversize from far right") << QPoint(1900, 900) << area << QSize(2000, 1200) << QPoint(0, 0);
    QTest::newRow("oversize from far left") << QPoint(-900, -900) << area << QSize(2000, 1200) << QPoint(0, 0);
    QTest::newRow("offset area") << QPoint(1800, 0) << AVAIL << QSize(816, 640) << QPoint(1104, 25);
}

void TestFitPass::clamp_pos() {
    QFETCH(QPoint, pos);
    QFETCH(QRect, area);
    QFETCH(QSize, size);
    QFETCH(QPoint, expected);
    QCOMPARE(_clamp_pos(pos, area, size), expected);
}

void TestFitPass::choose_frame_data() {
    QTest::addColumn<bool>("frameless");
    QTest::addColumn<std::optional<QMargins>>("own");
    QTest::addColumn<std::optional<QMargins>>("parent");
    QTest::addColumn<std::optional<QMargins>>("anchor");
    QTest::addColumn<QMargins>("expected");
    const std::optional<QMargins> none;
    QTest::newRow("nothing measured") << false << none << none << none << fallback_frame();
    QTest::newRow("parent measured") << false << none << std::optional(QMargins(1, 28, 1, 1)) << none
                                     << QMargins(1, 28, 1, 1);
    QTest::newRow("own wins over parent") << false << std::optional(QMargins(2, 20, 2, 2))
                                          << std::optional(QMargins(1, 28, 1, 1)) << none << QMargins(2, 20, 2, 2);
    QTest::newRow("zero parent passed over for anchor")
        << false << none << std::optional(QMargins()) << std::optional(QMargins(4, 24, 4, 4)) << QMargins(4, 24, 4, 4);
    QTest::newRow("zero everywhere") << false << std::optional(QMargins()) << std::optional(QMargins()) << none
                                     << fallback_frame();
    QTest::newRow("frameless ignores measurements")
        << true << std::optional(QMargins(1, 28, 1, 1)) << none << none << QMargins();
}

void TestFitPass::choose_frame() {
    QFETCH(bool, frameless);
    QFETCH(std::optional<QMargins>, own);
    QFETCH(std::optional<QMargins>, parent);
    QFETCH(std::optional<QMargins>, anchor);
    QFETCH(QMargins, expected);
    QCOMPARE(fit::choose_frame(frameless, {own, parent, anchor}), expected);
}

void TestFitPass::height_for_rules() {
    // Without height-for-width the width is not consulted.
    const Measure plain = model({400, 300}, {600, 500});
    QCOMPARE(height_for(plain, 10, true), 500);
    QCOMPARE(height_for(plain, 5000, false), 300);
    // With it, never below the minimum height.
    const Measure wrapped = model({400, 300}, {600, 500}, [](int w, bool preferred) {
        return (preferred ? 240000 : 180000) / std::max(w, 1);
    });
    QCOMPARE(height_for(wrapped, 400, true), 600);
    QCOMPARE(height_for(wrapped, 400, false), 450);
    QCOMPARE(height_for(wrapped, 1200, false), 300);
}

// Measurements by squeeze pair: what the window measures with each pair set.
using MeasureTable = QMap<int, QPair<QSize, QSize>>;  // key: h*2+v -> (minimum, hint)
Q_DECLARE_METATYPE(MeasureTable)

namespace {
int key(Squeeze s) {
    return (s.horizontal ? 2 : 0) + (s.vertical ? 1 : 0);
}
QString pair_text(Squeeze s) {
    return QStringLiteral("%1%2").arg(s.horizontal ? 'H' : '-').arg(s.vertical ? 'V' : '-');
}
}  // namespace

void TestFitPass::squeeze_loop_data() {
    QTest::addColumn<bool>("has_areas");
    QTest::addColumn<MeasureTable>("table");
    QTest::addColumn<QString>("expected_sequence");  // pairs measured, in order
    QTest::addColumn<QString>("settled");

    const QPair<QSize, QSize> fits{{400, 300}, {600, 500}};
    QTest::newRow("fits, no areas") << false << MeasureTable{{0, fits}} << "--" << "--";
    QTest::newRow("fits, with areas") << true << MeasureTable{{0, fits}} << "--" << "--";
    // A tall page: unsqueezed 500×1400, with the vertical flag 500×200.
    QTest::newRow("tall content") << true
                                  << MeasureTable{{0, {{500, 1400}, {700, 1600}}}, {1, {{500, 200}, {700, 1600}}}}
                                  << "-- -V" << "-V";
    QTest::newRow("too tall without areas") << false << MeasureTable{{0, {{400, 1400}, {600, 1500}}}} << "--"
                                            << "--";
    QTest::newRow("both at once") << true
                                  << MeasureTable{{0, {{2000, 1400}, {2100, 1500}}}, {3, {{100, 100}, {2100, 1500}}}}
                                  << "-- HV" << "HV";
    // Squeezing width makes room for a horizontal bar, which then needs height.
    QTest::newRow("second flag after first")
        << true
        << MeasureTable{{0, {{2000, 990}, {2100, 990}}},
                        {2, {{100, 1005}, {2100, 1005}}},
                        {3, {{100, 100}, {2100, 1005}}}}
        << "-- H- HV" << "HV";
}

void TestFitPass::squeeze_loop() {
    QFETCH(bool, has_areas);
    QFETCH(MeasureTable, table);
    QFETCH(QString, expected_sequence);
    QFETCH(QString, settled);
    QStringList seen;
    const Squeeze got = settle_squeeze(has_areas, LIMITS, QSize(0, 0), [&](Squeeze s) {
        seen << pair_text(s);
        const auto entry = table.value(key(s));
        return model(entry.first, entry.second);
    });
    QCOMPARE(seen.join(' '), expected_sequence);
    QCOMPARE(pair_text(got), settled);
}

void TestFitPass::bounds_and_target_data() {
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("hint");
    QTest::addColumn<int>("hfw_min_at_600");  // 0: no height-for-width
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("resized");
    QTest::addColumn<QSize>("current");
    QTest::addColumn<OptSize>("last_size");
    QTest::addColumn<bool>("grow_back");
    QTest::addColumn<OptSize>("target");
    QTest::addColumn<bool>("has_natural_size");

    const QSize m(400, 300);
    const OptSize none;
    QTest::newRow("hidden, natural size") << m << QSize(600, 500) << 0 << QSize() << false << false << QSize(640, 480)
                                          << none << false << OptSize(QSize(600, 500)) << true;
    QTest::newRow("hidden, natural equals current still resized")
        << m << QSize(600, 500) << 0 << QSize() << false << false << QSize(600, 500) << none << false
        << OptSize(QSize(600, 500)) << true;
    QTest::newRow("hidden, hint larger than screen") << m << QSize(2500, 1500) << 0 << QSize() << false << false
                                                     << QSize(640, 480) << none << false << OptSize(QSize(1888, 999)) << true;
    QTest::newRow("hidden, minimum taller than screen") << QSize(400, 1400) << QSize(600, 1500) << 0 << QSize()
                                                        << false << false << QSize(640, 480) << none << false
                                                        << OptSize(QSize(600, 999)) << true;
    QTest::newRow("hidden, requested wider than hint") << m << QSize(600, 500) << 0 << QSize(900, 0) << false << false
                                                       << QSize(640, 480) << none << false
                                                       << OptSize(QSize(900, 500)) << true;
    QTest::newRow("hidden, owner resized too wide") << m << QSize(600, 500) << 0 << QSize() << false << true
                                                    << QSize(2500, 400) << none << false
                                                    << OptSize(QSize(1888, 400)) << true;
    QTest::newRow("hidden, owner size fits") << m << QSize(600, 500) << 0 << QSize() << false << true
                                             << QSize(800, 600) << none << false << none << true;
    QTest::newRow("visible, too large") << m << QSize(600, 500) << 0 << QSize() << true << false << QSize(2000, 1200)
                                        << none << false << OptSize(QSize(1888, 999)) << true;
    QTest::newRow("visible, height for width raises height")
        << m << QSize(600, 500) << 900 << QSize() << true << false << QSize(600, 400) << none << false
        << OptSize(QSize(600, 900)) << true;
    QTest::newRow("visible, grow back to natural")
        << m << QSize(900, 800) << 0 << QSize() << true << false << QSize(700, 600) << OptSize(QSize(700, 600))
        << true << OptSize(QSize(900, 800)) << true;
    QTest::newRow("visible, user resized keeps size")
        << m << QSize(900, 800) << 0 << QSize() << true << false << QSize(750, 600) << OptSize(QSize(700, 600))
        << true << none << true;
    QTest::newRow("visible, no grow back without the flag")
        << m << QSize(900, 800) << 0 << QSize() << true << false << QSize(700, 600) << OptSize(QSize(700, 600))
        << false << none << true;
    // Nothing to measure (no layout, no size hint): keep Qt's size, clamped.
    QTest::newRow("hidden, nothing measurable") << QSize(0, 0) << QSize(0, 0) << 0 << QSize() << false << false
                                                << QSize(640, 480) << none << false << OptSize() << false;
    QTest::newRow("hidden, nothing measurable, too large")
        << QSize(0, 0) << QSize(0, 0) << 0 << QSize() << false << false << QSize(2640, 480) << none << false
        << OptSize(QSize(1888, 480)) << false;
    QTest::newRow("visible, below minimum") << m << QSize(600, 500) << 0 << QSize() << true << false
                                            << QSize(200, 100) << none << false << OptSize(QSize(400, 300)) << true;
}

void TestFitPass::bounds_and_target() {
    QFETCH(QSize, minimum);
    QFETCH(QSize, hint);
    QFETCH(int, hfw_min_at_600);
    QFETCH(QSize, requested);
    QFETCH(bool, visible);
    QFETCH(bool, resized);
    QFETCH(QSize, current);
    QFETCH(OptSize, last_size);
    QFETCH(bool, grow_back);
    QFETCH(OptSize, target);
    QFETCH(bool, has_natural_size);

    std::function<int(int, bool)> hfw;
    if (hfw_min_at_600)
        hfw = [hfw_min_at_600](int w, bool) { return w == 600 ? hfw_min_at_600 : 0; };
    const Measure m = model(minimum, hint, hfw);
    const QSize req = requested.isValid() ? requested : QSize(0, 0);
    const Bounds b = bounds_for(m, req, LIMITS);
    QVERIFY(b.min_w <= LIMITS.max_w && b.min_h <= LIMITS.max_h);
    const OptSize got =
        choose_target({visible, resized, current, last_size, has_natural_size}, m, b, LIMITS, grow_back);
    QCOMPARE(got, target);
    if (got) {
        QVERIFY(got->width() <= LIMITS.max_w);
        QVERIFY(got->height() <= LIMITS.max_h);
    }
}

void TestFitPass::capped_minimum_follows_screen() {
    QCOMPARE(capped_minimum({1200, 900}, {1000, 700}), QSize(1000, 700));
    QCOMPARE(capped_minimum({1200, 900}, {1888, 999}), QSize(1200, 900));
    QCOMPARE(capped_minimum({0, 500}, {1888, 300}), QSize(0, 300));
}

void TestFitPass::place_before_show_data() {
    QTest::addColumn<bool>("moved");
    QTest::addColumn<bool>("parentless");
    QTest::addColumn<bool>("resized");
    QTest::addColumn<QSize>("current");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<OptSize>("target");
    QTest::addColumn<OptPoint>("expected");

    const OptSize no_target;
    const OptPoint stays;
    QTest::newRow("centred") << false << true << false << QSize(640, 480) << QPoint(0, 0)
                             << OptSize(QSize(800, 600)) << OptPoint(QPoint(552, 232));
    QTest::newRow("centred, odd differences floor") << false << true << false << QSize(640, 480) << QPoint(0, 0)
                                                    << OptSize(QSize(801, 601)) << OptPoint(QPoint(551, 232));
    QTest::newRow("centred, oversize clamps to corner") << false << true << false << QSize(640, 480) << QPoint(0, 0)
                                                        << OptSize(QSize(1984, 1160)) << OptPoint(QPoint(0, 25));
    QTest::newRow("centred onto its own position still moves")
        << false << true << false << QSize(640, 480) << QPoint(552, 232) << OptSize(QSize(800, 600))
        << OptPoint(QPoint(552, 232));
    QTest::newRow("size hint when no target") << false << true << false << QSize(640, 480) << QPoint(0, 0)
                                              << no_target << OptPoint(QPoint(702, 332));
    QTest::newRow("no parent, no anchor") << false << false << false << QSize(640, 480) << QPoint(0, 0)
                                          << OptSize(QSize(800, 600)) << stays;
    QTest::newRow("moved, sticks out") << true << false << true << QSize(800, 600) << QPoint(1800, 900) << no_target
                                       << OptPoint(QPoint(1104, 440));
    QTest::newRow("moved, fits") << true << false << true << QSize(800, 600) << QPoint(100, 100) << no_target << stays;
    QTest::newRow("moved parentless, only clamped") << true << true << true << QSize(800, 600) << QPoint(552, 232)
                                                    << no_target << stays;
}

void TestFitPass::place_before_show() {
    QFETCH(bool, moved);
    QFETCH(bool, parentless);
    QFETCH(bool, resized);
    QFETCH(QSize, current);
    QFETCH(QPoint, pos);
    QFETCH(OptSize, target);
    QFETCH(OptPoint, expected);
    PlaceFacts f;
    f.moved = moved;
    f.parentless = parentless;
    f.resized = resized;
    f.current = current;
    f.size_hint = QSize(500, 400);
    f.pos = pos;
    f.target = target;
    f.frame = fallback_frame();
    f.available = AVAIL;
    QCOMPARE(fit::place_before_show(f), expected);
}

void TestFitPass::keep_inside_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<OptPoint>("expected");
    QTest::newRow("sticks out right") << QRect(1500, 100, 816, 640) << OptPoint(QPoint(1104, 100));
    QTest::newRow("above the task bar") << QRect(300, 0, 816, 640) << OptPoint(QPoint(300, 25));
    QTest::newRow("touching right edge") << QRect(1104, 100, 816, 640) << OptPoint();
    QTest::newRow("oversize at corner") << QRect(0, 25, 2000, 1200) << OptPoint();
    QTest::newRow("oversize elsewhere") << QRect(30, 60, 2000, 1200) << OptPoint(QPoint(0, 25));
}

void TestFitPass::keep_inside() {
    QFETCH(QRect, frame);
    QFETCH(OptPoint, expected);
    QCOMPARE(fit::keep_inside(frame, AVAIL), expected);
}

QTEST_APPLESS_MAIN(TestFitPass)
#include "test_fit_pass.moc"
