#include "xtream/xtream_row.h"

#include "core/plain_text.h"
#include "sidebar/rows.h"
#include "xtream/xtream.h"

namespace xtream {

QString shown_name(const Item& item) { return shown_name(item, Xtream::tr("Unnamed")); }

QVariant XtreamRow::data(int role) const {
    if (role == Qt::SizeHintRole) return sidebar::FillSizedRow::data(role);
    QVariant stored = QListWidgetItem::data(role);
    if (stored.isValid()) return stored;
    switch (role) {
    case Qt::DisplayRole:
    case sidebar::ROLE_NAME:
        return shown_name(item());
    case sidebar::ROLE_URL:
        return item().channel.url;
    case sidebar::ROLE_ITEM:
        return QVariant::fromValue(item());
    case Qt::ToolTipRole:
        return core::plain_tooltip(shown_name(item()));
    case Qt::DecorationRole:
        // An icon taken away (the row's guide line draws the logo) stays away.
        if (share_->icon && !icon_stored_) return *share_->icon;
        return stored;
    default:
        return stored;
    }
}

}  // namespace xtream
