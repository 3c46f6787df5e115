#include "support/clips.h"

#include "support/temp_home.h"

#include <QFileInfo>

namespace support {

QString clip(const QString& name) {
    QString dir = qEnvironmentVariable("TAVRIN_TEST_CLIPS");
    if (dir.isEmpty()) dir = QStringLiteral(TAVRIN_CLIPS_DIR);
    const QString path = dir + QLatin1Char('/') + name;
    if (!QFileInfo::exists(path)) qFatal("test clip missing: %s", qPrintable(path));
    return path;
}

Response live_clip_response() {
    Response r = Response::with_body(read_file(clip(QStringLiteral("long.ts"))), "video/mp2t");
    r.drip_bytes = 16 * 1024;
    r.drip_interval_ms = 50;
    return r;
}

Response live_stream_response() {
    Response r = Response::with_body(read_file(clip(QStringLiteral("live.ts"))), "video/mp2t");
    r.endless = true;
    // One MPEG-TS null packet: demuxers skip it.
    QByteArray null_packet(188, char(0xff));
    null_packet[0] = char(0x47);
    null_packet[1] = char(0x1f);
    null_packet[2] = char(0xff);
    null_packet[3] = char(0x10);
    r.fill = null_packet;
    r.drip_bytes = 16 * 1024;
    r.drip_interval_ms = 50;
    return r;
}

Response slow_live_stream_response() {
    Response r = Response::with_body(read_file(clip(QStringLiteral("weak.ts"))), "video/mp2t");
    r.no_length = true;
    r.drip_bytes = 16 * 188;  // sixteen transport packets
    r.drip_interval_ms = 100;
    return r;
}

Handler seekable_clip_handler(const QString& name, const QByteArray& content_type) {
    const QByteArray bytes = read_file(clip(name));
    return [bytes, content_type](const Request& req) {
        const qint64 size = bytes.size();
        qint64 start = 0;
        qint64 end = size - 1;
        const QByteArray range = req.headers.value("range").trimmed();
        const bool ranged = range.startsWith("bytes=");
        if (ranged) {
            const QList<QByteArray> parts = range.mid(6).split('-');
            bool ok = parts.size() == 2;
            if (ok && !parts[0].isEmpty()) start = parts[0].toLongLong(&ok);
            if (ok && !parts[1].isEmpty()) end = std::min(end, parts[1].toLongLong(&ok));
            if (!ok || start > end || start >= size) {
                Response bad;
                bad.status = 416;
                bad.headers.append({QByteArray("Content-Range"), "bytes */" + QByteArray::number(size)});
                return bad;
            }
        }
        Response r = Response::with_body(bytes.mid(start, end - start + 1), content_type);
        r.headers.append({QByteArray("Accept-Ranges"), QByteArray("bytes")});
        if (ranged) {
            r.status = 206;
            r.headers.append({QByteArray("Content-Range"), "bytes " + QByteArray::number(start) + '-' +
                                                               QByteArray::number(end) + '/' + QByteArray::number(size)});
        }
        return r;
    };
}

}  // namespace support
