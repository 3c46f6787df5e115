// How the floating toolbar gives way in a video area narrower than its full
// row: first the volume slider shrinks, then the spacing and margins tighten,
// then controls leave the row one by one, least needed first, for the menu of
// a "more" button at its end. Play, stop, fullscreen, mute and the slider
// always stay, so the toolbar fits even the narrowest window.
#include "theme/theme.h"

#include "app_base/folders.h"
#include "area/ui.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>

namespace theme {

namespace {

constexpr int SLIDER_WIDTH = 140;
constexpr int NARROW_SLIDER_WIDTH = 60;
constexpr int SPACING = 8;
constexpr int NARROW_SPACING = 4;
constexpr int MARGIN_X = 14;
constexpr int NARROW_MARGIN_X = 8;
constexpr int MARGIN_Y = 6;

// Least needed first: each is also in a menu, or only a shortcut for one.
QList<QWidget*> give_way_order(const window::Ui& u) {
    return {u.toolbar_volume_label,  u.toolbar_shots_folder_btn, u.toolbar_folder_btn,   u.toolbar_streaminfo_btn,
            u.toolbar_screenshot_btn, u.toolbar_subtitle_btn,    u.toolbar_audio_btn,    u.toolbar_multiview_btn,
            u.toolbar_pip_btn,        u.toolbar_record_btn,      u.toolbar_prev_btn,     u.toolbar_next_btn};
}

// The room between and around the controls: the full one, or the tight one
// taken before any control gives way.
void set_room(QBoxLayout* layout, bool tight) {
    const int x = tight ? NARROW_MARGIN_X : MARGIN_X;
    layout->setSpacing(tight ? NARROW_SPACING : SPACING);
    layout->setContentsMargins(x, MARGIN_Y, x, MARGIN_Y);
}

}  // namespace

void Theme::_fit_toolbar(int available) {
    window::Ui& u = ui();
    QWidget* bar = u.floatingToolbar;
    if (bar == nullptr || u.toolbar_volume_slider == nullptr || available == toolbar_fitted_width_) return;
    toolbar_fitted_width_ = available;
    auto* layout = qobject_cast<QBoxLayout*>(bar->layout());
    if (layout == nullptr) return;

    if (u.toolbar_more_btn == nullptr) {
        auto* more = new QPushButton();
        more->setObjectName(QStringLiteral("toolbarMoreButton"));
        more->setToolTip(tr("More Controls"));
        more->setFixedSize(32, 32);
        more->setIconSize(toolbar_icon_size_);
        u.toolbar_more_btn = more;
        _tint_more_button();
        connect(more, &QPushButton::clicked, this, &Theme::_show_toolbar_overflow_menu);
        layout->addWidget(more);
    }

    const auto fits = [&] {
        layout->invalidate();
        return bar->sizeHint().width() <= available;
    };
    const QList<QWidget*> order = give_way_order(u);

    // The video area never becomes narrower than the toolbar at its
    // narrowest, so even the smallest window reaches every control (in the
    // row or in the "more" menu). Measured once, in that narrowest form.
    if (!narrowest_toolbar_set_ && u.right_layout != nullptr && u.right_layout->parentWidget() != nullptr) {
        narrowest_toolbar_set_ = true;
        for (QWidget* w : order)
            if (w != nullptr) w->setVisible(false);
        u.toolbar_more_btn->setVisible(true);
        u.toolbar_volume_slider->setFixedWidth(NARROW_SLIDER_WIDTH);
        set_room(layout, true);
        layout->invalidate();
        u.right_layout->parentWidget()->setMinimumWidth(bar->sizeHint().width() + TOOLBAR_SIDE_GAP);
    }

    // Everything back first: the area may have grown.
    for (QWidget* w : order)
        if (w != nullptr) w->setVisible(true);
    u.toolbar_more_btn->setVisible(false);
    u.toolbar_volume_slider->setFixedWidth(SLIDER_WIDTH);
    set_room(layout, false);
    if (fits()) return;

    u.toolbar_volume_slider->setFixedWidth(NARROW_SLIDER_WIDTH);
    if (fits()) return;
    set_room(layout, true);
    if (fits()) return;

    u.toolbar_more_btn->setVisible(true);
    for (QWidget* w : order) {
        if (w == nullptr) continue;
        w->setVisible(false);
        if (fits()) return;
    }
}

void Theme::_tint_more_button() {
    QPushButton* more = ui().toolbar_more_btn;
    if (more == nullptr) return;
    const QString icon = app::get_icon_path(QStringLiteral("fa_more.svg"));
    if (QFileInfo::exists(icon)) {
        more->setIcon(tint_icon(QIcon(icon), colour(_palette, QStringLiteral("text"), QStringLiteral("#f2f4f8")),
                                toolbar_icon_size_));
    } else {
        more->setText(QStringLiteral("\u22ef"));
    }
}

QList<QPushButton*> Theme::toolbar_overflow() const {
    QList<QPushButton*> out;
    const window::Ui& u = ui();
    if (u.toolbar_more_btn == nullptr || u.toolbar_more_btn->isHidden()) return out;
    for (QWidget* w : give_way_order(u))
        if (auto* button = qobject_cast<QPushButton*>(w); button != nullptr && button->isHidden()) out << button;
    return out;
}

void Theme::_show_toolbar_overflow_menu() {
    window::Ui& u = ui();
    if (u.toolbar_more_btn == nullptr) return;
    if (toolbar_overflow_menu_) toolbar_overflow_menu_->close();
    auto* menu = new QMenu(u.toolbar_more_btn);
    menu->setObjectName(QStringLiteral("toolbarOverflowMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QPushButton* button : toolbar_overflow()) {
        QAction* action = menu->addAction(button->icon(), button->toolTip());
        action->setCheckable(button->isCheckable());
        action->setChecked(button->isChecked());
        // The button does what it does in the row, with its own state.
        connect(action, &QAction::triggered, button, [button] { button->click(); });
    }
    toolbar_overflow_menu_ = menu;
    const QPoint top = u.toolbar_more_btn->mapToGlobal(QPoint(0, 0));
    menu->popup(QPoint(top.x(), top.y() - menu->sizeHint().height()));
}

}  // namespace theme
