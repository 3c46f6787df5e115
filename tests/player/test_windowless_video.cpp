// Video widgets on a Qt platform without windows of the system (offscreen):
// their window ids name no X11 window, so the players must neither be handed
// one to draw into (libmpv's OpenGL output crashed on it) nor open windows of
// their own, while playback itself still starts, runs and ends.
#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"
#include "player/video_options.h"

#include "support/clips.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace player;

class TestWindowlessVideo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void video_widget_plays_without_video_output();
    void idle_clip_loops_without_video_output();

private:
    QTemporaryDir dir_;
};

void TestWindowlessVideo::initTestCase() {
    QVERIFY2(mpv(), qPrintable(mpv_load_error()));
    QCOMPARE(QGuiApplication::platformName(), QString("offscreen"));
    QVERIFY(!render_api());
    qputenv("TAVRIN_SCREENSHOTS_DIR", dir_.filePath("shots").toUtf8());
    OptionMap quiet;
    quiet.set("ao", "null");
    set_extra_player_options(quiet);
}

void TestWindowlessVideo::video_widget_plays_without_video_output() {
    QStringList lines;
    MPVWidgetOptions o;
    o.debug_enabled = true;
    o.debug_cb = [&lines](const QString&, const QString& m) { lines << m; };
    // Several widgets, as the main window and multi-view make them, each
    // played and torn down while the video is running.
    for (int round = 0; round < 3; ++round) {
        auto w = std::make_unique<MPVWidget>(nullptr, o);
        w->resize(320, 240);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(w->player);
        QCOMPARE(w->player->get_string("wid"), std::optional<QString>("-1"));
        QSignalSpy started(w.get(), &MPVWidget::playbackStarted);
        QSignalSpy failed(w.get(), &MPVWidget::playbackFailed);
        w->play(support::clip("long.ts"));
        QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 10000);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(w->player->get_string("current-vo"), std::optional<QString>("null"));
        QTRY_VERIFY_WITH_TIMEOUT(w->player->get_double("time-pos").value_or(0) > 0.3, 10000);
        if (round == 2) w->close();  // the close path tears down too
    }
    QVERIFY(lines.contains("No native window on platform offscreen: video output off"));
}

void TestWindowlessVideo::idle_clip_loops_without_video_output() {
    PlaceholderVideoWidget w(nullptr, support::clip("clip.mp4"));
    w.resize(320, 240);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.play();
    QVERIFY(w.player);
    QTRY_VERIFY_WITH_TIMEOUT(w.is_playing(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(w.player->get_string("current-vo").value_or("none"), QString("null"), 10000);
    w.cleanup();
    QVERIFY(!w.player);
}

QTEST_MAIN(TestWindowlessVideo)
#include "test_windowless_video.moc"
