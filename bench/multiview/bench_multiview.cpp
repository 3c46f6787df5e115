// How multi-view holds up over an evening, fed by live streams from the
// tests' loopback server (endless, sent faster than they play, as a panel
// sends them; in the whole window they are the live channels of an
// Xtream-style account the window has opened). First the start: the whole window from shown to its first
// quiet second, with empty settings and with a saved playlist the start-up
// action opens. Then the whole window as the user drives it: a screenshot
// of the playing main video, 25 rounds (after the session's first grid) of
// the layout chooser's "Restore Last Multi-View" bringing back a 2x2 grid,
// its four streams starting, and the question box's "Exit Multi-View" that
// plays the main video's stream on, with the resident memory the rounds
// leave behind and what the window's own stall watchdog saw meanwhile; and
// leaving a playing 3x3 grid for the channel played before it. Then a bare
// grid with twelve players: a 4x3 grid plays twelve streams, switches to
// 2x2 (four streams carried over) and back to 4x3. A 5 ms timer on the GUI
// thread measures the longest pause of the event loop in each step, split
// into the time the thread ran, stood waiting for a processor (the
// machine's load) and slept (waiting for something of the program's own);
// while twelve streams play, the process's CPU time and resident memory are
// read and shared out per cell. Prints each figure next to its budget
// (worst gap 50 ms, growth over the 25 rounds 64 MiB), and what held the
// event loop in a gap over the 33 ms the program aims at. Audio output is off
// (no sound device is assumed). Usage (under Xvfb): bench_multiview
#include "platform/runtime.h"
#include "app_base/folders.h"
#include "area/ui.h"
#include "controls/controls.h"
#include "multiview/layouts.h"
#include "multiview/multiview.h"
#include "multiview/multiview_widget.h"
#include "playback/playback.h"
#include "player/background_players.h"
#include "player/libmpv.h"
#include "player/mpv_widget.h"
#include "player/video_options.h"
#include "window/main_window.h"
#include "config/config_store.h"
#include "epg/guide.h"
#include "playlists/playlists.h"
#include "xtream/xtream.h"
#include "core/server_value.h"
#include "player/placeholder_video_widget.h"

#include "common/bench_common.h"
#include "common/playing_window.h"
#include "common/realistic_playlist.h"
#include "common/timed_application.h"
#include "support/clips.h"
#include "support/http_server.h"
#include "support/xtream_server.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QListWidget>
#include <QVBoxLayout>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using bench::spin;
using bench::StallWatchdog;
using bench::wait_until;
using core::Json;
using multiview::MultiViewWidget;

constexpr double kBudgetMs = 50.0;
// What the program aims at: a gap over it is named with what held the loop.
constexpr double kAimMs = 33.0;
constexpr int kSteadyMs = 5000;
constexpr int kRounds = 25;
constexpr qint64 kRoundsGrowthBudgetMiB = 64;
// A start is over once the event loop has run a second without a gap
// longer than this.
constexpr double kQuietGapMs = 20.0;
constexpr int kStartPlaylistEntries = 200000;

double cpu_seconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// What one step of the grid came to: the cells whose start was confirmed and
// the worst gap of the GUI thread meanwhile.
struct Step {
    int started = 0;
    double worst_gap = 0;
};

// Lays out `id`, starts its players as the multi-view control does (events
// first), plays `urls` into the first cells and waits for every start; prints
// which part of the step held the GUI thread longest.
Step show_layout(MultiViewWidget& grid, const char* id, const QStringList& urls, StallWatchdog& watchdog) {
    // Where the GUI thread's time goes: disposing of the old cells (their
    // players end), building the new ones, creating their players.
    QElapsedTimer t;
    t.start();
    grid.cleanup();
    const qint64 cleanup_ms = t.restart();
    grid.setup_grid(*multiview::MULTIVIEW_LAYOUTS.find(QString::fromLatin1(id)));
    const qint64 setup_ms = t.elapsed();
    QCoreApplication::processEvents();
    t.restart();
    grid.start_players();
    const qint64 start_ms = t.elapsed();
    QCoreApplication::processEvents();
    const double building_gap = watchdog.take_worst_ms();
    std::vector<std::unique_ptr<QSignalSpy>> started;
    const int n = std::min<int>(int(urls.size()), int(grid.cells.size()));
    for (int i = 0; i < n; ++i) {
        started.push_back(std::make_unique<QSignalSpy>(grid.cells[i]->player_widget, &player::MPVWidget::playbackStarted));
        grid.play_in_cell(i, urls[i], QStringLiteral("Channel %1").arg(i + 1));
    }
    wait_until([&] { return std::all_of(started.begin(), started.end(), [](const auto& s) { return s->count() > 0; }); },
               60000, 5);
    const double streams_gap = watchdog.take_worst_ms();
    std::printf("  %s: cleanup %lld ms, setup_grid %lld ms, start_players %lld ms; worst gap building %.1f ms, "
                "while the streams start %.1f ms\n",
                id, cleanup_ms, setup_ms, start_ms, building_gap, streams_gap);
    return {int(std::count_if(started.begin(), started.end(), [](const auto& s) { return s->count() > 0; })),
            std::max(building_gap, streams_gap)};
}

// A gap's split, for a figure read on a loaded machine.
QString split(const StallWatchdog& watchdog) {
    return QStringLiteral("%1 ms ran, %2 ms waited for a processor, %3 ms asleep")
        .arg(watchdog.last_worst_cpu_ms(), 0, 'f', 1)
        .arg(watchdog.last_worst_queued_ms(), 0, 'f', 1)
        .arg(watchdog.last_worst_blocked_ms(), 0, 'f', 1);
}

void report_gap(const char* step, double ms, int started, int wanted) {
    std::printf("%-34s worst gap %7.1f ms (budget %.0f ms) %s   started %d/%d\n", step, ms, kBudgetMs,
                ms <= kBudgetMs ? "ok" : "OVER", started, wanted);
}

// The gap of one window phase next to its budget, with what held the event
// loop when it is over.
void report_phase(const char* phase, double ms, bench::TimedApplication& app, const StallWatchdog& watchdog,
                  const char* note = "") {
    std::printf("%s: worst gap %.1f ms (budget %.0f ms) %s%s   (%s)\n", phase, ms, kBudgetMs,
                ms <= kBudgetMs ? "ok" : "OVER", note, qPrintable(split(watchdog)));
    if (ms > kAimMs) std::printf("  held by: %s\n", qPrintable(app.take_slowest(&watchdog)));
}

// Every player let go has ended and every grid left is gone.
bool players_settled(const QPointer<MultiViewWidget>& left) {
    return left.isNull() && player::wait_for_background_players(std::chrono::milliseconds(0));
}

bool all_cells_play(MultiViewWidget* grid, int n) {
    if (grid == nullptr || grid->cells.size() < n) return false;
    for (int i = 0; i < n; ++i)
        if (!grid->cells[i]->player_widget->playback_started) return false;
    return true;
}

// Answers the window's own boxes as the user does, once each time it is
// told to: the layout chooser with "Restore Last Multi-View", the question
// box of an open grid with "Exit Multi-View".
class User {
public:
    enum class Click { Nothing, Restore, Exit };
    User() {
        poll_.setInterval(20);
        QObject::connect(&poll_, &QTimer::timeout, [this] { _look(); });
        poll_.start();
    }
    void will(Click click) { next_ = click; }
    bool done() const { return next_ == Click::Nothing; }

private:
    void _look() {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr || next_ == Click::Nothing) return;
        if (next_ == Click::Restore) {
            if (auto* restore = box->findChild<QPushButton*>(QStringLiteral("restoreLastMultiviewButton"))) {
                next_ = Click::Nothing;
                restore->click();
            }
        } else if (auto* question = qobject_cast<QMessageBox*>(box)) {
            for (QAbstractButton* button : question->buttons()) {
                if (button->text() != QCoreApplication::translate("multiview::MultiView", "Exit Multi-View")) continue;
                next_ = Click::Nothing;
                button->click();
                return;
            }
        }
    }
    QTimer poll_;
    Click next_ = Click::Nothing;
};

QString settings_file() { return app::get_config_dir() + QStringLiteral("/config.json"); }

void write_settings(const QByteArray& text) {
    QDir().mkpath(QFileInfo(settings_file()).path());
    QFile f(settings_file());
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(text);
}

// The program's start from the window shown, as it starts: maximised, then
// the start-up action. Over once `started` holds and a second has passed
// without a gap over kQuietGapMs (a minute at most).
void start_phase(bench::TimedApplication& app, const char* phase, const std::function<bool(MainWindow&)>& started) {
    StallWatchdog watchdog;
    auto window = std::make_unique<MainWindow>();
    app.take_slowest();
    watchdog.start();
    if (QScreen* screen = QGuiApplication::primaryScreen()) window->setGeometry(screen->availableGeometry());
    window->show();
    window->setWindowState(Qt::WindowMaximized);
    window->settings().schedule_startup_action();
    window->guide().reset_stall_report();
    QElapsedTimer since;
    since.start();
    qint64 quiet_from = 0;
    double worst = 0;
    QString held, held_split;
    bool quiet = false;
    while (since.elapsed() < 60000) {
        spin(50);
        const double gap = watchdog.take_worst_ms();
        if (gap > worst) {
            worst = gap;
            held = app.take_slowest(&watchdog);
            held_split = split(watchdog);
        } else {
            app.take_slowest();
        }
        if (gap > kQuietGapMs) quiet_from = since.elapsed();
        if (started(*window) && since.elapsed() - quiet_from >= 1000) {
            quiet = true;
            break;
        }
    }
    const epg::StallReport own = window->guide().stall_report();
    std::printf("start, %s: worst gap %.1f ms (budget %.0f ms) %s   (%s); quiet after %lld ms%s; the window's own "
                "watchdog: worst %lld ms, %d over 100 ms\n",
                phase, worst, kBudgetMs, worst <= kBudgetMs ? "ok" : "OVER", qPrintable(held_split),
                quiet_from, quiet ? "" : " (never quiet within a minute)", own.worst_ms, own.over_100ms);
    if (worst > kAimMs) std::printf("  held by: %s\n", qPrintable(held));
    window->close();
    window.reset();
    (void)player::wait_for_background_players(std::chrono::seconds(30));
    spin(300);
}

void start_phases(bench::TimedApplication& app) {
    write_settings("{}");
    start_phase(app, "empty settings", [](MainWindow& w) {
        const player::PlaceholderVideoWidget* idle = w.ui().videoPlaceholderVideo;
        return idle == nullptr || idle->player != nullptr;
    });

    const QString list = QDir::homePath() + QStringLiteral("/start.m3u");
    {
        QFile f(list);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bench::realistic_playlist(kStartPlaylistEntries));
    }
    const QByteArray path = list.toUtf8();  // a temporary folder's: nothing to escape
    write_settings(R"({"savedPlaylists": {"Start": {"mode": "file", "value": ")" + path +
                   R"("}}, "lastPlaylistType": "m3u", "lastPlaylistURL": ")" + path +
                   R"(", "startupAction": "lastPlaylist"})");
    const QString phase = QStringLiteral("a saved playlist of %1 entries opened").arg(kStartPlaylistEntries);
    start_phase(app, qPrintable(phase), [](MainWindow& w) { return w.playlists().channels().size() > 0; });
    write_settings("{}");
    QFile::remove(list);
}

// The whole window, playing the first clip: a screenshot, 25 rounds of a
// 2x2 grid, leaving a 3x3 grid. False when something never happened.
bool window_phases(bench::TimedApplication& app, StallWatchdog& watchdog) {
    // An account whose live category holds the grid's channels, each an
    // endless live stream of the same server.
    support::XtreamServer server(QStringLiteral("bench"), QStringLiteral("pass"));
    server.set_answer(QStringLiteral("get_live_categories"),
                      Json::array({{{"category_id", "1"}, {"category_name", "Everything"}}}));
    const std::vector<QByteArray> names = bench::realistic_names(12);
    Json items = Json::array();
    QStringList urls;
    for (int i = 0; i < 12; ++i) {
        const int id = 1000 + i;
        items.push_back(Json{{"name", names[size_t(i)].toStdString()}, {"stream_id", id}});
        const QString path = QStringLiteral("/live/bench/pass/%1.ts").arg(id);
        server.http().route(path, support::live_stream_response());
        urls << server.base_url() + path;
    }
    server.set_streams(QStringLiteral("get_live_streams"), QStringLiteral("1"), items);

    // The window as the program shows it: maximised on the screen. Only the
    // main video plays (the idle placeholder's player is let go).
    MainWindow window;
    if (window.ui().videoPlaceholderVideo != nullptr) window.ui().videoPlaceholderVideo->cleanup();
    if (QScreen* screen = QGuiApplication::primaryScreen()) window.setGeometry(screen->availableGeometry());
    window.show();
    window.setWindowState(Qt::WindowMaximized);
    spin(500);
    player::MPVWidget* video = window.ui().videoWidget;
    multiview::MultiView& mv = window.multiview();
    window.xtream().load_xtream_account(QStringLiteral("Bench"), QStringLiteral("bench"), QStringLiteral("pass"),
                                        server.base_url());
    window.xtream().load_xtream_categories(QStringLiteral("live"));
    if (!wait_until([&] { return window.xtream().xtream_level() == QLatin1String("category_list"); }, 20000, 5)) {
        std::printf("the account's categories never came\n");
        return false;
    }
    window.xtream().load_xtream_items_for_category(QStringLiteral("live"), core::ServerValue::from_text(QStringLiteral("1")),
                                                   QStringLiteral("Everything"));
    if (!wait_until([&] { return window.ui().sidebar->count() >= 12; }, 20000, 5)) {
        std::printf("the account's channels never came\n");
        return false;
    }
    window.playback()._play_channel(urls[0], QStringLiteral("Channel 1"));
    if (!wait_until([&] { return video->playback_started; }, 30000, 5)) {
        std::printf("the main video never started\n");
        return false;
    }
    spin(1000);

    // The session's first screenshot, the one that loads what the player
    // needs to write pictures.
    const QDir shots(video->screenshot_dir);
    const auto pictures = [&shots] { return shots.entryList(QDir::Files).size(); };
    const qsizetype pictures_before = pictures();
    watchdog.take_worst_ms();
    app.take_slowest();
    window.controls()._toolbar_screenshot();
    const bool written = wait_until([&] { return pictures() > pictures_before; }, 20000, 5);
    spin(300);  // the message follows the picture
    report_phase("screenshot", watchdog.take_worst_ms(), app, watchdog, written ? "" : "   (no picture written)");

    // M, restore the 2x2 grid, M, leave, as the user does it: the chooser
    // and the question box each run their own event loop, the grid's cells
    // start their streams and the main video's stream plays on after. The
    // first grid of the session, the one chosen, loads what every player
    // shares (the libraries' code and caches, the fonts): the rounds are
    // counted after it.
    User user;
    double rounds_gap = 0;
    int rounds_over = 0;
    QString worst_round;
    const auto round = [&](int n) {
        if (n == 0) {
            mv._enter_multiview_layout(QStringLiteral("2x2"));
            for (int i = 1; i < 4 && mv.multiview_widget() != nullptr; ++i)
                mv.multiview_widget()->play_in_cell(i, urls[i], QStringLiteral("Channel %1").arg(i + 1));
        } else {
            user.will(User::Click::Restore);
            mv.toggle_multiview();
        }
        if (!wait_until([&] { return all_cells_play(mv.multiview_widget(), 4); }, 60000, 5)) {
            std::printf("round %d: the grid's streams never all started%s\n", n,
                        user.done() ? "" : " (the chooser offered no restore)");
            return false;
        }
        spin(2000);
        const QPointer<MultiViewWidget> left = mv.multiview_widget();
        user.will(User::Click::Exit);
        mv.toggle_multiview();
        if (!wait_until([&] { return video->playback_started && players_settled(left); }, 60000, 5)) {
            std::printf("round %d: the main video never came back\n", n);
            return false;
        }
        spin(2000);
        const double gap = watchdog.take_worst_ms();
        const QString held = app.take_slowest(&watchdog);
        if (n == 0) return true;
        rounds_over += gap > kBudgetMs;
        if (gap > rounds_gap) {
            rounds_gap = gap;
            worst_round = QStringLiteral("round %1 (%2): %3").arg(n).arg(split(watchdog), held);
        }
        return true;
    };
    spin(500);
    const qint64 rss_first_before = bench::status_kib("VmRSS");
    if (!round(0)) return false;
    spin(1000);
    const qint64 rss_rounds_before = bench::status_kib("VmRSS");
    std::printf("  the session's first grid: resident +%lld MiB\n", (rss_rounds_before - rss_first_before) / 1024);
    window.guide().reset_stall_report();
    for (int n = 1; n <= kRounds; ++n) {
        if (!round(n)) return false;
        if (n % 5 == 0) std::printf("  after round %d: resident %lld MiB\n", n, bench::status_kib("VmRSS") / 1024);
    }
    spin(1000);
    const qint64 growth_mib = (bench::status_kib("VmRSS") - rss_rounds_before) / 1024;
    const epg::StallReport own = window.guide().stall_report();
    std::printf("%d rounds: resident growth %lld MiB (budget %lld MiB) %s\n", kRounds, growth_mib, kRoundsGrowthBudgetMiB,
                growth_mib <= kRoundsGrowthBudgetMiB ? "ok" : "OVER");
    std::printf("%d rounds: worst gap %.1f ms (budget %.0f ms) %s, %d rounds over; the window's own watchdog: worst "
                "%lld ms, %d over 100 ms\n",
                kRounds, rounds_gap, kBudgetMs, rounds_gap <= kBudgetMs ? "ok" : "OVER", rounds_over, own.worst_ms,
                own.over_100ms);
    if (rounds_gap > kAimMs) std::printf("  held by: %s\n", qPrintable(worst_round));

    // A 3x3 grid, every cell playing, the channel played before the grid
    // in the active first cell; leaving plays it on in the main video.
    mv._enter_multiview_layout(QStringLiteral("3x3"));
    for (int i = 1; i < 9 && mv.multiview_widget() != nullptr; ++i)
        mv.multiview_widget()->play_in_cell(i, urls[i], QStringLiteral("Channel %1").arg(i + 1));
    if (!wait_until([&] { return all_cells_play(mv.multiview_widget(), 9); }, 60000, 5)) {
        std::printf("the 3x3 grid's streams never all started\n");
        return false;
    }
    mv.multiview_widget()->set_active_cell(0);
    spin(1000);
    watchdog.take_worst_ms();
    app.take_slowest();
    const QPointer<MultiViewWidget> left = mv.multiview_widget();
    mv._exit_multiview();
    const bool back = wait_until([&] { return video->playback_started && players_settled(left); }, 60000, 5);
    spin(300);
    const bool previous = back && video->current_url == urls[0];
    report_phase("leave 3x3", watchdog.take_worst_ms(), app, watchdog,
                 previous ? "" : "   (the previous channel did not play again)");
    window.close();
    return back;
}

}  // namespace

int main(int argc, char** argv) {
    platform::limit_allocator_arenas();  // as the program starts
    QTemporaryDir home;
    bench::use_home(home.path());
    bench::TimedApplication app(argc, argv);

    // The program loads libmpv once at start-up, before any window.
    if (player::mpv() == nullptr) {
        std::printf("libmpv could not be loaded: %s\n", qPrintable(player::mpv_load_error()));
        return 1;
    }
    player::OptionMap quiet;
    quiet.set("ao", "null");
    player::set_extra_player_options(quiet);

    support::LoopbackServer server;
    QStringList urls;
    for (int i = 0; i < 12; ++i) {
        const QString path = QStringLiteral("/ch%1.ts").arg(i);
        server.route(path, support::live_stream_response());
        urls << server.url(path);
    }

    std::printf("heap: %s\n", qEnvironmentVariableIsSet("MALLOC_ARENA_MAX")
                                   ? qPrintable(QStringLiteral("MALLOC_ARENA_MAX=") + qEnvironmentVariable("MALLOC_ARENA_MAX"))
                                   : "the program's own choice");
    start_phases(app);
    {
        StallWatchdog watchdog;
        watchdog.start();
        spin(50);
        if (!window_phases(app, watchdog)) return 1;
    }
    spin(500);

    QWidget window;
    window.setGeometry(0, 0, 1280, 720);
    auto* box = new QVBoxLayout(&window);
    box->setContentsMargins(0, 0, 0, 0);
    auto* grid = new MultiViewWidget(&window);
    box->addWidget(grid);
    window.show();
    spin(300);

    const qint64 rss_before = bench::status_kib("VmRSS");
    StallWatchdog watchdog;
    watchdog.start();
    spin(50);
    watchdog.take_worst_ms();

    double worst = 0;
    Step step = show_layout(*grid, "4x3", urls, watchdog);
    int started = step.started;
    double gap = std::max(step.worst_gap, watchdog.take_worst_ms());
    worst = std::max(worst, gap);
    report_gap("4x3: build, start, twelve streams", gap, started, 12);

    // Twelve streams playing: CPU time and memory per cell.
    const double cpu0 = cpu_seconds();
    QElapsedTimer wall;
    wall.start();
    spin(kSteadyMs);
    const double cpu_share = (cpu_seconds() - cpu0) / (double(wall.elapsed()) / 1000.0);
    gap = watchdog.take_worst_ms();
    worst = std::max(worst, gap);
    report_gap("4x3: twelve streams playing", gap, started, 12);
    const qint64 rss_playing = bench::status_kib("VmRSS");

    const QList<multiview::CellStream> carried = grid->get_all_streams();
    QStringList four;
    for (int i = 0; i < 4; ++i) four << carried[i].url;
    step = show_layout(*grid, "2x2", four, watchdog);
    started = step.started;
    gap = std::max(step.worst_gap, watchdog.take_worst_ms());
    worst = std::max(worst, gap);
    report_gap("switch to 2x2, four streams", gap, started, 4);

    step = show_layout(*grid, "4x3", urls, watchdog);
    started = step.started;
    gap = std::max(step.worst_gap, watchdog.take_worst_ms());
    worst = std::max(worst, gap);
    report_gap("back to 4x3, twelve streams", gap, started, 12);

    spin(500);
    QElapsedTimer t;
    t.start();
    grid->cleanup();
    std::printf("  cleanup of twelve cells: %lld ms\n", t.elapsed());
    gap = watchdog.take_worst_ms();
    worst = std::max(worst, gap);
    report_gap("cleanup", gap, 0, 0);

    std::printf("CPU while twelve play: %.0f%% of one core, %.1f%% per cell\n", cpu_share * 100, cpu_share * 100 / 12);
    std::printf("resident memory: %lld MiB before the grid, %lld MiB with twelve playing, %.1f MiB per cell\n",
                rss_before / 1024, rss_playing / 1024, double(rss_playing - rss_before) / 1024.0 / 12.0);
    std::printf("multiview worst gap: %.1f ms (budget %.0f ms) %s\n", worst, kBudgetMs, worst <= kBudgetMs ? "ok" : "OVER");
    return 0;
}
