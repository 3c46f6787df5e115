// A real grid under Xvfb: four loopback streams played by real libmpv in a
// 2x2 grid show pictures on the X server, maximising and restoring a cell
// keeps every stream playing, and a layout switch starts over with idle cells.
// A cell's queued start keeps its order against what the cell is asked next,
// and a cell can go while its start is still queued.
#include "multiview/multiview_widget.h"
#include "multiview/x11_probe.h"

#include "player/mpv_player.h"
#include "player/video_options.h"
#include "support/clips.h"
#include "support/http_server.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <thread>

using namespace multiview;

namespace {

// Share of non-black pixels in the middle half of `w` on the screen as the X
// server shows it, the video windows' pixels included. Other tests' windows
// share the display: the window is raised first (the server handles the
// raise before the grab, both going over one connection).
double lit_share(QWidget* w) {
    w->window()->raise();
    const QRect area(w->mapToGlobal(QPoint(0, 0)), w->size());
    const QRect middle(area.x() + area.width() / 4, area.y() + area.height() / 4, area.width() / 2, area.height() / 2);
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, middle.x(), middle.y(), middle.width(), middle.height())
                            .toImage();
    if (shot.isNull()) return 0;
    int lit = 0, total = 0;
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4) {
            ++total;
            if (qGray(shot.pixel(x, y)) > 40) ++lit;
        }
    return total ? double(lit) / total : 0;
}

double time_pos(const MultiViewCell* cell) {
    player::MpvPlayer* p = cell->player_widget->player;
    return p ? p->get_double(QStringLiteral("time-pos")).value_or(-1) : -1;
}

// A 1x2 grid in a window of its own, shown, with both cells' players made.
struct ShownGrid {
    QWidget window;
    MultiViewWidget* grid = nullptr;

    ShownGrid() {
        window.setGeometry(0, 0, 640, 360);
        auto* box = new QVBoxLayout(&window);
        box->setContentsMargins(0, 0, 0, 0);
        grid = new MultiViewWidget(&window);
        box->addWidget(grid);
        grid->setup_grid(*MULTIVIEW_LAYOUTS.find(QStringLiteral("1x2_horizontal")));
        window.show();
    }
    // False when the window or a player did not come.
    bool start() {
        if (!QTest::qWaitForWindowExposed(&window)) return false;
        QCoreApplication::processEvents();
        grid->start_players();
        return QTest::qWaitFor([this] {
            return std::all_of(grid->cells.begin(), grid->cells.end(),
                               [](const MultiViewCell* c) { return c->player_widget->player != nullptr; });
        }, 30000);
    }
};

QString text_property(player::MpvPlayer* p, const char* name) {
    return p->get_string(QString::fromLatin1(name)).value_or(QString());
}

}  // namespace

class TestMultiViewPlayback : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs the X server of the test run");
        qputenv("TAVRIN_SCREENSHOTS_DIR", shots_.filePath("shots").toUtf8());
        // No sound device on a test machine; libmpv's fallbacks are not safe
        // with several players starting at once.
        player::OptionMap quiet;
        quiet.set("ao", "null");
        player::set_extra_player_options(quiet);
        server_ = std::make_unique<support::LoopbackServer>();
        for (int i = 0; i < 4; ++i) server_->route(QStringLiteral("/live%1.ts").arg(i), support::live_clip_response());
    }
    void cleanupTestCase() { server_.reset(); }

    void four_streams_play_and_survive_maximise_and_switch() {
        QWidget window;
        window.setGeometry(0, 0, 960, 640);
        auto* box = new QVBoxLayout(&window);
        box->setContentsMargins(0, 0, 0, 0);
        auto* grid = new MultiViewWidget(&window);
        box->addWidget(grid);
        grid->setup_grid(*MULTIVIEW_LAYOUTS.find(QStringLiteral("2x2")));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        grid->start_players();
        QVERIFY(!X11_PROBE.off);  // the probe ran on the real server
        for (MultiViewCell* cell : std::as_const(grid->cells)) QTRY_VERIFY_WITH_TIMEOUT(cell->player_widget->player, 30000);

        // Idle cells show their dark placeholder: the measure sees no picture yet.
        for (MultiViewCell* cell : std::as_const(grid->cells)) QTRY_VERIFY(lit_share(cell) < 0.3);

        QList<std::shared_ptr<QSignalSpy>> started;
        for (int i = 0; i < 4; ++i) {
            started << std::make_shared<QSignalSpy>(grid->cells[i]->player_widget, &player::MPVWidget::playbackStarted);
            grid->play_in_cell(i, server_->url(QStringLiteral("/live%1.ts").arg(i)), QStringLiteral("Live %1").arg(i + 1));
        }
        for (int i = 0; i < 4; ++i) QTRY_VERIFY_WITH_TIMEOUT(started[i]->count() >= 1, 60000);
        for (MultiViewCell* cell : std::as_const(grid->cells)) {
            QVERIFY(!cell->placeholder->isVisible());
            QVERIFY(cell->name_label->isVisible());
            QTRY_VERIFY2_WITH_TIMEOUT(lit_share(cell) > 0.3, qPrintable(cell->channel.name), 30000);
        }

        // Maximised without chrome: the same players go on, the cell fills the grid.
        QList<player::MpvPlayer*> players;
        for (MultiViewCell* cell : std::as_const(grid->cells)) players << cell->player_widget->player;
        grid->maximize_cell(1, true);
        QTRY_COMPARE(grid->cells[1]->geometry(), grid->rect());
        QTRY_VERIFY_WITH_TIMEOUT(lit_share(grid) > 0.3, 30000);
        const double before = time_pos(grid->cells[2]);
        QTRY_VERIFY_WITH_TIMEOUT(time_pos(grid->cells[2]) > before + 0.5, 30000);  // hidden cells keep playing
        grid->restore_grid();
        for (int i = 0; i < 4; ++i) {
            MultiViewCell* cell = grid->cells[i];
            QCOMPARE(cell->player_widget->player, players[i]);
            QCOMPARE(cell->channel.url, server_->url(QStringLiteral("/live%1.ts").arg(i)));
            QVERIFY(cell->isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(lit_share(cell) > 0.3, 30000);
        }
        QCOMPARE(grid->get_resume_stream().first, server_->url(QStringLiteral("/live1.ts")));

        // A switch disposes of the old cells and their players.
        const QList<CellStream> streams = grid->get_all_streams();
        grid->setup_grid(*MULTIVIEW_LAYOUTS.find(QStringLiteral("1x2_horizontal")));
        QCoreApplication::processEvents();
        grid->start_players();
        QCOMPARE(grid->cells.size(), 2);
        QCOMPARE(grid->grid_layout->rowStretch(1), 0);
        QCOMPARE(grid->grid_layout->columnStretch(1), 1);
        for (int i = 0; i < 2; ++i) grid->play_in_cell(i, streams[i].url, streams[i].name);
        QSignalSpy second(grid->cells[1]->player_widget, &player::MPVWidget::playbackStarted);
        QTRY_VERIFY_WITH_TIMEOUT(second.count() >= 1, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(lit_share(grid->cells[1]) > 0.3, 30000);
        grid->cleanup();
    }

    // A cell's start is queued in its player, not waited for. What the cell
    // is asked right after (a stop, another stream) is queued behind it and
    // wins; a request waited for would overtake the queued start.
    void a_request_right_after_the_start_wins_data() {
        QTest::addColumn<QString>("then");
        QTest::addColumn<bool>("plays_second");
        QTest::newRow("stopped") << QStringLiteral("stop") << false;
        QTest::newRow("emptied") << QStringLiteral("empty") << false;
        QTest::newRow("given another stream") << QStringLiteral("replace") << true;
        QTest::newRow("loaded again at once") << QStringLiteral("load") << true;
    }
    void a_request_right_after_the_start_wins() {
        QFETCH(QString, then);
        QFETCH(bool, plays_second);
        ShownGrid shown;
        QVERIFY(shown.start());
        MultiViewCell* cell = shown.grid->cells[0];
        player::MpvPlayer* p = cell->player_widget->player;
        const QString first = server_->url(QStringLiteral("/live0.ts"));
        const QString second = server_->url(QStringLiteral("/live1.ts"));

        // The core is busy, as a player setting up its output is: another
        // thread holds it with a long request (a long text to expand), so
        // the cell's start waits in the queue while the next request comes.
        const QByteArray long_text = QByteArray("${osd-level}").repeated(200000);
        std::thread busy([p, &long_text] {
            const char* args[] = {"expand-text", long_text.constData(), nullptr};
            p->api()->mpv_command(p->handle(), args);
        });
        QThread::msleep(50);  // the other thread is inside its request by then, or the test is merely weaker
        cell->play_stream(first, QStringLiteral("First"));
        if (then == QLatin1String("stop")) cell->stop_stream();
        else if (then == QLatin1String("empty")) cell->play_stream(QString());
        else if (then == QLatin1String("replace")) cell->play_stream(second, QStringLiteral("Second"));
        else cell->_do_play_stream(core::ChannelRef::address(second, QStringLiteral("Second")));

        busy.join();
        // Every request of the cell has run in the player: its playlist is
        // what the last one left.
        QTRY_VERIFY_WITH_TIMEOUT(!cell->pending_url() && p->requests_in_flight() == 0, 30000);
        if (!plays_second) {
            QCOMPARE(text_property(p, "playlist-count"), QStringLiteral("0"));
            QTRY_VERIFY_WITH_TIMEOUT(p->get_flag(QStringLiteral("idle-active")).value_or(false), 30000);
            QVERIFY(cell->channel.url.isEmpty());
            return;
        }
        QCOMPARE(text_property(p, "playlist-count"), QStringLiteral("1"));
        QCOMPARE(text_property(p, "playlist/0/filename"), second);
        QTRY_COMPARE_WITH_TIMEOUT(text_property(p, "path"), second, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(time_pos(cell) > 0.5, 30000);
        QCOMPARE(cell->channel.url, second);
    }

    // A cell let go of while its start is still queued: ending the player
    // waits for the queued requests, and their replies go with it.
    void a_cell_ends_while_its_start_is_queued_data() {
        QTest::addColumn<bool>("in_background");
        QTest::newRow("at once") << false;
        QTest::newRow("in the background") << true;
    }
    void a_cell_ends_while_its_start_is_queued() {
        QFETCH(bool, in_background);
        ShownGrid shown;
        QVERIFY(shown.start());
        MultiViewCell* cell = shown.grid->cells[0];
        cell->play_stream(server_->url(QStringLiteral("/live0.ts")), QStringLiteral("First"));
        QVERIFY(cell->player_widget->player->requests_in_flight() > 0);
        if (in_background) {
            bool ended = false;
            cell->dispose([&ended] { ended = true; });
            QTRY_VERIFY_WITH_TIMEOUT(ended, 30000);
        } else {
            cell->cleanup();
        }
        QVERIFY(!cell->player_widget->player);
        // A drain the player queued before it went finds nothing to read.
        QCoreApplication::processEvents();
        // The other cell still plays.
        MultiViewCell* other = shown.grid->cells[1];
        other->play_stream(server_->url(QStringLiteral("/live1.ts")), QStringLiteral("Second"));
        QTRY_VERIFY_WITH_TIMEOUT(time_pos(other) > 0.5, 30000);
    }

private:
    QTemporaryDir shots_;
    std::unique_ptr<support::LoopbackServer> server_;
};

QTEST_MAIN(TestMultiViewPlayback)
#include "test_multiview_playback.moc"
