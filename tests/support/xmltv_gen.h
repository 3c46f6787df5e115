// Generated XMLTV guides of any size for tests and benchmarks: channels with
// display names and logos, programmes of varying length with titles,
// descriptions and categories, and a sprinkling of non-ASCII text.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QString>

namespace support {

struct GuideShape {
    int channels = 1000;
    int days = 14;
    qint64 first_start = 0;  // seconds since the epoch (UTC) of the first programme
    int desc_chars = 360;
};

struct GuideFigures {
    qint64 programmes = 0;
    qint64 bytes = 0;
};

inline QByteArray xmltv_stamp(qint64 secs) {
    return QDateTime::fromSecsSinceEpoch(secs, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + " +0000";
}

// Writes the guide to `out` in pieces; returns what it wrote.
inline GuideFigures write_generated_guide(QIODevice& out, const GuideShape& shape) {
    static const char* const WORDS[] = {"news", "weather", "match", "report", "live", "studio", "late", "morning",
                                        "docs", "nature", "café", "drama", "series", "final", "history", "music"};
    GuideFigures f;
    QByteArray buf;
    buf.reserve(1 << 20);
    auto flush = [&](bool force) {
        if (buf.size() < (1 << 20) && !force) return;
        f.bytes += out.write(buf);
        buf.clear();
    };
    buf += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n"
           "<tv generator-info-name=\"tavrin-tests\">\n";
    for (int c = 0; c < shape.channels; ++c) {
        const QByteArray id = "ch" + QByteArray::number(c) + ".example";
        buf += "  <channel id=\"" + id + "\">\n    <display-name lang=\"en\">Channel " + QByteArray::number(c) +
               "</display-name>\n    <icon src=\"http://logos.example/" + QByteArray::number(c) +
               ".png\"/>\n  </channel>\n";
    }
    QByteArray desc_base;
    for (int i = 0; desc_base.size() < shape.desc_chars; ++i) {
        desc_base += WORDS[(i * 7) % 16];
        desc_base += ' ';
    }
    const qint64 end = shape.first_start + qint64(shape.days) * 86400;
    for (int c = 0; c < shape.channels; ++c) {
        const QByteArray id = "ch" + QByteArray::number(c) + ".example";
        qint64 t = shape.first_start;
        int n = 0;
        while (t < end) {
            const qint64 len = 1800 * (1 + ((c + n) % 3));  // 30, 60 or 90 minutes
            const qint64 stop = t + len;
            buf += "  <programme start=\"" + xmltv_stamp(t) + "\" stop=\"" + xmltv_stamp(stop) + "\" channel=\"" + id +
                   "\">\n    <title lang=\"en\">" + WORDS[(c + n) % 16] + " " + QByteArray::number(n) +
                   "</title>\n    <desc lang=\"en\">" + desc_base + QByteArray::number(n) +
                   "</desc>\n    <category lang=\"en\">General</category>\n  </programme>\n";
            ++f.programmes;
            ++n;
            t = stop;
            flush(false);
        }
    }
    buf += "</tv>\n";
    flush(true);
    return f;
}

}  // namespace support
