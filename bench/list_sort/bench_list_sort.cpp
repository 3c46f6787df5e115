// Sorting by name: a category opened with one of the user's orders (the
// sidebar reads the category's records in the sorted order; categories of
// sidebar::SORT_ELSEWHERE_FROM or more names are sorted on a pool thread), the
// category list, and a list of names as the Xtream levels sort them; what the
// GUI thread does against the 50 ms stall budget. The stable sort over one key
// string per name, which the GUI thread used to hold, is timed beside them
// for reference.
// Usage: bench_list_sort [FILE | entries]
//   FILE: that playlist (read as UTF-8); a number: a generated playlist of
//   that many entries shaped like a provider's (200,000 without an argument).
// Prints, per order, the best and the worst of 5 runs in milliseconds. The
// sort's working room is made ready first, as the player makes it when a
// playlist is handed over.
#include "platform/runtime.h"
#include "common/realistic_playlist.h"
#include "lists/sorting.h"
#include "m3u/m3u_parser.h"
#include "sidebar/ordering.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <thread>
#include <utility>

namespace {

constexpr double kBudgetMs = 50.0;
constexpr int kRuns = 5;

// Best and worst of kRuns runs of `work`, in ms.
std::pair<double, double> timed(const std::function<void()>& work) {
    double best = 1e300;
    double worst = 0;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        best = std::min(best, ms);
        worst = std::max(worst, ms);
    }
    return {best, worst};
}

QByteArray load_average() {
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("?");
}

}  // namespace

int main(int argc, char** argv) {
    platform::limit_allocator_arenas();  // as the program starts
    QCoreApplication app(argc, argv);
    const QString arg = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QList<m3u::Channel> channels;
    if (!arg.isEmpty() && QFileInfo(arg).isFile()) {
        QFile file(arg);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot open %s\n", argv[1]);
            return 1;
        }
        channels = m3u::parse_m3u(QString::fromUtf8(file.readAll()));
        std::printf("%s: %lld entries\n", argv[1], static_cast<long long>(channels.size()));
    } else {
        const int entries = arg.isEmpty() ? 200000 : arg.toInt();
        channels = m3u::parse_m3u(QString::fromUtf8(bench::realistic_playlist(entries)));
        std::printf("generated playlist shaped like a provider's: %lld entries\n", static_cast<long long>(channels.size()));
    }

    // The categories as the playlist holds them: names in order of first
    // appearance, each with its records in playlist order.
    QStringList categories;
    QHash<QString, QList<m3u::Channel>> by_category;
    for (const m3u::Channel& channel : std::as_const(channels)) {
        const QString name = channel.category.value_or(QString());
        if (name.isEmpty()) continue;
        auto it = by_category.find(name);
        if (it == by_category.end()) {
            categories.append(name);
            it = by_category.insert(name, {});
        }
        it->append(channel);
    }
    QString largest;
    for (const QString& name : std::as_const(categories)) {
        if (largest.isEmpty() || by_category[name].size() > by_category[largest].size()) largest = name;
    }
    const QList<m3u::Channel> biggest = by_category.value(largest);
    std::vector<QString> names;
    names.reserve(static_cast<std::size_t>(channels.size()));
    for (const m3u::Channel& channel : std::as_const(channels)) names.push_back(channel.name.value_or(QString()));

    // As the player does when a playlist is handed over: the sort's room is
    // made ready on another thread while the search index is built.
    std::thread([count = std::size_t(channels.size())] { lists::prepare_sort_room(count); }).join();

    std::printf("load average: %s\n", load_average().constData());
    std::printf("best / worst of %d, ms; on the GUI thread budget <= %.0f ms each, categories of %lld or more "
                "names are sorted on a pool thread (marked *, no budget):\n",
                kRuns, kBudgetMs, static_cast<long long>(sidebar::SORT_ELSEWHERE_FROM));
    const bool whole_elsewhere = channels.size() >= sidebar::SORT_ELSEWHERE_FROM;
    const bool largest_elsewhere = biggest.size() >= sidebar::SORT_ELSEWHERE_FROM;
    const bool names_elsewhere = qsizetype(names.size()) >= sidebar::SORT_ELSEWHERE_FROM;
    // The longest category the GUI thread sorts itself.
    const QList<m3u::Channel> longest_here = channels.first(std::min(channels.size(), sidebar::SORT_ELSEWHERE_FROM - 1));
    std::printf("  %-13s %-17s %-17s %-17s %-17s %-17s | %s\n", "order", "all as one cat.", "largest category",
                "longest here", "category list", "names (Xtream)", "stable sort of key strings (reference)");
    std::printf("  %-13s %-17lld %-17lld %-17lld %-17lld %-17lld |\n", "", static_cast<long long>(channels.size()),
                static_cast<long long>(biggest.size()), static_cast<long long>(longest_here.size()),
                static_cast<long long>(categories.size()), static_cast<long long>(names.size()));
    double worst_gui = 0;
    for (const char* key : {"asc", "desc", "natural_asc", "natural_desc"}) {
        const QString order = QString::fromLatin1(key);
        const auto whole = timed([&] { (void)sidebar::channel_order(channels, order); });
        const auto largest_ms = timed([&] { (void)sidebar::channel_order(biggest, order); });
        const auto here_ms = timed([&] { (void)sidebar::channel_order(longest_here, order); });
        const auto category_ms = timed([&] { (void)sidebar::category_rows(categories, {}, {}, order); });
        const auto names_ms = timed([&] { (void)lists::sorted_positions(names, order); });
        double plain_best = 1e300;
        for (int run = 0; run < 2; ++run) {
            QElapsedTimer timer;
            timer.start();
            (void)lists::_stable_sorted_positions(names, order);
            plain_best = std::min(plain_best, double(timer.nsecsElapsed()) / 1e6);
        }
        const auto cell = [](std::pair<double, double> t, bool elsewhere = false) {
            return QByteArray(QByteArray::number(t.first, 'f', 1) + " / " + QByteArray::number(t.second, 'f', 1) +
                              (elsewhere ? " *" : ""));
        };
        std::printf("  %-13s %-17s %-17s %-17s %-17s %-17s | %.1f (best of 2)\n", key,
                    cell(whole, whole_elsewhere).constData(), cell(largest_ms, largest_elsewhere).constData(),
                    cell(here_ms).constData(), cell(category_ms).constData(), cell(names_ms, names_elsewhere).constData(),
                    plain_best);
        worst_gui = std::max({worst_gui, whole_elsewhere ? 0.0 : whole.second, largest_elsewhere ? 0.0 : largest_ms.second,
                              here_ms.second, category_ms.second, names_elsewhere ? 0.0 : names_ms.second});
    }
    std::printf("worst on the GUI thread: %.1f ms (budget <= %.0f ms: %s)\n", worst_gui, kBudgetMs,
                worst_gui <= kBudgetMs ? "met" : "MISSED");
    std::printf("load average: %s\n", load_average().constData());
    return 0;
}
