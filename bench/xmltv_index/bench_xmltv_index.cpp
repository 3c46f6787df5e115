// Guide indexing speed and memory, and the index cache file's load time.
// Usage: bench_xmltv_index [FILE]   Without FILE it generates, in a temporary
// folder one after the other: two small text-heavy guides (long descriptions,
// a sub-title on every programme; about 1 and 4 MB, where fixed costs show
// against the peak budget), then two 1,000-channel x 14-day guides: a
// grabber's (about 240 MB, 336,000 programmes with descriptions of 20-600
// characters in several scripts, credits, categories and episode numbers) and
// a panel's export of the same programmes (one line each, only a title and a
// description, so most of the file is text); each of these two also as a copy
// whose times carry no zone, as many real guides write them.
//
// Local times are read with TZ unset, as on a desktop, where the C library
// consults /etc/localtime for each conversion it is asked for.
#include "platform/runtime.h"
#include "common/bench_common.h"
#include "epg/index_cache.h"
#include "epg/xmltv.h"
#include "support/xmltv_gen.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <expat.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

using bench::reset_peak;
using bench::status_kib;

double thread_cpu_secs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// What expat alone reads of the file a second, with element and text
// handlers that do nothing: the yardstick of the indexing budget; in wall
// time and in processor time (which a busy machine disturbs less).
struct Bare {
    double mb_per_sec = 0;
    double cpu_mb_per_sec = 0;
};
Bare bare_expat(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    XML_Parser p = XML_ParserCreate(nullptr);
    XML_SetElementHandler(p, [](void*, const XML_Char*, const XML_Char**) {}, [](void*, const XML_Char*) {});
    XML_SetCharacterDataHandler(p, [](void*, const XML_Char*, int) {});
    QElapsedTimer t;
    t.start();
    const double cpu0 = thread_cpu_secs();
    qint64 total = 0;
    for (;;) {
        void* buf = XML_GetBuffer(p, 1 << 20);
        const qint64 n = buf ? file.read(static_cast<char*>(buf), 1 << 20) : -1;
        if (n < 0 || XML_ParseBuffer(p, int(n), n == 0) == XML_STATUS_ERROR) break;
        total += n;
        if (n == 0) break;
    }
    const double secs = double(t.nsecsElapsed()) / 1e9;
    const double cpu_secs = thread_cpu_secs() - cpu0;
    XML_ParserFree(p);
    return {double(total) / 1e6 / secs, double(total) / 1e6 / cpu_secs};
}

// Indexes the guide at `path` against bare expat on the same file; the index
// cache is written beside `cache_xml` (a copy of the guide when it is another
// name).
int measure(const QString& path, const QString& cache_xml) {
    const qint64 size = QFileInfo(path).size();
    if (size <= 0) {
        std::fprintf(stderr, "no guide at %s\n", qPrintable(path));
        return 1;
    }

    // Read once before either figure, so both find the file in the page cache.
    bare_expat(path);
    const Bare bare = bare_expat(path);

    const std::atomic<bool> cancelled{false};
    reset_peak();
    const qint64 base_kib = status_kib("VmRSS");
    QElapsedTimer t;
    t.start();
    const double cpu0 = thread_cpu_secs();
    auto built = epg::build_index(path, epg::history_cut(), cancelled);
    const double index_secs = double(t.nsecsElapsed()) / 1e9;
    const double index_cpu_secs = thread_cpu_secs() - cpu0;
    if (!built || !*built) {
        std::fprintf(stderr, "index failed: %s\n", built ? "cancelled" : qPrintable(built.error().message));
        return 1;
    }
    const epg::IndexData& data = **built;
    t.restart();
    if (cache_xml != path) QFile::copy(path, cache_xml);
    const auto written = epg::write_index_cache(cache_xml, *data.index, data.channel_names, data.channel_logos);
    const double write_ms = double(t.nsecsElapsed()) / 1e6;
    const qint64 peak_kib = status_kib("VmHWM") - base_kib;
    if (!written) {
        std::fprintf(stderr, "cache write failed: %s\n", qPrintable(written.error().message));
        return 1;
    }
    const qint64 keys = data.index->size();
    const qint64 programmes = data.programmes;
    built = core::fail(QString());  // the index goes before the cache is read back

    t.restart();
    const double load_cpu0 = thread_cpu_secs();
    const auto loaded = epg::load_index_cache(cache_xml);
    const double load_ms = double(t.nsecsElapsed()) / 1e6;
    const double load_cpu_ms = (thread_cpu_secs() - load_cpu0) * 1e3;
    if (!loaded) {
        std::fprintf(stderr, "cache load failed\n");
        return 1;
    }

    const double mb = double(size) / 1e6;
    // Two more rounds of the yardstick and the index, one after the other:
    // this machine's speed drifts by a third between runs a minute apart, so
    // a single pair compares two different machines. The ratio is that of the
    // best of each (and each pair's own is printed beside it).
    double best_bare = bare.mb_per_sec, best_bare_cpu = bare.cpu_mb_per_sec;
    double best_index = mb / index_secs, best_index_cpu = mb / index_cpu_secs;
    QString pairs = QString::number(best_index / bare.mb_per_sec, 'f', 2);
    for (int round = 0; round < 2; ++round) {
        const Bare again = bare_expat(path);
        QElapsedTimer r;
        r.start();
        const double c0 = thread_cpu_secs();
        // Kept until the clock is read: freeing an index is not building one
        // (as in the first round).
        const auto again_built = epg::build_index(path, epg::history_cut(), cancelled);
        const double secs = double(r.nsecsElapsed()) / 1e9, cpu = thread_cpu_secs() - c0;
        if (!again_built || !*again_built) break;
        best_bare = std::max(best_bare, again.mb_per_sec);
        best_bare_cpu = std::max(best_bare_cpu, again.cpu_mb_per_sec);
        best_index = std::max(best_index, mb / secs);
        best_index_cpu = std::max(best_index_cpu, mb / cpu);
        pairs += QStringLiteral(", ") + QString::number(mb / secs / again.mb_per_sec, 'f', 2);
    }
    std::printf("guide: %.1f MB, %lld channel keys, %lld programmes kept\n", mb, keys, programmes);
    std::printf("index: %.0f MB/s best of 3 (budget >= 120 MB/s on one core; %.0f MB/s of processor time)\n",
                best_index, best_index_cpu);
    const double ratio = best_index / best_bare;
    std::printf("bare expat: %.0f MB/s best of 3; index at %.2f of it (budget >= 0.80: %s; each pair: %s)\n",
                best_bare, ratio, ratio >= 0.8 ? "met" : "MISSED", qPrintable(pairs));
    std::printf("in processor time: bare expat %.0f MB/s, index at %.2f of it\n", best_bare_cpu,
                best_index_cpu / best_bare_cpu);
    std::printf("programmes: %.0f/s\n", double(programmes) * best_index / mb);
    const double budget_mib = double(size) / 1048576.0 + 4.0;
    std::printf("peak: %.1f MiB (budget <= the guide's %.1f MiB + 4 MiB = %.1f MiB: %s)\n", double(peak_kib) / 1024.0,
                double(size) / 1048576.0, budget_mib, double(peak_kib) / 1024.0 <= budget_mib ? "met" : "MISSED");
    std::printf("cache write: %.0f ms, %.1f MB\n", write_ms, double(QFileInfo(epg::index_cache_path(cache_xml)).size()) / 1e6);
    std::printf("cache load: %.0f ms, %.0f ms of processor time (budget <= 1000 ms, off the GUI thread)\n", load_ms,
                load_cpu_ms);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    platform::limit_allocator_arenas();  // as the program starts
    qunsetenv("TZ");
    QCoreApplication app(argc, argv);
    if (argc > 2 && qstrcmp(argv[1], "--generated") == 0) {
        // One generated guide, measured in this fresh process; the cache goes beside it.
        const QString path = QString::fromLocal8Bit(argv[2]);
        return measure(path, path);
    }
    QTemporaryDir dir;
    if (argc > 1) {
        // The cache goes beside a copy's name in the temporary folder, never beside a user's file.
        return measure(QString::fromLocal8Bit(argv[1]), dir.filePath(QStringLiteral("user.xml")));
    }
    // The shapes: small text-heavy guides first (the peak of a small guide is
    // read before a large one has left freed memory in the process), then a
    // grabber's guide (indented, with credits, categories and episode numbers
    // around the texts) and a panel's export (one line a programme, only a
    // title and a long description: mostly text), each zoned and zoneless.
    struct Shape {
        const char* label;
        const char* file;
        int channels;
        int days;
        int desc_chars;
        bool compact;
        bool zoneless;
        bool all_sub_titles;
    };
    const Shape shapes[] = {
        {"small text-heavy guide", "text1.xml", 4, 7, 3000, false, false, true},
        {"text-heavy guide", "text4.xml", 16, 7, 3000, false, false, true},
        {"grabber's guide", "guide.xml", 1000, 14, 600, false, false, false},
        {"grabber's guide without zones", "guide-local.xml", 1000, 14, 600, false, true, false},
        {"panel's export", "panel.xml", 1000, 14, 600, true, false, false},
        {"panel's export without zones", "panel-local.xml", 1000, 14, 600, true, true, false},
    };
    int status = 0;
    QStringList ratios;
    for (const auto& s : shapes) {
        const QString path = dir.filePath(QString::fromLatin1(s.file));
        {
            QFile out(path);
            if (!out.open(QIODevice::WriteOnly)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
            support::GuideShape shape;
            shape.channels = s.channels;
            shape.days = s.days;
            shape.desc_chars = s.desc_chars;
            shape.compact = s.compact;
            shape.zoneless = s.zoneless;
            shape.all_sub_titles = s.all_sub_titles;
            const qint64 today = QDateTime::currentSecsSinceEpoch() / 86400 * 86400;
            shape.first_start = today - 86400;
            const support::GuideFigures g = support::write_generated_guide(out, shape);
            std::printf("-- %s, generated: %lld programmes, %.1f MB\n", s.label, g.programmes, double(g.bytes) / 1e6);
        }
        // Each guide is measured by a process of its own: memory an earlier
        // guide left to the allocator would hide a later one's peak.
        std::fflush(stdout);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--generated"), path});
        child.waitForFinished(-1);
        const QByteArray out = child.readAllStandardOutput();
        std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) status = 1;
        const qsizetype at = out.indexOf("index at ");
        if (s.channels >= 1000 && at >= 0)
            ratios << QString::fromLatin1(s.label) + u' ' + QString::fromLatin1(out.mid(at + 9, 4));
        QFile::remove(path);
        QFile::remove(epg::index_cache_path(path));
    }
    std::printf("index against bare expat, zoned and zoneless (budget >= 0.80 each): %s\n",
                qPrintable(ratios.join(QStringLiteral(", "))));
    return status;
}
