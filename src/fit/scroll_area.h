// FitScrollArea: a scroll area that normally reports its content's own sizes
// (so a window lays out as if nothing scrolled) and, once the window fitter
// squeezes an axis, reports only its own small minimum there so the window can
// shrink and the content scrolls. It decides nothing itself. GUI thread only.
#pragma once

#include "fit/pass.h"

#include <QScrollArea>

namespace fit {

inline constexpr auto SCROLL_NAME = "screenFitScroll";
inline constexpr auto VIEWPORT_NAME = "screenFitViewport";
inline constexpr auto CONTENT_NAME = "screenFitContent";
inline constexpr auto TRANSPARENT_CSS =
    "QScrollArea#screenFitScroll { background: transparent; border: none; } "
    "QWidget#screenFitViewport { background: transparent; border: none; } "
    "QWidget#screenFitContent { background: transparent; border: none; }";

class FitScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit FitScrollArea(QWidget* content, QWidget* parent = nullptr);

    Squeeze squeezed() const { return _squeeze; }

    // Written by the fitter before each measurement; it invalidates the
    // cached hints itself, so writing this notifies nobody.
    Squeeze _squeeze;

    // Room the area adds around its content: (extra width, extra height).
    QSize _extra() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
};

// Wraps one tab page; the caller puts the area where the page would have gone.
FitScrollArea* scroll_page(QWidget* page);

}  // namespace fit
