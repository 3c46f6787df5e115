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

}  // namespace support
