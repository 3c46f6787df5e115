// The layout chooser: the nine layouts as thumbnails, and the saved grid's
// restore button when entering.
#include "multiview/multiview.h"

#include "core/diagnostics.h"
#include "core/prompt.h"
#include "fit/screen_fit.h"
#include "multiview/layout_thumbnail.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace multiview {

QString MultiView::_multiview_layout_label(const QString& layout_id) {
    static const std::pair<const char*, const char*> labels[] = {
        {"1x2_horizontal", QT_TRANSLATE_NOOP("multiview::MultiView", "1+1 Horizontal")},
        {"1x2_vertical", QT_TRANSLATE_NOOP("multiview::MultiView", "1+1 Vertical")},
        {"2x2", QT_TRANSLATE_NOOP("multiview::MultiView", "2x2 Grid")},
        {"1+2_left", QT_TRANSLATE_NOOP("multiview::MultiView", "1+2 Left")},
        {"1+2_top", QT_TRANSLATE_NOOP("multiview::MultiView", "1+2 Top")},
        {"1+3", QT_TRANSLATE_NOOP("multiview::MultiView", "1+3")},
        {"3x2", QT_TRANSLATE_NOOP("multiview::MultiView", "3x2 Grid")},
        {"3x3", QT_TRANSLATE_NOOP("multiview::MultiView", "3x3 Grid")},
        {"4x3", QT_TRANSLATE_NOOP("multiview::MultiView", "4x3 Grid")},
    };
    for (const auto& [id, text] : labels) {
        if (layout_id == QLatin1String(id)) {
            const QString translated = tr(text);
            if (!translated.isEmpty()) return translated;
        }
    }
    if (const MultiViewLayout* layout = MULTIVIEW_LAYOUTS.find(layout_id); layout != nullptr && !layout->name.isEmpty())
        return layout->name;
    return layout_id;
}

void MultiView::_show_multiview_dialog(bool switching) {
    if (pip_) {
        core::debug_print(QStringLiteral("[MultiView] Cannot enter while PiP is active"));
        return;
    }
    QDialog dialog(window_widget());
    dialog.setWindowTitle(tr("Multi-View"));
    dialog.setMinimumSize(400, 260);
    auto* main = new QVBoxLayout(&dialog);
    auto* title = new QLabel(QStringLiteral("<b>") +
                             (switching ? tr("Change Multi-View Layout") : tr("Select Multi-View Layout")) +
                             QStringLiteral("</b>"));
    title->setAlignment(Qt::AlignCenter);
    main->addWidget(title);
    main->addSpacing(10);

    QDialog* const d = &dialog;
    if (!switching && _get_saved_multiview_state()) {
        auto* restore = new QPushButton(tr("Restore Last Multi-View"));
        restore->setObjectName(QStringLiteral("restoreLastMultiviewButton"));
        restore->setStyleSheet(QStringLiteral(
            "QPushButton { background-color: #4CAF50; color: white; border: none; padding: 8px 16px; "
            "border-radius: 4px; font-weight: bold; } QPushButton:hover { background-color: #45a049; }"));
        connect(restore, &QPushButton::clicked, this, [this, d] { _restore_and_close_dialog(d); });
        main->addWidget(restore, 0, Qt::AlignCenter);
        main->addSpacing(10);
        auto* hint = new QLabel(tr("or select a new layout"));
        hint->setAlignment(Qt::AlignCenter);
        hint->setStyleSheet(QStringLiteral("color: #888; font-size: 11px;"));
        main->addWidget(hint);
        main->addSpacing(5);
    }

    auto* grid_widget = new QWidget;
    auto* grid = new QGridLayout(grid_widget);
    grid->setSpacing(12);
    grid->setContentsMargins(15, 5, 15, 5);
    for (int i = 0; i < MULTIVIEW_LAYOUT_ORDER.size(); ++i) {
        const QString& id = MULTIVIEW_LAYOUT_ORDER[i];
        const MultiViewLayout* layout = MULTIVIEW_LAYOUTS.find(id);
        if (layout == nullptr) continue;
        auto* thumb = new LayoutThumbnailWidget(id, *layout, grid_widget);
        thumb->setToolTip(_multiview_layout_label(id));
        if (switching)
            connect(thumb, &LayoutThumbnailWidget::clicked, this, [this, d](const QString& l) { _switch_multiview_layout(l, d); });
        else
            connect(thumb, &LayoutThumbnailWidget::clicked, this, [this, d](const QString& l) { _enter_multiview_layout(l, d); });
        auto* container = new QWidget;
        auto* column = new QVBoxLayout(container);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        column->addWidget(thumb, 0, Qt::AlignCenter);
        auto* label = new QLabel(_multiview_layout_label(id));
        label->setAlignment(Qt::AlignCenter);
        // A mid grey reads on the light and the dark dialog alike.
        label->setStyleSheet(QStringLiteral("font-size: 10px; color: #888;"));
        column->addWidget(label, 0, Qt::AlignCenter);
        grid->addWidget(container, i / 3, i % 3, Qt::AlignCenter);
    }
    main->addWidget(grid_widget);
    main->addSpacing(10);

    auto* cancel = new QPushButton(tr("Cancel"));
    cancel->setFixedWidth(100);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addStretch();
    main->addLayout(buttons);
    fit::fit_dialog(&dialog, fit::Footer(buttons));
    core::prompts().exec_dialog(dialog);
}

}  // namespace multiview
