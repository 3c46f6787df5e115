#include "xtream/xtream_row.h"

#include "core/plain_text.h"
#include "sidebar/rows.h"
#include "xtream/api.h"
#include "xtream/xtream.h"

namespace xtream {

namespace {

QString text_of(const Json& item, const char* key) { return value_text(core::member(item, key)); }

}  // namespace

QString shown_name(const Json& item) {
    const QString raw = text_of(item, "name");
    return raw.isEmpty() ? Xtream::tr("Unnamed") : raw;
}

Json row_meta(const Json& item, const XtreamRowShare& share) {
    const QString kind = text_of(item, "kind");
    Json meta = core::member(item, "meta").is_object() ? core::member(item, "meta") : Json::object();
    const Json& id = core::member(item, "id");
    const char* id_key = kind == QLatin1String("series") ? "series_id" : "stream_id";
    if (kind == QLatin1String("series") || kind == QLatin1String("vod") || kind == QLatin1String("live")) {
        if (!is_missing(id)) meta[id_key] = id;
    }
    Json out = Json::object();
    out["kind"] = core::ss(kind);
    out["meta"] = std::move(meta);
    out["id"] = id;
    out["logo"] = core::ss(text_of(item, "logo"));
    out["tvg_id"] = item.contains("tvg_id") ? item["tvg_id"] : core::member(out["meta"], "epg_channel_id");
    out["category"] = core::ss(share.category);
    out["name"] = core::ss(shown_name(item));
    out["ext"] = item.contains("ext") ? item["ext"] : core::member(out["meta"], "ext");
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
        return text_of(item(), "url");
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
