#include "pip/geometry.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace pip {

std::optional<QString> resize_edge(QSize size, QPoint pos) {
    const int w = size.width(), h = size.height(), x = pos.x(), y = pos.y();
    const bool left = x < RESIZE_MARGIN;
    const bool right = x > w - RESIZE_MARGIN;
    const bool top = y < RESIZE_MARGIN;
    const bool bottom = y > h - RESIZE_MARGIN;
    if (top && left) return QStringLiteral("top-left");
    if (top && right) return QStringLiteral("top-right");
    if (bottom && left) return QStringLiteral("bottom-left");
    if (bottom && right) return QStringLiteral("bottom-right");
    if (left) return QStringLiteral("left");
    if (right) return QStringLiteral("right");
    if (top) return QStringLiteral("top");
    if (bottom) return QStringLiteral("bottom");
    return std::nullopt;
}

int round_half_even(double value) {
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff > 0.5) return int(floor) + 1;
    if (diff < 0.5) return int(floor);
    return std::fmod(floor, 2.0) == 0.0 ? int(floor) : int(floor) + 1;
}

QSize constrain_to_aspect(int width, int height, const QString& edge, double aspect) {
    if (edge == QLatin1String("top") || edge == QLatin1String("bottom")) {
        height = std::max(MIN_HEIGHT, height);
        width = round_half_even(height * aspect);
    } else {
        width = std::max(MIN_WIDTH, width);
        height = round_half_even(width / aspect);
    }
    if (width < MIN_WIDTH) {
        width = MIN_WIDTH;
        height = round_half_even(width / aspect);
    }
    if (height < MIN_HEIGHT) {
        height = MIN_HEIGHT;
        width = round_half_even(height * aspect);
    }
    return {width, height};
}

QRect resized_geometry(const QRect& start_geo, QPoint start_pos, QPoint global_pos, const QString& edge, double aspect) {
    const QPoint delta = global_pos - start_pos;
    int width = start_geo.width(), height = start_geo.height();
    if (edge.contains(QLatin1String("right"))) width = start_geo.width() + delta.x();
    if (edge.contains(QLatin1String("left"))) width = start_geo.width() - delta.x();
    if (edge.contains(QLatin1String("bottom"))) height = start_geo.height() + delta.y();
    if (edge.contains(QLatin1String("top"))) height = start_geo.height() - delta.y();
    const QSize size = constrain_to_aspect(width, height, edge, aspect);
    QRect geo = start_geo;
    geo.setWidth(size.width());
    geo.setHeight(size.height());
    if (edge.contains(QLatin1String("left"))) geo.moveRight(start_geo.right());
    if (edge.contains(QLatin1String("top"))) geo.moveBottom(start_geo.bottom());
    return geo;
}

namespace {

// A number from a libmpv value; missing or empty counts as 0, anything that
// does not convert as none.
std::optional<double> number_of(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return 0.0;
    if (value.typeId() == QMetaType::QString && value.toString().isEmpty()) return 0.0;
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

}  // namespace

double aspect_from_video_params(const QVariant& params) {
    constexpr double fallback = 16.0 / 9.0;
    QVariantMap map;
    if (params.isValid() && !params.isNull()) {
        if (params.typeId() != QMetaType::QVariantMap) return fallback;
        map = params.toMap();
    }
    if (const std::optional<double> aspect = number_of(map.value(QStringLiteral("aspect"))); aspect && *aspect > 0.1) {
        return *aspect;
    }
    const std::optional<double> w = number_of(map.value(QStringLiteral("w")));
    const std::optional<double> h = number_of(map.value(QStringLiteral("h")));
    if (w && h) {
        const auto wi = qint64(*w), hi = qint64(*h);
        if (wi > 0 && hi > 0) return double(wi) / double(hi);
    }
    return fallback;
}

QString pip_title_from(const QString& window_title) {
    const QString separator = QStringLiteral(" - ");
    const qsizetype at = window_title.lastIndexOf(separator);
    return at < 0 ? window_title : window_title.mid(at + separator.size());
}

QPoint default_position(const QRect& available) {
    return {available.right() - DEFAULT_WIDTH - 20, available.bottom() - DEFAULT_HEIGHT - 20};
}

}  // namespace pip
