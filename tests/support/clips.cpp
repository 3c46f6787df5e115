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

}  // namespace support
