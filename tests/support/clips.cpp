#include "support/clips.h"

#include <QFileInfo>

namespace support {

QString clip(const QString& name) {
    QString dir = qEnvironmentVariable("TAVRIN_TEST_CLIPS");
    if (dir.isEmpty()) dir = QStringLiteral(TAVRIN_CLIPS_DIR);
    const QString path = dir + QLatin1Char('/') + name;
    if (!QFileInfo::exists(path)) qFatal("test clip missing: %s", qPrintable(path));
    return path;
}

}  // namespace support
