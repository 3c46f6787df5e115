#include "sidebar/rows.h"

#include <QJsonDocument>
#include <QListWidgetItem>

#include <initializer_list>

namespace sidebar {

namespace {

using core::member;
using core::to_qstring;

// The first member that is not empty (a number 0 counts as empty), as text.
QString first_id(const Json& object, std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) {
        const Json& value = member(object, key);
        if (!core::is_empty_value(value)) {
            return to_qstring(value);
        }
    }
    return {};
}

QString type_of(const Json& data) {
    return data.is_object() ? core::loose_text_member(data, "type") : QString();
}

void load_items(ClickPlan& plan, const Json& node, std::string_view id_key, std::string_view name_key) {
    plan.action = ClickAction::LoadXtreamItems;
    plan.kind = core::loose_text_member(node, "kind");
    plan.cat_id = member(node, id_key);
    plan.cat_name = core::loose_text_member(node, name_key);
    plan.gate = true;
    plan.gate_category = plan.cat_name;
}

bool is_on_demand(const QString& type) {
    return type == QLatin1String("movie") || type == QLatin1String("series") || type == QLatin1String("episode") ||
           type == QLatin1String("vod");
}

}  // namespace

Json category_node(const QString& name) {
    return Json{{"type", "category"}, {"value", core::ss(name)}};
}

Json pseudo_node(const QString& value) {
    return Json{{"type", "pseudo"}, {"value", core::ss(value)}};
}

Json xtream_root_node(const QString& kind) {
    return Json{{"type", "xtream-root"}, {"kind", core::ss(kind)}};
}

RowItem row_item(const xtream::Item& item) {
    RowItem row;
    row.kind = item.kind;
    row.category = item.channel.category.value_or(QString());
    row.name = item.channel.name;
    row.logo = item.channel.logo;
    row.id = item.id();
    if (!core::is_empty_value(item.id())) row.stream_id = to_qstring(item.id());
    row.ext = item.extension;
    if (item.is_live()) {
        row.tvg_id = item.epg_channel_id;
        row.tvg_name = item.channel.name;
    }
    return row;
}

RowItem row_item(const m3u::Channel& channel) {
    RowItem row;
    row.category = channel.category.value_or(QString());
    row.name = channel.name.value_or(QString());
    row.logo = channel.logo.value_or(QString());
    row.tvg_id = channel.tvg_id.value_or(QString());
    return row;
}

RowItem row_item(const QListWidgetItem& row) {
    if (const QVariant listed = row.data(ROLE_ITEM); listed.metaType() == QMetaType::fromType<xtream::Item>())
        return row_item(listed.value<xtream::Item>());
    if (const QVariant channel = row.data(ROLE_META); channel.metaType() == QMetaType::fromType<m3u::Channel>())
        return row_item(channel.value<m3u::Channel>());
    return {};
}

QString search_row_text(const m3u::Channel& channel, bool category_open) {
    const QString name = channel.name.value_or(QString());
    const QString category = channel.category.value_or(QString()).trimmed();
    if (category_open || category.isEmpty()) {
        return name;
    }
    return name + QStringLiteral(" (") + category + QLatin1Char(')');
}

QString strip_category_marks(const QString& shown) {
    QString text = shown;
    text.remove(QStringLiteral("\u2B50 "));
    text.remove(QStringLiteral("\U0001F512 "));
    return text.trimmed();
}

ClickPlan plan_click(const ClickInputs& in) {
    ClickPlan plan;
    const Json& data = in.data;
    const QString type = type_of(data);
    const bool search_blank = in.search_text.trimmed().isEmpty();

    // 1. A playlist category, from the category list or from search results.
    if (type == QLatin1String("category")) {
        const QString category = core::loose_text_member(data, "value");
        if (category.isEmpty()) {
            return plan;
        }
        plan.set_search_before = true;
        if (!search_blank) {
            plan.search_before = in.search_text;
        }
        plan.clear_search = true;
        plan.gate = true;
        plan.gate_category = category;
        plan.debug_line = QStringLiteral("Category selected from search: ") + category;
        plan.action = ClickAction::ShowChannels;
        plan.category = category;
        return plan;
    }

    // 2. An Xtream category picked from search results.
    if (type == QLatin1String("xtream-cat") && !search_blank) {
        plan.set_search_before = true;
        plan.search_before = in.search_text;
        plan.clear_search = true;
        load_items(plan, data, "id", "name");
        plan.debug_line = QStringLiteral("Xtream category selected from search: ") + plan.cat_name;
        return plan;
    }

    // 3. Navigation levels with a blank search field.
    if (in.showing_categories && search_blank) {
        if (type == QLatin1String("xtream-root")) {
            plan.action = ClickAction::LoadXtreamCategories;
            plan.kind = core::loose_text_member(data, "kind");
        } else if (type == QLatin1String("xtream-fav-category")) {
            load_items(plan, data, "category_id", "category_name");
        } else if (type == QLatin1String("xtream-cat")) {
            load_items(plan, data, "id", "name");
            plan.store_scroll = QStringLiteral("xtream");
        } else if (type == QLatin1String("pseudo")) {
            const QString value = core::loose_text_member(data, "value");
            if (value == QLatin1String("favorites")) {
                plan.debug_line = QStringLiteral("Pseudo-category selected: Favorite Streams");
                plan.action = ClickAction::ShowFavorites;
            } else if (value == QLatin1String("recent")) {
                plan.debug_line = QStringLiteral("Pseudo-category selected: Recent Streams");
                plan.action = ClickAction::ShowRecent;
            } else if (value == QLatin1String("watchlater")) {
                plan.debug_line = QStringLiteral("Pseudo-category selected: Watch Later");
                plan.action = ClickAction::ShowWatchLater;
            }
        } else {
            const QString category = strip_category_marks(in.row_text);
            plan.gate = true;
            plan.gate_category = category;
            plan.debug_line = QStringLiteral("Category selected: ") + category;
            plan.store_scroll = QStringLiteral("playlist");
            plan.action = ClickAction::ShowChannels;
            plan.category = category;
        }
        return plan;
    }

    // 4. The watch-later list: every click ends here.
    if (in.showing_watch_later) {
        if (!data.is_object()) {
            return plan;
        }
        plan.ensure_account = true;
        plan.entry = data;
        const QString etype = core::loose_text_member(data, "type");
        QString item_id = etype == QLatin1String("series") ? first_id(data, {"series_id"}) : first_id(data, {"stream_id"});
        if (item_id.isEmpty()) {
            item_id = first_id(data, {"id"});
        }
        if (item_id.isEmpty()) {
            plan.action = ClickAction::WarnMissingIdAndRemove;
            plan.remove_key = core::loose_text_member(data, "key");
            return plan;
        }
        if (etype == QLatin1String("movie") || etype == QLatin1String("series")) {
            plan.action = etype == QLatin1String("movie") ? ClickAction::MovieDetail : ClickAction::SeriesDetail;
            plan.item_id = item_id;
            plan.name = core::loose_text_member(data, "name");
            plan.meta = data.contains("meta") ? data["meta"] : Json::object();
        }
        return plan;
    }

    // 5. Xtream item rows.
    if (in.xtream_mode && in.item) {
        const xtream::Item& item = *in.item;
        QString name = to_qstring(in.name);
        if (name.isEmpty()) {
            name = in.row_text;
        }
        if (item.kind == QLatin1String("live")) {
            const QString url = to_qstring(data);
            if (!url.isEmpty()) {
                plan.channel_index = in.row_index;
                plan.action = ClickAction::PlayChannel;
                plan.url = url;
                plan.channel_name = name;
            }
            return plan;
        }
        if (item.kind == QLatin1String("vod") || item.kind == QLatin1String("series")) {
            const QString id = core::is_empty_value(item.id()) ? QString() : to_qstring(item.id());
            if (!id.isEmpty()) {
                plan.action = item.kind == QLatin1String("vod") ? ClickAction::MovieDetail : ClickAction::SeriesDetail;
                plan.item_id = id;
                plan.name = name;
                plan.meta = xtream::item_meta(item);
                plan.item = item;
            }
            return plan;
        }
        return plan;
    }

    // 6. Playable rows and the rest.
    QString channel_name = to_qstring(in.name);
    if (channel_name.isEmpty()) {
        channel_name = in.row_text;
    }
    if (type == QLatin1String("xtream-cat")) {
        load_items(plan, data, "id", "name");
        plan.debug_line = QStringLiteral("Xtream category clicked (fallthrough guard): ") + plan.cat_name;
        return plan;
    }
    const QString url = data.is_string() ? to_qstring(data) : QString();
    if (in.showing_recent) {
        if (url.isEmpty()) {
            return plan;
        }
        plan.channel_index = in.row_index;
        plan.action = ClickAction::PlaySingleSource;
        plan.url = url;
        plan.channel_name = channel_name;
        if (is_on_demand(to_qstring(in.entry_type))) {
            plan.resume_key = in.meta;
        }
        return plan;
    }
    if (!url.isEmpty()) {
        plan.channel_index = in.row_index;
        plan.action = ClickAction::PlayChannel;
        plan.url = url;
        plan.channel_name = channel_name;
    }
    return plan;
}

Json variant_json(const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        return nullptr;
    }
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<Json>()) {
        return value.value<Json>();
    }
    if (type == QMetaType::fromType<m3u::Channel>()) {
        return m3u::to_json(value.value<m3u::Channel>());
    }
    switch (type.id()) {
    case QMetaType::QString: return core::js(value.toString());
    case QMetaType::Bool: return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return value.toLongLong();
    case QMetaType::Double: return value.toDouble();
    case QMetaType::QVariantMap:
    case QMetaType::QVariantList:
    case QMetaType::QVariantHash: {
        const QByteArray text = QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact);
        return core::parse_json(text).value_or(Json());
    }
    default: return nullptr;
    }
}

}  // namespace sidebar
