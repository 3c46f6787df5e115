// Widgets with exact, settable size hints for the window-fitting tests, so
// a window's measurements are known to the pixel whatever the style.
#pragma once

#include <QBoxLayout>
#include <QDialog>
#include <QSize>
#include <QWidget>

namespace fit_test {

class Box : public QWidget {
public:
    Box(QSize hint_size, QSize minimum_size, QWidget* parent = nullptr)
        : QWidget(parent), hint(hint_size), minimum(minimum_size) {}
    QSize sizeHint() const override { return hint; }
    QSize minimumSizeHint() const override { return minimum; }

    QSize hint;
    QSize minimum;
};

// A dialog laid out by one Box without margins: it measures as the Box.
struct BoxDialog {
    explicit BoxDialog(QSize hint, QSize minimum = {400, 300}, QWidget* parent = nullptr)
        : dialog(new QDialog(parent)) {
        auto* layout = new QVBoxLayout(dialog);
        layout->setContentsMargins(0, 0, 0, 0);
        box = new Box(hint, minimum);
        layout->addWidget(box);
    }
    ~BoxDialog() { delete dialog.data(); }
    QPointer<QDialog> dialog;
    Box* box = nullptr;
};

}  // namespace fit_test
