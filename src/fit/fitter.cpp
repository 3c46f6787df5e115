#include "fit/fitter.h"

#include "fit/geometry.h"
#include "fit/scroll_area.h"

#include <QEvent>
#include <QLayout>
#include <QTimer>
#include <QWindow>

namespace fit {

Fitter::Fitter(QWidget* window, QWidget* anchor) : QObject(window), _window(window), _anchor(anchor) {
    setObjectName(FITTER_NAME);
    _had_anchor = anchor != nullptr;
    _requested_min = QSize(window->minimumWidth(), window->minimumHeight());
    _now_timer = _timer(0);
    _late_timer = _timer(LATE_CHECK_MS);
    window->installEventFilter(this);
}

void Fitter::set_anchor(QWidget* anchor) {
    _anchor = anchor;
    _had_anchor = anchor != nullptr;
}

QTimer* Fitter::_timer(int msec) {
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(msec);
    connect(timer, &QTimer::timeout, this, &Fitter::_after_show);
    return timer;
}

bool Fitter::eventFilter(QObject* obj, QEvent* event) {
    // The show event only starts the checks; they measure and move later,
    // never inside the toolkit's show handling.
    if (event->type() == QEvent::Show && obj == _window) {
        _now_timer->start();
        _late_timer->start();
    }
    return false;
}

void _invalidate(QWidget* window, const QList<FitScrollArea*>& areas) {
    for (FitScrollArea* area : areas) {
        for (QWidget* w = area; w; w = w->parentWidget()) {
            w->updateGeometry();
            if (w == window)
                break;
        }
    }
    // The window's own layout is among its children, so this reaches it too.
    for (QLayout* layout : window->findChildren<QLayout*>())
        layout->invalidate();
}

Measure Fitter::_measure(const QList<FitScrollArea*>& areas, Squeeze squeeze) {
    for (FitScrollArea* area : areas)
        area->_squeeze = squeeze;
    _invalidate(_window, areas);
    Measure m;
    QLayout* layout = _window->layout();
    if (!layout) {
        m.minimum = _window->minimumSizeHint().expandedTo(QSize(0, 0));
        m.hint = _window->sizeHint().expandedTo(m.minimum);
        return m;
    }
    m.minimum = layout->totalMinimumSize();
    m.hint = layout->totalSizeHint().expandedTo(m.minimum);
    if (layout->hasHeightForWidth()) {
        QPointer<QLayout> guard(layout);
        m.height_for_width = [guard](int width, bool preferred) {
            if (!guard)
                return -1;
            return preferred ? guard->totalHeightForWidth(width) : guard->totalMinimumHeightForWidth(width);
        };
    }
    return m;
}

void Fitter::_cap_minimum(QWidget* win, int max_w, int max_h) {
    const QSize want = capped_minimum(_requested_min, {max_w, max_h});
    const QSize have = win->minimumSize();
    // An axis the owner left at 0 is never touched.
    if (_requested_min.width() != 0 && have.width() != want.width())
        win->setMinimumWidth(want.width());
    if (_requested_min.height() != 0 && have.height() != want.height())
        win->setMinimumHeight(want.height());
}

void Fitter::fit(bool grow_back) {
    // The fitter is the window's child: should anything inside the pass (a
    // polish handler, a layout) destroy the window, this object goes with it,
    // and the pass stops quietly at the next check.
    QPointer<Fitter> alive(this);
    QWidget* win = _window;
    if (win->isVisible() && (win->windowState() & STATE_SKIP))
        return;
    QScreen* screen = _target_screen(win, _anchor, anchor_lost());
    if (!screen)
        return;

    win->ensurePolished();
    for (QWidget* child : win->findChildren<QWidget*>()) {
        child->ensurePolished();
        if (!alive)
            return;
    }
    _follow_screen(win);

    const QMargins frame = _frame_margins(win, _anchor);
    const QSize limits_size = client_limits(_usable_rect(screen), frame);
    const Limits limits{limits_size.width(), limits_size.height()};
    const QList<FitScrollArea*> areas = win->findChildren<FitScrollArea*>();
    const QSize req = _requested_min;

    const Squeeze squeeze =
        settle_squeeze(!areas.isEmpty(), limits, req, [&](Squeeze s) { return _measure(areas, s); });
    const Measure m = _measure(areas, squeeze);
    if (QLayout* layout = win->layout())
        layout->activate();
    if (!alive)
        return;
    _cap_minimum(win, limits.max_w, limits.max_h);

    const Bounds bounds = bounds_for(m, req, limits);
    WindowFacts facts{win->isVisible(), win->testAttribute(Qt::WA_Resized), win->size(), _last_size};
    facts.has_natural_size = win->layout() || win->sizeHint().isValid();
    const std::optional<QSize> target = choose_target(facts, m, bounds, limits, grow_back);
    if (target) {
        win->resize(*target);
        if (!alive)
            return;
        _last_size = target;
    }
    if (!win->isVisible())
        _place_before_show(win, screen, frame, target);
}

void Fitter::_place_before_show(QWidget* win, QScreen* screen, const QMargins& frame, std::optional<QSize> target) {
    PlaceFacts f;
    f.moved = win->testAttribute(Qt::WA_Moved);
    f.parentless = !win->parentWidget() && _anchor;
    f.resized = win->testAttribute(Qt::WA_Resized);
    f.current = win->size();
    f.size_hint = win->sizeHint();
    f.pos = win->pos();
    f.target = target;
    f.frame = frame;
    f.available = screen->availableGeometry();
    if (const auto pos = place_before_show(f))
        win->move(*pos);
}

void Fitter::_after_show() {
    QWidget* win = _window;
    if (!win->isVisible() || (win->windowState() & STATE_SKIP))
        return;
    QPointer<Fitter> alive(this);
    fit();
    if (!alive)
        return;
    QScreen* screen = win->screen();
    if (!screen)
        return;
    if (const auto pos = keep_inside(win->frameGeometry(), screen->availableGeometry()))
        win->move(*pos);
}

void Fitter::_follow_screen(QWidget* win) {
    QWindow* handle = win->windowHandle();
    if (!handle || _watching)
        return;
    _watching = true;
    connect(handle, &QWindow::screenChanged, this, &Fitter::_screen_changed);
    _watch_screen(handle->screen());
}

void Fitter::_watch_screen(QScreen* screen) {
    // A watched screen that has gone away took its connection with it.
    if (_screen_connection)
        disconnect(_screen_connection);
    _screen_connection = {};
    _screen = screen;
    if (screen)
        _screen_connection = connect(screen, &QScreen::availableGeometryChanged, this, &Fitter::_screen_resized);
}

void Fitter::_screen_changed(QScreen* screen) {
    _watch_screen(screen);
    QTimer::singleShot(0, this, &Fitter::_refit_for_screen);
}

void Fitter::_screen_resized(const QRect&) {
    QTimer::singleShot(0, this, &Fitter::_refit_for_screen);
}

void Fitter::_refit_for_screen() {
    fit(true);
}

QWidget* fit_window(QWidget* window, QWidget* anchor) {
    if (!window)
        return window;
    Fitter* fitter = nullptr;
    for (QObject* child : window->children()) {
        if (auto* f = qobject_cast<Fitter*>(child)) {
            fitter = f;
            break;
        }
    }
    if (!fitter)
        fitter = new Fitter(window, anchor);
    else if (anchor)
        fitter->set_anchor(anchor);
    fitter->fit();
    return window;
}

}  // namespace fit
