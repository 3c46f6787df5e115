// Sidebar::show_context_menu: turns the row under the pointer into the
// planner's inputs, builds the planned QMenu and runs it. The handlers call
// list, guide and copy operations with values captured here and never look
// at the row again. GUI thread.
#include "sidebar/sidebar.h"
#include "area/ui.h"

#include "core/diagnostics.h"
#include "sidebar/context_menu.h"
#include "sidebar/rows.h"
#include "epg/guide.h"
#include "lists/lists.h"
#include "xtream/xtream.h"

#include <QListWidget>
#include <QListWidgetItem>
#include <QMenu>

namespace sidebar {

void Sidebar::show_context_menu(const QPoint& position) {
    if (!ui().sidebar) return;
    QListWidgetItem* item = ui().sidebar->itemAt(position);
    if (!item) return;

    sidebar::ContextMenuInputs in;
    in.xtream_mode = account_open();
    in.xtream_level = services().xtream().xtream_level();
    in.xtream_current_kind = services().xtream().xtream_current_kind().value_or(QString());
    in.showing_categories = showing_categories_;
    in.showing_favorites = showing_favorites_;
    in.showing_watch_later = showing_watch_later;
    in.favorite_categories = lists::starred_names(services().lists().favorite_categories());
    in.target = sidebar::row_target(item->data(sidebar::ROLE_URL));
    in.name = item->data(sidebar::ROLE_NAME).toString();
    in.row = sidebar::row_item(*item);
    const bool remembered_row = showing_recent || showing_favorites_;
    if (remembered_row) {
        // A row of the recent or favourite streams stands for the channel its
        // entry remembers, with the category and logo it keeps, whatever
        // source is open.
        if (const std::optional<core::ChannelRef> kept = _remembered_channel(in.target.url)) {
            in.row.category = kept->category;
            in.row.logo = kept->logo;
        }
    }
    // Such a row is not listed under the open category.
    in.current_category = remembered_row ? QString() : current_category_.value_or(QString());
    if (in.xtream_mode) in.account = services().xtream().xtream_account();
    in.row_text = item->text();
    in.is_xtream_category_favorite = [this](const QString& n) { return services().lists()._is_xtream_category_favorite(n); };
    in.is_category_protected = [this](const QString& n) { return services().lists()._is_category_protected(n); };
    in.is_favorite = [this](const QString& u) { return services().lists().is_favorite(u); };
    const sidebar::ContextMenuPlan plan = sidebar::plan_context_menu(in);
    if (!plan.debug_line.isEmpty()) core::debug_print(plan.debug_line);
    if (plan.kind == sidebar::MenuKind::None) return;
    if (plan.kind == sidebar::MenuKind::WatchLater) services().lists().set_current_watch_later_entry(plan.watch_later_entry);

    QMenu menu(window_widget());
    bool any = false;
    const QString name = plan.category_name, id = plan.category_id;
    const QString& url = plan.url;
    for (const sidebar::MenuEntry& entry : plan.entries) {
        using sidebar::MenuOp;
        if (entry.op == MenuOp::Separator) {
            menu.addSeparator();
            continue;
        }
        if (entry.op == MenuOp::CopyUrl) {
            any |= _add_copy_url_action(&menu, plan.url, plan.row);
            continue;
        }
        if (entry.op == MenuOp::CopyTitle) {
            any |= _add_copy_title_action(&menu, plan.display_name);
            continue;
        }
        QAction* action = menu.addAction(entry.text);
        any = true;
        std::function<void()> run;
        switch (entry.op) {
        case MenuOp::StarCategory: run = [this, name] { services().lists().star_category(name); }; break;
        case MenuOp::UnstarCategory: run = [this, name] { services().lists().unstar_category(name); }; break;
        case MenuOp::StarXtreamCategory: run = [this, name, id] { services().lists().star_xtream_category(name, id); }; break;
        case MenuOp::UnstarXtreamCategory: run = [this, name] { services().lists().unstar_xtream_category(name); }; break;
        case MenuOp::AddProtection: run = [this, name] { services().lists()._add_category_protection(name); }; break;
        case MenuOp::RemoveProtection: run = [this, name] { services().lists()._remove_category_protection(name); }; break;
        case MenuOp::RemoveWatchLater: run = [this, key = plan.watch_later_key] { services().lists().remove_from_watch_later(key); }; break;
        case MenuOp::AddFavorite:
            run = [this, channel = plan.favorite] { services().lists().add_to_favorites(channel); };
            break;
        case MenuOp::RemoveFavorite: run = [this, url] { services().lists().remove_from_favorites(url); }; break;
        case MenuOp::XtreamLiveGuide:
            run = [this, ctx = plan.guide_context, ready = plan.live_guide_ready] {
                if (ready) services().guide().open_epg_for(ctx);
            };
            break;
        case MenuOp::PlaylistGuide:
            run = [this, ctx = plan.guide_context] { services().guide().open_epg_for(ctx); };
            break;
        default: break;
        }
        connect(action, &QAction::triggered, this, [run](bool) {
            if (run) run();
        });
    }
    // A copy-only menu with neither copy entry shows nothing.
    if (!any) return;
    menu.exec(ui().sidebar->mapToGlobal(position));
}

}  // namespace sidebar
