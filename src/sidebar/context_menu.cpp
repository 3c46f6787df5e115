#include "sidebar/context_menu.h"

#include "config/sources.h"


#include <QCoreApplication>

namespace sidebar {

namespace {

// Free functions here translate under the namespace's name: the catalogues
// file their texts under that context.
QString tr(const char* text) { return QCoreApplication::translate("sidebar", text); }

QString quoted(const QString& s) { return QLatin1Char('\'') + s + QLatin1Char('\''); }

void category_menu(ContextMenuPlan& plan, const ContextMenuInputs& in, const RowNode& node) {
    const QString name = node.value.trimmed();
    const bool xtream = node.type != RowNode::Type::Category;
    const bool starred_xtream = node.type == RowNode::Type::XtreamStarredCategory;
    if (node.type == RowNode::Type::XtreamCategory) plan.category_id = node.category_id.stored_text().trimmed();
    if (name.isEmpty()) return;
    plan.kind = MenuKind::Category;
    plan.category_name = name;
    bool starred = false;
    if (starred_xtream)
        starred = true;
    else if (xtream)
        starred = in.is_xtream_category_favorite && in.is_xtream_category_favorite(name);
    else
        starred = in.favorite_categories.contains(name);
    if (starred)
        plan.entries.push_back({xtream ? MenuOp::UnstarXtreamCategory : MenuOp::UnstarCategory, tr("Unstar Category")});
    else
        plan.entries.push_back({xtream ? MenuOp::StarXtreamCategory : MenuOp::StarCategory, tr("Star Category")});
    plan.entries.push_back({MenuOp::Separator, {}});
    if (in.is_category_protected && in.is_category_protected(name))
        plan.entries.push_back({MenuOp::RemoveProtection, tr("Remove Parental Protection")});
    else
        plan.entries.push_back({MenuOp::AddProtection, tr("Add Parental Protection")});
}

void watch_later_menu(ContextMenuPlan& plan, const std::optional<lists::WatchLaterEntry>& later) {
    if (!later || !later->is_record()) return;
    plan.kind = MenuKind::WatchLater;
    plan.watch_later_entry = *later;
    const lists::WatchLaterEntry& entry = plan.watch_later_entry;
    plan.watch_later_key = !entry.key.isEmpty() ? entry.key
                                                : (entry.type.isEmpty() ? QStringLiteral("item") : entry.type) +
                                                      QLatin1Char(':') + entry.any_id();
    plan.entries.push_back({MenuOp::RemoveWatchLater, tr("Remove from Watch Later")});
}

void stream_menu(ContextMenuPlan& plan, const ContextMenuInputs& in) {
    QString url = in.target.url;
    plan.display_name = in.name.isEmpty() ? in.row_text : in.name;
    plan.row = in.row;
    const RowItem& item = in.row;
    const QString& entry_kind = item.kind;
    const QString& stream_id = item.stream_id;

    // A level or a watch-later entry where an address belongs: no menu.
    const bool holds_other = in.target.node || in.target.later;
    if (url.isEmpty() && !holds_other && entry_kind == QLatin1String("live") && !stream_id.isEmpty() && in.account) {
        const QString ext = item.ext.isEmpty() ? QStringLiteral("ts") : item.ext;
        url = xtream_live_url(xtream::login_of(*in.account), stream_id, ext);
    }
    if (url.isEmpty()) {
        const char* type = holds_other ? "object" : in.target.text ? "string" : "null";
        plan.debug_line = QStringLiteral("context menu aborted: invalid url type=") + QString::fromLatin1(type);
        return;
    }
    plan.kind = MenuKind::Stream;
    plan.url = url;
    core::ChannelRef& favorite = plan.favorite;
    favorite.url = url;
    favorite.name = plan.display_name;
    favorite.kind = item.kind;
    favorite.id = item.id;
    favorite.logo = item.logo;
    const QString filed = item.category.value_or(QString());
    QString category = !filed.trimmed().isEmpty() ? filed
                       : !item.kind.trimmed().isEmpty() ? item.kind
                                                        : QString();
    if (category.isEmpty()) category = in.current_category;
    favorite.category = category;
    plan.debug_line = QStringLiteral("context menu favorite: url=") + quoted(url) +
                      QStringLiteral(" type=string name=") + quoted(plan.display_name) +
                      QStringLiteral(" category=") + quoted(category) + QStringLiteral(" logo=") + quoted(item.logo);

    if (in.is_favorite && in.is_favorite(url))
        plan.entries.push_back({MenuOp::RemoveFavorite, tr("Remove from Favorites")});
    else
        plan.entries.push_back({MenuOp::AddFavorite, tr("Add to Favorites")});

    epg::LiveContext& ctx = plan.guide_context;
    if (entry_kind == QLatin1String("live")) {
        // The stream id as the row shows it; the account's guide settings
        // give the offset when the guide opens.
        ctx = epg::xtream_live_context(stream_id.isEmpty() ? core::ServerValue{} : core::ServerValue::from_text(stream_id),
                                       in.account ? in.account->name : QString(), item.tvg_id, plan.display_name,
                                       item.logo);
        ctx.names_account = in.account.has_value();
        if (in.account) ctx.account = playlists::guide_source(*in.account);
        ctx.tvg_name = item.tvg_name.isEmpty() ? plan.display_name : item.tvg_name;
        plan.live_guide_ready = !stream_id.isEmpty() && in.account;
        plan.entries.push_back({MenuOp::XtreamLiveGuide, tr("TV Guide")});
    } else {
        ctx = epg::playlist_live_context(item.tvg_id, plan.display_name, item.logo);
        if (!in.xtream_mode) plan.entries.push_back({MenuOp::PlaylistGuide, tr("TV Guide")});
    }
    plan.entries.push_back({MenuOp::Separator, {}});
    plan.entries.push_back({MenuOp::CopyUrl, {}});
    plan.entries.push_back({MenuOp::CopyTitle, {}});
}

}  // namespace

QString xtream_live_url(const xtream::ServerLogin& account, const QString& stream_id, const QString& ext) {
    // The open account always has its login; without one there is no address.
    return xtream::build_stream_url(account, QStringLiteral("live"), stream_id, ext, {}).value_or(QString());
}

ContextMenuPlan plan_context_menu(const ContextMenuInputs& in) {
    ContextMenuPlan plan;
    const bool vod_items = in.xtream_mode && !in.showing_watch_later && !in.showing_favorites &&
                           in.xtream_level == QLatin1String("items") &&
                           (in.xtream_current_kind == QLatin1String("vod") || in.xtream_current_kind == QLatin1String("series"));
    if (vod_items) {
        plan.kind = MenuKind::CopyOnly;
        plan.url = in.target.url;
        plan.row = in.row;
        plan.display_name = in.name.isEmpty() ? in.row_text : in.name;
        plan.entries = {{MenuOp::CopyUrl, {}}, {MenuOp::CopyTitle, {}}};
        return plan;
    }
    const std::optional<RowNode>& node = in.target.node;
    using Type = RowNode::Type;
    if (in.showing_categories) {
        if (node && (node->type == Type::XtreamCategory || node->type == Type::XtreamStarredCategory ||
                     node->type == Type::Category))
            category_menu(plan, in, *node);
        return plan;  // xtream-root, pseudo and anything else: no menu
    }
    if (in.showing_watch_later) {
        watch_later_menu(plan, in.target.later);
        return plan;
    }
    if (node && node->type == Type::Category) {
        category_menu(plan, in, *node);
        return plan;
    }
    stream_menu(plan, in);
    return plan;
}

}  // namespace sidebar
