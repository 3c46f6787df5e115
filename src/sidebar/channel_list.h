// The sidebar's list widget: a QListWidget that can hand out the item option
// its own layout measures rows with, so the chunked fill measures a wrapped
// row once, as the layout would, instead of the layout measuring thousands of
// them in one pass. GUI thread; owned by the window's widget tree.
#pragma once

#include <QListWidget>
#include <QStyleOptionViewItem>

namespace sidebar {

class ChannelList final : public QListWidget {
    Q_OBJECT

public:
    using QListWidget::QListWidget;

    // The option the layout passes to the delegate for a list longer than its
    // height (the vertical scroll bar shown).
    QStyleOptionViewItem layout_option() const;
};

}  // namespace sidebar
