#include "playback/drop_rules.h"

#include <QStringList>

#include <algorithm>

namespace playback {

namespace {

QString last_component(const QString& path) {
    QString p = path;
    while (p.size() > 1 && (p.endsWith(QLatin1Char('/')) || p.endsWith(QLatin1Char('\\')))) p.chop(1);
    const qsizetype cut = std::max(p.lastIndexOf(QLatin1Char('/')), p.lastIndexOf(QLatin1Char('\\')));
    return cut < 0 ? p : p.mid(cut + 1);
}

qsizetype extension_dot(const QString& component) {
    const qsizetype dot = component.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == component.size() - 1) return -1;
    return dot;
}

}  // namespace

QString drop_extension(const QString& path) {
    const QString component = last_component(path);
    const qsizetype dot = extension_dot(component);
    return dot < 0 ? QString() : component.mid(dot).toLower();
}

bool is_playlist_extension(const QString& extension) {
    return extension == u".m3u" || extension == u".m3u8";
}

QString drop_label(const QString& path) {
    const QString component = last_component(path);
    const qsizetype dot = extension_dot(component);
    return dot < 0 ? component : component.left(dot);
}

QString first_line(const QString& text) {
    qsizetype end = text.size();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x2028) || c == QChar(0x2029)) {
            end = i;
            break;
        }
    }
    return text.left(end).trimmed();
}

QString link_path(const QString& link) {
    qsizetype end = link.size();
    for (const QChar mark : {QLatin1Char('?'), QLatin1Char('#')}) {
        const qsizetype at = link.indexOf(mark);
        if (at >= 0) end = std::min(end, at);
    }
    return link.left(end);
}

bool is_playlist_link(const QString& link) {
    const QString lower = link_path(link).toLower();
    return lower.endsWith(QStringLiteral(".m3u")) || lower.endsWith(QStringLiteral(".m3u8"));
}

bool link_path_says_nothing(const QString& link) {
    const QString lower = link.toLower();
    if (!lower.startsWith(QStringLiteral("http://")) && !lower.startsWith(QStringLiteral("https://"))) return false;
    // The address part after the host: a bare host names no file either.
    const QString path = link_path(link);
    const qsizetype host_end = path.indexOf(QLatin1Char('/'), path.indexOf(QStringLiteral("://")) + 3);
    if (host_end < 0) return true;
    const QString extension = drop_extension(path.mid(host_end));
    static const QStringList scripts{QStringLiteral(".php"), QStringLiteral(".asp"), QStringLiteral(".aspx"),
                                     QStringLiteral(".cgi"), QStringLiteral(".jsp"), QStringLiteral(".pl")};
    return extension.isEmpty() || scripts.contains(extension);
}

namespace {

// What the first lines of an M3U head show.
struct HeadLines {
    bool extm3u = false;      // the first line is the "#EXTM3U" header
    bool hls_tag = false;     // a line is an HLS tag ("#EXT-X-...")
    bool entries = false;     // a line is an entry ("#EXTINF:...")
    bool attributes = false;  // an entry carries attributes before its title
};

HeadLines read_head_lines(QByteArrayView head) {
    HeadLines found;
    if (head.startsWith("\xEF\xBB\xBF")) head = head.sliced(3);
    bool first = true;
    while (!head.isEmpty()) {
        const qsizetype end = head.indexOf('\n');
        const QByteArrayView line = (end < 0 ? head : head.first(end)).trimmed();
        head = end < 0 ? QByteArrayView() : head.sliced(end + 1);
        if (line.isEmpty()) continue;
        if (first) {
            if (!line.startsWith("#EXTM3U")) return found;
            found.extm3u = true;
            first = false;
        }
        if (line.startsWith("#EXT-X-")) {
            found.hls_tag = true;
        } else if (line.startsWith("#EXTINF:")) {
            found.entries = true;
            const QByteArrayView info = line.sliced(8);
            const qsizetype comma = info.indexOf(',');
            if ((comma < 0 ? info : info.first(comma)).contains('=')) found.attributes = true;
        }
    }
    return found;
}

bool is_hls(const HeadLines& lines) { return lines.extm3u && lines.hls_tag && !lines.attributes; }

}  // namespace

bool is_hls_playlist_head(QByteArrayView head) { return is_hls(read_head_lines(head)); }

bool is_channel_list_head(QByteArrayView head) {
    const HeadLines lines = read_head_lines(head);
    return lines.extm3u && lines.entries && !is_hls(lines);
}

QString file_name_of(const QString& path) {
    return last_component(path);
}

}  // namespace playback
