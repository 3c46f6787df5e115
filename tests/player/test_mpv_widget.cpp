// MPVWidget's own rules without a running stream: start confirmation and
// time-out, end-of-file and log classification, buffering relay, position
// throttle, video-parameter dump, diagnostics prefix, local-playback test and
// mouse input. The player callbacks are fed directly, as the event drain
// feeds them; a widget with a deferred player never starts libmpv.
#include "player/mpv_widget.h"

#include "app_base/folders.h"
#include "platform/paths.h"
#include "support/fake_clock.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace player;

namespace {

struct Lines {
    QStringList prefixes, messages;
    DebugWriter writer() {
        return [this](const QString& p, const QString& m) {
            prefixes << p;
            messages << m;
        };
    }
    bool has(const QString& m) const { return messages.contains(m); }
};

std::unique_ptr<MPVWidget> deferred(Lines* lines = nullptr, MPVWidgetOwner owner = {}, QString tag = {}) {
    MPVWidgetOptions o;
    o.defer_player = true;
    o.debug_enabled = lines != nullptr;
    if (lines) o.debug_cb = lines->writer();
    o.owner = std::move(owner);
    o.tag = std::move(tag);
    return std::make_unique<MPVWidget>(nullptr, std::move(o));
}

}  // namespace

class TestMpvWidget : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void deferred_widget_has_no_player_and_cleans_up_silently();
    void empty_screenshot_override_counts_as_unset();
    void empty_url_changes_nothing();
    void confirmation_needs_restart_then_positive_value();
    void queued_confirmations_start_once();
    void time_out_then_late_confirmation();
    void second_play_replaces_the_time_out();
    void deferred_recording_waits_for_confirmation();
    void refused_recording_is_not_shown_as_running();
    void end_file_data();
    void end_file();
    void stream_errors_in_log_data();
    void stream_errors_in_log();
    void stream_error_names_its_file_data();
    void stream_error_names_its_file();
    void buffering_relay_data();
    void buffering_relay();
    void position_throttle();
    void video_params_dump();
    void video_params_lines_order();
    void debug_prefix_and_switch();
    void local_playback_test();
    void client_messages();
    void event_trace_text();
    void right_click_guard();
    void right_click_position();
    void overlay_and_widget_input();
    void resize_keeps_overlay_over_widget();

private:
    QTemporaryDir shots_;
};

void TestMpvWidget::initTestCase() {
    qputenv("TAVRIN_SCREENSHOTS_DIR", shots_.filePath("shots").toUtf8());
}

void TestMpvWidget::deferred_widget_has_no_player_and_cleans_up_silently() {
    Lines lines;
    auto w = deferred(&lines);
    QVERIFY(!w->player);
    QVERIFY(!w->uses_render_api);
    QCOMPARE(w->screenshot_dir, shots_.filePath("shots"));
    QVERIFY(QDir(w->screenshot_dir).exists());
    QVERIFY(w->mouse_overlay());
    QCOMPARE(w->mouse_overlay()->objectName(), QString("mpvMouseOverlay"));
    w->cleanup();
    w->cleanup();
    QVERIFY(lines.messages.isEmpty());
}

void TestMpvWidget::empty_screenshot_override_counts_as_unset() {
    const QByteArray saved = qgetenv("TAVRIN_SCREENSHOTS_DIR");
    qputenv("TAVRIN_SCREENSHOTS_DIR", "");
    QCOMPARE(MPVWidget::_get_screenshots_dir(), platform::get_screenshots_dir());
    app::set_platform_module_available(false);
    QCOMPARE(MPVWidget::_get_screenshots_dir(), QDir::homePath() + "/Pictures/TAVRIN");
    app::set_platform_module_available(true);
    qputenv("TAVRIN_SCREENSHOTS_DIR", saved);
    QCOMPARE(MPVWidget::_get_screenshots_dir(), QString::fromUtf8(saved));
}

void TestMpvWidget::empty_url_changes_nothing() {
    auto w = deferred();
    w->play("");
    QVERIFY(!w->current_url);
    QVERIFY(!w->error_timeout());
    QVERIFY(!w->is_starting_new_playback());
}

void TestMpvWidget::confirmation_needs_restart_then_positive_value() {
    auto w = deferred();
    QSignalSpy started(w.get(), &MPVWidget::playbackStarted);
    w->play("http://127.0.0.1:1/none");  // no player: reports nothing to the caller
    QVERIFY(w->is_starting_new_playback());
    QVERIFY(w->error_timeout() && w->error_timeout()->isActive());
    w->on_time_pos_change(12.5);  // before the restart event: not a start
    w->on_frame_count_change(qint64(40));
    QCoreApplication::processEvents();
    QCOMPARE(started.count(), 0);
    w->on_playback_restart();
    w->on_time_pos_change(0.0);
    w->on_time_pos_change(QVariant());
    w->on_frame_count_change(QVariant());
    QCoreApplication::processEvents();
    QCOMPARE(started.count(), 0);
    w->on_time_pos_change(0.04);
    QCoreApplication::processEvents();
    QCOMPARE(started.count(), 1);
    QVERIFY(w->playback_started);
    QVERIFY(!w->is_starting_new_playback());
    QVERIFY(!w->error_timeout());
}

void TestMpvWidget::queued_confirmations_start_once() {
    Lines lines;
    auto w = deferred(&lines);
    QSignalSpy started(w.get(), &MPVWidget::playbackStarted);
    w->play("http://127.0.0.1:1/none");
    w->on_playback_restart();
    for (int i = 0; i < 5; ++i) w->on_frame_count_change(qint64(i + 1));
    QCoreApplication::processEvents();
    QCOMPARE(started.count(), 1);
    QCOMPARE(lines.messages.count("Playback confirmed (time-pos or frame-count > 0)"), 1);
    // A new play clears the confirmation: a restart of the old stream is needed again.
    w->play("http://127.0.0.1:1/other");
    w->on_time_pos_change(3.0);
    QCoreApplication::processEvents();
    QCOMPARE(started.count(), 1);
}

void TestMpvWidget::time_out_then_late_confirmation() {
    auto w = deferred();
    w->start_timeout_ms = 50;
    QStringList order;
    connect(w.get(), &MPVWidget::playbackFailed, this, [&] { order << "failed"; });
    connect(w.get(), &MPVWidget::playbackStarted, this, [&] { order << "started"; });
    w->play("http://127.0.0.1:1/slow");
    QTRY_COMPARE(order, QStringList{"failed"});
    QVERIFY(!w->is_starting_new_playback());
    w->on_playback_restart();
    w->on_time_pos_change(11.0);
    QTRY_COMPARE(order, (QStringList{"failed", "started"}));
}

void TestMpvWidget::second_play_replaces_the_time_out() {
    auto w = deferred();
    w->start_timeout_ms = 300;
    QSignalSpy failed(w.get(), &MPVWidget::playbackFailed);
    w->play("http://127.0.0.1:1/a");
    const QPointer<QTimer> first = w->error_timeout();
    QVERIFY(first && first->isActive());
    w->play("http://127.0.0.1:1/b");
    // The first start's countdown is stopped and goes; a fresh one runs for the second.
    QVERIFY(first.isNull() || !first->isActive());
    QVERIFY(w->error_timeout() && w->error_timeout() != first.data() && w->error_timeout()->isActive());
    QTRY_VERIFY(first.isNull());
    QTRY_COMPARE(failed.count(), 1);
    // The one countdown left has run out: nothing can report the failure again.
    QVERIFY(!w->error_timeout()->isActive());
}

void TestMpvWidget::deferred_recording_waits_for_confirmation() {
    Lines lines;
    auto w = deferred(&lines);
    w->start_timeout_ms = 60000;
    w->play("http://127.0.0.1:1/rec", QString("/tmp/rec.ts"));
    QCOMPARE(w->pending_record_path(), std::optional<QString>("/tmp/rec.ts"));
    QVERIFY(!lines.has("Starting deferred recording: /tmp/rec.ts"));
    w->on_playback_restart();
    w->on_time_pos_change(1.0);
    QCoreApplication::processEvents();
    QVERIFY(lines.has("Starting deferred recording: /tmp/rec.ts"));
    QVERIFY(!w->pending_record_path());
}

void TestMpvWidget::refused_recording_is_not_shown_as_running() {
    auto w = deferred();
    QSignalSpy started(w.get(), &MPVWidget::recordingStarted);
    QSignalSpy stopped(w.get(), &MPVWidget::recordingStopped);
    QSignalSpy errors(w.get(), &MPVWidget::errorOccurred);
    w->set_record_path(QString("/tmp/refused.ts"));  // no player: libmpv cannot take it
    QCOMPARE(started.count(), 0);
    QVERIFY(!w->recording_active);
    QVERIFY(!w->current_record_path);
    QCOMPARE(errors.count(), 1);
    w->set_record_path(std::nullopt);  // nothing was running: no stop
    QCOMPARE(stopped.count(), 0);
}

void TestMpvWidget::end_file_data() {
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("file_error");
    QTest::addColumn<QString>("ended");  // empty: playbackFailed
    QTest::newRow("load failure") << "error" << 0 << "loading failed" << "";
    QTest::newRow("error reason") << "ERROR" << 0 << "" << "";
    QTest::newRow("event error") << "eof" << -13 << "" << "";
    QTest::newRow("file error text") << "unknown" << 0 << "Loading Failed (xyz)" << "";
    QTest::newRow("eof") << "eof" << 0 << "" << "eof";
    QTest::newRow("stop") << "STOP" << 0 << "" << "stop";
    QTest::newRow("redirect") << "redirect" << 0 << "" << "redirect";
}

void TestMpvWidget::end_file() {
    QFETCH(QString, reason);
    QFETCH(int, error);
    QFETCH(QString, file_error);
    QFETCH(QString, ended);
    auto w = deferred();
    QSignalSpy failed(w.get(), &MPVWidget::playbackFailed);
    QSignalSpy ends(w.get(), &MPVWidget::playbackEnded);
    w->on_end_file(reason, error, file_error);
    QCOMPARE(failed.count(), ended.isEmpty() ? 1 : 0);
    QCOMPARE(ends.count(), ended.isEmpty() ? 0 : 1);
    if (!ended.isEmpty()) QCOMPARE(ends.first().first().toString(), ended);
}

void TestMpvWidget::stream_errors_in_log_data() {
    QTest::addColumn<bool>("debug");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("component");
    QTest::addColumn<int>("failures");
    QTest::newRow("debug off") << false << "error" << "stream" << 0;
    QTest::newRow("ERROR") << true << "ERROR" << "stream" << 1;
    QTest::newRow("Error") << true << "Error" << "stream" << 1;
    QTest::newRow("component case matters") << true << "error" << "Stream" << 0;
    QTest::newRow("other component") << true << "error" << "demux" << 0;
    QTest::newRow("warning") << true << "warn" << "stream" << 0;
}

void TestMpvWidget::stream_errors_in_log() {
    QFETCH(bool, debug);
    QFETCH(QString, level);
    QFETCH(QString, component);
    QFETCH(int, failures);
    Lines lines;
    auto w = deferred(debug ? &lines : nullptr);
    QSignalSpy failed(w.get(), &MPVWidget::playbackFailed);
    w->_mpv_log(level, component, "Failed to open http://x/");
    QCOMPARE(failed.count(), failures);
    QCOMPARE(lines.has("mpv [" + level + "] " + component + ": Failed to open http://x/"), debug);
    if (failures) {
        w->_mpv_log(level, component, "again");
        w->_mpv_log(level, component, "and again");
        QCOMPARE(failed.count(), 3);
    }
}

// The player hands its log lines over only once no other event waits: a line
// about the file a new load replaced can come once the new one has begun.
void TestMpvWidget::stream_error_names_its_file_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("failures");
    QTest::newRow("the file playing now") << "Failed to open http://x/new.ts." << 1;
    QTest::newRow("the file it replaced") << "Failed to open http://x/old.ts." << 0;
    QTest::newRow("no file named") << "No stream found." << 1;
}
void TestMpvWidget::stream_error_names_its_file() {
    QFETCH(QString, message);
    QFETCH(int, failures);
    Lines lines;
    auto w = deferred(&lines);
    w->current_url = QStringLiteral("http://x/new.ts");
    QSignalSpy failed(w.get(), &MPVWidget::playbackFailed);
    w->_mpv_log(QStringLiteral("error"), QStringLiteral("stream"), message);
    QCOMPARE(failed.count(), failures);
}

void TestMpvWidget::buffering_relay_data() {
    QTest::addColumn<QVariant>("percent");
    QTest::addColumn<QVariant>("paused");
    QTest::addColumn<double>("sent_percent");
    QTest::addColumn<bool>("sent_paused");
    QTest::newRow("number") << QVariant(qint64(42)) << QVariant(false) << 42.0 << false;
    QTest::newRow("numeric text") << QVariant("37.5") << QVariant(true) << 37.5 << true;
    QTest::newRow("not a number") << QVariant("abc") << QVariant() << -1.0 << false;
    QTest::newRow("absent") << QVariant() << QVariant(1) << -1.0 << true;
}

void TestMpvWidget::buffering_relay() {
    QFETCH(QVariant, percent);
    QFETCH(QVariant, paused);
    QFETCH(double, sent_percent);
    QFETCH(bool, sent_paused);
    auto w = deferred();
    QSignalSpy spy(w.get(), &MPVWidget::bufferingChanged);
    w->on_buffering_change(percent);
    w->on_paused_for_cache(paused);
    QCOMPARE(spy.count(), 2);  // one emission per change, each with both values
    QCOMPARE(spy.at(0).at(0).toDouble(), sent_percent);
    QCOMPARE(spy.at(0).at(1).toBool(), false);
    QCOMPARE(spy.at(1).at(0).toDouble(), sent_percent);
    QCOMPARE(spy.at(1).at(1).toBool(), sent_paused);
}

void TestMpvWidget::position_throttle() {
    support::FakeClock clock;
    support::ScopedClock scoped(clock);
    auto w = deferred();
    QSignalSpy spy(w.get(), &MPVWidget::positionUpdated);
    w->play("http://127.0.0.1:1/pos");
    for (int s = 1; s <= 11; ++s) {
        w->on_time_pos_change(double(s));
        clock.advance_ms(1000);
    }
    // Seconds 1, 6 (exactly 5.0 s later) and 11.
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(1).at(0).toDouble(), 6.0);
    QCOMPARE(spy.at(2).at(0).toDouble(), 11.0);
    QCOMPARE(spy.at(0).at(1).toDouble(), 0.0);  // no duration reported yet
    w->on_duration_change(QVariant("n/a"));
    QCOMPARE(w->current_duration, 0.0);
    w->on_duration_change(120.0);
    // A new play reports its first position at once.
    w->play("http://127.0.0.1:1/pos2");
    QCOMPARE(w->current_duration, 0.0);
    w->on_duration_change(120.0);
    w->on_time_pos_change(0.5);
    QCOMPARE(spy.count(), 4);
    QCOMPARE(spy.last().at(1).toDouble(), 120.0);
}

void TestMpvWidget::video_params_dump() {
    Lines lines;
    auto w = deferred(&lines);
    w->play("http://127.0.0.1:1/v");
    w->on_video_params_change(QVariantMap{});  // an empty report does not use up the dump
    QVariantMap params{{"w", qint64(1280)}, {"h", qint64(720)}};
    w->on_video_params_change(params);
    w->on_video_params_change(params);
    QCOMPARE(lines.messages.count("video-params:"), 1);
    const qsizetype at = lines.messages.indexOf("video-params:");
    QCOMPARE(lines.messages.mid(at, 3), (QStringList{"video-params:", "  w=1280", "  h=720"}));
    w->play("http://127.0.0.1:1/v2");
    w->on_video_params_change(params);
    QCOMPARE(lines.messages.count("video-params:"), 2);

    auto quiet = deferred();
    quiet->on_video_params_change(params);  // debug off: nothing written, nothing to check but no crash
}

void TestMpvWidget::video_params_lines_order() {
    const QVariantMap params{{"zz-new", "x"}, {"aspect", 1.3333333}, {"pixelformat", "yuv420p"},
                             {"a-new", true}, {"w", qint64(1280)}, {"par", 1.0}};
    QCOMPARE(video_params_lines(params),
             (QStringList{"  pixelformat=yuv420p", "  w=1280", "  aspect=1.333333", "  par=1.000000", "  a-new=True",
                          "  zz-new=x"}));
}

void TestMpvWidget::debug_prefix_and_switch() {
    Lines lines;
    auto cell = deferred(&lines, {}, " cell 0");
    cell->play("http://127.0.0.1:1/p");
    QVERIFY(!lines.prefixes.isEmpty());
    for (const QString& p : lines.prefixes) QCOMPARE(p, QString("[MPVWidget cell 0]"));
    QVERIFY(lines.has("Starting playback: http://127.0.0.1:1/p"));
    Lines main_lines;
    auto main_widget = deferred(&main_lines);
    main_widget->play("http://127.0.0.1:1/p");
    QCOMPARE(main_lines.prefixes.first(), QString("[MPVWidget]"));
}

void TestMpvWidget::local_playback_test() {
    QTemporaryDir dir;
    const QString file = dir.filePath("a.ts");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    MPVWidgetOwner says_network;
    says_network.direct_local_playback = [] { return false; };
    auto owned = deferred(nullptr, says_network);
    owned->play(file);
    QVERIFY(!owned->_is_local_playback());  // the owner's flag decides, not the URL

    auto cell = deferred();
    cell->play(file);
    QVERIFY(cell->_is_local_playback());
    cell->play(dir.filePath("missing.ts"));
    QVERIFY(!cell->_is_local_playback());
    cell->play("http://127.0.0.1:1/live.ts");
    QVERIFY(!cell->_is_local_playback());
}

void TestMpvWidget::client_messages() {
    Lines lines;
    auto w = deferred(&lines);
    QSignalSpy right(w.get(), &MPVWidget::rightClicked);
    QSignalSpy dbl(w.get(), &MPVWidget::doubleClicked);
    w->on_client_message({"qt-left-click"});
    w->on_client_message({});
    w->on_client_message({"qt-right-click"});
    w->on_client_message({"qt-left-dbl"});
    QCOMPARE(right.count(), 0);  // delivered from a zero-delay timer
    QTRY_COMPARE(right.count(), 1);
    QTRY_COMPARE(dbl.count(), 1);
    QVERIFY(lines.has("Received mpv client-message: qt-left-click"));
}

void TestMpvWidget::event_trace_text() {
    QVERIFY2(mpv(), qPrintable(mpv_load_error()));
    mpv_event_end_file end{};
    end.reason = MPV_END_FILE_REASON_ERROR;
    end.error = MPV_ERROR_LOADING_FAILED;
    mpv_event event{};
    event.event_id = MPV_EVENT_END_FILE;
    event.data = &end;
    QCOMPARE(format_event(*mpv(), event),
             QString("event_id=end-file, error=0, reply_userdata=0, reason=error, file_error=loading failed"));
    mpv_event bare{};
    bare.event_id = MPV_EVENT_PLAYBACK_RESTART;
    bare.reply_userdata = 7;
    QCOMPARE(format_event(*mpv(), bare), QString("event_id=playback-restart, error=0, reply_userdata=7"));
}

void TestMpvWidget::right_click_guard() {
    support::FakeClock clock;
    support::ScopedClock scoped(clock);
    auto w = deferred();
    w->resize(400, 300);
    QSignalSpy spy(w.get(), &MPVWidget::rightClicked);
    auto context = [&] {
        QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(10, 20), w->mapToGlobal(QPoint(10, 20)));
        QApplication::sendEvent(w.get(), &ev);
        QVERIFY(ev.isAccepted());
    };
    // A right press and its context-menu request 30 ms later are one click.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 20), QPointF(10, 20), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w.get(), &press);
    QVERIFY(press.isAccepted());
    clock.advance_ms(30);
    context();
    QTRY_COMPARE(spy.count(), 1);
    // Clicks at +0.15 s (dropped) and +0.21 s (through): a dropped one does not move the window.
    clock.advance_ms(120);
    context();
    clock.advance_ms(60);
    context();
    QTest::qWait(20);
    QCOMPARE(spy.count(), 2);
}

void TestMpvWidget::right_click_position() {
    support::FakeClock clock;
    support::ScopedClock scoped(clock);
    auto w = deferred();
    w->resize(400, 300);
    w->move(100, 50);
    QSignalSpy spy(w.get(), &MPVWidget::rightClicked);
    w->_emit_right_click(QPoint(10, 20));
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.last().first().toPoint(), w->mapToGlobal(QPoint(10, 20)));
    clock.advance_ms(1000);
    w->_emit_right_click(QPoint(5000, 4000));  // outside: already global
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(spy.last().first().toPoint(), QPoint(5000, 4000));
}

void TestMpvWidget::overlay_and_widget_input() {
    auto w = deferred();
    w->resize(320, 240);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QSignalSpy dbl(w.get(), &MPVWidget::doubleClicked);
    QSignalSpy right(w.get(), &MPVWidget::rightClicked);
    QWidget* overlay = w->mouse_overlay();
    // Any button double-clicked on the overlay is a double-click.
    QTest::mouseDClick(overlay, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseDClick(overlay, Qt::MiddleButton, {}, QPoint(5, 5));
    QCOMPARE(dbl.count(), 2);
    // On the widget itself only the left button counts.
    QTest::mouseDClick(w.get(), Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(dbl.count(), 2);
    QTest::mouseDClick(w.get(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(dbl.count(), 3);
    // Presses alone emit nothing: the right click arrives as the context-menu
    // request that follows the press.
    QTest::qWait(250);  // past the right-click guard of the double-clicks above
    right.clear();
    for (Qt::MouseButton b : {Qt::MiddleButton, Qt::RightButton}) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(6, 6), overlay->mapToGlobal(QPointF(6, 6)), b, b,
                          Qt::NoModifier);
        QApplication::sendEvent(overlay, &press);
    }
    QTest::qWait(20);
    QCOMPARE(right.count(), 0);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(6, 6), overlay->mapToGlobal(QPoint(6, 6)));
    QApplication::sendEvent(overlay, &menu);
    QVERIFY(menu.isAccepted());
    QTRY_COMPARE(right.count(), 1);
    QCOMPARE(right.first().first().toPoint(), w->mapToGlobal(QPoint(6, 6)));
    w->clearFocus();
    QTest::mousePress(overlay, Qt::LeftButton, {}, QPoint(6, 6));
    QTRY_COMPARE(w->focusWidget(), w.get());  // the window need not be active under Xvfb
}

void TestMpvWidget::resize_keeps_overlay_over_widget() {
    auto w = deferred();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->resize(800, 450);
    QCoreApplication::processEvents();
    QCOMPARE(w->mouse_overlay()->geometry(), QRect(0, 0, 800, 450));
    w->resize(640, 360);
    QCoreApplication::processEvents();
    QCOMPARE(w->mouse_overlay()->geometry(), QRect(0, 0, 640, 360));
}

QTEST_MAIN(TestMpvWidget)
#include "test_mpv_widget.moc"
