// Where the sidebar goes back to: one press of Back worked out from the view
// fields (no stack), and the return from a category opened out of search
// results; and the common start of the three list views. GUI thread.
#include "lists/lists.h"

#include "lists/view_rules.h"
#include "playlists/playlists.h"
#include "sidebar/sidebar.h"
#include "area/ui.h"
#include "xtream/xtream.h"

#include <QLineEdit>

namespace lists {

namespace {

// `account_open`: an Xtream account is the open source.
BackInputs back_inputs(window::WindowServices& services, bool account_open) {
    const sidebar::Sidebar& bar = services.sidebar();
    const xtream::Xtream& xt = services.xtream();
    BackInputs in;
    in.showing_detail = xt.showing_detail_page();
    in.search_before_category = bar.search_before_category();
    in.xtream_mode = account_open;
    in.xtream_level = xt.xtream_level();
    in.xtream_current_kind = xt.xtream_current_kind().value_or(QString());
    in.kind_categories_cached = !xt.cached_categories(in.xtream_current_kind)->empty();
    in.showing_favorites = bar.showing_favorites();
    in.showing_recent = bar.is_showing_recent();
    in.showing_watch_later = bar.is_showing_watch_later();
    in.previous_view_state = bar.saved_view_state();
    in.only_default_category = services.playlists().only_default_category();
    in.current_category = bar.current_category();
    return in;
}

void carry_out(window::WindowServices& services, const BackPlan& plan) {
    sidebar::Sidebar& bar = services.sidebar();
    xtream::Xtream& xt = services.xtream();
    if (plan.show_video_page) xt._show_video_page();
    if (plan.consume_search_before) bar.set_search_before_category(std::nullopt);
    if (plan.leave_category) {
        bar.set_current_category(std::nullopt);
        bar.set_showing_categories(true);
    }
    if (plan.clear_list_views) bar.set_list_view(sidebar::Sidebar::ListView::None);
    if (plan.target) {
        switch (*plan.target) {
        case BackTarget::XtreamCategoriesCached:
            xt.show_xtream_categories(plan.kind, xt.cached_categories(plan.kind), true);
            break;
        case BackTarget::XtreamCategoriesFetch: xt.load_xtream_categories(plan.kind); break;
        case BackTarget::XtreamRoot: xt.show_xtream_root(true); break;
        case BackTarget::SearchText: break;
        case BackTarget::Channels: bar.show_channels_for(plan.category); break;
        case BackTarget::Flat: bar.show_all_channels_flat(); break;
        case BackTarget::Categories: bar.show_categories(); break;
        }
    }
    if (plan.clear_previous_view_state) bar.set_saved_view_state(std::nullopt);
    // The debounced search shows the results for the text put back.
    if (plan.search_text && services.ui().searchEdit) services.ui().searchEdit->setText(*plan.search_text);
}

}  // namespace

void Lists::on_back_clicked() {
    // Every Back leaves the category the PIN opened, also one that leads
    // back into it from a list view.
    lock_open_category();
    const BackInputs in = back_inputs(services(), account_open());
    if (ui().searchEdit) ui().searchEdit->clear();
    carry_out(services(), plan_back(in));
}

bool Lists::_restore_search_after_category_back() {
    const BackPlan plan = plan_restore_search(back_inputs(services(), account_open()));
    carry_out(services(), plan);
    return plan.restored;
}

void Lists::enter_list_view(int which) {
    sidebar::Sidebar& bar = services().sidebar();
    bar.enter_list_view(static_cast<sidebar::Sidebar::ListView>(which));
    services().xtream()._show_video_page();
    bar._clear_sidebar();
    bar.clear_icon_queue();
}

}  // namespace lists
