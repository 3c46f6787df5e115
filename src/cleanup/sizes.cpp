#include "cleanup/sizes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace cleanup {

namespace {

// Throws nlohmann's type_error for text that is not UTF-8.
void write(const Json& v, std::string& out) {
    if (v.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, value] : v.items()) {
            if (!first) out += ", ";
            first = false;
            out += Json(key).dump(-1, ' ', false, Json::error_handler_t::strict);
            out += ": ";
            write(value, out);
        }
        out += '}';
    } else if (v.is_array()) {
        out += '[';
        bool first = true;
        for (const Json& value : v) {
            if (!first) out += ", ";
            first = false;
            write(value, out);
        }
        out += ']';
    } else {
        out += v.dump(-1, ' ', false, Json::error_handler_t::strict);
    }
}

}  // namespace

qint64 _serialized_size(const Json& obj) {
    std::string out;
    try {
        write(obj, out);
    } catch (const Json::exception&) {
        return 0;
    }
    return qint64(out.size());
}

QString _human_size(qint64 num_bytes) {
    if (num_bytes <= 2) return QStringLiteral("0 B");
    if (num_bytes < 1024) return QStringLiteral("%1 B").arg(num_bytes);
    static const char* const units[] = {"KB", "MB", "GB", "TB"};
    double value = double(num_bytes) / 1024.0;
    int unit = 0;
    while (value >= 1024.0 && unit < 3) {
        value /= 1024.0;
        ++unit;
    }
    // One decimal, a tie going to the even digit.
    const double tenths = std::nearbyint(value * 10.0);
    return QString::number(tenths / 10.0, 'f', 1) + QLatin1Char(' ') + QLatin1String(units[unit]);
}

qint64 tree_size(const QString& directory) {
    if (directory.isEmpty() || !QFileInfo(directory).isDir()) return 0;
    qint64 total = 0;
    QDirIterator it(directory, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += std::max<qint64>(0, it.fileInfo().size());
    }
    return total;
}

bool is_program_media_file(const QString& file_name) {
    static const QRegularExpression recording(QStringLiteral("\\A.+_\\d{8}_\\d{6}_\\d{6}[^/]*\\.ts\\z"));
    static const QRegularExpression shot(QStringLiteral("\\Ampv-shot\\d+\\.(jpg|jpeg|png|webp|jxl|avif)\\z"));
    return recording.match(file_name).hasMatch() || shot.match(file_name).hasMatch();
}

qint64 _media_dir_size(const QString& directory) {
    qint64 total = 0;
    const QFileInfoList entries = QDir(directory).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& info : entries) {
        if (!is_program_media_file(info.fileName())) continue;
        if (!info.exists()) break;  // vanished: the sum so far
        total += info.size();
    }
    return total;
}

void _clear_media_dir(const QString& directory, const std::function<void(const QString&)>& log) {
    if (directory.isEmpty() || !QFileInfo(directory).isDir()) return;
    QDir dir(directory);
    if (!dir.isReadable()) {
        log(QStringLiteral("[Cleanup] Media cleanup failed: cannot list ") + directory);
        return;
    }
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& info : entries) {
        if (!is_program_media_file(info.fileName())) continue;
        QFile file(info.absoluteFilePath());
        if (!file.remove())
            log(QStringLiteral("[Cleanup] Could not delete ") + info.fileName() + QStringLiteral(": ") + file.errorString());
    }
}

}  // namespace cleanup
