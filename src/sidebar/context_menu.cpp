#include "sidebar/context_menu.h"

#include <QCoreApplication>
#include <QUrl>

namespace sidebar {

namespace {

// Free functions here translate under the namespace's name: the catalogues
// file their texts under that context.
QString tr(const char* text) { return QCoreApplication::translate("sidebar", text); }

// Text of a scalar (numbers in decimal); "" for null, maps and lists.
QString text(const Json& v) { return core::to_qstring(v); }

QString member_text(const Json& map, const char* key) { return text(core::member(map, key)); }

QString quoted(const QString& s) { return QLatin1Char('\'') + s + QLatin1Char('\''); }

void category_menu(ContextMenuPlan& plan, const ContextMenuInputs& in, const Json& node, const QString& type) {
    QString name;
    bool xtream = false, starred_xtream = false;
    if (type == QLatin1String("category")) {
        name = member_text(node, "value").trimmed();
    } else if (type == QLatin1String("xtream-cat")) {
        name = member_text(node, "name").trimmed();
        plan.category_id = member_text(node, "id").trimmed();
        xtream = true;
    } else {  // xtream-fav-category
        name = member_text(node, "category_name").trimmed();
        xtream = starred_xtream = true;
    }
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

void watch_later_menu(ContextMenuPlan& plan, const Json& stored) {
    if (!stored.is_object()) return;
    plan.kind = MenuKind::WatchLater;
    plan.watch_later_entry = lists::read_watch_later_entry(stored);
    const lists::WatchLaterEntry& entry = plan.watch_later_entry;
    plan.watch_later_key = !entry.key.isEmpty() ? entry.key
                                                : (entry.type.isEmpty() ? QStringLiteral("item") : entry.type) +
                                                      QLatin1Char(':') + entry.any_id();
    plan.entries.push_back({MenuOp::RemoveWatchLater, tr("Remove from Watch Later")});
}

void stream_menu(ContextMenuPlan& plan, const ContextMenuInputs& in) {
    Json url = in.user;
    const QString name_value = text(in.name);
    plan.display_name = name_value.isEmpty() ? in.row_text : name_value;
    plan.row = in.row;
    const RowItem& item = in.row;
    const QString& entry_kind = item.kind;
    const QString& stream_id = item.stream_id;

    const bool url_missing = url.is_null() || (url.is_string() && url.get_ref<const std::string&>().empty());
    if (url_missing && entry_kind == QLatin1String("live") && !stream_id.isEmpty() && in.account) {
        const QString ext = item.ext.isEmpty() ? QStringLiteral("ts") : item.ext;
        url = core::ss(xtream_live_url(xtream::login_of(*in.account), stream_id, ext));
    }
    if (!url.is_string() || url.get_ref<const std::string&>().empty()) {
        plan.debug_line = QStringLiteral("context menu aborted: invalid url type=") + QString::fromLatin1(url.type_name());
        return;
    }
    plan.kind = MenuKind::Stream;
    const QString url_text = text(url);
    plan.url = url_text;
    core::ChannelRef& favorite = plan.favorite;
    favorite.url = url_text;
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
    plan.debug_line = QStringLiteral("context menu favorite: url=") + quoted(url_text) + QStringLiteral(" type=") +
                      QString::fromLatin1(url.type_name()) + QStringLiteral(" name=") + quoted(plan.display_name) +
                      QStringLiteral(" category=") + quoted(category) + QStringLiteral(" logo=") + quoted(item.logo);

    if (in.is_favorite && in.is_favorite(url_text))
        plan.entries.push_back({MenuOp::RemoveFavorite, tr("Remove from Favorites")});
    else
        plan.entries.push_back({MenuOp::AddFavorite, tr("Add to Favorites")});

    epg::LiveContext& ctx = plan.guide_context;
    if (entry_kind == QLatin1String("live")) {
        // The stream id as the row shows it; the account's guide settings
        // give the offset when the guide opens.
        ctx = epg::xtream_live_context(stream_id.isEmpty() ? Json(nullptr) : core::js(stream_id),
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
    QString server = account.server;
    while (server.endsWith(QLatin1Char('/'))) server.chop(1);
    const auto seg = [](const QString& s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); };
    return server + QStringLiteral("/live/") + seg(account.username) + QLatin1Char('/') + seg(account.password) +
           QLatin1Char('/') + stream_id + QLatin1Char('.') + ext;
}

ContextMenuPlan plan_context_menu(const ContextMenuInputs& in) {
    ContextMenuPlan plan;
    const bool vod_items = in.xtream_mode && !in.showing_watch_later && !in.showing_favorites &&
                           in.xtream_level == QLatin1String("items") &&
                           (in.xtream_current_kind == QLatin1String("vod") || in.xtream_current_kind == QLatin1String("series"));
    if (vod_items) {
        plan.kind = MenuKind::CopyOnly;
        plan.url = in.user.is_string() ? text(in.user) : QString();
        plan.row = in.row;
        const QString name_value = text(in.name);
        plan.display_name = name_value.isEmpty() ? in.row_text : name_value;
        plan.entries = {{MenuOp::CopyUrl, {}}, {MenuOp::CopyTitle, {}}};
        return plan;
    }
    const QString type = in.user.is_object() ? member_text(in.user, "type") : QString();
    if (in.showing_categories) {
        if (!in.user.is_object()) return plan;
        if (type == QLatin1String("xtream-cat") || type == QLatin1String("xtream-fav-category") ||
            type == QLatin1String("category"))
            category_menu(plan, in, in.user, type);
        return plan;  // xtream-root, pseudo and anything else: no menu
    }
    if (in.showing_watch_later) {
        watch_later_menu(plan, in.user);
        return plan;
    }
    if (in.user.is_object() && type == QLatin1String("category")) {
        category_menu(plan, in, in.user, type);
        return plan;
    }
    stream_menu(plan, in);
    return plan;
}

}  // namespace sidebar
