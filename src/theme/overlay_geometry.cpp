#include "theme/overlay_geometry.h"

#include "playback/resume_store.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace theme {

namespace {

// Division toward negative infinity: a widget wider than its space is centred
// with a negative offset.
int floor_half(int a) { return int(std::floor(a / 2.0)); }

}  // namespace

int toolbar_radius(int height) { return std::max(4, std::min(std::max(1, height) / 8, 6)); }

int buffer_label_radius(int height, const QSize& size_hint) {
    int h = height;
    if (h <= 0) h = size_hint.isValid() ? size_hint.height() : 18;
    return std::max(4, std::min(std::max(0, h) / 8, 6));
}

int buffer_bar_radius(int height) { return std::max(3, std::min(std::max(0, height) / 6, 4)); }

QRegion rounded_mask(const QRect& rect, int radius) {
    QPainterPath path;
    path.addRoundedRect(QRectF(rect.adjusted(0, 0, -1, -1)), radius, radius, Qt::AbsoluteSize);
    return QRegion(path.toFillPolygon().toPolygon());
}

OverlayPlacement place_overlays(const OverlayInput& in) {
    OverlayPlacement out;
    const QRect& r = in.container;
    const int L = r.left(), T = r.top(), W = r.width(), H = r.height();

    std::optional<int> toolbar_w;
    int toolbar_h = 0;
    std::optional<int> toolbar_x;
    if (in.toolbar_hint) {
        toolbar_w = in.toolbar_hint->width();
        toolbar_h = in.toolbar_hint->height();
        const int x = L + floor_half(W - *toolbar_w);
        const int y = T + H - toolbar_h - 18;
        toolbar_x = std::max(L, x);
        out.toolbar = QPoint(*toolbar_x, std::max(T, y));
    }

    if (!in.has_bar) return out;
    const int bw = toolbar_w && *toolbar_w != 0 ? std::max(80, *toolbar_w) : std::max(80, int(W * 0.65));
    const int bh = in.bar_height;
    const int bx = toolbar_x ? *toolbar_x : L + floor_half(W - bw);
    const int th = toolbar_h != 0 ? toolbar_h : in.toolbar_hint ? in.toolbar_height : 0;
    const int by = T + H - th - 18 - 54 - bh;
    out.bar = QRect(bx, by, bw, bh);

    if (in.bar_visible) {
        const double p = std::clamp(in.progress_percent, 0.0, 100.0);
        const int pw = int(bw * (p / 100.0));
        out.progress_fill = QRect(3, 3, std::max(0, pw - 6), std::max(2, bh - 6));
        out.cache_fill_visible = in.cache_fill_enabled;
        const double c = in.cache_fill_enabled ? std::clamp(in.fill_percent, 0.0, 100.0) : 0.0;
        const int cw = int(bw * (c / 100.0));
        out.cache_fill = QRect(3, 3, std::max(0, cw - 6), std::max(2, bh - 6));
    }

    const int label_y = by + bh + 16;
    if (in.left_hint) out.left = QPoint(bx, label_y);
    if (in.right_hint) out.right = QPoint(bx + bw - in.right_hint->width(), label_y);
    if (in.cache_hint) out.cache = QPoint(bx + floor_half(bw - in.cache_hint->width()), label_y);
    return out;
}

int subtitle_position(int height, std::optional<int> overlay_top) {
    if (!overlay_top || height <= 0) return 100;
    // The subtitle's own bottom margin keeps a little air above the overlays.
    const int band = std::clamp(height - *overlay_top, 0, height);
    return std::clamp(100 - (band * 100 + height - 1) / height, 0, 100);
}

QRect epg_panel_geometry(const QRect& container) {
    const int w = std::max(260, int(container.width() * 0.28));
    const int h = std::max(200, container.height() - 30);
    return QRect(container.right() - w - 14, container.top() + 14, w, h);
}

int epg_title_max_width(int panel_width, std::optional<int> visible_logo_width, std::optional<int> close_button_width) {
    const int inner = std::max(160, panel_width - 20);
    int reserved = 0;
    if (visible_logo_width) reserved += *visible_logo_width + 8;
    if (close_button_width) reserved += *close_button_width + 8;
    return std::max(140, inner - reserved);
}

bool hover_band_contains(const QRect& rect, const QPoint& p, int toolbar_height, bool fullscreen, const HoverBand& band) {
    if (!rect.contains(p)) return false;
    int height = std::max(band.threshold, toolbar_height + band.margin_above_toolbar);
    if (!fullscreen) height += band.windowed_extra;
    const int top = std::max(rect.y(), rect.bottom() - height);
    return top <= p.y() && p.y() <= rect.bottom();
}

BarVisibility buffer_bar_visibility(const BarState& s) {
    if (!s.has_bar) return BarVisibility::Untouched;
    if (s.multiview && s.pip) return BarVisibility::HiddenMultiview;
    if (s.pip) return BarVisibility::ShownPip;
    if (s.placeholder) return BarVisibility::HiddenIdle;
    return s.buffering || s.hover ? BarVisibility::Shown : BarVisibility::Hidden;
}

BufferLabelTexts buffer_label_texts(double position, double duration, std::optional<double> cache_seconds,
                                    const BufferLabelTemplates& templates, bool live) {
    // NaN counts as nothing, like a value the player did not give.
    const double pos = std::isnan(position) ? 0.0 : std::max(0.0, position);
    const double dur = std::isnan(duration) ? 0.0 : std::max(0.0, duration);
    const bool has_cache = cache_seconds.has_value() && std::isfinite(*cache_seconds);
    const double cache = has_cache ? *cache_seconds : 0.0;
    BufferLabelTexts out;
    out.left = playback::format_timecode(pos);
    if (has_cache) {
        QString text = templates.cache;
        out.cache = text.replace(QStringLiteral("{n}"), QString::number(qint64(std::trunc(cache))));
    } else {
        out.cache = templates.no_cache;
    }
    // A live stream's reported length only grows with what has arrived: the
    // right label tells how far the cache reaches instead, or "Live".
    if (dur > 0 && !live) {
        out.right = QStringLiteral("-") + playback::format_timecode(std::max(0.0, dur - pos));
    } else if (has_cache) {
        out.right = QStringLiteral("-") + playback::format_timecode(std::max(0.0, cache));
    } else {
        out.right = templates.live;
    }
    return out;
}

QIcon tint_icon(const QIcon& icon, const QString& colour, const QSize& size) {
    if (icon.isNull()) return icon;
    const QPixmap base = icon.pixmap(size);
    if (base.isNull()) return icon;
    QPixmap tinted(base.size());
    tinted.setDevicePixelRatio(base.devicePixelRatio());
    tinted.fill(Qt::transparent);
    QPainter painter(&tinted);
    if (!painter.isActive()) return icon;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(0, 0, base);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(tinted.rect(), QColor(colour));
    painter.end();
    return QIcon(tinted);
}

}  // namespace theme
