// The picture-in-picture window's arithmetic (border bands, the aspect
// constraint with its minimums and half-to-even rounding, resize steps from
// each edge, the video's proportions) and the display-sleep rule with
// scripted system calls, and which reported window states are the window
// manager leaving fullscreen on its own.
#include "pip/display_sleep.h"
#include "pip/geometry.h"
#include "pip/wm_fullscreen.h"

#include <QtTest>

using namespace pip;

class TestPipRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void edges_data() {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QString>("edge");
        QTest::newRow("left band") << QPoint(7, 100) << "left";
        QTest::newRow("inside left") << QPoint(8, 100) << "";
        QTest::newRow("inside right") << QPoint(472, 100) << "";
        QTest::newRow("right band") << QPoint(473, 100) << "right";
        QTest::newRow("corner") << QPoint(0, 0) << "top-left";
        QTest::newRow("bottom-left") << QPoint(5, 265) << "bottom-left";
        QTest::newRow("bottom") << QPoint(240, 263) << "bottom";
        QTest::newRow("top-right") << QPoint(479, 2) << "top-right";
        QTest::newRow("beyond") << QPoint(-3, 300) << "bottom-left";
    }
    void edges() {
        QFETCH(QPoint, pos);
        QFETCH(QString, edge);
        QCOMPARE(resize_edge(QSize(480, 270), pos).value_or(QString()), edge);
    }

    void constraint_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("edge");
        QTest::addColumn<double>("aspect");
        QTest::addColumn<QSize>("result");
        const double wide = 16.0 / 9.0;
        QTest::newRow("500") << 500 << 270 << "right" << wide << QSize(500, 281);
        QTest::newRow("328: 184.5 to even") << 328 << 270 << "right" << wide << QSize(328, 184);
        QTest::newRow("344: 193.5 to even") << 344 << 270 << "right" << wide << QSize(344, 194);
        QTest::newRow("below the minimum") << 200 << 270 << "right" << wide << QSize(320, 180);
        QTest::newRow("scope, height raised") << 320 << 100 << "right" << 2.35 << QSize(423, 180);
        QTest::newRow("portrait from the top") << 300 << 180 << "top" << 0.5625 << QSize(320, 569);
        QTest::newRow("corner: width leads") << 640 << 999 << "bottom-right" << wide << QSize(640, 360);
        QTest::newRow("bottom: height leads") << 999 << 360 << "bottom" << wide << QSize(640, 360);
    }
    void constraint() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, edge);
        QFETCH(double, aspect);
        QFETCH(QSize, result);
        QCOMPARE(constrain_to_aspect(width, height, edge, aspect), result);
    }

    void rounding() {
        QCOMPARE(round_half_even(184.5), 184);
        QCOMPARE(round_half_even(193.5), 194);
        QCOMPARE(round_half_even(2.5), 2);
        QCOMPARE(round_half_even(2.51), 3);
        QCOMPARE(round_half_even(-0.5), 0);
    }

    // Each edge keeps its opposite side in place; a step is always worked
    // out from the press, never from the previous step.
    void resize_steps_data() {
        QTest::addColumn<QString>("edge");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("result");
        const QRect start(100, 100, 480, 270);
        QTest::newRow("right") << "right" << QPoint(20, 0) << QRect(100, 100, 500, 281);
        QTest::newRow("left keeps the right edge") << "left" << QPoint(-20, 0) << QRect(80, 100, 500, 281);
        QTest::newRow("top keeps the bottom edge") << "top" << QPoint(0, -90) << QRect(100, 10, 640, 360);
        QTest::newRow("top-left keeps the bottom-right") << "top-left" << QPoint(-160, 5) << QRect(-60, 10, 640, 360);
        QTest::newRow("bottom-right straight down keeps the size") << "bottom-right" << QPoint(0, 50) << start;
        QTest::newRow("bottom-right to the right grows both") << "bottom-right" << QPoint(160, 0) << QRect(100, 100, 640, 360);
    }
    void resize_steps() {
        QFETCH(QString, edge);
        QFETCH(QPoint, delta);
        QFETCH(QRect, result);
        const QRect start(100, 100, 480, 270);
        const QPoint press(300, 300);
        QCOMPARE(resized_geometry(start, press, press + delta, edge, 16.0 / 9.0), result);
    }

    void video_aspect_data() {
        QTest::addColumn<QVariant>("params");
        QTest::addColumn<double>("aspect");
        const double wide = 16.0 / 9.0;
        QTest::newRow("aspect") << QVariant(QVariantMap{{"aspect", 4.0 / 3.0}}) << 4.0 / 3.0;
        QTest::newRow("tiny aspect gives way to w/h")
            << QVariant(QVariantMap{{"aspect", 0.1}, {"w", 1920}, {"h", 800}}) << 2.4;
        QTest::newRow("nothing known") << QVariant(QVariantMap{{"pixelformat", "yuv420p"}}) << wide;
        QTest::newRow("no player yet") << QVariant() << wide;
        QTest::newRow("not a map") << QVariant(QStringLiteral("1.5")) << wide;
        QTest::newRow("unconvertible aspect") << QVariant(QVariantMap{{"aspect", "wide"}, {"w", 400}, {"h", 200}}) << 2.0;
        QTest::newRow("height zero") << QVariant(QVariantMap{{"w", 400}, {"h", 0}}) << wide;
    }
    void video_aspect() {
        QFETCH(QVariant, params);
        QFETCH(double, aspect);
        QCOMPARE(aspect_from_video_params(params), aspect);
    }

    void title_and_place() {
        QCOMPARE(pip_title_from(QStringLiteral("A - B - C")), QStringLiteral("C"));
        QCOMPARE(pip_title_from(QStringLiteral("Just a title")), QStringLiteral("Just a title"));
        QCOMPARE(pip_title_from(QString()), QString());
        // right() and bottom() are the last pixel: 21 free pixels remain.
        QCOMPARE(default_position(QRect(0, 0, 1920, 1080)), QPoint(1919 - 500, 1079 - 290));
    }

    // One assertion at most, taken while playing and released once, with
    // failures retried; no calls at all where the system has none.
    void display_sleep() {
        QList<QString> calls;
        int fail_prevent = 1;
        DisplaySleepCalls sys;
        sys.prevent = [&]() -> core::Result<std::uint32_t> {
            calls << QStringLiteral("prevent");
            if (fail_prevent-- > 0) return core::fail(QStringLiteral("IOPMAssertionCreateWithName failed"));
            return 0u;  // an id of 0 still counts as held
        };
        sys.allow = [&](std::uint32_t id) -> core::Result<bool> {
            calls << QStringLiteral("allow %1").arg(id);
            return core::fail(QStringLiteral("refused"));
        };
        DisplaySleep sleep(sys);
        sleep.refresh(false);
        QVERIFY(calls.isEmpty());
        sleep.refresh(true);  // fails: nothing held, tried again next time
        QVERIFY(!sleep.assertion());
        sleep.refresh(true);
        QCOMPARE(sleep.assertion(), std::optional<std::uint32_t>(0));
        sleep.refresh(true);  // held: no second assertion
        sleep.refresh(false);  // released even though the system refused
        QVERIFY(!sleep.assertion());
        sleep.refresh(false);
        QCOMPARE(calls, (QList<QString>{"prevent", "prevent", "allow 0"}));

        DisplaySleep none{DisplaySleepCalls{}};
        none.refresh(true);
        none.refresh(false);
        QVERIFY(!none.assertion());
#ifndef Q_OS_MACOS
        QVERIFY(!system_display_sleep_calls().prevent);
#endif
    }
    // Steps: "enter" and "leave" are our own requests; "fs" and "plain" the
    // states the window system reports. `leaves` has one letter a report: L
    // where that report is the window manager leaving fullscreen.
    void wm_fullscreen_reports_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("leaves");
        QTest::newRow("granted in one step") << "enter fs" << "-";
        QTest::newRow("from maximised: the plain step first") << "enter plain fs" << "--";
        QTest::newRow("a busy manager: several steps") << "enter plain plain fs" << "---";
        QTest::newRow("taken away once granted") << "enter fs plain" << "-L";
        QTest::newRow("taken away in steps: one leave") << "enter plain fs plain plain" << "--L-";
        QTest::newRow("never granted") << "enter plain plain" << "--";
        QTest::newRow("our own leave") << "enter fs leave plain plain" << "---";
        QTest::newRow("entering again waits again") << "enter fs leave plain enter plain fs plain" << "----L";
        QTest::newRow("reports before any request") << "plain fs plain" << "---";
    }
    void wm_fullscreen_reports() {
        QFETCH(QString, steps);
        QFETCH(QString, leaves);
        WmFullscreenWatch watch;
        QString seen;
        for (const QString& step : steps.split(QLatin1Char(' '))) {
            if (step == QLatin1String("enter") || step == QLatin1String("leave"))
                watch.requested(step == QLatin1String("enter"));
            else
                seen += watch.reported(step == QLatin1String("fs")) ? QLatin1Char('L') : QLatin1Char('-');
        }
        QCOMPARE(seen, leaves);
    }
};

QTEST_GUILESS_MAIN(TestPipRules)
#include "test_pip_rules.moc"
