#include "fit/pass.h"

#include "fit/geometry.h"

#include <algorithm>

namespace fit {

int height_for(const Measure& m, int width, bool preferred) {
    if (m.height_for_width)
        return std::max(m.height_for_width(width, preferred), m.minimum.height());
    return preferred ? m.hint.height() : m.minimum.height();
}

namespace {

// Width of a window sized from scratch on this measurement.
int natural_width(const Measure& m, const QSize& req, const Limits& l) {
    return std::max(std::min(m.hint.width(), l.max_w),
                    std::min(std::max(m.minimum.width(), req.width()), l.max_w));
}

}  // namespace

Squeeze settle_squeeze(bool has_areas, const Limits& limits, const QSize& requested_min,
                       const std::function<Measure(Squeeze)>& measure) {
    Squeeze squeeze;
    // Flags only turn on, so this runs at most three rounds.
    for (;;) {
        const Measure m = measure(squeeze);
        const int width = natural_width(m, requested_min, limits);
        const Squeeze wanted{squeeze.horizontal || m.minimum.width() > limits.max_w,
                             squeeze.vertical || height_for(m, width, false) > limits.max_h};
        if (!has_areas || wanted == squeeze)
            return squeeze;
        squeeze = wanted;
    }
}

Bounds bounds_for(const Measure& m, const QSize& req, const Limits& l) {
    Bounds b;
    b.min_w = std::min(std::max(m.minimum.width(), req.width()), l.max_w);
    b.min_h = std::min(std::max(m.minimum.height(), req.height()), l.max_h);
    b.natural_w = std::max(std::min(m.hint.width(), l.max_w), b.min_w);
    // The preferred height is asked at the hint's width (capped), which differs
    // from natural_w when the requested minimum is wider than the hint.
    b.natural_h = std::max(std::min(height_for(m, std::min(m.hint.width(), l.max_w), true), l.max_h), b.min_h);
    return b;
}

QSize capped_minimum(const QSize& req, const Limits& l) {
    return {std::min(req.width(), l.max_w), std::min(req.height(), l.max_h)};
}

std::optional<QSize> choose_target(const WindowFacts& w, const Measure& m, const Bounds& b,
                                   const Limits& l, bool grow_back) {
    if (w.visible) {
        const QSize cur = w.current;
        int tw = std::max(std::min(cur.width(), l.max_w), b.min_w);
        int th = std::max({std::min(cur.height(), l.max_h), std::min(height_for(m, tw, false), l.max_h), b.min_h});
        // Grow back only a window that still has the size we gave it: a size
        // the user chose is kept.
        if (grow_back && w.last_size && cur == *w.last_size) {
            tw = b.natural_w;
            th = b.natural_h;
        }
        if (QSize(tw, th) != cur)
            return QSize(tw, th);
        return std::nullopt;
    }
    if (w.resized || !w.has_natural_size) {
        const QSize cur = w.current;
        const QSize t(std::max(std::min(cur.width(), l.max_w), b.min_w),
                      std::max(std::min(cur.height(), l.max_h), b.min_h));
        if (t != cur)
            return t;
        return std::nullopt;
    }
    return QSize(b.natural_w, b.natural_h);
}

std::optional<QPoint> place_before_show(const PlaceFacts& f) {
    if (!f.moved && !f.parentless)
        return std::nullopt;
    const QSize size = f.target ? *f.target : (f.resized ? f.current : f.size_hint);
    const QSize outer = outer_size(size, f.frame);
    QPoint pos = f.moved ? f.pos : centre_pos(f.available, outer);
    pos = _clamp_pos(pos, f.available, outer);
    // A centred window is moved even onto its own position, so that it counts
    // as placed (WA_Moved) and later passes only clamp it.
    if (pos != f.pos || !f.moved)
        return pos;
    return std::nullopt;
}

std::optional<QPoint> keep_inside(const QRect& frame, const QRect& available) {
    if (available.contains(frame))
        return std::nullopt;
    const QPoint pos = _clamp_pos(frame.topLeft(), available, frame.size());
    if (pos != frame.topLeft())
        return pos;
    return std::nullopt;
}

}  // namespace fit
