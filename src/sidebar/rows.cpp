#include "sidebar/rows.h"

#include <QListWidgetItem>

namespace sidebar {

namespace {

using Type = RowNode::Type;

// An id as text; empty when it is empty or the number 0.
QString id_of(const core::ServerValue& id) { return id.empty() ? QString() : id.stored_text(); }

void load_items(ClickPlan& plan, const RowNode& node) {
    plan.action = ClickAction::LoadXtreamItems;
    plan.kind = node.kind;
    plan.cat_id = node.category_id;
    plan.cat_name = node.value;
    plan.gate = true;
    plan.gate_category = plan.cat_name;
}

bool is_on_demand(const QString& type) {
    return type == QLatin1String("movie") || type == QLatin1String("series") || type == QLatin1String("episode") ||
           type == QLatin1String("vod");
}

}  // namespace

RowNode category_node(const QString& name) { return {.type = Type::Category, .value = name}; }

RowNode pseudo_node(const QString& value) { return {.type = Type::Pseudo, .value = value}; }

RowNode xtream_root_node(const QString& kind) { return {.type = Type::XtreamRoot, .kind = kind}; }

RowNode xtream_category_node(const QString& kind, const QString& id, const QString& name) {
    return {.type = Type::XtreamCategory, .value = name, .kind = kind, .category_id = core::ServerValue::from_text(id)};
}

RowNode starred_category_node(const QString& kind, const core::ServerValue& category_id, const QString& name) {
    return {.type = Type::XtreamStarredCategory, .value = name, .kind = kind, .category_id = category_id};
}

RowTarget row_target(const QVariant& value) {
    RowTarget out;
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<QString>()) {
        out.url = value.toString();
        out.text = true;
    } else if (type == QMetaType::fromType<RowNode>()) {
        out.node = value.value<RowNode>();
    } else if (type == QMetaType::fromType<lists::WatchLaterEntry>()) {
        out.later = value.value<lists::WatchLaterEntry>();
    }
    return out;
}

RowItem row_item(const xtream::Item& item) {
    RowItem row;
    row.kind = item.kind;
    row.category = item.channel.category.value_or(QString());
    row.name = item.channel.name;
    row.logo = item.channel.logo;
    row.id = item.id();
    if (!item.id().empty()) row.stream_id = item.id().stored_text();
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
    const RowNode* node = in.target.node ? &*in.target.node : nullptr;
    const auto is = [node](Type type) { return node != nullptr && node->type == type; };
    const bool search_blank = in.search_text.trimmed().isEmpty();

    // 1. A playlist category, from the category list or from search results.
    if (is(Type::Category)) {
        const QString& category = node->value;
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
    if (is(Type::XtreamCategory) && !search_blank) {
        plan.set_search_before = true;
        plan.search_before = in.search_text;
        plan.clear_search = true;
        load_items(plan, *node);
        plan.debug_line = QStringLiteral("Xtream category selected from search: ") + plan.cat_name;
        return plan;
    }

    // 3. Navigation levels with a blank search field.
    if (in.showing_categories && search_blank) {
        if (is(Type::XtreamRoot)) {
            plan.action = ClickAction::LoadXtreamCategories;
            plan.kind = node->kind;
        } else if (is(Type::XtreamStarredCategory)) {
            load_items(plan, *node);
        } else if (is(Type::XtreamCategory)) {
            load_items(plan, *node);
            plan.store_scroll = QStringLiteral("xtream");
        } else if (is(Type::Pseudo)) {
            const QString& value = node->value;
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
        if (!in.target.later || !in.target.later->is_record()) {
            return plan;
        }
        const lists::WatchLaterEntry& entry = *in.target.later;
        plan.ensure_account = true;
        plan.entry = entry;
        QString item_id = id_of(entry.type == QLatin1String("series") ? entry.series_id : entry.stream_id);
        if (item_id.isEmpty()) {
            item_id = id_of(entry.id);
        }
        if (item_id.isEmpty()) {
            plan.action = ClickAction::WarnMissingIdAndRemove;
            plan.remove_key = entry.key;
            return plan;
        }
        if (entry.type == QLatin1String("movie") || entry.type == QLatin1String("series")) {
            plan.action = entry.type == QLatin1String("movie") ? ClickAction::MovieDetail : ClickAction::SeriesDetail;
            plan.item_id = item_id;
            plan.name = entry.name;
            // The item's meta map travels in the stored entry, as it was saved.
            plan.meta = entry.rest.contains("meta") ? entry.rest["meta"] : Json::object();
        }
        return plan;
    }

    // 5. Xtream item rows.
    if (in.xtream_mode && in.item) {
        const xtream::Item& item = *in.item;
        QString name = in.name;
        if (name.isEmpty()) {
            name = in.row_text;
        }
        if (item.kind == QLatin1String("live")) {
            const QString& url = in.target.url;
            if (!url.isEmpty()) {
                plan.channel_index = in.row_index;
                plan.action = ClickAction::PlayChannel;
                plan.url = url;
                plan.channel_name = name;
            }
            return plan;
        }
        if (item.kind == QLatin1String("vod") || item.kind == QLatin1String("series")) {
            const QString id = item.id().empty() ? QString() : item.id().stored_text();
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
    QString channel_name = in.name;
    if (channel_name.isEmpty()) {
        channel_name = in.row_text;
    }
    if (is(Type::XtreamCategory)) {
        load_items(plan, *node);
        plan.debug_line = QStringLiteral("Xtream category clicked (fallthrough guard): ") + plan.cat_name;
        return plan;
    }
    const QString& url = in.target.url;
    if (in.showing_recent) {
        if (url.isEmpty()) {
            return plan;
        }
        plan.channel_index = in.row_index;
        plan.action = ClickAction::PlaySingleSource;
        plan.url = url;
        plan.channel_name = channel_name;
        if (is_on_demand(in.entry_type)) {
            plan.resume_key = in.resume_key;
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

}  // namespace sidebar
