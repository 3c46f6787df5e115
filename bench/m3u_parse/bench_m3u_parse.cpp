// M3U parsing speed and memory on a generated 200,000-entry playlist.
// Usage: bench_m3u_parse [entries]   (prints MB/s and peak memory)
#include "m3u/m3u_parser.h"
#include "net/playlist_fetch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Resident and peak resident memory of this process, in KiB.
qint64 status_kib(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0) return std::stoll(line.substr(prefix.size()));
    return -1;
}

// Resets the peak so that VmHWM measures only what follows.
void reset_peak() {
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
}

QByteArray generate(int entries) {
    static const char* const groups[] = {"News", "Sports", "Movies", "Kids", "Music", "Documentary",
                                         "Entertainment", "Österreich", "Ελληνικά", "Français | HD",
                                         "Русские каналы", "日本", "Premium 4K", "Regional"};
    static const char* const words[] = {"Channel", "Sport", "Cinema", "Télé", "Kino", "Ciné", "Info", "Музыка",
                                        "Plus", "Live", "ТВ", "HD", "Max", "One"};
    QByteArray out;
    out.reserve(qsizetype(entries) * 420);
    out += "#EXTM3U x-tvg-url=\"http://epg.example.net/guide.xml.gz\" url-tvg=\"http://epg.example.net/guide.xml.gz\"\n";
    for (int i = 0; i < entries; ++i) {
        const char* g = groups[(i * 7 + i / 13) % 14];
        const QByteArray name = QByteArray(words[i % 14]) + ' ' + words[(i / 14) % 14] + ' ' + QByteArray::number(i);
        out += "#EXTINF:-1 tvg-id=\"ch" + QByteArray::number(i) + ".example\" tvg-name=\"" + name +
               "\" tvg-logo=\"http://logos.example-cdn.net/images/channels/" + QByteArray::number(i % 5000) +
               "/logo_300x300.png?v=20240101\" group-title=\"" + g + "\"," + name + "\n";
        if (i % 10 == 0) out += "#EXTVLCOPT:http-user-agent=Mozilla/5.0\n";
        out += "http://stream.example-provider.com:8080/live/username_" + QByteArray::number(i % 97) +
               "/password_abcdef/" + QByteArray::number(100000 + i) + ".ts?token=3f9a1c2b7d8e4f60a1b2c3d4e5f60718\n";
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int entries = argc > 1 ? std::atoi(argv[1]) : 200000;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("playlist.m3u"));
    qint64 file_size = 0;
    {
        const QByteArray bytes = generate(entries);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        file_size = bytes.size();
    }
    const double mb = double(file_size) / (1024.0 * 1024.0);

    // Whole pipeline from the file: read, decode, parse.
    const qint64 rss_start = status_kib("VmRSS");
    reset_peak();
    QElapsedTimer total;
    total.start();
    QString text;
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return 1;
        const QByteArray raw = f.readAll();
        text = QString::fromUtf8(raw);
    }
    const qint64 decode_ms = total.elapsed();

    // Parsing alone: peak above what the text already holds.
    const qint64 rss_text = status_kib("VmRSS");
    reset_peak();
    QElapsedTimer timer;
    timer.start();
    QList<m3u::Channel> channels = m3u::parse_m3u(text);
    const qint64 parse_ns = timer.nsecsElapsed();
    const qint64 parse_peak = status_kib("VmHWM") - rss_text;
    const qint64 total_peak = std::max<qint64>(status_kib("VmHWM"), rss_text) - rss_start;
    const qint64 total_ms = total.elapsed();

    // Best of a few further runs for the steady-state throughput.
    qint64 best_ns = parse_ns;
    for (int run = 0; run < 4; ++run) {
        channels.clear();
        channels.squeeze();
        QElapsedTimer t;
        t.start();
        channels = m3u::parse_m3u(text);
        best_ns = std::min(best_ns, t.nsecsElapsed());
    }

    const qsizetype parsed = channels.size();
    channels.clear();
    channels.squeeze();
    text.clear();
    text.squeeze();

    // The playlist worker on the same file (read, decode and parse in slices),
    // as the program opens a cached playlist.
    qsizetype worker_channels = 0;
    const qint64 rss_worker = status_kib("VmRSS");
    reset_peak();
    QElapsedTimer worker_timer;
    worker_timer.start();
    {
        net::PlaylistFetchOptions options;
        options.local_path = path;
        net::PlaylistFetchThread worker(path, options);
        QObject::connect(
            &worker, &net::PlaylistFetchThread::resultReady, &worker,
            [&worker_channels](const net::PlaylistFetchResult& r) { worker_channels = r.channels.size(); },
            Qt::DirectConnection);
        worker.start();
        worker.wait();
    }
    const qint64 worker_ms = worker_timer.elapsed();
    const qint64 worker_peak = status_kib("VmHWM") - rss_worker;

    std::printf("entries            %d (%lld channels parsed)\n", entries, static_cast<long long>(parsed));
    std::printf("file size          %.1f MiB\n", mb);
    std::printf("decode (UTF-8)     %lld ms\n", static_cast<long long>(decode_ms));
    std::printf("parse, first run   %.1f ms  -> %.0f MB/s\n", parse_ns / 1e6, mb / (parse_ns / 1e9));
    std::printf("parse, best of 5   %.1f ms  -> %.0f MB/s  (budget >= 200 MB/s)\n", best_ns / 1e6,
                mb / (best_ns / 1e9));
    std::printf("parse peak memory  %.1f MiB = %.2f x file size  (budget <= 3x)\n", parse_peak / 1024.0,
                parse_peak / 1024.0 / mb);
    std::printf("whole text at once (read, decode, parse): %lld ms, peak %.1f MiB = %.2f x file size\n", static_cast<long long>(total_ms),
                total_peak / 1024.0, total_peak / 1024.0 / mb);
    std::printf("playlist worker, local file: %lld ms (%lld channels), peak %.1f MiB = %.2f x file size\n",
                static_cast<long long>(worker_ms), static_cast<long long>(worker_channels), worker_peak / 1024.0,
                worker_peak / 1024.0 / mb);
    return 0;
}
