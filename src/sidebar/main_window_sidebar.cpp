// MainWindow members of the sidebar rows: the click handler, which reads the
// row into a plan before anything can change the list (the PIN dialog runs
// an event loop), and the sidebar's widget factories. GUI thread.
#include "window/main_window.h"

#include "core/diagnostics.h"
#include "core/prompt.h"
#include "sidebar/eliding_button.h"
#include "sidebar/epg_item_delegate.h"
#include "sidebar/rows.h"
#include "window/stand_ins.h"

#include <QLineEdit>
#include <QListWidget>
#include <QListWidgetItem>

namespace window {

QPushButton* make_eliding_button() {
    return new ElidingButton();
}

QAbstractItemDelegate* make_epg_item_delegate(QWidget* list) {
    return new EpgItemDelegate(list);
}

}  // namespace window

void MainWindow::on_sidebar_clicked(QListWidgetItem* item) {
    if (item == nullptr || sidebar == nullptr) {
        return;
    }
    sidebar::ClickInputs in;
    in.data = sidebar::variant_json(item->data(sidebar::ROLE_URL));
    in.name = sidebar::variant_json(item->data(sidebar::ROLE_NAME));
    in.meta = sidebar::variant_json(item->data(sidebar::ROLE_META));
    in.entry_type = sidebar::variant_json(item->data(sidebar::ROLE_TYPE));
    in.row_text = item->text();
    in.row_index = sidebar->row(item);
    in.search_text = searchEdit != nullptr ? searchEdit->text() : QString();
    in.showing_categories = showing_categories;
    in.showing_watch_later = showing_watch_later;
    in.showing_recent = showing_recent;
    in.xtream_mode = xtream_mode;
    const sidebar::ClickPlan plan = sidebar::plan_click(in);
    // `item` is not touched from here on: the calls below may rebuild the list.

    if (plan.set_search_before) {
        _search_before_category = plan.search_before;
    }
    if (plan.clear_search && searchEdit != nullptr) {
        searchEdit->clear();
    }
    if (plan.ensure_account) {
        _ensure_xtream_account_for_entry(plan.entry);
    }
    if (plan.gate && _is_category_protected(plan.gate_category) &&
        !_verify_parental_pin(tr("Enter PIN to access this category"))) {
        return;
    }
    if (!plan.debug_line.isEmpty()) {
        core::debug_print(plan.debug_line);
    }
    if (!plan.store_scroll.isEmpty()) {
        _store_category_scroll(plan.store_scroll);
    }
    if (plan.channel_index) {
        current_channel_index = *plan.channel_index;
    }

    using sidebar::ClickAction;
    switch (plan.action) {
    case ClickAction::None: break;
    case ClickAction::ShowChannels: show_channels_for(plan.category); break;
    case ClickAction::LoadXtreamCategories: load_xtream_categories(plan.kind); break;
    case ClickAction::LoadXtreamItems: load_xtream_items_for_category(plan.kind, plan.cat_id, plan.cat_name); break;
    case ClickAction::ShowFavorites: show_favorites(); break;
    case ClickAction::ShowRecent: show_recent_channels(); break;
    case ClickAction::ShowWatchLater: show_watch_later(); break;
    case ClickAction::WarnMissingIdAndRemove:
        core::prompts().warning(this, tr("Watch Later"), tr("Missing item id; removing entry."));
        remove_from_watch_later(plan.remove_key);
        break;
    case ClickAction::MovieDetail: show_movie_detail_page(plan.item_id, plan.name, plan.meta); break;
    case ClickAction::SeriesDetail: show_series_detail_page(plan.item_id, plan.name, plan.meta); break;
    case ClickAction::PlayChannel:
        if (plan.pass_xt_meta) {
            _play_channel(plan.url, plan.channel_name, plan.xt_meta);
        } else {
            _play_channel(plan.url, plan.channel_name);
        }
        break;
    case ClickAction::PlaySingleSource:
        _play_single_source(plan.url, plan.channel_name, plan.channel_name, core::to_qstring(plan.resume_key));
        break;
    }
}
