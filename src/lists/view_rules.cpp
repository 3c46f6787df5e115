#include "lists/view_rules.h"

namespace lists {

QString window_title(const TitleInputs& in) {
    if (!in.extra.isEmpty()) return in.extra;
    if (!in.current_channel_name.isEmpty()) return in.current_channel_name;
    if (in.showing_detail && !in.detail_title.isEmpty()) return in.detail_title;
    if (!in.current_playlist_name.isEmpty()) return in.current_playlist_name;
    return in.player_name;
}

namespace {

void target_kind_categories(BackPlan& plan, const BackInputs& in) {
    plan.kind = in.xtream_current_kind;
    plan.target = in.kind_categories_cached ? BackTarget::XtreamCategoriesCached : BackTarget::XtreamCategoriesFetch;
}

}  // namespace

BackPlan plan_restore_search(const BackInputs& in) {
    BackPlan plan;
    plan.consume_search_before = true;
    const QString text = in.search_before_category.value_or(QString());
    if (text.isEmpty()) return plan;
    if (in.xtream_mode) {
        if (in.xtream_level != u"items" || in.xtream_current_kind.isEmpty()) return plan;
        target_kind_categories(plan, in);
    } else {
        if (!in.current_category) return plan;
        plan.leave_category = true;
    }
    plan.restored = true;
    plan.search_text = text;
    return plan;
}

BackPlan plan_back(const BackInputs& in) {
    BackPlan plan;
    plan.show_video_page = in.showing_detail;
    if (in.search_before_category) {
        BackPlan restore = plan_restore_search(in);
        restore.show_video_page = plan.show_video_page;
        if (restore.restored) return restore;
        plan.consume_search_before = true;
    }
    if (in.xtream_mode) {
        if (in.xtream_level == u"items") {
            target_kind_categories(plan, in);
        } else {
            plan.target = BackTarget::XtreamRoot;
        }
        return plan;
    }
    const bool list_view = in.showing_favorites || in.showing_recent || in.showing_watch_later;
    plan.clear_list_views = true;
    const auto fallback = [&] { return in.only_default_category ? BackTarget::Flat : BackTarget::Categories; };
    if (list_view && in.previous_view_state) {
        const QString& text = in.previous_view_state->search_text;
        const QString category = in.previous_view_state->category.value_or(QString());
        if (!text.isEmpty()) {
            plan.search_text = text;
        } else if (!category.isEmpty()) {
            plan.target = BackTarget::Channels;
            plan.category = category;
        } else {
            plan.target = fallback();
        }
        plan.clear_previous_view_state = true;
        return plan;
    }
    plan.target = fallback();
    return plan;
}

}  // namespace lists
