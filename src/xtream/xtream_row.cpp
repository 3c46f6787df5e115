#include "xtream/xtream_row.h"

#include "core/plain_text.h"
#include "sidebar/rows.h"
#include "xtream/api.h"
#include "xtream/xtream.h"

namespace xtream {

QString shown_name(const Item& item) { return shown_name(item, Xtream::tr("Unnamed")); }

Json row_meta(const Item& item, const XtreamRowShare& share) {
    Json out = Json::object();
    out["kind"] = core::ss(item.kind);
    out["meta"] = item_meta(item);
    out["id"] = item.id();
    out["logo"] = core::ss(item.channel.logo);
    out["tvg_id"] = item.is_live() ? Json(core::ss(item.epg_channel_id)) : Json(nullptr);
    out["category"] = core::ss(item.channel.category.value_or(QString()));
    out["name"] = core::ss(shown_name(item));
    out["ext"] = core::ss(item.extension);
    out["account"] = share.account;
    return out;
}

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
    case sidebar::ROLE_META:
        return QVariant::fromValue(row_meta(item(), *share_));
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
