#include "playback/drop_rules.h"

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

bool is_playlist_link(const QString& link) {
    const QString lower = link.toLower();
    return lower.endsWith(QStringLiteral(".m3u")) || lower.endsWith(QStringLiteral(".m3u8"));
}

bool is_hls_playlist_head(QByteArrayView head) {
    if (head.startsWith("\xEF\xBB\xBF")) head = head.sliced(3);
    bool first = true, hls_tag = false;
    while (!head.isEmpty()) {
        const qsizetype end = head.indexOf('\n');
        const QByteArrayView line = (end < 0 ? head : head.first(end)).trimmed();
        head = end < 0 ? QByteArrayView() : head.sliced(end + 1);
        if (line.isEmpty()) continue;
        if (first && !line.startsWith("#EXTM3U")) return false;
        first = false;
        if (line.startsWith("#EXT-X-")) {
            hls_tag = true;
        } else if (line.startsWith("#EXTINF:")) {
            const QByteArrayView info = line.sliced(8);
            const qsizetype comma = info.indexOf(',');
            if ((comma < 0 ? info : info.first(comma)).contains('=')) return false;
        }
    }
    return hls_tag;
}

QString file_name_of(const QString& path) {
    return last_component(path);
}

}  // namespace playback
