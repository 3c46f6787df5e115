// A live category of 20,000 items from the loopback Xtream server in the real
// main window, named as a provider's server names them: the category is
// opened as a click opens it, a search is typed in it and cleared, while a
// watchdog timer on the GUI thread records the longest gap of the event loop.
// Prints the time the server's answer takes to fetch and decode on its own,
// the time from the click to the first rows and to the full list, the time
// from the search's last key to its rows and the worst gap of each phase,
// next to the budgets. First, an answer sent without a length that goes on
// past the cap: the memory it raises while it streams in and what is left
// once it is refused. Last, a big panel's answers: a category of 200,000
// live streams and 40 MiB of categories, each from the click to its last
// row with the GUI's worst gap and the memory the list raised at its peak
// and kept once shown; then a category of small items (about 150 bytes each,
// 70 MiB in all) the same way in the sidebar and in the multi-view channel
// picker; then 100 movie pages opened one after another with their posters,
// and the resident memory they left; last, how many memory maps the process
// holds.
// Usage (under Xvfb): bench_xtream [items]
#include "platform/runtime.h"
#include "window/main_window.h"
#include "sidebar/sidebar.h"
#include "area/ui.h"
#include "xtream/api.h"
#include "xtream/records.h"
#include "xtream/stream_urls.h"
#include "xtream/xtream.h"
#include "multiview/channel_picker_dialog.h"

#include "common/bench_common.h"
#include "common/timed_application.h"
#include "common/realistic_playlist.h"
#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"
#include "support/http_server.h"
#include "support/xtream_server.h"

#include <QApplication>
#include <QComboBox>
#include <QTreeWidget>
#include <QElapsedTimer>
#include <QListWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

using bench::spin;
using bench::StallWatchdog;
using bench::wait_until;
using core::Json;

// A text as a JSON string.
QByteArray quoted(const QByteArray& text) { return QByteArray::fromStdString(Json(text.toStdString()).dump()); }

// What a big panel sends for a live category: every member real panels
// put in each stream, names of the usual shapes (about 280 bytes a stream).
// The logos point at `logos` (the loopback server, which has none), so the
// logo queue's failures come at once instead of after a name lookup.
QByteArray live_streams_answer(int count, const QByteArray& category, const QByteArray& logos) {
    const std::vector<QByteArray> names = bench::realistic_names(count);
    QByteArray body;
    body.reserve(qsizetype(count) * 300);
    body += '[';
    for (int i = 0; i < count; ++i) {
        if (i > 0) body += ',';
        const QByteArray id = QByteArray::number(200000 + i);
        body += "{\"num\":" + QByteArray::number(i + 1) + ",\"name\":" + quoted(names[size_t(i)]) +
                ",\"stream_type\":\"live\",\"stream_id\":" + id +
                ",\"stream_icon\":\"" + logos + "/logos/" + QByteArray::number(i % 5000) +
                "/channel-" + id + ".png\",\"epg_channel_id\":\"channel" + id +
                ".example\",\"added\":\"1700000000\",\"is_adult\":\"0\",\"category_id\":\"" + category +
                "\",\"category_ids\":[" + category +
                "],\"custom_sid\":\"\",\"tv_archive\":0,\"direct_source\":\"\",\"tv_archive_duration\":0}";
    }
    body += ']';
    return body;
}

// A live category of small items, as lean panels send it: no logo and no
// guide id, until the answer is `bytes` long (about 150 bytes an item).
QByteArray small_streams_answer(qint64 bytes, const QByteArray& category, int* count) {
    const std::vector<QByteArray> names = bench::realistic_names(20000);
    QByteArray body;
    body.reserve(qsizetype(bytes) + 400);
    body += '[';
    int n = 0;
    while (body.size() < bytes) {
        if (n > 0) body += ',';
        const QByteArray id = QByteArray::number(600000 + n);
        body += "{\"num\":" + QByteArray::number(n + 1) + ",\"name\":" + quoted(names[size_t(n) % names.size()]) +
                ",\"stream_type\":\"live\",\"stream_id\":" + id +
                ",\"stream_icon\":\"\",\"epg_channel_id\":\"\",\"category_id\":\"" + category + "\"}";
        ++n;
    }
    body += ']';
    *count = n;
    return body;
}

// Categories as panels send them, until the answer is `bytes` long.
QByteArray categories_answer(qint64 bytes, int* count) {
    const std::vector<QByteArray> names = bench::realistic_names(20000);
    QByteArray body;
    body.reserve(qsizetype(bytes) + 200);
    body += '[';
    int n = 0;
    while (body.size() < bytes) {
        if (n > 0) body += ',';
        body += "{\"category_id\":\"" + QByteArray::number(1000 + n) + "\",\"category_name\":" +
                quoted(names[size_t(n) % names.size()] + ' ' + QByteArray::number(n / 20000 + 1)) +
                ",\"parent_id\":0}";
        ++n;
    }
    body += ']';
    *count = n;
    return body;
}

// The memory a list raised from the click to its last row and kept once
// shown, beside the answer's size.
struct ListFigures {
    double worst_ms = 0;
    double peak_mib = 0;
    double held_mib = 0;
    bool complete = false;
    QString slowest;  // what ran in the worst gap, when it was over the budget
};

// Opens a list with `open` and waits until `shown` holds.
ListFigures measure_shown(StallWatchdog& watchdog, const std::function<bool()>& shown, const std::function<void()>& open) {
    spin(300);
    ListFigures f;
    // What earlier lists freed and the allocator kept goes back first: a
    // list that reused it would look smaller than it is.
    malloc_trim(0);
    const qint64 before_kib = bench::status_kib("VmRSS");
    bench::reset_peak();
    watchdog.take_worst_ms();
    open();
    auto* app = static_cast<bench::TimedApplication*>(QCoreApplication::instance());
    app->take_slowest();
    f.complete = wait_until(shown, 120000, 2);
    f.worst_ms = watchdog.take_worst_ms();
    // What held the event loop, when it was held too long.
    if (f.worst_ms > 50) f.slowest = app->take_slowest(&watchdog);
    const qint64 peak_kib = bench::status_kib("VmHWM");
    // What is still held once the pool threads have freed what went.
    spin(2000);
    f.held_mib = double(bench::status_kib("VmRSS") - before_kib) / 1024.0;
    f.peak_mib = double(peak_kib - before_kib) / 1024.0;
    return f;
}

// Opens a list with `open` and waits for `rows` rows in the sidebar.
ListFigures measure_list(QListWidget* list, StallWatchdog& watchdog, int rows, const std::function<void()>& open) {
    return measure_shown(watchdog, [list, rows] { return list->count() >= rows; }, open);
}

void print_list(const char* what, int rows, qsizetype answer_bytes, const ListFigures& f, const char* door = "") {
    const double answer_mib = double(answer_bytes) / (1024.0 * 1024.0);
    if (!f.complete) std::printf("the %s%s did not complete in time\n", door, what);
    std::printf("%s%d %s: worst gap %.0f ms, answer %.1f MiB, peak +%.0f MiB, held +%.0f MiB "
                "(budget: gap <= 50 ms, peak <= %.0f MiB, held <= %.0f MiB)\n",
                door, rows, what, f.worst_ms, answer_mib, f.peak_mib, f.held_mib, 4 * answer_mib, 3 * answer_mib);
    if (!f.slowest.isEmpty()) std::printf("  slowest: %s\n", qPrintable(f.slowest));
}

}  // namespace

// A friend of the areas: it waits on the sidebar's search state.
struct XtreamBench {
    static int run(int argc, char** argv);
    // A 200,000-item category and 40 MiB of categories.
    static bool big_panel(MainWindow& window, support::XtreamServer& server);
    // A category of small items in the sidebar and in the multi-view picker.
    static bool small_items(MainWindow& window, support::XtreamServer& server);
    static bool movie_pages(MainWindow& window, support::XtreamServer& server);
};

int XtreamBench::run(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);  // figures show even when a run is cut short
    QTemporaryDir home;
    bench::use_home(home.path());
    bench::TimedApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;

    {
        // A list of items without end and without a length: refused at the
        // cap. The server streams it from a pattern, so what the process
        // holds is the client's.
        support::LoopbackServer endless;
        support::Response r;
        r.headers.append({QByteArray("Content-Type"), QByteArray("application/json")});
        r.body = "[";
        r.fill = "{\"name\": \"Sport Klub 1 HD\", \"stream_id\": 100001, \"epg_channel_id\": \"sk1.example\"},";
        r.endless = true;
        endless.route(QStringLiteral("/player_api.php"), r);
        xtream::RequestSnapshot refused_snapshot;
        refused_snapshot.account = xtream::ServerLogin{endless.base_url(), QStringLiteral("u"), QStringLiteral("p")};
        const qint64 before_kib = bench::status_kib("VmRSS");
        bench::reset_peak();
        QElapsedTimer refused_clock;
        refused_clock.start();
        const auto refused = xtream::xtream_request(refused_snapshot, QStringLiteral("get_live_streams"), {}, 120);
        const double refused_ms = double(refused_clock.nsecsElapsed()) / 1e6;
        const qint64 peak_kib = bench::status_kib("VmHWM");
        const qint64 after_kib = bench::status_kib("VmRSS");
        std::printf("answer without a length past the %lld MiB cap: %s in %.0f ms\n",
                    xtream::XTREAM_MAX_ANSWER_BYTES / (1024 * 1024),
                    refused ? "ACCEPTED (wrong)" : qPrintable(QStringLiteral("refused (") + refused.error().message.left(60) + QStringLiteral("...)")),
                    refused_ms);
        // What the answer may hold in memory before the rest goes to a file,
        // and a few MiB for the transfer's own buffers and the worker.
        std::printf("  memory while it streamed in: peak %+.1f MiB (budget: at most %lld + 8 MiB)\n",
                    double(peak_kib - before_kib) / 1024.0, xtream::XTREAM_MEMORY_ANSWER_BYTES / (1024 * 1024));
        std::printf("  memory once refused: %+.1f MiB (budget: back to where it was, within 4 MiB)\n",
                    double(after_kib - before_kib) / 1024.0);
    }

    support::XtreamServer server(QStringLiteral("bench"), QStringLiteral("p&ss"));
    server.set_answer(QStringLiteral("get_live_categories"),
                      Json::array({{{"category_id", "1"}, {"category_name", "Everything"}}}));
    // Names as a provider's server gives them: tags, scripts, short and long.
    const std::vector<QByteArray> names = bench::realistic_names(count);
    Json items = Json::array();
    for (int i = 0; i < count; ++i) {
        items.push_back(Json{{"name", names[size_t(i)].toStdString()},
                             {"stream_id", 100000 + i},
                             {"epg_channel_id", core::ss(QStringLiteral("ch%1.example").arg(i))}});
    }
    server.set_streams(QStringLiteral("get_live_streams"), QStringLiteral("1"), items);

    // The answer alone: fetched and decoded as a worker does it.
    xtream::RequestSnapshot snapshot;
    snapshot.account = xtream::ServerLogin{server.base_url(), QStringLiteral("bench"), QStringLiteral("p&ss")};
    QElapsedTimer fetch;
    fetch.start();
    const xtream::RequestParams category{{QStringLiteral("category_id"), core::ServerValue::from_text(QStringLiteral("1"))}};
    const auto answer = xtream::xtream_request(snapshot, QStringLiteral("get_live_streams"), category, 30);
    const double fetch_ms = double(fetch.nsecsElapsed()) / 1e6;
    if (!answer) {
        std::fprintf(stderr, "the loopback server failed: %s\n", qPrintable(answer.error().message));
        return 1;
    }

    std::printf("answer fetched and decoded alone: %.1f ms\n", fetch_ms);
    // What the worker adds before the rows can go in: the items with their
    // stream URLs (best of three, to see the work apart from the load).
    double build_ms = 1e9;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer build;
        build.start();
        const xtream::StreamUrlBuilder urls(*snapshot.account, QStringLiteral("ts"));
        xtream::ItemOrigin origin{.kind = QStringLiteral("live"), .source = core::SourceKey::xtream(QStringLiteral("Bench")),
                                  .category = QStringLiteral("Everything"), .live_url = {}};
        origin.live_url = [&](const QString& id, const QString& ext) {
            return urls.url(QStringLiteral("live"), id, ext.isEmpty() ? std::nullopt : std::optional<QString>(ext))
                .value_or(QString());
        };
        const xtream::Items built = xtream::read_items(*answer, origin);
        build_ms = std::min(build_ms, double(build.nsecsElapsed()) / 1e6);
        if (built.size() != std::size_t(count)) std::printf("built %zu items of %d\n", built.size(), count);
    }
    std::printf("items built from the answer alone: %.1f ms (best of 3)\n", build_ms);
    MainWindow window;
    if (window.ui().videoPlaceholderVideo != nullptr) window.ui().videoPlaceholderVideo->cleanup();
    window.ui().videoWidget->cleanup();
    window.resize(1280, 800);
    window.show();
    spin(500);
    window.xtream().load_xtream_account(QStringLiteral("Bench"), QStringLiteral("bench"), QStringLiteral("p&ss"),
                                        server.base_url());
    window.xtream().load_xtream_categories(QStringLiteral("live"));
    if (!wait_until([&] { return window.xtream().xtream_level() == QLatin1String("category_list"); }, 20000, 5)) {
        std::fprintf(stderr, "the category list did not come\n");
        return 1;
    }
    spin(200);

    StallWatchdog watchdog;
    watchdog.start();
    spin(100);
    watchdog.take_worst_ms();
    QListWidget* list = window.ui().sidebar;
    QElapsedTimer clock;
    clock.start();
    window.xtream().load_xtream_items_for_category(
        QStringLiteral("live"), core::ServerValue::from_text(QStringLiteral("1")), QStringLiteral("Everything"));
    const bool first = wait_until(
        [&] { return window.xtream().xtream_level() == QLatin1String("items") && list->count() > 0; }, 60000, 1);
    const double first_ms = double(clock.nsecsElapsed()) / 1e6;
    const bool full = first && wait_until([&] { return list->count() >= count; }, 60000, 2);
    if (!full) std::printf("the list did not complete in time (is a credential store running?)\n");
    const double full_ms = double(clock.nsecsElapsed()) / 1e6;
    const double worst = watchdog.take_worst_ms();

    std::printf("items: %d\n", count);
    std::printf("click to first rows: %.1f ms (budget: answer + 150 ms = %.1f ms)\n", first_ms, fetch_ms + 150.0);
    std::printf("click to full list (%d rows): %.1f ms\n", int(list->count()), full_ms);
    std::printf("worst GUI gap: %.1f ms (budget 50 ms)\n", worst);

    // A search typed in the category one letter at a time, then the search
    // cleared: the whole category goes in again. Done when no debounce or
    // chunk is pending.
    sidebar::Sidebar& side = window.sidebar();
    const auto search_done = [&] {
        return !side._search_debounce_timer->isActive() && !side._search_chunk_timer->isActive() &&
               side._pending_search_items.empty() && side._pending_search_id == side._current_search_id;
    };
    spin(200);
    watchdog.take_worst_ms();
    const QString typed = QStringLiteral("sport klub");
    QElapsedTimer since_last_key;
    for (qsizetype n = 1; n <= typed.size(); ++n) {
        window.ui().searchEdit->setText(typed.left(n));
        since_last_key.start();
        if (n < typed.size()) spin(60);
    }
    wait_until(search_done, 20000, 1);
    const double search_ms = double(since_last_key.nsecsElapsed()) / 1e6;
    const int found = list->count();
    spin(100);
    const double worst_search = watchdog.take_worst_ms();
    QElapsedTimer cleared;
    cleared.start();
    window.ui().searchEdit->clear();
    wait_until([&] { return search_done() && list->count() >= count; }, 60000, 2);
    const double cleared_ms = double(cleared.nsecsElapsed()) / 1e6;
    spin(100);
    const double worst_cleared = watchdog.take_worst_ms();
    std::printf("typed search shown: %.1f ms after the last key (%d rows; budget <= 300 ms), worst GUI gap %.1f ms "
                "(budget 50 ms)\n",
                search_ms, found, worst_search);
    std::printf("search cleared, full list again: %.1f ms, worst GUI gap %.1f ms (budget 50 ms)\n", cleared_ms,
                worst_cleared);
    if (!big_panel(window, server)) return 1;
    if (!small_items(window, server)) return 1;
    if (!movie_pages(window, server)) return 1;
    // Every logo of every row was a connection to the loopback server; a
    // thread's stack kept for each would have run into the system's limit.
    std::printf("memory maps at the end: %d (a standard system's limit: 65,530)\n", bench::memory_maps());
    return 0;
}

bool XtreamBench::big_panel(MainWindow& window, support::XtreamServer& server) {
    QListWidget* list = window.ui().sidebar;
    StallWatchdog watchdog;
    watchdog.start();
    constexpr int BIG = 200000;
    const QByteArray streams = live_streams_answer(BIG, "2", server.base_url().toUtf8());
    server.set_answer(QStringLiteral("get_live_categories"),
                      Json::array({{{"category_id", "1"}, {"category_name", "Everything"}},
                                   {{"category_id", "2"}, {"category_name", "Big"}}}));
    server.set_raw_info(QStringLiteral("get_live_streams"), QStringLiteral("2"), streams);
    int category_count = 0;
    const QByteArray categories = categories_answer(40LL * 1024 * 1024, &category_count);
    server.set_raw_answer(QStringLiteral("get_series_categories"), categories);
    window.xtream().show_xtream_root();
    spin(200);
    const ListFigures items = measure_list(list, watchdog, BIG, [&] {
        window.xtream().load_xtream_items_for_category(
            QStringLiteral("live"), core::ServerValue::from_text(QStringLiteral("2")), QStringLiteral("Big"));
    });
    print_list("items", BIG, streams.size(), items);
    window.xtream().show_xtream_root();
    const ListFigures listed = measure_list(list, watchdog, category_count,
                                            [&] { window.xtream().load_xtream_categories(QStringLiteral("series")); });
    print_list("categories", category_count, categories.size(), listed);
    window.xtream().show_xtream_root();
    return items.complete && listed.complete;
}

bool XtreamBench::small_items(MainWindow& window, support::XtreamServer& server) {
    QListWidget* list = window.ui().sidebar;
    StallWatchdog watchdog;
    watchdog.start();
    int count = 0;
    // 70 MiB: the shape a lean panel's biggest category takes.
    QByteArray streams = small_streams_answer(70LL * 1024 * 1024, "3", &count);
    const qsizetype answer_bytes = streams.size();
    server.set_answer(QStringLiteral("get_live_categories"),
                      Json::array({{{"category_id", "1"}, {"category_name", "Everything"}},
                                   {{"category_id", "2"}, {"category_name", "Big"}},
                                   {{"category_id", "3"}, {"category_name", "Small"}}}));
    server.set_raw_info(QStringLiteral("get_live_streams"), QStringLiteral("3"), std::move(streams));
    window.xtream().show_xtream_root();
    spin(200);
    const ListFigures side = measure_list(list, watchdog, count, [&] {
        window.xtream().load_xtream_items_for_category(
            QStringLiteral("live"), core::ServerValue::from_text(QStringLiteral("3")), QStringLiteral("Small"));
    });
    print_list("items (small)", count, answer_bytes, side);
    window.xtream().show_xtream_root();
    spin(2000);  // the list before is freed off the GUI thread

    // The picker as the multi-view grid opens it, on the account's live
    // categories; the category is chosen once they are listed.
    auto* picker = new multiview::ChannelPickerDialog(window, &window);
    picker->show();
    const auto idle = [picker] { return !picker->_loading; };
    if (!wait_until(idle, 20000, 5)) {
        std::printf("the picker did not settle\n");
        return false;
    }
    const int account = picker->source_combo->findText(QStringLiteral("Xtream API: Bench"));
    if (account < 0) {
        std::printf("the picker does not offer the account\n");
        return false;
    }
    if (picker->source_combo->currentIndex() != account) picker->source_combo->setCurrentIndex(account);
    const auto small_listed = [picker] { return picker->category_combo->findText(QStringLiteral("Small")) > 0; };
    if (!wait_until([&] { return idle() && small_listed(); }, 20000, 5)) {
        std::printf("the picker did not list the categories\n");
        return false;
    }
    const ListFigures picked = measure_shown(
        watchdog,
        [picker, count] { return !picker->_loading && picker->tree->topLevelItemCount() >= count; },
        [&] { picker->category_combo->setCurrentIndex(picker->category_combo->findText(QStringLiteral("Small"))); });
    print_list("items", count, answer_bytes, picked, "picker ");
    picker->reject();
    delete picker;
    spin(500);
    return side.complete && picked.complete;
}

bool XtreamBench::movie_pages(MainWindow& window, support::XtreamServer& server) {
    // The server by its name, as a panel is reached: each request and poster
    // looks its address up, as they do for a real panel.
    QString by_name = server.base_url();
    by_name.replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost"));
    window.xtream().load_xtream_account(QStringLiteral("Bench"), QStringLiteral("bench"), QStringLiteral("p&ss"), by_name);
    // Each movie with a poster of its own, as a panel's movies have.
    constexpr int PAGES = 100, WARM = 5;
    for (int i = 0; i < PAGES + WARM; ++i) {
        const QString id = QString::number(7000 + i);
        QString poster = server.serve_image(QStringLiteral("/posters/%1.png").arg(id), 600, 900);
        poster.replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost"));
        server.set_info(QStringLiteral("get_vod_info"), id,
                        Json{{"info", {{"name", core::ss(QStringLiteral("Movie ") + id)}, {"movie_image", core::ss(poster)},
                                       {"plot", "A long evening of films."}, {"genre", "Drama"}}},
                             {"movie_data", {{"stream_id", 7000 + i}, {"container_extension", "mkv"}}}});
    }
    const auto open = [&](int i) {
        xtream::TitleRef title;
        title.id = QString::number(7000 + i);
        title.name = QStringLiteral("Movie %1").arg(title.id);
        window.xtream().show_movie_detail_page(title);
        return wait_until(
            [&] {
                return window.xtream().showing_detail_page() && window.ui().detailTitle->text() == title.name &&
                       window.ui().detailImagesLayout->count() > 0;
            },
            20000, 2);
    };
    for (int i = 0; i < WARM; ++i)
        if (!open(i)) return false;
    spin(500);
    const qint64 before_kib = bench::status_kib("VmRSS");
    for (int i = WARM; i < WARM + PAGES; ++i) {
        if (!open(i)) {
            std::printf("movie page %d did not open\n", i - WARM);
            return false;
        }
    }
    spin(1000);
    std::printf("%d movie pages: resident growth %.0f MiB (budget <= 32 MiB)\n", PAGES,
                double(bench::status_kib("VmRSS") - before_kib) / 1024.0);
    return true;
}

int main(int argc, char** argv) {
    platform::limit_allocator_arenas();  // as the program starts
    return XtreamBench::run(argc, argv);
}
