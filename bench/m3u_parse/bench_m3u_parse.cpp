// The way a local playlist opens (the playlist worker: read, decode, parse,
// records handed over), timed and weighed on a user's file or on generated
// playlists.
// Usage: bench_m3u_parse [FILE]
//   FILE: that playlist. Without one: a generated 200,000-entry playlist
//   shaped like a provider's, then about 9 MB of each other shape (CRLF and
//   lone-CR line ends; short entries) and 24 MB of short entries, for the
//   memory budget that holds for every shape.
// Prints "worker: N MB/s" (file bytes over wall time; first run and best of
// 5), "worker CPU: N MB/s" (file bytes over the processor time the opening
// took, page faults included, best of 5: on a busy machine the wall time
// also counts the time other programs held the processor), "parse: N MB/s"
// (the parser alone on the decoded text, best of 5) and
// "peak: X x file" (resident memory above the start, first worker run).
#include "platform/runtime.h"
#include "common/bench_common.h"
#include "common/realistic_playlist.h"
#include "m3u/m3u_parser.h"
#include "net/playlist_fetch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace {

using bench::reset_peak;
using bench::status_kib;

constexpr double kWorkerBudget = 250.0;  // MB/s
constexpr double kPeakBudget = 3.0;      // times the file

// Realistic entries as a provider writes them, or short ones (a title and an
// address, nothing else): the most records per byte, the hardest shape for
// the memory budget.
enum class Shape { Realistic, Short };

QByteArray generate(Shape shape, int entries, const QByteArray& eol) {
    if (shape == Shape::Realistic) return bench::realistic_playlist(entries, eol);
    static const char* const groups[] = {"News", "Sports", "Movies", "Kids", "Music", "Documentary",
                                         "Entertainment", "Österreich", "Ελληνικά", "Français | HD",
                                         "Русские каналы", "日本", "Premium 4K", "Regional"};
    static const char* const words[] = {"Channel", "Sport", "Cinema", "Télé", "Kino", "Ciné", "Info", "Музыка",
                                        "Plus", "Live", "ТВ", "HD", "Max", "One"};
    QByteArray out;
    out.reserve(qsizetype(entries) * 90);
    out += "#EXTM3U" + eol;
    for (int i = 0; i < entries; ++i) {
        const char* g = groups[(i * 7 + i / 13) % 14];
        const QByteArray name = QByteArray(words[i % 14]) + ' ' + words[(i / 14) % 14] + ' ' + QByteArray::number(i);
        out += "#EXTINF:-1 group-title=\"" + QByteArray(g) + "\"," + name + eol + "http://tv.example.net:8080/" +
               QByteArray::number(100000 + i) + ".ts" + eol;
    }
    return out;
}

// Processor time of this whole process so far, in seconds.
double cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

struct WorkerRun {
    double seconds = 0;
    double cpu_seconds = 0;
    qsizetype channels = 0;
    double peak_mib = 0;
    QString error;
};

// One opening of `path` as the program opens a local playlist.
WorkerRun run_worker(const QString& path) {
    WorkerRun out;
    const qint64 rss_before = status_kib("VmRSS");
    reset_peak();
    const double cpu_before = cpu_seconds();
    QElapsedTimer timer;
    timer.start();
    {
        net::PlaylistFetchOptions options;
        options.local_path = path;
        net::PlaylistFetchThread worker(path, options);
        QList<m3u::Channel> handed_over;
        QObject::connect(
            &worker, &net::PlaylistFetchThread::resultReady, &worker,
            [&handed_over](net::PlaylistFetchResult r) { handed_over = std::move(r.channels); }, Qt::DirectConnection);
        QObject::connect(
            &worker, &net::PlaylistFetchThread::error, &worker,
            [&out](const core::Error& e) { out.error = e.message; }, Qt::DirectConnection);
        worker.start();
        worker.wait();
        out.seconds = timer.nsecsElapsed() / 1e9;
        out.cpu_seconds = cpu_seconds() - cpu_before;
        out.channels = handed_over.size();
        out.peak_mib = (status_kib("VmHWM") - rss_before) / 1024.0;
    }
    return out;
}

struct Figures {
    double worker_first = 0, worker_best = 0, worker_cpu_best = 0, parse_best = 0, peak_x = 0;
    qsizetype channels = 0;
};

Figures measure(const QString& path, bool verbose) {
    Figures f;
    const double mb = double(QFileInfo(path).size()) / 1e6;
    double best = 1e9, cpu_best = 1e9;
    for (int i = 0; i < 5; ++i) {
        const WorkerRun r = run_worker(path);
        if (!r.error.isEmpty()) {
            std::printf("worker failed: %s\n", qPrintable(r.error));
            return f;
        }
        if (i == 0) {
            f.worker_first = mb / r.seconds;
            f.peak_x = r.peak_mib * 1048576.0 / 1e6 / mb;
            f.channels = r.channels;
        }
        best = std::min(best, r.seconds);
        cpu_best = std::min(cpu_best, r.cpu_seconds);
    }
    f.worker_best = mb / best;
    f.worker_cpu_best = mb / cpu_best;

    // The parser alone, on text decoded beforehand.
    QString text;
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) text = QString::fromUtf8(file.readAll());
    }
    double parse_best = 1e9;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        const auto channels = m3u::parse_m3u(text);
        parse_best = std::min(parse_best, t.nsecsElapsed() / 1e9);
    }
    f.parse_best = mb / parse_best;
    if (verbose) {
        std::printf("file: %.1f MB, %lld channels\n", mb, static_cast<long long>(f.channels));
        std::printf("worker: %.0f MB/s first run, %.0f MB/s best of 5  (budget >= %.0f MB/s: %s)\n", f.worker_first,
                    f.worker_best, kWorkerBudget, f.worker_best >= kWorkerBudget ? "met" : "MISSED");
        std::printf("worker CPU: %.0f MB/s per processor second, best of 5\n", f.worker_cpu_best);
        std::printf("parse: %.0f MB/s best of 5\n", f.parse_best);
        std::printf("peak: %.2f x file  (budget <= %.0fx: %s)\n", f.peak_x, kPeakBudget,
                    f.peak_x <= kPeakBudget ? "met" : "MISSED");
    }
    return f;
}

bool write_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Measures `path` in a fresh process of this program, so that memory freed by
// an earlier measurement cannot hide the peak of the next; its output lines.
QStringList measure_apart(const QString& path) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {path});
    child.waitForFinished(-1);
    return QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// The text after `label` in the line that starts with it.
QString figure(const QStringList& lines, const QString& label) {
    for (const QString& line : lines)
        if (line.startsWith(label)) return line.mid(label.size()).trimmed();
    return QStringLiteral("?");
}

}  // namespace

int main(int argc, char** argv) {
    platform::limit_allocator_arenas();  // as the program starts
    QCoreApplication app(argc, argv);
    if (argc > 1) {
        const QString path = QString::fromLocal8Bit(argv[1]);
        if (!QFileInfo(path).isFile()) {
            std::fprintf(stderr, "no such file: %s\n", argv[1]);
            return 1;
        }
        measure(path, true);
        return 0;
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("playlist.m3u"));
    if (!write_file(path, generate(Shape::Realistic, 200000, "\n"))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("generated playlist: 200000 realistic entries\n");
    for (const QString& line : measure_apart(path)) std::printf("%s\n", qPrintable(line));

    // The other shapes, about 9 MB each: the peak budget holds for all.
    struct Other {
        const char* label;
        Shape shape;
        int entries;
        QByteArray eol;
    };
    const Other others[] = {{"realistic, CRLF", Shape::Realistic, 34000, "\r\n"},
                            {"realistic, lone CR", Shape::Realistic, 34000, "\r"},
                            {"short entries, LF", Shape::Short, 100000, "\n"},
                            {"short entries, CRLF", Shape::Short, 100000, "\r\n"},
                            {"short entries, lone CR", Shape::Short, 100000, "\r"},
                            // Large enough for huge pages, whose last one is resident whole.
                            {"short entries, LF, large", Shape::Short, 260000, "\n"}};
    std::printf("other shapes (each in a fresh process):\n");
    for (const Other& o : others) {
        const QString p = dir.filePath(QStringLiteral("shape.m3u"));
        if (!write_file(p, generate(o.shape, o.entries, o.eol))) return 1;
        const QStringList lines = measure_apart(p);
        std::printf("  %-24s %5.1f MB  worker: %s\n  %-24s %8s  peak: %s\n", o.label, QFileInfo(p).size() / 1e6,
                    qPrintable(figure(lines, QStringLiteral("worker:"))), "", "",
                    qPrintable(figure(lines, QStringLiteral("peak:"))));
    }
    return 0;
}
