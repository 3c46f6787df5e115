// LayoutThumbnailWidget: a 100 x 70 clickable picture of one multi-view
// layout, each cell a numbered rounded rectangle at its place, the largest
// cells of a mixed layout in green. Its colours are fixed, not the theme's.
// Shown by the layout chooser; GUI thread.
#pragma once

#include "multiview/layouts.h"

#include <QFrame>
#include <QString>

namespace multiview {

class LayoutThumbnailWidget : public QFrame {
    Q_OBJECT

public:
    LayoutThumbnailWidget(const QString& layout_id, const MultiViewLayout& layout_config, QWidget* parent = nullptr);

    const QString layout_id;
    const MultiViewLayout layout_config;
    bool is_hovered = false;

Q_SIGNALS:
    void clicked(const QString& layout_id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void _update_style();
};

}  // namespace multiview
