// Dialog wrapping: moves a finished dialog's layout into a FitScrollArea so
// its contents scroll on small screens, keeps the named footer (button rows,
// button boxes) below the scroll area where it stays visible, then fits the
// dialog. Wrapping happens once; later calls only fit again. GUI thread only.
#pragma once

#include <QLayout>
#include <QList>
#include <QObject>

#include <initializer_list>
#include <optional>

class QWidget;

namespace fit {

// The footer objects of a dialog: widgets and sub-layouts of its top-level
// layout, one by itself or several in order; null entries are ignored.
struct Footer {
    Footer() = default;
    Footer(QObject* one) : items{one} {}
    Footer(std::initializer_list<QObject*> many) : items(many) {}
    Footer(QList<QObject*> many) : items(std::move(many)) {}
    QList<QObject*> items;
};

// Wraps the dialog (when it has a layout and is not wrapped yet) and hands it
// to fit_window with `anchor`. Returns the dialog.
QWidget* fit_dialog(QWidget* dialog, const Footer& footer = {}, QWidget* anchor = nullptr);

void _wrap_layout(QWidget* dialog, QLayout* layout, const QList<QObject*>& footer);
// Removes the direct item holding `obj` and returns its alignment; nothing
// (and no change) when `obj` is not a direct item of `layout`.
std::optional<Qt::Alignment> _take_out(QLayout* layout, QObject* obj);
// Writes the layout's effective spacings back as explicit values, so they
// survive the move onto another widget.
void _freeze_spacing(QLayout* layout);
// The vertical gap between the contents and the footer, 0 or more.
int _vertical_gap(QLayout* layout, QWidget* widget);

}  // namespace fit
