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

QVariant XtreamCategoryRow::data(int role) const {
    if (role == Qt::SizeHintRole) return sidebar::FillSizedRow::data(role);
    QVariant stored = QListWidgetItem::data(role);
    if (stored.isValid()) return stored;
    const CategoryRowPlan& plan = share_->plan[position_];
    const ListedCategory& category = (*share_->categories)[plan.at];
    // Its name as the lists protect and star it; "Unnamed" in the user's
    // language where it shows.
    const QString& raw = category.name;
    const QString shown = raw.isEmpty() ? Xtream::tr("Unnamed") : raw;
    switch (role) {
    case Qt::DisplayRole: {
        QString prefix;
        if (plan.starred) prefix += QStringLiteral("\u2B50 ");
        if (plan.is_protected) prefix += QStringLiteral("\U0001F512 ");
        return QString(prefix + shown);
    }
    case sidebar::ROLE_URL:
        return QVariant::fromValue(sidebar::xtream_category_node(
            share_->kind, category.id, raw.isEmpty() ? QStringLiteral("Unnamed") : raw));
    case Qt::ToolTipRole:
        return core::plain_tooltip(
            plan.is_protected ? Xtream::tr("{name} (Protected)").replace(QStringLiteral("{name}"), shown) : shown);
    default:
        return stored;
    }
}

}  // namespace xtream
