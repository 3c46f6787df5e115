#include "epg/sidebar_epg_widget.h"

#include "app_base/constants.h"
#include "core/plain_text.h"
#include "sidebar/guide_row_marker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace epg {

SidebarEpgWidget::SidebarEpgWidget(QWidget* parent) : QWidget(parent) {
    sidebar::mark_guide_row_widget(this);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->setSpacing(8);
    // No vertical alignment of the whole layout: aligned, Qt gives it no
    // more than its size hint's height, which counts one line for a
    // wrapped name or title, and a name of three lines lost two. The row
    // is as tall as the line needs, so there is nothing to centre.

    iconLabel = new QLabel();
    iconLabel->setFixedSize(app::CHANNEL_ICON_W, app::CHANNEL_ICON_H);
    iconLabel->setAlignment(Qt::AlignCenter);
    iconLabel->setScaledContents(false);
    iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    outer->addWidget(iconLabel, 0, Qt::AlignVCenter);

    auto* inner = new QVBoxLayout();
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(4);
    channelLabel = core::plain_label();
    channelLabel->setWordWrap(true);
    eventLabel = core::plain_label();
    eventLabel->setWordWrap(true);
    // Guide and playlist texts are shown as they are, never as markup.
    inner->addWidget(channelLabel);
    inner->addWidget(eventLabel);

    auto* bar = new QHBoxLayout();
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(6);
    const QString time_style = QStringLiteral("color: #7a8ba6; font-size: 11px;");
    startLabel = new QLabel(QStringLiteral("--:--"));
    startLabel->setMinimumWidth(40);
    startLabel->setStyleSheet(time_style);
    progress = new QProgressBar();
    progress->setRange(0, 100);
    progress->setTextVisible(false);
    progress->setFixedHeight(10);
    progress->setMinimumWidth(80);
    endLabel = new QLabel(QStringLiteral("--:--"));
    endLabel->setMinimumWidth(40);
    endLabel->setStyleSheet(time_style);
    bar->addWidget(startLabel, 0);
    bar->addWidget(progress, 1);
    bar->addWidget(endLabel, 0);
    inner->addLayout(bar);
    outer->addLayout(inner, 1);
}

void SidebarEpgWidget::clear() {
    iconLabel->clear();
    channelLabel->clear();
    eventLabel->clear();
    startLabel->setText(QStringLiteral("--:--"));
    endLabel->setText(QStringLiteral("--:--"));
    progress->reset();
}

void set_style_sheet_if_changed(QWidget* widget, const QString& sheet) {
    if (widget != nullptr && widget->styleSheet() != sheet) widget->setStyleSheet(sheet);
}

}  // namespace epg
