// The sidebar views' rules without a window: the window title, and where one
// press of Back leads from the view fields. Plain functions, any thread.
#pragma once

#include "core/json.h"

#include <QString>

#include <optional>

namespace lists {

// What the window title is chosen from.
struct TitleInputs {
    QString extra{};
    QString current_channel_name{};
    bool showing_detail = false;
    QString detail_title{};
    QString current_playlist_name{};
    QString player_name{};
};
// The first of: extra, the playing channel, the open detail page's title,
// the open playlist, the player's name.
QString window_title(const TitleInputs& in);

// The view a list view (favourites, recent streams, watch later) was
// entered from, so Back returns to it.
struct EnteredFrom {
    std::optional<QString> category;  // the category whose channels showed
    QString search_text;              // the search typed then
};

// The view fields that decide where Back leads.
struct BackInputs {
    bool showing_detail = false;
    std::optional<QString> search_before_category{};
    bool xtream_mode = false;
    QString xtream_level{};
    QString xtream_current_kind{};
    bool kind_categories_cached = false;  // the current kind's categories are cached
    bool showing_favorites = false;
    bool showing_recent = false;
    bool showing_watch_later = false;
    std::optional<EnteredFrom> previous_view_state{};
    bool only_default_category = false;
    std::optional<QString> current_category{};
};

enum class BackTarget {
    XtreamCategoriesCached,  // show the cached categories of `kind`
    XtreamCategoriesFetch,   // load_xtream_categories(kind)
    XtreamRoot,
    SearchText,    // put `text` into the search field (the special view stays until the search runs)
    Channels,      // show_channels_for(category)
    Flat,
    Categories,
};

// One press of Back, carried out in this order: empty the search field, leave
// the detail page, consume the remembered search (restoring it when
// `restored`), the view flags and targets below, then put `search_text`
// back when set.
struct BackPlan {
    bool show_video_page = false;
    bool consume_search_before = false;
    bool restored = false;              // _restore_search_after_category_back answered true
    bool leave_category = false;        // playlist restore: no current category, categories shown
    bool clear_list_views = false;      // favourites, recent and watch later all off
    bool clear_previous_view_state = false;
    std::optional<BackTarget> target;   // none: the sidebar keeps what it shows
    QString kind;
    QString category;
    std::optional<QString> search_text;  // put into the field last
};
BackPlan plan_back(const BackInputs& in);

// The part of Back that returns from a category opened out of search results
// (_restore_search_after_category_back): restored, or not, with its effects.
BackPlan plan_restore_search(const BackInputs& in);

}  // namespace lists
