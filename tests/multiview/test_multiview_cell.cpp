// One multi-view cell with a fake player: its look, input, the deferred
// switch of streams, the loading overlay, reconnection with back-off and
// giving up, stopping, and its diagnostic lines. The video widget's signals
// are emitted by the test as the player's events would.
#include "multiview/multiview_cell.h"

#include "fake_mpv.h"
#include "player/background_players.h"
#include "player/mpv_player.h"
#include "player/video_options.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace multiview;

namespace {

const QString EMPTY_1 = QStringLiteral("Cell 1\n\nRight-click to add stream");
const QString UNAVAILABLE_1 = QStringLiteral("Cell 1\n\nStream unavailable\nRight-click to change");
const QString FAILED_1 = QStringLiteral("Cell 1\n\nFailed to load\nRight-click to retry");
const QString ACTIVE = QStringLiteral("multiview--MultiViewCell { border: 2px solid #4CAF50; }");
const QString INACTIVE = QStringLiteral("multiview--MultiViewCell { border: 2px solid #333; }");

struct Lines {
    QStringList tags, messages;
    player::DebugWriter writer() {
        return [this](const QString& tag, const QString& message) {
            tags << tag;
            messages << message;
        };
    }
};

// A cell of its own size with a fake player, shown so its labels have geometry.
struct Fixture {
    FakeMpv fake;
    Lines lines;
    MultiViewCell cell;
    explicit Fixture(int index = 0) : cell(index, nullptr, true, lines.writer()) {
        install(fake, cell);
        cell.resize(400, 300);
        cell.show();
    }
    QList<QStringList> loads() const { return fake.commands_named(QStringLiteral("loadfile")); }
};

void press(QWidget* w, Qt::MouseButton button, QPoint pos) {
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Lets the deferred load of a replaced stream run: a timer started after it
// with a longer interval fires after it.
void let_deferred_load_run() {
    bool passed = false;
    QTimer::singleShot(150, [&] { passed = true; });
    QTRY_VERIFY(passed);
}

}  // namespace

class TestMultiViewCell : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        qputenv("TAVRIN_SCREENSHOTS_DIR", shots_.filePath("shots").toUtf8());
        // No sound device on a test machine.
        player::OptionMap quiet;
        quiet.set("ao", "null");
        player::set_extra_player_options(quiet);
    }

    void new_cell_is_empty_inactive_and_without_player() {
        MultiViewCell cell(0);
        QCOMPARE(cell.placeholder->text(), EMPTY_1);
        QCOMPARE(cell.styleSheet(), INACTIVE);
        QVERIFY(!cell.name_label->isVisibleTo(&cell));
        QVERIFY(cell.placeholder->isVisibleTo(&cell));
        QCOMPARE(cell.minimumSize(), QSize(200, 150));
        QVERIFY(!cell.player_widget->player);
        QCOMPARE(cell.player_widget->log_tag(), QStringLiteral(" cell 0"));
        QVERIFY(!cell.debug_enabled);
        MultiViewCell third(2);
        QCOMPARE(third.placeholder->text(), QStringLiteral("Cell 3\n\nRight-click to add stream"));
        cell.resize(300, 200);
        cell.show();
        QTRY_COMPARE(cell.placeholder->geometry(), QRect(2, 2, 296, 196));
    }

    void active_border_follows_the_chrome() {
        Fixture f;
        MultiViewCell& cell = f.cell;
        cell.set_active(true);
        QCOMPARE(cell.styleSheet(), ACTIVE);
        cell.set_chrome_visible(false);
        QCOMPARE(cell.frameShape(), QFrame::NoFrame);
        QCOMPARE(cell.lineWidth(), 0);
        QCOMPARE(cell.styleSheet(), QStringLiteral("multiview--MultiViewCell { border: none; }"));
        cell.set_active(false);
        QVERIFY(!cell.is_active);
        QCOMPARE(cell.styleSheet(), QStringLiteral("multiview--MultiViewCell { border: none; }"));
        cell.set_active(true);
        cell.set_chrome_visible(true);
        QCOMPARE(cell.styleSheet(), ACTIVE);
        QCOMPARE(cell.frameShape(), QFrame::Box);
        QCOMPARE(cell.lineWidth(), 2);
        // The same value again sets nothing.
        cell.setStyleSheet(QStringLiteral("/* marker */"));
        cell.set_chrome_visible(true);
        QCOMPARE(cell.styleSheet(), QStringLiteral("/* marker */"));
    }

    void badge_shows_only_with_a_name_and_the_chrome() {
        Fixture f;
        MultiViewCell& cell = f.cell;
        cell.play_stream(QStringLiteral("http://a/1.ts"), QStringLiteral("News"));
        QVERIFY(cell.name_label->isVisible());
        QCOMPARE(cell.name_label->text(), QStringLiteral("News"));
        const QRect badge = cell.name_label->geometry();
        QCOMPARE(badge.bottom() + 1, cell.height() - 10);
        QCOMPARE(badge.x(), (cell.width() - badge.width()) / 2);

        cell.set_chrome_visible(false);
        QVERIFY(!cell.name_label->isVisible());
        cell.set_chrome_visible(true);
        QVERIFY(cell.name_label->isVisible());

        // A name wider than the cell is cut to the cell's width less 20.
        cell.channel.name = QString(200, QLatin1Char('W'));
        cell.name_label->setText(cell.channel.name);
        cell._position_name_label();
        QCOMPARE(cell.name_label->geometry().x(), 10);
        QCOMPARE(cell.name_label->geometry().width(), cell.width() - 20);

        cell.stop_stream();
        QVERIFY(!cell.name_label->isVisible());
        cell.set_chrome_visible(false);
        cell.set_chrome_visible(true);
        QVERIFY(!cell.name_label->isVisible());
    }

    void chrome_hidden_load_leaves_the_badge_hidden() {
        Fixture f;
        f.cell.set_chrome_visible(false);
        f.cell.play_stream(QStringLiteral("http://a/1.ts"), QStringLiteral("News"));
        QVERIFY(!f.cell.name_label->isVisible());
    }

    void mouse_input_becomes_signals() {
        Fixture f;
        MultiViewCell& cell = f.cell;
        QSignalSpy clicked(&cell, &MultiViewCell::clicked);
        QSignalSpy right(&cell, &MultiViewCell::right_clicked);
        QSignalSpy dbl(&cell, &MultiViewCell::double_clicked);
        press(&cell, Qt::LeftButton, QPoint(1, 1));
        press(&cell, Qt::MiddleButton, QPoint(1, 1));
        press(&cell, Qt::RightButton, QPoint(1, 1));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(right.count(), 1);
        QCOMPARE(right.at(0).at(0).toPoint(), cell.mapToGlobal(QPoint(1, 1)));
        QTest::mouseDClick(&cell, Qt::LeftButton, {}, QPoint(1, 1));
        QCOMPARE(dbl.count(), 1);

        // Over the video the widget reports; the cell passes it on.
        Q_EMIT cell.player_widget->rightClicked(QPoint(321, 654));
        QCOMPARE(right.count(), 2);
        QCOMPARE(right.at(1).at(0).toPoint(), QPoint(321, 654));
        QVERIFY(f.lines.messages.contains(QStringLiteral("MPV right-click at (321, 654)")));
        Q_EMIT cell.player_widget->doubleClicked();
        QCOMPARE(dbl.count(), 2);
    }

    void first_stream_loads_at_once() {
        Fixture f;
        MultiViewCell& cell = f.cell;
        QSignalSpy changed(&cell, &MultiViewCell::stream_changed);
        cell.play_stream(QStringLiteral("http://a/1.ts"), QStringLiteral("News"), QStringLiteral("http://a/logo.png"));
        QCOMPARE(f.loads(), QList<QStringList>({{"loadfile", "http://a/1.ts", "replace"}}));
        QVERIFY(f.fake.commands_named(QStringLiteral("stop")).isEmpty());
        QVERIFY(f.fake.properties.contains(QStringLiteral("pause=no")));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(cell.channel.url, QStringLiteral("http://a/1.ts"));
        QCOMPARE(cell.channel.name, QStringLiteral("News"));
        QCOMPARE(cell.channel.logo, QStringLiteral("http://a/logo.png"));
        QCOMPARE(cell.player_widget->current_url, std::optional<QString>(QStringLiteral("http://a/1.ts")));
        QVERIFY(!cell.player_widget->playback_started);
        QCOMPARE(cell.placeholder->text(), QStringLiteral("News\n\nLoading..."));
        QVERIFY(cell.placeholder->isVisible());
        QVERIFY(cell.loading_timeout()->isActive());
        QCOMPARE(cell.loading_timeout()->interval(), MultiViewCell::LOADING_TIMEOUT_MS);

        // The confirmed start hides the overlay and announces the stream again.
        Q_EMIT cell.player_widget->playbackStarted();
        QVERIFY(!cell.placeholder->isVisible());
        QVERIFY(!cell.loading_timeout()->isActive());
        QCOMPARE(changed.count(), 2);
    }

    void loading_text_without_a_name() {
        Fixture f;
        f.cell.play_stream(QStringLiteral("http://a/1.ts"));
        QCOMPARE(f.cell.placeholder->text(), QStringLiteral("Loading..."));
        QCOMPARE(f.cell.channel.name, QString());
        QCOMPARE(f.cell.channel.logo, QString());
    }

    void replacing_a_stream_waits_and_loads_the_last_request_once() {
        Fixture f;
        MultiViewCell& cell = f.cell;
        cell.play_stream(QStringLiteral("http://a/1.ts"), QStringLiteral("One"));
        f.fake.clear();
        QSignalSpy changed(&cell, &MultiViewCell::stream_changed);
        cell.play_stream(QStringLiteral("http://a/2.ts"), QStringLiteral("Two"));
        cell.play_stream(QStringLiteral("http://a/3.ts"), QStringLiteral("Three"), QStringLiteral("logo3"));
        // The old stream is stopped at once; until the deferral ends the
        // cell still describes it.
        QCOMPARE(f.fake.commands_named(QStringLiteral("stop")).size(), 2);
        QVERIFY(f.loads().isEmpty());
        QCOMPARE(cell.channel.url, QStringLiteral("http://a/1.ts"));
        QCOMPARE(cell.placeholder->text(), QStringLiteral("Three\n\nLoading..."));

        QTRY_COMPARE(f.loads().size(), 1);
        let_deferred_load_run();
        QCOMPARE(f.loads(), QList<QStringList>({{"loadfile", "http://a/3.ts", "replace"}}));
        QCOMPARE(cell.channel.url, QStringLiteral("http://a/3.ts"));
        QCOMPARE(cell.channel.name, QStringLiteral("Three"));
        QCOMPARE(cell.channel.logo, QStringLiteral("logo3"));
        QCOMPARE(changed.count(), 1);
        QVERIFY(!cell.pending_url());
    }

    // "Remove Stream" right after a change must not bring a stream back.
    void stop_drops_the_request_waiting_for_its_load() {
        Fixture f;
        MultiViewCell& cell = f.cell;
        cell.play_stream(QStringLiteral("http://a/1.ts"), QStringLiteral("One"));
        cell.play_stream(QStringLiteral("http://a/2.ts"), QStringLiteral("Two"));
        QVERIFY(cell.pending_url());
        cell.stop_stream();
        QVERIFY(!cell.pending_url());
        let_deferred_load_run();
        QCOMPARE(f.loads().size(), 1);  // only the first stream's
        QCOMPARE(cell.channel.url, QString());
        QCOMPARE(cell.placeholder->text(), EMPTY_1);
        QVERIFY(cell.placeholder->isVisible());
    }

    void empty_url_stops_the_cell_data() {
        QTest::addColumn<bool>("by_empty_url");
        QTest::newRow("stop_stream") << false;
        QTest::newRow("play_stream with an empty url") << true;
    }
    void empty_url_stops_the_cell() {
        QFETCH(bool, by_empty_url);
        Fixture f;
        MultiViewCell& cell = f.cell;
        cell.play_stream(QStringLiteral("http://a/1.ts"), QStringLiteral("One"), QStringLiteral("logo1"));
        Q_EMIT cell.player_widget->streamEnded();
        QVERIFY(cell.reconnect_timer()->isActive());
        f.fake.clear();
        QSignalSpy changed(&cell, &MultiViewCell::stream_changed);
        if (by_empty_url) cell.play_stream(QString(), QStringLiteral("ignored"));
        else cell.stop_stream();
        QCOMPARE(f.fake.commands, QList<QStringList>({{"stop"}}));
        QVERIFY(!cell.reconnect_timer()->isActive());
        QCOMPARE(cell.reconnect_attempt(), 0);
        QCOMPARE(cell.channel.url, QString());
        QCOMPARE(cell.channel.name, QString());
        QCOMPARE(cell.channel.logo, QStringLiteral("logo1"));
        QCOMPARE(cell.placeholder->text(), EMPTY_1);
        QVERIFY(cell.placeholder->isVisible());
        QVERIFY(!cell.name_label->isVisible());
        QVERIFY(!cell.loading_timeout()->isActive());
        QCOMPARE(changed.count(), 0);
    }

    // Five attempts after 1, 2, 4, 8 and 15 s, each loading the stream again,
    // then the cell gives up and stays given up.
    void back_off_then_give_up() {
        Fixture f;
        MultiViewCell& cell = f.cell;
        cell.play_stream(QStringLiteral("http://a/1.ts"), QStringLiteral("One"));
        Q_EMIT cell.player_widget->playbackStarted();
        const QList<int> delays{1000, 2000, 4000, 8000, 15000};
        for (int attempt = 1; attempt <= 5; ++attempt) {
            f.fake.clear();
            Q_EMIT cell.player_widget->streamEnded();
            QVERIFY(cell.reconnect_timer()->isActive());
            QCOMPARE(cell.reconnect_timer()->interval(), delays[attempt - 1]);
            QCOMPARE(cell.reconnect_attempt(), attempt);
            QCOMPARE(cell.placeholder->text(), QStringLiteral("One\n\nReconnecting..."));
            QVERIFY(cell.placeholder->isVisible());
            QVERIFY(f.lines.messages.contains(QStringLiteral("Stream ended, reconnecting in %1 ms (attempt %2)")
                                                  .arg(delays[attempt - 1])
                                                  .arg(attempt)));
            // An end while a reconnect is pending changes nothing.
            Q_EMIT cell.player_widget->streamEnded();
            QCOMPARE(cell.reconnect_attempt(), attempt);
            QCOMPARE(cell.reconnect_timer()->interval(), delays[attempt - 1]);

            cell.reconnect_timer()->stop();  // as when it fires
            cell._retry_current_stream();
            QCOMPARE(f.fake.properties, QStringList{QStringLiteral("pause=no")});
            QCOMPARE(f.loads(), QList<QStringList>({{"loadfile", "http://a/1.ts", "replace"}}));
            QVERIFY(!cell.player_widget->playback_started);
        }
        Q_EMIT cell.player_widget->streamEnded();
        QVERIFY(!cell.reconnect_timer()->isActive());
        QCOMPARE(cell.reconnect_attempt(), 5);
        QCOMPARE(cell.placeholder->text(), UNAVAILABLE_1);
        QVERIFY(cell.placeholder->isVisible());
        QVERIFY(f.lines.messages.contains(QStringLiteral("Stream did not come back after 5 attempts, giving up")));
        Q_EMIT cell.player_widget->streamEnded();
        QCOMPARE(cell.reconnect_attempt(), 5);
        QVERIFY(!cell.reconnect_timer()->isActive());

        // A new request starts the back-off over.
        cell.play_stream(QStringLiteral("http://a/1.ts"), QStringLiteral("One"));
        QCOMPARE(cell.reconnect_attempt(), 0);
    }

    void confirmed_start_resets_the_back_off() {
        Fixture f;
        MultiViewCell& cell = f.cell;
        cell.play_stream(QStringLiteral("http://a/1.ts"));
        for (int i = 0; i < 3; ++i) {
            Q_EMIT cell.player_widget->streamEnded();
            cell.reconnect_timer()->stop();
            cell._retry_current_stream();
        }
        QCOMPARE(cell.reconnect_attempt(), 3);
        Q_EMIT cell.player_widget->playbackStarted();
        QCOMPARE(cell.reconnect_attempt(), 0);
        QVERIFY(!cell.placeholder->isVisible());
        Q_EMIT cell.player_widget->streamEnded();
        QCOMPARE(cell.reconnect_timer()->interval(), 1000);
        QCOMPARE(cell.placeholder->text(), QStringLiteral("Reconnecting..."));

        // A new request during the back-off stops it.
        cell.play_stream(QStringLiteral("http://a/2.ts"));
        QVERIFY(!cell.reconnect_timer()->isActive());
        QCOMPARE(cell.reconnect_attempt(), 0);
    }

    void failed_reconnect_load_moves_to_the_next_attempt() {
        Fixture f;
        MultiViewCell& cell = f.cell;
        cell.play_stream(QStringLiteral("http://a/1.ts"));
        Q_EMIT cell.player_widget->streamEnded();
        cell.reconnect_timer()->stop();
        f.fake.failing.insert(QStringLiteral("loadfile"));
        cell._retry_current_stream();
        QVERIFY(f.lines.messages.contains(QStringLiteral("Reconnect failed: fake failure")));
        QVERIFY(cell.reconnect_timer()->isActive());
        QCOMPARE(cell.reconnect_timer()->interval(), 2000);
        QCOMPARE(cell.reconnect_attempt(), 2);
    }

    void stream_end_is_ignored_on_an_empty_cell() {
        Fixture f;
        Q_EMIT f.cell.player_widget->streamEnded();
        QVERIFY(!f.cell.reconnect_timer()->isActive());
        QCOMPARE(f.cell.reconnect_attempt(), 0);
        QCOMPARE(f.cell.placeholder->text(), EMPTY_1);
    }

    void reconnect_without_a_player_keeps_waiting_text() {
        MultiViewCell cell(0);
        cell.channel.url = QStringLiteral("http://a/1.ts");
        Q_EMIT cell.player_widget->streamEnded();
        cell.reconnect_timer()->stop();
        cell._retry_current_stream();
        QVERIFY(!cell.player_widget->player);
        QVERIFY(!cell.reconnect_timer()->isActive());
        QCOMPARE(cell.reconnect_attempt(), 1);
        QCOMPARE(cell.placeholder->text(), QStringLiteral("Reconnecting..."));
    }

    void reported_failure_shows_unavailable_and_leaves_a_pending_reconnect() {
        Fixture f;
        MultiViewCell& cell = f.cell;
        cell.play_stream(QStringLiteral("http://a/1.ts"), QStringLiteral("One"));
        Q_EMIT cell.player_widget->streamEnded();
        Q_EMIT cell.player_widget->playbackFailed();
        QCOMPARE(cell.placeholder->text(), UNAVAILABLE_1);
        QVERIFY(cell.placeholder->isVisible());
        QVERIFY(!cell.loading_timeout()->isActive());
        QVERIFY(cell.reconnect_timer()->isActive());
        QCOMPARE(cell.channel.url, QStringLiteral("http://a/1.ts"));
    }

    // Without a player nothing can take the load: the failure stays up.
    void load_without_a_player_fails_and_stays_visible() {
        Lines lines;
        MultiViewCell cell(0, nullptr, true, lines.writer());
        cell.resize(400, 300);
        cell.show();
        cell._show_loading(QStringLiteral("One"));
        cell._do_play_stream(core::ChannelRef::address(QStringLiteral("http://a/1.ts"), QStringLiteral("One")));
        QCOMPARE(cell.placeholder->text(), FAILED_1);
        QVERIFY(cell.placeholder->isVisible());
        QVERIFY(!cell.loading_timeout()->isActive());
        QVERIFY(!cell.name_label->isVisible());
        QCOMPARE(cell.channel.url, QStringLiteral("http://a/1.ts"));
        QVERIFY(lines.messages.contains(QStringLiteral("Failed to loadfile, trying play(): no player")));
        QVERIFY(lines.messages.contains(QStringLiteral("Failed to play: no player")));
    }

    // A refused loadfile goes the widget's own way, whose time-out reports a
    // failure later.
    void refused_loadfile_falls_back_to_the_widget() {
        Fixture f;
        f.fake.failing.insert(QStringLiteral("loadfile"));
        f.cell.play_stream(QStringLiteral("http://a/1.ts"), QStringLiteral("One"));
        QCOMPARE(f.loads().size(), 2);
        QVERIFY(f.cell.player_widget->error_timeout() && f.cell.player_widget->error_timeout()->isActive());
        QCOMPARE(f.cell.placeholder->text(), QStringLiteral("One\n\nLoading..."));
        QVERIFY(f.cell.name_label->isVisible());
        QVERIFY(f.lines.messages.contains(QStringLiteral("Failed to loadfile, trying play(): fake failure")));
    }

    void refused_unpause_is_written_and_the_load_goes_on() {
        Fixture f;
        f.fake.failing.insert(QStringLiteral("pause"));
        f.cell.play_stream(QStringLiteral("http://a/1.ts"));
        QCOMPARE(f.loads().size(), 1);
        QVERIFY(f.lines.messages.contains(QStringLiteral("Could not unpause before loading: fake failure")));
    }

    // A start confirmed with debug output on tells the video pipeline the
    // player reported, without asking it: a player at its start is busy.
    void confirmed_start_tells_the_pipeline_without_waiting_for_the_player() {
        Fixture f;
        f.cell.play_stream(QStringLiteral("http://a/1.ts"), QStringLiteral("One"));
        f.fake.clear();
        Q_EMIT f.cell.player_widget->_playbackConfirmed();
        QTRY_VERIFY(f.cell.player_widget->playback_started);
        QCOMPARE(f.fake.waited, QStringList());
        QVERIFY(f.lines.messages.contains(QStringLiteral("video pipeline: vo=None hwdec=None")));
    }

    // Credentials are masked before the URL is shortened.
    void debug_lines_mask_then_shorten() {
        Fixture f(3);
        const QString url = QStringLiteral("http://example.com:8080/live/someuser/longsecretpassword/12345.ts");
        f.cell.play_stream(url, QStringLiteral("Sport"));
        const QString line = f.lines.messages.filter(QStringLiteral("Playing: ")).value(0);
        QCOMPARE(line, QStringLiteral("Playing: Sport (http://example.com:8080/live/***/***/12345.ts...)"));
        QVERIFY(f.lines.tags.contains(QStringLiteral("[MultiViewCell 3]")));

        Lines quiet;
        MultiViewCell silent(0, nullptr, false, quiet.writer());
        silent._debug(QStringLiteral("x"));
        QVERIFY(quiet.messages.isEmpty());
    }

    void muting_needs_a_player() {
        Fixture f;
        f.cell._set_muted(true);
        QCOMPARE(f.fake.properties, QStringList{QStringLiteral("mute=yes")});
        MultiViewCell bare(0);
        bare._set_muted(true);  // no player: nothing to change, nothing remembered
        QVERIFY(!bare.player_widget->player);
    }

    void cleanup_releases_the_player() {
        Fixture f;
        f.cell.play_stream(QStringLiteral("http://a/1.ts"));
        Q_EMIT f.cell.player_widget->streamEnded();
        f.cell.cleanup();
        QVERIFY(!f.cell.reconnect_timer()->isActive());
        QVERIFY(!f.cell.player_widget->player);
        QVERIFY(f.fake.destroyed);

        MultiViewCell bare(0);
        bare.cleanup();
        QVERIFY(!bare.player_widget->player);
    }

    // The real libmpv: one player, made in the background and muted, however
    // often asked; a stream asked for meanwhile waits for it.
    void start_player_creates_one_muted_player() {
        MultiViewCell cell(0);
        QSignalSpy created(&cell, &MultiViewCell::player_created);
        cell.start_player();
        cell.start_player();
        QTRY_COMPARE_WITH_TIMEOUT(created.count(), 1, 30000);
        player::MpvPlayer* first = cell.player_widget->player;
        QVERIFY(first);
        QCOMPARE(first->get_flag(QStringLiteral("mute")), std::optional<bool>(true));
        cell.start_player();
        QCOMPARE(cell.player_widget->player, first);
        cell.cleanup();
        QVERIFY(!cell.player_widget->player);
    }

    // Ended while its player is still being made: the player is waited for
    // and ended with the cell, and nothing arrives afterwards.
    void cleanup_while_the_player_is_being_made() {
        MultiViewCell cell(0);
        QSignalSpy created(&cell, &MultiViewCell::player_created);
        cell.start_player();
        QVERIFY(cell.player_widget->player_pending());
        cell.play_stream(QStringLiteral("http://127.0.0.1:9/never.ts"), QStringLiteral("Never"));
        cell.cleanup();
        QVERIFY(!cell.player_widget->player_pending());
        QVERIFY(!cell.player_widget->player);
        player::wait_for_background_players();
        QCoreApplication::processEvents();
        QCOMPARE(created.count(), 0);
        QVERIFY(!cell.player_widget->player);
    }

    // Let go in the background: `done` runs once the player has ended, also
    // when the release was asked for before the player arrived.
    void dispose_runs_done_after_the_player_has_ended_data() {
        QTest::addColumn<bool>("wait_for_player");
        QTest::newRow("player in place") << true;
        QTest::newRow("player still being made") << false;
    }
    void dispose_runs_done_after_the_player_has_ended() {
        QFETCH(bool, wait_for_player);
        MultiViewCell cell(0);
        QSignalSpy created(&cell, &MultiViewCell::player_created);
        cell.start_player();
        if (wait_for_player) QTRY_COMPARE_WITH_TIMEOUT(created.count(), 1, 30000);
        bool done = false;
        cell.dispose([&done] { done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
        QVERIFY(!cell.player_widget->player);
        QVERIFY(!cell.player_widget->player_pending());
    }

private:
    QTemporaryDir shots_;
};

QTEST_MAIN(TestMultiViewCell)
#include "test_multiview_cell.moc"
