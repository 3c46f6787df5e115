#include "fit/dialog.h"

#include "fit/fitter.h"
#include "fit/scroll_area.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace fit {

namespace {

bool is_wrapped(QWidget* dialog) {
    for (QObject* child : dialog->children()) {
        if (qobject_cast<FitScrollArea*>(child))
            return true;
    }
    return false;
}

}  // namespace

std::optional<Qt::Alignment> _take_out(QLayout* layout, QObject* obj) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (!item)
            continue;
        const bool is_widget = item->widget() && item->widget() == obj;
        const bool is_layout = item->layout() && item->layout() == obj;
        if (!is_widget && !is_layout)
            continue;
        const Qt::Alignment alignment = item->alignment();
        if (is_layout) {
            QLayout* sub = item->layout();
            layout->removeItem(sub);
            // Free it so another layout can take it.
            sub->setParent(nullptr);
        } else {
            // The widget keeps its parent, the dialog.
            layout->removeWidget(item->widget());
        }
        return alignment;
    }
    return std::nullopt;
}

void _freeze_spacing(QLayout* layout) {
    // A negative value means the style gives no uniform spacing: leave it to the style.
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        if (const int h = form->horizontalSpacing(); h >= 0)
            form->setHorizontalSpacing(h);
        if (const int v = form->verticalSpacing(); v >= 0)
            form->setVerticalSpacing(v);
    } else if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        if (const int h = grid->horizontalSpacing(); h >= 0)
            grid->setHorizontalSpacing(h);
        if (const int v = grid->verticalSpacing(); v >= 0)
            grid->setVerticalSpacing(v);
    } else if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
        if (const int s = box->spacing(); s >= 0)
            box->setSpacing(s);
    }
}

int _vertical_gap(QLayout* layout, QWidget* widget) {
    int gap = 0;
    if (auto* form = qobject_cast<QFormLayout*>(layout))
        gap = form->verticalSpacing();
    else if (auto* grid = qobject_cast<QGridLayout*>(layout))
        gap = grid->verticalSpacing();
    else
        gap = layout->spacing();
    if (gap < 0)
        gap = widget->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, widget);
    return std::max(gap, 0);
}

void _wrap_layout(QWidget* dialog, QLayout* layout, const QList<QObject*>& footer) {
    // Margins and spacings are read while the layout still belongs to the
    // dialog, and written back explicitly, so they stay what they were there.
    const QMargins margins = layout->contentsMargins();
    const int gap = _vertical_gap(layout, dialog);
    _freeze_spacing(layout);

    // Footer objects leave the layout before it moves, so footer widgets stay
    // children of the dialog.
    QList<QPair<QObject*, Qt::Alignment>> items;
    for (QObject* obj : footer) {
        if (const auto alignment = _take_out(layout, obj))
            items.append({obj, *alignment});
    }

    auto* content = new QWidget(dialog);
    content->setObjectName(CONTENT_NAME);
    content->setLayout(layout);  // takes the layout off the dialog
    layout->setContentsMargins(margins.left(), margins.top(), margins.right(),
                               items.isEmpty() ? margins.bottom() : 0);

    auto* area = new FitScrollArea(content, dialog);
    auto* outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(area, 1);

    if (items.isEmpty())
        return;
    auto* bottom = new QVBoxLayout;
    bottom->setContentsMargins(margins.left(), gap, margins.right(), margins.bottom());
    bottom->setSpacing(gap);
    for (const auto& [obj, alignment] : items) {
        if (auto* sub = qobject_cast<QLayout*>(obj))
            bottom->addLayout(sub);
        else if (auto* widget = qobject_cast<QWidget*>(obj))
            bottom->addWidget(widget, 0, alignment);
    }
    outer->addLayout(bottom);
}

QWidget* fit_dialog(QWidget* dialog, const Footer& footer, QWidget* anchor) {
    if (!dialog)
        return dialog;
    QList<QObject*> objects;
    for (QObject* obj : footer.items) {
        // The same object named twice is moved once: the second search finds nothing.
        if (obj)
            objects.append(obj);
    }
    QLayout* layout = dialog->layout();
    if (layout && !is_wrapped(dialog))
        _wrap_layout(dialog, layout, objects);
    return fit_window(dialog, anchor);
}

}  // namespace fit
