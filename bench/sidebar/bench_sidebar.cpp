// The sidebar on a generated 200,000-entry playlist shaped like a provider's in the real main window:
// the playlist is handed over, "All Channels" is shown, a search is typed and
// the list is scrolled, the largest category is opened sorted by name, while
// a watchdog timer on the GUI thread records the longest gap of the event
// loop. Prints the worst gap per phase, the time until the first 500 rows
// show and until the fill completes. Last, with a guide of the first 20,000
// channels, "All Channels" is scrolled again and the window's own stall
// watchdog reports what the now-playing lines cost. Then a small playlist is
// opened whose one category shows logos from a loopback server, a few of
// them 4000 x 4000 pictures among ordinary ones, until every logo is on its
// row.
// Usage (under Xvfb): bench_sidebar [FILE | entries]
//   FILE: that playlist, read as the program reads a local playlist; a number:
//   a generated playlist of that many entries (200,000 without an argument).
#include "platform/runtime.h"
#include "window/main_window.h"
#include "config/config_store.h"
#include "epg/guide.h"
#include "epg/xmltv.h"
#include "lists/lists.h"
#include "support/http_server.h"
#include "support/xmltv_gen.h"
#include "playlists/playlists.h"
#include "sidebar/sidebar.h"
#include "theme/theme.h"
#include "area/ui.h"

#include "common/bench_common.h"
#include "common/timed_application.h"
#include "common/realistic_playlist.h"
#include "m3u/m3u_parser.h"
#include "net/playlist_fetch.h"
#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>

#include <atomic>
#include <ctime>
#include <cstdio>
#include <functional>

namespace {

using bench::spin;
using bench::StallWatchdog;
using bench::wait_until;

// With TAVRIN_BENCH_MARKS set, the start of a phase is told on the error
// stream as it comes, for a profiler to record that phase alone.
void mark(const char* phase) {
    static const bool on = qEnvironmentVariableIsSet("TAVRIN_BENCH_MARKS");
    if (!on) return;
    std::fprintf(stderr, "phase %s\n", phase);
    std::fflush(stderr);
}

// A logo as providers serve them: a coloured disc with a letter on a white
// ground, `size` pixels, as PNG.
QByteArray logo_png(QSize size, int hue) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromHsv(hue % 360, 200, 220));
        const int side = std::min(size.width(), size.height());
        painter.drawEllipse(QRect(QPoint((size.width() - side) / 2, (size.height() - side) / 2), QSize(side, side)));
        QFont font;
        font.setPixelSize(std::max(8, side / 2));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(image.rect(), Qt::AlignCenter, QString(QChar(u'A' + hue % 26)));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

}  // namespace

struct SidebarBench {
    static int run(int argc, char** argv);
};

int SidebarBench::run(int argc, char** argv) {
    QTemporaryDir home;
    bench::use_home(home.path());
    bench::TimedApplication app(argc, argv);
    const QString arg = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const bool from_file = !arg.isEmpty() && QFileInfo(arg).isFile();
    int entries = from_file ? 0 : arg.isEmpty() ? 200000 : arg.toInt();

    // The playlist worker parses off the GUI thread; here it is parsed before
    // the watchdog starts.
    QList<m3u::Channel> parsed;
    if (from_file) {
        net::PlaylistFetchOptions options;
        options.local_path = arg;
        net::PlaylistFetchThread worker(arg, options);
        QString failure;
        QObject::connect(
            &worker, &net::PlaylistFetchThread::resultReady, &worker,
            [&parsed](net::PlaylistFetchResult r) { parsed = std::move(r.channels); }, Qt::DirectConnection);
        QObject::connect(
            &worker, &net::PlaylistFetchThread::error, &worker, [&failure](const core::Error& e) { failure = e.message; },
            Qt::DirectConnection);
        worker.start();
        worker.wait();
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "cannot open %s: %s\n", argv[1], qPrintable(failure));
            return 1;
        }
        entries = int(parsed.size());
    } else {
        parsed = m3u::parse_m3u(QString::fromUtf8(bench::realistic_playlist(entries)));
        // The guide phase's generated guide names its channels ch<N>.example.
        for (qsizetype i = 0; i < std::min<qsizetype>(parsed.size(), 20000); ++i)
            parsed[i].tvg_id = QStringLiteral("ch%1.example").arg(i);
    }

    MainWindow window;
    // Only the list is measured: the players are let go before the window shows.
    if (window.ui().videoPlaceholderVideo != nullptr) window.ui().videoPlaceholderVideo->cleanup();
    window.ui().videoWidget->cleanup();
    window.resize(1280, 800);
    window.show();
    spin(500);

    StallWatchdog watchdog;
    watchdog.start();
    spin(100);
    watchdog.take_worst_ms();
    app.take_slowest();

    // Hand-over, as the playlist loader does it (its maps are built first,
    // outside the measured phase: that work belongs to the loader).
    window.playlists()._set_channels(parsed);
    spin(100);
    watchdog.take_worst_ms();
    app.take_slowest();
    QElapsedTimer t;
    t.start();
    window.sidebar().show_categories();
    const double handover_ms = t.nsecsElapsed() / 1e6;
    wait_until([&] { return window.sidebar()._search_index().ready_for(window.playlists().channels_) != nullptr; }, 30000, 2);
    const double index_ms = t.nsecsElapsed() / 1e6;
    spin(100);
    const double worst_open = watchdog.take_worst_ms();
    const QString slowest_open = app.take_slowest(&watchdog);

    // The index on its own, outside the measured phases.
    {
        const auto index = window.sidebar()._search_index().ready_for(window.playlists().channels_);
        for (const QString& text : {QStringLiteral("live"), QStringLiteral("sport klub"), QStringLiteral("12345"),
                                    QStringLiteral("e")}) {
            sidebar::SearchQuery q;
            q.text = text;
            QElapsedTimer s;
            s.start();
            const auto r = index->search(q, window.playlists().categories());
            std::printf("index search %-14s %6.1f ms, %d matches\n", qPrintable(text), s.nsecsElapsed() / 1e6, r.total);
        }
    }
    spin(50);
    watchdog.take_worst_ms();
    app.take_slowest();

    // "All Channels".
    mark("fill");
    t.restart();
    window.sidebar().show_all_channels_flat();
    const double first_rows_ms = t.nsecsElapsed() / 1e6;
    const int first_rows = window.ui().sidebar->count();
    wait_until([&] { return window.sidebar()._sidebar_fill_items.isEmpty() && window.ui().sidebar->count() == entries; }, 120000, 2);
    const double fill_ms = t.nsecsElapsed() / 1e6;
    spin(200);
    const double worst_fill = watchdog.take_worst_ms();
    const QString slowest_fill = app.take_slowest(&watchdog);

    // A search typed one letter at a time, a broad one that hits the limit and
    // a stream id. A search is done when no debounce or chunk is pending.
    const auto search_done = [&] {
        return !window.sidebar()._search_debounce_timer->isActive() && !window.sidebar()._search_chunk_timer->isActive() &&
               window.sidebar()._pending_search_items.empty() && !window.sidebar()._search_waiting_id &&
               window.sidebar()._pending_search_id == window.sidebar()._current_search_id;
    };
    mark("search");
    t.restart();
    QElapsedTimer since_last_key;
    const QString typed = QStringLiteral("sport klub");
    for (qsizetype n = 1; n <= typed.size(); ++n) {
        window.ui().searchEdit->setText(typed.left(n));
        since_last_key.start();
        if (n < typed.size()) spin(60);
    }
    wait_until(search_done, 10000, 2);
    const double search_ms = t.nsecsElapsed() / 1e6;
    const double search_last_key_ms = since_last_key.nsecsElapsed() / 1e6;
    const int search_rows = window.ui().sidebar->count();
    window.ui().searchEdit->setText(QStringLiteral("live"));
    spin(10);
    wait_until(search_done, 10000, 2);
    const int broad_rows = window.ui().sidebar->count();
    window.ui().searchEdit->setText(QStringLiteral("12345"));
    spin(10);
    wait_until(search_done, 10000, 2);
    const int id_rows = window.ui().sidebar->count();
    spin(100);
    const double worst_search = watchdog.take_worst_ms();
    mark("search done");
    const QString slowest_search = app.take_slowest(&watchdog);

    // Back to all channels and a scroll through the list.
    window.ui().searchEdit->clear();
    wait_until(search_done, 10000, 2);
    window.sidebar().show_all_channels_flat();
    wait_until([&] { return window.sidebar()._sidebar_fill_items.isEmpty(); }, 120000, 2);
    spin(100);
    watchdog.take_worst_ms();
    app.take_slowest();
    QScrollBar* bar = window.ui().sidebar->verticalScrollBar();
    for (int step = 0; step <= 40; ++step) {
        bar->setValue(bar->maximum() * step / 40);
        spin(16);
    }
    const double worst_scroll = watchdog.take_worst_ms();
    const QString slowest_scroll = app.take_slowest(&watchdog);

    // The theme switched twice with the full list shown.
    spin(100);
    watchdog.take_worst_ms();
    app.take_slowest();
    std::printf("widgets in the application: %lld, style sheet %lld characters\n", (long long)QApplication::allWidgets().size(),
                (long long)qApp->styleSheet().size());
    mark("theme");
    window.theme().set_theme(QStringLiteral("dark"));
    spin(50);
    window.theme().set_theme(QStringLiteral("light"));
    spin(100);
    const double worst_theme = watchdog.take_worst_ms();
    const QString slowest_theme = app.take_slowest(&watchdog);

    // Back from all channels to the category list: the full list is emptied.
    spin(100);
    watchdog.take_worst_ms();
    app.take_slowest();
    const qsizetype category_rows = 3 + window.playlists().categories().size();
    t.restart();
    window.sidebar().show_categories();
    wait_until([&] { return window.ui().sidebar->count() == category_rows && window.ui().sidebar->updatesEnabled(); },
               10000, 1);
    const double back_ms = t.nsecsElapsed() / 1e6;
    spin(200);
    const double worst_back = watchdog.take_worst_ms();
    const QString slowest_back = app.take_slowest(&watchdog);

    // The largest category opened with a sort order and left again, the
    // category list sorted too.
    QString largest;
    for (const QString& name : window.playlists().categories()) {
        if (largest.isEmpty() || window.playlists().channels_in(name).size() > window.playlists().channels_in(largest).size())
            largest = name;
    }
    window.lists().channel_sort_order_ = QStringLiteral("natural_asc");
    window.lists().category_sort_order_ = QStringLiteral("natural_asc");
    spin(100);
    watchdog.take_worst_ms();
    app.take_slowest();
    t.restart();
    window.sidebar().show_channels_for(largest);
    // A huge category is sorted on a pool thread: its rows come a moment later.
    wait_until([&] { return window.ui().sidebar->count() > 0; }, 10000, 1);
    const double sorted_first_ms = t.nsecsElapsed() / 1e6;
    const int sorted_first_rows = window.ui().sidebar->count();
    wait_until([&] { return window.sidebar()._sidebar_fill_items.isEmpty(); }, 120000, 2);
    const int sorted_rows = window.ui().sidebar->count();
    spin(100);
    window.sidebar().show_categories();
    spin(200);
    const double worst_sorted = watchdog.take_worst_ms();
    const QString slowest_sorted = app.take_slowest(&watchdog);
    window.lists().channel_sort_order_ = QStringLiteral("playlist");
    window.lists().category_sort_order_ = QStringLiteral("playlist");
    window.sidebar().show_all_channels_flat();
    wait_until([&] { return window.sidebar()._sidebar_fill_items.isEmpty(); }, 120000, 2);
    spin(100);

    // Guide rows: the first 20,000 channels have a guide (indexed before the
    // phase), and each scroll step rests long enough for the rows in view to
    // get their now-playing lines.
    {
        const QString xml = home.filePath(QStringLiteral("guide.xml"));
        QFile out(xml);
        support::GuideShape shape;
        shape.channels = std::min(20000, entries);
        shape.days = 1;
        shape.first_start = QDateTime::currentSecsSinceEpoch() - 3600;
        shape.desc_chars = 0;
        if (!out.open(QIODevice::WriteOnly)) return 1;
        support::write_generated_guide(out, shape);
        out.close();
        std::atomic<bool> cancelled{false};
        auto built = epg::build_index(xml, epg::history_cut(), cancelled);
        if (!built || !*built) return 1;
        window.playlists().current_playlist_key_ = QStringLiteral("Bench");
        window.guide().state().install(QStringLiteral("playlist::Bench"), (*built)->index,
                                       std::move((*built)->channel_names), std::move((*built)->channel_logos), xml);
    }
    spin(100);
    window.guide().reset_stall_report();
    watchdog.take_worst_ms();
    app.take_slowest();
    mark("guide rows");
    int guide_lines = 0;
    int moved = 0;  // steps after which the list no longer stood where it was put
    for (int step = 0; step <= 60; ++step) {
        // Half of the steps inside the guide's channels, the rest through the list.
        const int value = step <= 30 ? bar->maximum() / 10 * step / 30 : bar->maximum() * (step - 30) / 30;
        bar->setValue(value);
        spin(160);
        if (bar->value() != std::min(value, bar->maximum())) ++moved;
        const auto [first, last] = window.guide()._visible_row_range();
        for (int row = first; row <= last; ++row)
            if (window.ui().sidebar->itemWidget(window.ui().sidebar->item(row)) != nullptr) ++guide_lines;
    }
    const double worst_guide = watchdog.take_worst_ms();
    const QString slowest_guide = app.take_slowest(&watchdog);
    const epg::StallReport guide_report = window.guide().stall_report();

    // What emptying a full list costs, on its own.
    const auto thread_cpu_ms = [] {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
    };
    t.restart();
    const double clear_cpu_start = thread_cpu_ms();
    window.sidebar()._clear_sidebar();
    const double clear_ms = t.nsecsElapsed() / 1e6;
    const double clear_cpu_ms = thread_cpu_ms() - clear_cpu_start;

    // Large logos: a category of 40 channels, 6 of whose logos are 4000 x
    // 4000 PNGs, the rest ordinary sizes, all from the loopback server and
    // not yet in the logo cache. The phase ends when every logo is on its row.
    constexpr int LOGO_ROWS = 40;
    constexpr int LARGE_LOGOS = 6;
    support::LoopbackServer logo_server;
    QList<m3u::Channel> logo_channels;
    const QString logo_category = QStringLiteral("Big Logos");
    const QSize ordinary_sizes[] = {{64, 64}, {200, 100}, {120, 120}, {400, 225}, {96, 56}, {256, 256}};
    for (int i = 0; i < LOGO_ROWS; ++i) {
        // The large ones spread through the list, as a provider's would be.
        const bool large = i % (LOGO_ROWS / LARGE_LOGOS) == 3 && i / (LOGO_ROWS / LARGE_LOGOS) < LARGE_LOGOS;
        const QString path = QStringLiteral("/logos/%1.png").arg(i);
        const QSize size = large ? QSize(4000, 4000) : ordinary_sizes[i % std::size(ordinary_sizes)];
        logo_server.route(path, support::Response::with_body(logo_png(size, i * 37), "image/png"));
        logo_channels.append(m3u::Channel(QStringLiteral("Logo Channel %1").arg(i),
                                          QStringLiteral("http://streams.example.invalid/live/%1.ts").arg(i),
                                          logo_category, logo_server.url(path)));
    }
    window.playlists()._set_channels(logo_channels);
    window.sidebar().show_categories();
    spin(300);
    watchdog.take_worst_ms();
    app.take_slowest();
    mark("large logos");
    t.restart();
    window.sidebar().show_channels_for(logo_category);
    const auto logos_on_rows = [&] {
        for (const m3u::Channel& c : std::as_const(logo_channels))
            if (window.sidebar().channel_icon(*c.logo) == nullptr) return false;
        return true;
    };
    const bool logos_all = wait_until(logos_on_rows, 120000, 2);
    const double logos_ms = t.nsecsElapsed() / 1e6;
    spin(200);
    const double worst_logos = watchdog.take_worst_ms();
    const QString slowest_logos = app.take_slowest(&watchdog);

    std::printf("entries                 %d\n", entries);
    std::printf("emptying the full list  %.1f ms (%.1f ms of CPU)\n", clear_ms, clear_cpu_ms);
    std::printf("category list shown     %.1f ms (search index ready after %.1f ms)\n", handover_ms, index_ms);
    std::printf("back to the categories  %.1f ms after the full list (%lld rows)\n", back_ms, (long long)category_rows);
    std::printf("first rows shown        %d rows after %.1f ms\n", first_rows, first_rows_ms);
    std::printf("fill complete           %.1f ms\n", fill_ms);
    std::printf("typed search shown      %.1f ms after the last key, %.1f ms after the first (budget <= 300 ms: %s; %d rows; \"live\": %d rows, \"12345\": %d rows)\n",
                search_last_key_ms, search_ms, search_last_key_ms <= 300.0 ? "met" : "MISSED", search_rows, broad_rows, id_rows);
    std::printf("worst GUI gap: open %.1f ms, fill %.1f ms, search %.1f ms, scroll %.1f ms, back %.1f ms\n", worst_open,
                worst_fill, worst_search, worst_scroll, worst_back);
    std::printf("sorted category         %d rows, first %d after %.1f ms; opened and left, worst GUI gap %.1f ms (%s)\n",
                sorted_rows, sorted_first_rows, sorted_first_ms, worst_sorted, qPrintable(slowest_sorted));
    std::printf("theme switched twice    worst GUI gap %.1f ms  (budget <= 50 ms: %s)\n", worst_theme,
                worst_theme <= 50.0 ? "met" : "MISSED");
    std::printf("guide rows scrolled     worst_ms %lld, over_100ms %d (bench watchdog %.1f ms; %d lines seen, %d moves)\n",
                guide_report.worst_ms, guide_report.over_100ms, worst_guide, guide_lines, moved);
    std::printf("large logos             %d rows, %d of them 4000 x 4000: %s after %.1f ms; worst GUI gap %.1f ms  (budget <= 50 ms: %s; %s)\n",
                LOGO_ROWS, LARGE_LOGOS, logos_all ? "all on their rows" : "NOT ALL on their rows", logos_ms, worst_logos,
                worst_logos <= 50.0 ? "met" : "MISSED", qPrintable(slowest_logos));
    const double worst = std::max({worst_open, worst_fill, worst_search, worst_scroll, worst_back, worst_sorted,
                                   worst_theme, worst_guide, worst_logos});
    std::printf("slowest events: open %s | fill %s | search %s | scroll %s | theme %s | back %s | guide rows %s\n",
                qPrintable(slowest_open), qPrintable(slowest_fill), qPrintable(slowest_search), qPrintable(slowest_scroll),
                qPrintable(slowest_theme), qPrintable(slowest_back), qPrintable(slowest_guide));
    std::printf("worst gap: %.1f ms  (budget <= 50 ms: %s)\n", worst, worst <= 50.0 ? "met" : "MISSED");
    return 0;
}

int main(int argc, char** argv) {
    platform::limit_allocator_arenas();  // as the program starts
    return SidebarBench::run(argc, argv);
}
