#include "player/live_rule.h"

#include <QMetaType>

#include <cmath>

namespace player {

namespace {

std::optional<bool> flag_of(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return std::nullopt;
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok) return std::nullopt;
    return d != 0.0;
}

std::optional<double> number_of(const QVariant& v) {
    if (!v.isValid() || v.isNull() || v.typeId() == QMetaType::Bool) return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

}  // namespace

bool is_live_stream(const StreamShape& shape) {
    if (!shape.seekable && !shape.partially_seekable && !shape.duration) return false;
    if (shape.seekable == false) return true;
    if (shape.partially_seekable == true) return true;
    return !shape.duration || *shape.duration <= 0.0;
}

StreamShape read_stream_shape(const std::function<QVariant(const QString&)>& read) {
    StreamShape shape;
    shape.seekable = flag_of(read(QStringLiteral("seekable")));
    shape.partially_seekable = flag_of(read(QStringLiteral("partially-seekable")));
    shape.duration = number_of(read(QStringLiteral("duration")));
    return shape;
}

}  // namespace player
