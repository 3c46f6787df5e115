// The multi-view grid without decoding: building and switching layouts,
// starting the players against a scripted window probe, the active and the
// maximised cell, the stream queries, and the layout thumbnail. Cells get
// fake players wherever a stream is played.
#include "multiview/layout_thumbnail.h"
#include "multiview/multiview_widget.h"
#include "multiview/x11_probe.h"

#include "fake_mpv.h"
#include "player/background_players.h"
#include "player/video_options.h"
#include "support/clips.h"
#include "support/fake_clock.h"

#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <deque>
#include <memory>

using namespace multiview;

namespace {

const MultiViewLayout& layout(const char* id) { return *MULTIVIEW_LAYOUTS.find(QString::fromLatin1(id)); }

struct Lines {
    QStringList messages;
    player::DebugWriter writer() {
        return [this](const QString&, const QString& message) { messages << message; };
    }
};

struct Grid {
    Lines lines;
    std::deque<FakeMpv> fakes;  // outlive the players the grid's cells hold
    MultiViewWidget grid{nullptr, true, lines.writer()};
    explicit Grid(const char* id = nullptr) {
        grid.resize(800, 600);
        if (id) grid.setup_grid(layout(id));
    }
    // Every cell gets a fake player.
    void fake_players() {
        fakes.clear();
        for (MultiViewCell* cell : std::as_const(grid.cells)) install(fakes.emplace_back(), *cell);
    }
    QRect cell_position(int i) const {
        int row = 0, col = 0, rowspan = 0, colspan = 0;
        const int at = grid.grid_layout->indexOf(grid.cells[i]);
        if (at < 0) return {};
        grid.grid_layout->getItemPosition(at, &row, &col, &rowspan, &colspan);
        return QRect(col, row, colspan, rowspan);
    }
};

QList<int> row_stretch(const QGridLayout* g, int n) {
    QList<int> out;
    for (int i = 0; i < n; ++i) out << g->rowStretch(i);
    return out;
}
QList<int> column_stretch(const QGridLayout* g, int n) {
    QList<int> out;
    for (int i = 0; i < n; ++i) out << g->columnStretch(i);
    return out;
}

// A window system whose containers turn viewable after `unmapped_polls`
// answers, the clock moving `step_ms` with every answer.
struct ScriptedX {
    int unmapped_polls = 0;
    qint64 step_ms = 0;
    support::FakeClock* clock = nullptr;
    int calls = 0;
    X11Lib lib() {
        X11Lib l;
        l.XGetWindowAttributes = [this](void*, unsigned long, WA* out) {
            ++calls;
            if (clock) clock->advance_ms(step_ms);
            *out = WA{0, 0, 10, 10, calls > unmapped_polls ? 2 : 0};
            return 1;
        };
        l.XQueryTree = [](void*, unsigned long, unsigned long*, unsigned long*, unsigned long** kids, unsigned* n) {
            *kids = nullptr;
            *n = 0;
            return 1;
        };
        l.XFree = [](void*) { return 1; };
        return l;
    }
};

}  // namespace

class TestMultiViewGrid : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        qputenv("TAVRIN_SCREENSHOTS_DIR", shots_.filePath("shots").toUtf8());
        // No sound device on a test machine.
        player::OptionMap quiet;
        quiet.set("ao", "null");
        player::set_extra_player_options(quiet);
    }
    void cleanup() {
        X11_PROBE.lib.reset();
        X11_PROBE.dpy = nullptr;
        X11_PROBE.off = false;
        X11_PROBE.loader = &load_qt_xcb;
    }

    void new_grid_is_empty() {
        MultiViewWidget grid;
        QVERIFY(grid.cells.isEmpty());
        QCOMPARE(grid.cell_count, 0);
        QCOMPARE(grid.active_cell_index, 0);
        QCOMPARE(grid.get_layout_id(), QString());
        QVERIFY(grid.get_all_streams().isEmpty());
        QCOMPARE(grid.get_resume_stream(), (QPair<QString, QString>()));
        QVERIFY(!grid.is_cell_maximized());
        QCOMPARE(grid.grid_layout->contentsMargins(), QMargins(2, 2, 2, 2));
        QCOMPARE(grid.grid_layout->spacing(), 4);
        QCOMPARE(grid.styleSheet(), QStringLiteral("background: black;"));
        grid.set_active_cell(0);
        grid.maximize_cell(0);
        grid.play_in_cell(0, QStringLiteral("http://a"));
        QVERIFY(!grid.is_cell_maximized());
        grid.cleanup();  // empties the layout only
        QCOMPARE(grid.grid_layout->count(), 0);
    }

    void setup_builds_idle_cells_with_cell_0_active() {
        Lines lines;
        MultiViewWidget grid(nullptr, true, lines.writer());
        QSignalSpy active(&grid, &MultiViewWidget::active_cell_changed);
        grid.setup_grid(layout("1+2_left"));
        QCOMPARE(grid.cell_count, 3);
        QCOMPARE(grid.cells.size(), 3);
        QCOMPARE(grid.get_layout_id(), QStringLiteral("1+2_left"));
        QCOMPARE(active.count(), 1);
        QCOMPARE(active.at(0).at(0).toInt(), 0);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(grid.cells[i]->cell_index, i);
            QCOMPARE(grid.cells[i]->is_active, i == 0);
            QVERIFY(!grid.cells[i]->player_widget->player);
            QVERIFY(grid.cells[i]->debug_enabled);
        }
        QVERIFY(lines.messages.contains(QStringLiteral("Grid set up with 3 cells, layout: 1+2_left")));
        Grid g;
        g.grid.setup_grid(layout("1+2_left"));
        QCOMPARE(g.cell_position(0), QRect(0, 0, 1, 2));
        QCOMPARE(g.cell_position(1), QRect(1, 0, 1, 1));
        QCOMPARE(g.cell_position(2), QRect(1, 1, 1, 1));
    }

    // The grid keeps the rows and columns of the largest layout it held.
    void switching_to_a_smaller_layout_resets_the_stretch() {
        Grid g("4x3");
        g.grid.show();
        QList<QPointer<MultiViewCell>> old;
        for (MultiViewCell* c : std::as_const(g.grid.cells)) old << c;
        QCOMPARE(old.size(), 12);
        g.grid.setup_grid(layout("1x2_horizontal"));
        QCOMPARE(row_stretch(g.grid.grid_layout, 3), QList<int>({1, 0, 0}));
        QCOMPARE(column_stretch(g.grid.grid_layout, 4), QList<int>({1, 1, 0, 0}));
        QCOMPARE(g.grid.cells.size(), 2);
        QCOMPARE(g.grid.grid_layout->count(), 2);
        QTRY_VERIFY(std::all_of(old.begin(), old.end(), [](const QPointer<MultiViewCell>& c) { return c.isNull(); }));
        // The two new cells share the whole grid.
        QTRY_COMPARE(g.grid.cells[0]->geometry().height(), g.grid.height() - 4);
        QCOMPARE(g.grid.cells[0]->width() + g.grid.cells[1]->width(), g.grid.width() - 4 - 4);
    }

    void setup_after_a_chromeless_maximise_starts_in_grid_view() {
        Grid g("2x2");
        g.grid.maximize_cell(1, true);
        QCOMPARE(g.grid.grid_layout->spacing(), 0);
        g.grid.setup_grid(layout("2x2"));
        QVERIFY(!g.grid.is_cell_maximized());
        QVERIFY(!g.grid.is_chrome_hidden());
        QCOMPARE(g.grid.grid_layout->contentsMargins(), QMargins(2, 2, 2, 2));
        QCOMPARE(g.grid.grid_layout->spacing(), 4);
        QCOMPARE(g.grid.active_cell_index, 0);
    }

    void active_cell() {
        Grid g("2x2");
        QSignalSpy active(&g.grid, &MultiViewWidget::active_cell_changed);
        g.grid.set_active_cell(2);
        g.grid.set_active_cell(2);
        g.grid.set_active_cell(4);
        g.grid.set_active_cell(-1);
        QCOMPARE(active.count(), 2);
        QCOMPARE(g.grid.active_cell_index, 2);
        for (int i = 0; i < 4; ++i) QCOMPARE(g.grid.cells[i]->is_active, i == 2);
        QVERIFY(g.lines.messages.contains(QStringLiteral("Active cell: 2")));

        // A click makes a cell active; a double click is passed on.
        QSignalSpy dbl(&g.grid, &MultiViewWidget::cell_double_clicked);
        Q_EMIT g.grid.cells[3]->clicked();
        QCOMPARE(g.grid.active_cell_index, 3);
        Q_EMIT g.grid.cells[1]->double_clicked();
        QCOMPARE(dbl.count(), 1);
        QCOMPARE(dbl.at(0).at(0).toInt(), 1);
    }

    void stream_changes_reach_the_grid_only_from_the_active_cell() {
        Grid g("2x2");
        g.fake_players();
        g.grid.set_active_cell(1);
        QSignalSpy active(&g.grid, &MultiViewWidget::active_cell_changed);
        g.grid.play_in_cell(2, QStringLiteral("http://a/2.ts"));
        QCOMPARE(active.count(), 0);
        g.grid.play_in_cell(1, QStringLiteral("http://a/1.ts"));
        Q_EMIT g.grid.cells[1]->player_widget->playbackStarted();
        QCOMPARE(active.count(), 2);
        QCOMPARE(active.at(1).at(0).toInt(), 1);
        QCOMPARE(g.grid.active_cell_index, 1);
    }

    void maximise_and_restore_without_chrome() {
        Grid g("2x2");
        g.grid.show();
        QSignalSpy active(&g.grid, &MultiViewWidget::active_cell_changed);
        g.grid.maximize_cell(1, true);
        QVERIFY(g.grid.is_cell_maximized());
        QVERIFY(g.grid.is_chrome_hidden());
        QCOMPARE(g.grid.maximized_cell_index, 1);
        QCOMPARE(g.cell_position(1), QRect(0, 0, 2, 2));
        for (int i = 0; i < 4; ++i) QCOMPARE(g.grid.cells[i]->isVisible(), i == 1);
        QCOMPARE(g.grid.active_cell_index, 1);
        QCOMPARE(active.count(), 1);
        QCOMPARE(g.grid.grid_layout->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(g.grid.grid_layout->spacing(), 0);
        QVERIFY(!g.grid.cells[1]->chrome_visible());
        QTRY_COMPARE(g.grid.cells[1]->geometry(), g.grid.rect());

        g.grid.maximize_cell(1, true);  // already maximised
        QCOMPARE(active.count(), 1);

        g.grid.restore_grid();
        QVERIFY(!g.grid.is_cell_maximized());
        QVERIFY(!g.grid.is_chrome_hidden());
        QCOMPARE(g.cell_position(1), QRect(1, 0, 1, 1));
        for (int i = 0; i < 4; ++i) {
            QVERIFY(g.grid.cells[i]->isVisible());
            QVERIFY(g.grid.cells[i]->chrome_visible());
        }
        QCOMPARE(g.grid.grid_layout->contentsMargins(), QMargins(2, 2, 2, 2));
        QCOMPARE(g.grid.grid_layout->spacing(), 4);
        QCOMPARE(g.grid.active_cell_index, 1);
        QCOMPARE(g.grid.cells[1]->styleSheet(), QStringLiteral("multiview--MultiViewCell { border: 2px solid #4CAF50; }"));
        const int lines = g.lines.messages.size();
        g.grid.restore_grid();  // nothing to restore
        QCOMPARE(g.lines.messages.size(), lines);
    }

    void maximise_with_chrome_keeps_margins() {
        Grid g("1+3");
        g.grid.maximize_cell(0);
        QCOMPARE(g.cell_position(0), QRect(0, 0, 2, 3));
        QVERIFY(!g.grid.is_chrome_hidden());
        QCOMPARE(g.grid.grid_layout->spacing(), 4);
        QVERIFY(g.grid.cells[0]->chrome_visible());
        g.grid.restore_grid();
        QCOMPARE(g.cell_position(0), QRect(0, 0, 1, 3));
        QCOMPARE(g.grid.grid_layout->contentsMargins(), QMargins(2, 2, 2, 2));
        g.grid.maximize_cell(7);
        QVERIFY(!g.grid.is_cell_maximized());
    }

    void play_in_cell_remembers_only_real_streams() {
        Grid g("2x2");
        g.fake_players();
        g.grid.play_in_cell(1, QStringLiteral("http://a/1.ts"), QStringLiteral("One"), QStringLiteral("logo1"));
        QCOMPARE(g.grid.last_stream_cell_index(), std::optional<int>(1));
        g.grid.play_in_cell(3, QStringLiteral("http://a/3.ts"));
        g.grid.play_in_cell(3, QString());
        QCOMPARE(g.grid.last_stream_cell_index(), std::optional<int>(3));
        QCOMPARE(g.grid.cells[3]->channel.url, QString());
        QCOMPARE(g.fakes[3].commands_named(QStringLiteral("stop")).size(), 1);
        g.grid.play_in_cell(4, QStringLiteral("http://a/4.ts"));
        QCOMPARE(g.grid.last_stream_cell_index(), std::optional<int>(3));
        QCOMPARE(g.grid.cells[1]->channel.name, QStringLiteral("One"));
        QCOMPARE(g.grid.active_cell_index, 0);
    }

    void resume_stream_data() {
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("last");       // the cell last given a stream
        QTest::addColumn<QList<int>>("playing");  // cells that keep a stream
        QTest::addColumn<QString>("expected");
        QTest::newRow("active cell first") << 2 << 1 << QList<int>{0, 1, 2} << "http://a/2.ts";
        QTest::newRow("active empty: last stream cell") << 1 << 2 << QList<int>{0, 2} << "http://a/2.ts";
        QTest::newRow("then the first from 0") << 0 << 2 << QList<int>{1} << "http://a/1.ts";
        QTest::newRow("none") << 0 << 2 << QList<int>{} << "";
    }
    void resume_stream() {
        QFETCH(int, active);
        QFETCH(int, last);
        QFETCH(QList<int>, playing);
        QFETCH(QString, expected);
        Grid g("2x2");
        g.fake_players();
        for (int i = 0; i < 4; ++i)
            if (i != last) g.grid.play_in_cell(i, QStringLiteral("http://a/%1.ts").arg(i), QStringLiteral("N%1").arg(i));
        g.grid.play_in_cell(last, QStringLiteral("http://a/%1.ts").arg(last), QStringLiteral("N%1").arg(last));
        for (int i = 0; i < 4; ++i)
            if (!playing.contains(i)) g.grid.cells[i]->stop_stream();
        g.grid.set_active_cell(active);
        const QPair<QString, QString> resume = g.grid.get_resume_stream();
        QCOMPARE(resume.first, expected);
        QCOMPARE(resume.second, expected.isEmpty() ? QString() : QStringLiteral("N") + expected.mid(9, 1));
    }

    void all_streams_has_one_record_per_cell() {
        Grid g("1+2_top");
        g.fake_players();
        g.grid.play_in_cell(1, QStringLiteral("http://a/1.ts"), QStringLiteral("One"), QStringLiteral("logo1"));
        QCOMPARE(g.grid.get_all_streams(),
                 QList<CellStream>({{}, {QStringLiteral("http://a/1.ts"), QStringLiteral("One"), QStringLiteral("logo1")}, {}}));
        // A stopped cell keeps its logo.
        g.grid.cells[1]->stop_stream();
        QCOMPARE(g.grid.get_all_streams().at(1), (CellStream{QString(), QString(), QStringLiteral("logo1")}));
    }

    void resize_is_announced() {
        Grid g("2x2");
        QSignalSpy resized(&g.grid, &MultiViewWidget::resized);
        g.grid.resize(640, 480);
        g.grid.show();
        QTRY_VERIFY(resized.count() >= 1);
    }

    // --- starting the players ---------------------------------------------

    void players_start_at_once_when_windows_are_viewable() {
        Grid g("2x2");
        g.fake_players();
        g.grid.show();
        ScriptedX x;
        X11_PROBE.lib = x.lib();
        g.grid.start_players();
        QTRY_VERIFY(g.lines.messages.contains(QStringLiteral("Started 4 players")));
        QCOMPARE(x.calls, 4);  // one look per cell
    }

    void waiting_for_windows_is_counted_in_sleeps() {
        support::FakeClock clock;
        support::ScopedClock scoped(clock);
        Grid g("2x2");
        g.fake_players();
        g.grid.show();
        ScriptedX x;
        x.unmapped_polls = 3;
        X11_PROBE.lib = x.lib();
        g.grid.start_players();
        QTRY_VERIFY(g.lines.messages.contains(QStringLiteral("Started 4 players (waited 15 ms for cells to appear)")));
        QCOMPARE(x.calls, 3 + 4);
    }

    // One deadline for all cells: once the first cells used it up, every
    // later cell gets a single look and its player starts anyway.
    void windows_that_never_map_share_one_deadline() {
        support::FakeClock clock;
        support::ScopedClock scoped(clock);
        Grid g("2x2");
        g.grid.show();
        ScriptedX x;
        x.unmapped_polls = 1000;
        x.step_ms = 250;
        x.clock = &clock;
        X11_PROBE.lib = x.lib();
        // Players the cells already have are kept; a fresh cell would make a real one.
        g.fake_players();
        QList<player::MpvPlayer*> players;
        for (MultiViewCell* c : std::as_const(g.grid.cells)) players << c->player_widget->player;
        g.grid.start_players();
        QTRY_VERIFY(g.lines.messages.contains(QStringLiteral("Started 4 players (waited 15 ms for cells to appear)")));
        QCOMPARE(x.calls, 4 + 3);
        for (int i = 0; i < 4; ++i) QCOMPARE(g.grid.cells[i]->player_widget->player, players[i]);
    }

    void render_api_cells_start_without_looking() {
        Grid g("1x2_vertical");
        g.fake_players();
        ScriptedX x;
        X11_PROBE.lib = x.lib();
        for (MultiViewCell* c : std::as_const(g.grid.cells)) c->player_widget->uses_render_api = true;
        g.grid.start_players();
        QCOMPARE(x.calls, 0);
        QVERIFY(g.lines.messages.contains(QStringLiteral("Started 2 players")));  // nothing to wait for
    }

    // New cells appear a few per turn of the event loop, each already in its
    // final place, and no player is made before its cell is up and the
    // players are started; a stream given meanwhile waits for the player.
    void cells_appear_in_their_places_and_hold_their_players() {
        Grid g("2x2");
        g.grid.show();
        for (MultiViewCell* c : std::as_const(g.grid.cells)) QVERIFY(!c->isVisible());
        g.grid.grid_layout->activate();
        QList<QRect> places;
        for (MultiViewCell* c : std::as_const(g.grid.cells)) places << c->geometry();
        QTRY_VERIFY(std::all_of(g.grid.cells.begin(), g.grid.cells.end(), [](MultiViewCell* c) { return c->isVisible(); }));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(g.grid.cells[i]->geometry(), places[i]);
            for (int j = 0; j < i; ++j) QVERIFY(!places[i].intersects(places[j]));
        }

        const QString url = support::clip(QStringLiteral("clip.ts"));
        g.grid.play_in_cell(0, url, QStringLiteral("Clip"));
        MultiViewCell* cell = g.grid.cells[0];
        QVERIFY(!cell->player_widget->player && !cell->player_widget->player_pending());
        QCOMPARE(cell->channel.url, url);
        QVERIFY(cell->placeholder->text().endsWith(QStringLiteral("Loading...")));
        ScriptedX x;
        X11_PROBE.lib = x.lib();
        g.grid.start_players();
        QTRY_VERIFY_WITH_TIMEOUT(cell->player_widget->player && cell->player_widget->player->requests_in_flight() == 0,
                                 30000);
        QCOMPARE(cell->player_widget->player->get_string(QStringLiteral("playlist/0/filename")), std::optional(url));
        g.grid.cleanup();
    }

    void start_players_creates_a_muted_player_per_cell() {
        Grid g("1x2_horizontal");
        g.grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g.grid));
        QSignalSpy created(&g.grid, &MultiViewWidget::cell_player_created);
        g.grid.start_players();
        QTRY_COMPARE_WITH_TIMEOUT(created.count(), 2, 30000);
        for (MultiViewCell* c : std::as_const(g.grid.cells)) {
            QVERIFY(c->player_widget->player);
            QCOMPARE(c->player_widget->player->get_flag(QStringLiteral("mute")), std::optional<bool>(true));
        }
        // The old cells leave at once and go once their players have ended.
        const QList<QPointer<MultiViewCell>> old(g.grid.cells.begin(), g.grid.cells.end());
        g.grid.cleanup();
        QVERIFY(g.grid.cells.isEmpty());
        QCOMPARE(g.grid.grid_layout->count(), 0);
        QCOMPARE(g.grid.cell_count, 2);  // kept until the next setup
        for (const QPointer<MultiViewCell>& cell : old) QTRY_VERIFY_WITH_TIMEOUT(cell.isNull(), 30000);
    }

    // --- the layout thumbnail ---------------------------------------------

    // A grid that is left goes only once the players of its cells have
    // ended (they draw into the cells' windows), however long one takes; the
    // wait for them can be bounded, and says when they have not ended.
    void a_left_grid_goes_once_its_players_have_ended() {
        std::deque<FakeMpv> fakes;
        QPointer<MultiViewWidget> grid = new MultiViewWidget;
        grid->setup_grid(layout("1x2_horizontal"));
        for (MultiViewCell* cell : std::as_const(grid->cells)) install(fakes.emplace_back(), *cell);
        Gate hung;
        const auto open = qScopeGuard([&hung] { hung.open(); });
        fakes[0].on_destroy = [&hung] { hung.wait(); };
        grid->cleanup();
        grid->dispose();
        QVERIFY(!grid->end_players_now(std::chrono::milliseconds(100)));
        QTest::qWait(50);
        QVERIFY(grid);
        hung.open();
        QTRY_VERIFY(grid.isNull());
        QVERIFY(fakes[0].destroyed);
        QVERIFY(fakes[1].destroyed);
        QVERIFY(player::wait_for_background_players(std::chrono::milliseconds(0)));
    }

    void thumbnail_paints_its_layout_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QList<QPoint>>("green");  // a point inside each green cell
        QTest::addColumn<QList<QPoint>>("grey");
        QTest::newRow("2x2") << "2x2" << QList<QPoint>{} << QList<QPoint>{{12, 12}, {56, 12}, {12, 41}, {56, 41}};
        QTest::newRow("1+3") << "1+3" << QList<QPoint>{{12, 12}, {12, 55}} << QList<QPoint>{{56, 12}, {56, 31}, {56, 50}};
        QTest::newRow("1+2_top") << "1+2_top" << QList<QPoint>{{12, 12}, {86, 28}} << QList<QPoint>{{12, 41}, {56, 41}};
    }
    void thumbnail_paints_its_layout() {
        QFETCH(QString, id);
        QFETCH(QList<QPoint>, green);
        QFETCH(QList<QPoint>, grey);
        LayoutThumbnailWidget tile(id, *MULTIVIEW_LAYOUTS.find(id));
        QCOMPARE(tile.size(), QSize(100, 70));
        QCOMPARE(tile.toolTip(), MULTIVIEW_LAYOUTS.find(id)->name);
        const QImage image = tile.grab().toImage();
        for (const QPoint& p : green) QCOMPARE(image.pixelColor(p), QColor(QStringLiteral("#4a7c59")));
        for (const QPoint& p : grey) QCOMPARE(image.pixelColor(p), QColor(QStringLiteral("#3a3a3a")));
        // Between the cells: the tile's own background.
        QCOMPARE(image.pixelColor(QPoint(50, 4)), QColor(QStringLiteral("#1a1a1a")));
        QCOMPARE(image.pixelColor(QPoint(50, 35)), QColor(QStringLiteral("#1a1a1a")));
    }

    void thumbnail_hover_and_clicks() {
        LayoutThumbnailWidget tile(QStringLiteral("3x3"), layout("3x3"));
        QSignalSpy clicked(&tile, &LayoutThumbnailWidget::clicked);
        QTest::mousePress(&tile, Qt::RightButton, {}, QPoint(5, 5));
        QTest::mousePress(&tile, Qt::MiddleButton, {}, QPoint(5, 5));
        QCOMPARE(clicked.count(), 0);
        QTest::mousePress(&tile, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("3x3"));

        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&tile, &enter);
        QVERIFY(tile.is_hovered);
        QCOMPARE(tile.grab().toImage().pixelColor(QPoint(50, 4)), QColor(QStringLiteral("#2a2a2a")));
        QCOMPARE(tile.grab().toImage().pixelColor(QPoint(0, 35)), QColor(QStringLiteral("#4CAF50")));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&tile, &leave);
        QVERIFY(!tile.is_hovered);
        QCOMPARE(tile.grab().toImage().pixelColor(QPoint(50, 4)), QColor(QStringLiteral("#1a1a1a")));
        QCOMPARE(tile.grab().toImage().pixelColor(QPoint(0, 35)), QColor(QStringLiteral("#444444")));
    }

    // Cells of equal size are all grey; a layout without cells paints none.
    void thumbnail_without_cells_paints_only_its_background() {
        LayoutThumbnailWidget tile(QStringLiteral("none"), MultiViewLayout{QStringLiteral("none"), {}, 2, 2, {}});
        const QImage image = tile.grab().toImage();
        QCOMPARE(image.pixelColor(QPoint(12, 12)), QColor(QStringLiteral("#1a1a1a")));
        QCOMPARE(image.pixelColor(QPoint(50, 35)), QColor(QStringLiteral("#1a1a1a")));
    }

private:
    QTemporaryDir shots_;
};

QTEST_MAIN(TestMultiViewGrid)
#include "test_multiview_grid.moc"
