// The per-window fitter: a child of the window it fits (so it dies with it),
// installed as that window's event filter. It sizes the window to the usable
// area of its screen, squeezing the window's fit scroll areas when needed,
// places a hidden window, checks a shown one twice after every show, and fits
// it again when its screen or that screen's available area changes.
// GUI thread only.
#pragma once

#include "fit/pass.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QSize>
#include <QWidget>

#include <optional>

class QTimer;

namespace fit {

class FitScrollArea;

inline constexpr auto FITTER_NAME = "screenFitter";
inline constexpr int LATE_CHECK_MS = 250;
inline constexpr Qt::WindowStates STATE_SKIP = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;

class Fitter : public QObject {
    Q_OBJECT
public:
    Fitter(QWidget* window, QWidget* anchor);

    // One fit pass; grow_back lets a window that still has the size the
    // fitter gave it return to its natural size (after a screen change).
    void fit(bool grow_back = false);

    bool eventFilter(QObject* obj, QEvent* event) override;

    QWidget* window() const { return _window; }
    QWidget* anchor() const { return _anchor; }
    // A later fit_window call that passes an anchor replaces it.
    void set_anchor(QWidget* anchor);
    QSize requested_min() const { return _requested_min; }
    std::optional<QSize> last_size() const { return _last_size; }
    QScreen* watched_screen() const { return _screen; }
    bool watching() const { return _watching; }
    QTimer* now_timer() const { return _now_timer; }
    QTimer* late_timer() const { return _late_timer; }

    // The window's measured (minimum, hint) with `squeeze` written into every area.
    Measure _measure(const QList<FitScrollArea*>& areas, Squeeze squeeze);
    void _cap_minimum(QWidget* win, int max_w, int max_h);
    void _place_before_show(QWidget* win, QScreen* screen, const QMargins& frame, std::optional<QSize> target);
    void _follow_screen(QWidget* win);
    void _watch_screen(QScreen* screen);

public:  // slots
    void _after_show();
    void _screen_changed(QScreen* screen);
    void _screen_resized(const QRect& rect = {});
    void _refit_for_screen();

private:
    QTimer* _timer(int msec);
    bool anchor_lost() const { return _had_anchor && !_anchor; }

    QWidget* _window;  // our parent; never changes
    QPointer<QWidget> _anchor;
    bool _had_anchor = false;
    QSize _requested_min;
    std::optional<QSize> _last_size;
    QPointer<QScreen> _screen;
    QMetaObject::Connection _screen_connection;
    bool _watching = false;
    QTimer* _now_timer = nullptr;
    QTimer* _late_timer = nullptr;
};

// Drops every size hint cached between the window's fit scroll areas and the
// window, and invalidates every layout inside the window.
void _invalidate(QWidget* window, const QList<FitScrollArea*>& areas);

// Gives the window its one fitter (reused on later calls) and runs one pass.
// Call it with the finished window, right before show() or exec().
QWidget* fit_window(QWidget* window, QWidget* anchor = nullptr);

}  // namespace fit
