// The render-API path, chosen here on Linux: GLVideoSurface under Xvfb with
// Mesa draws real frames of a clip, keeps them across a move to another
// window, and the video widgets park a start until the render context exists.
#include "player/gl_video_surface.h"
#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"
#include "player/video_options.h"

#include "support/clips.h"
#include "support/http_server.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

using namespace player;

namespace {

// Share of pixels that are clearly not black.
double lit_share(const QImage& image) {
    if (image.isNull()) return 0.0;
    qint64 lit = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) + qGreen(p) + qBlue(p) > 60) ++lit;
        }
    return double(lit) / double(image.width() * image.height());
}

bool shows_picture(GLVideoSurface* surface) {
    return lit_share(surface->grabFramebuffer()) > 0.2;
}

struct Host {
    QWidget window;
    QVBoxLayout* layout = new QVBoxLayout(&window);
    Host() {
        layout->setContentsMargins(0, 0, 0, 0);
        window.resize(320, 240);
    }
};

std::unique_ptr<MPVWidget> make_widget(std::function<void(const QString&)> sink = {}) {
    MPVWidgetOptions o;
    if (sink) {
        o.debug_enabled = true;
        o.debug_cb = [sink](const QString&, const QString& m) { sink(m); };
    }
    return std::make_unique<MPVWidget>(nullptr, std::move(o));
}

}  // namespace

class TestRenderSurface : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void surface_lifecycle_without_playback();
    void widget_parks_start_until_render_context();
    void frames_are_drawn_and_survive_reparenting();
    void hidden_surface_keeps_frames_flowing();
    void placeholder_defers_clip_until_context();
    void teardown_frees_render_context_first();

private:
    QTemporaryDir dir_;
    support::LoopbackServer server_;
};

void TestRenderSurface::initTestCase() {
    QVERIFY2(mpv(), qPrintable(mpv_load_error()));
    set_render_api_for_tests(true);
    qputenv("TAVRIN_SCREENSHOTS_DIR", dir_.filePath("shots").toUtf8());
    OptionMap extra;
    extra.set("ao", "null");
    extra.set("gpu_sw", true);  // Mesa's software OpenGL under Xvfb
    set_extra_player_options(extra);
    server_.route_file("/long.ts", support::clip("long.ts"), "video/mp2t");
    server_.route_file("/clip.ts", support::clip("clip.ts"), "video/mp2t");
}

void TestRenderSurface::surface_lifecycle_without_playback() {
    OptionMap options;
    options.set("vo", "libmpv");
    options.set("ao", "null");
    options.set("gpu_sw", true);
    core::Result<MpvPlayer*> p = MpvPlayer::create(mpv(), options);
    QVERIFY(p);
    std::unique_ptr<MpvPlayer> player(*p);

    Host host;
    int ready = 0;
    QStringList lines;
    auto* surface = new GLVideoSurface(&host.window, mpv(), [&] { ++ready; }, [&](const QString& m) { lines << m; });
    host.layout->addWidget(surface);
    QVERIFY(surface->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(surface->focusPolicy(), Qt::NoFocus);

    surface->attach(player.get());  // never shown: no OpenGL yet, no context
    QVERIFY(!surface->has_render_context());
    QCOMPARE(ready, 0);
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    QTRY_VERIFY(surface->has_render_context());
    QCOMPARE(ready, 1);
    surface->attach(player.get());  // same player: nothing happens
    QCOMPARE(ready, 1);
    // Without a picture the surface is opaque black.
    const QImage idle = surface->grabFramebuffer();
    QCOMPARE(lit_share(idle), 0.0);
    QCOMPARE(qAlpha(idle.pixel(idle.width() / 2, idle.height() / 2)), 255);

    surface->detach();
    QVERIFY(!surface->has_render_context());
    QVERIFY(!surface->attached_player());
    Q_EMIT surface->frameReady();  // a frame signal after detach does nothing
    QCoreApplication::processEvents();
    surface->detach();  // twice is harmless
    QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));
}

void TestRenderSurface::widget_parks_start_until_render_context() {
    QStringList lines;
    Host host;
    auto w = make_widget([&](const QString& m) { lines << m; });
    QVERIFY(w->uses_render_api);
    QVERIFY(w->render_surface());
    QVERIFY(w->player);
    QSignalSpy started(w.get(), &MPVWidget::playbackStarted);
    w->play(server_.url("/long.ts"));  // the first URL is replaced by the second
    w->play(server_.url("/clip.ts"));
    QCOMPARE(w->pending_render_url(), std::optional<QString>(server_.url("/clip.ts")));
    QVERIFY(lines.contains("render context not ready yet -> playback deferred"));
    host.layout->addWidget(w.get());
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 10000);
    QVERIFY(!w->pending_render_url());
    QCOMPARE(lines.count("render context ready -> starting deferred playback"), 1);
    QCOMPARE(w->player->get_string("path"), std::optional<QString>(server_.url("/clip.ts")));
    QCOMPARE(server_.hits("/long.ts"), 0);
    host.layout->removeWidget(w.get());
    w.reset();
}

void TestRenderSurface::frames_are_drawn_and_survive_reparenting() {
    Host second;  // declared first so it outlives the widget
    auto first = std::make_unique<Host>();
    QStringList lines;
    auto w = make_widget([&](const QString& m) { lines << m; });
    first->layout->addWidget(w.get());
    first->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first->window));
    QTRY_VERIFY(w->render_surface()->has_render_context());
    QSignalSpy started(w.get(), &MPVWidget::playbackStarted);
    // A seekable source: libmpv refills the video track at once when it is
    // selected again (a live stream resumes with the next packets it receives).
    w->play(support::clip("long.ts"));
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(shows_picture(w->render_surface()), 5000);

    // Moving to another top-level window replaces the OpenGL context: the old
    // render context is freed before its OpenGL context goes, a new one is
    // made, and the picture of the running file comes back on it.
    second.window.move(400, 0);
    second.layout->addWidget(w.get());
    second.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second.window));
    first.reset();
    QTRY_VERIFY_WITH_TIMEOUT(w->render_surface()->has_render_context(), 5000);
    QCOMPARE(w->render_surface()->render_contexts_made(), 2);
    QCOMPARE(w->render_surface()->attached_player(), w->player);
    QVERIFY(lines.contains("render context re-created -> restoring video"));
    QTRY_VERIFY_WITH_TIMEOUT(shows_picture(w->render_surface()), 5000);
    const double position = w->player->get_double("time-pos").value_or(0.0);
    QTRY_VERIFY_WITH_TIMEOUT(w->player->get_double("time-pos").value_or(0.0) > position + 0.5, 5000);
    QCOMPARE(started.count(), 1);  // the same playback went on

    // And a stream started afterwards plays on the new context.
    w->play(server_.url("/clip.ts"));
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 2, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(shows_picture(w->render_surface()), 5000);
    second.layout->removeWidget(w.get());
    w.reset();
}

void TestRenderSurface::hidden_surface_keeps_frames_flowing() {
    Host host;
    auto w = make_widget();
    host.layout->addWidget(w.get());
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    QTRY_VERIFY(w->render_surface()->has_render_context());
    QSignalSpy started(w.get(), &MPVWidget::playbackStarted);
    w->play(server_.url("/long.ts"));
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 10000);
    // Qt paints nothing for a hidden widget; libmpv would stall without the
    // surface drawing each frame itself.
    // Frames that are never drawn count as dropped frames.
    const qint64 drops_before = w->player->get_int("frame-drop-count").value_or(0);
    host.window.hide();
    const double hidden_at = w->player->get_double("time-pos").value_or(0.0);
    QTRY_VERIFY_WITH_TIMEOUT(w->player->get_double("time-pos").value_or(0.0) > hidden_at + 1.0, 5000);
    const qint64 dropped = w->player->get_int("frame-drop-count").value_or(0) - drops_before;
    QVERIFY2(dropped <= 5, qPrintable(QString("%1 frames dropped while hidden").arg(dropped)));
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    QTRY_VERIFY_WITH_TIMEOUT(shows_picture(w->render_surface()), 5000);
    host.layout->removeWidget(w.get());
    w.reset();
}

void TestRenderSurface::placeholder_defers_clip_until_context() {
    Host host;
    auto* placeholder = new PlaceholderVideoWidget(nullptr, support::clip("clip.mp4"));
    placeholder->play();  // never shown: the clip waits for the render context
    QVERIFY(placeholder->player);
    QVERIFY(!placeholder->is_playing());
    host.layout->addWidget(placeholder);
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    QTRY_VERIFY_WITH_TIMEOUT(placeholder->is_playing(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(shows_picture(placeholder->render_surface()), 5000);
    placeholder->cleanup();
    QVERIFY(!placeholder->render_surface()->has_render_context());

    // A stop before the context exists drops the parked clip.
    Host other;
    auto* dropped = new PlaceholderVideoWidget(nullptr, support::clip("clip.mp4"));
    dropped->play();
    dropped->stop();
    other.layout->addWidget(dropped);
    other.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other.window));
    QTRY_VERIFY(dropped->render_surface()->has_render_context());
    QTest::qWait(300);
    QVERIFY(!dropped->is_playing());
}

void TestRenderSurface::teardown_frees_render_context_first() {
    Host host;
    auto w = make_widget();
    host.layout->addWidget(w.get());
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    QTRY_VERIFY(w->render_surface()->has_render_context());
    w->play(server_.url("/clip.ts"));
    QTest::qWait(200);
    w->cleanup();
    QVERIFY(!w->player);
    QVERIFY(!w->render_surface()->has_render_context());
    QVERIFY(!w->render_surface()->attached_player());
    w->cleanup();
    w->release_render_surface();  // nothing bound: harmless
    host.layout->removeWidget(w.get());
    w.reset();
}

QTEST_MAIN(TestRenderSurface)
#include "test_render_surface.moc"
