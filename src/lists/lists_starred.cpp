// Starred categories: playlist categories by name, and Xtream categories as
// {name, kind, category_id} records known by name alone; the redraws after a
// change of stars or protection. GUI thread.
#include "lists/lists.h"

#include "sidebar/sidebar.h"
#include "xtream/xtream.h"

#include <algorithm>

namespace lists {

void Lists::star_category(const QString& category) {
    if (category.isEmpty()) return;
    if (!starred_names(favorite_categories_).contains(category)) {
        favorite_categories_.push_back({category});
        write_list("favoriteCategories", write_starred_names(favorite_categories_));
    }
    if (sidebar_categories_) services().sidebar().show_categories();
}

void Lists::unstar_category(const QString& category) {
    if (category.isEmpty()) return;
    std::erase_if(favorite_categories_, [&](const StarredName& entry) { return entry.name == category; });
    write_list("favoriteCategories", write_starred_names(favorite_categories_));
    if (sidebar_categories_) services().sidebar().show_categories();
}

std::vector<StarredCategory> Lists::_get_xtream_favorite_categories() {
    return read_starred_categories(stored_value("xtreamFavoriteCategories"));
}

bool Lists::_is_xtream_category_favorite(const QString& category_name) {
    return is_starred(_get_xtream_favorite_categories(), category_name);
}

void Lists::star_xtream_category(const QString& category_name, const QString& category_id, const QString& kind) {
    std::vector<StarredCategory> records = _get_xtream_favorite_categories();
    if (is_starred(records, category_name)) return;
    const QString section = kind.isEmpty() ? services().xtream().xtream_current_kind().value_or(QString()) : kind;
    records.push_back({category_name, section, core::ServerValue::from_text(category_id), nullptr});
    _update_config_value("xtreamFavoriteCategories", write_starred_categories(records));
    _refresh_xtream_view();
}

void Lists::unstar_xtream_category(const QString& category_name) {
    std::vector<StarredCategory> records = _get_xtream_favorite_categories();
    const auto gone =
        std::ranges::remove_if(records, [&](const StarredCategory& r) { return is_starred({r}, category_name); });
    const bool dropped = !gone.empty();
    records.erase(gone.begin(), gone.end());
    if (dropped) _update_config_value("xtreamFavoriteCategories", write_starred_categories(records));
    _refresh_xtream_view();
}

void Lists::_refresh_xtream_view() {
    xtream::Xtream& xt = services().xtream();
    if (!sidebar_categories_ || !account_open()) return;
    if (xt.xtream_level() == u"root") {
        xt.show_xtream_root(true);
    } else if (xt.xtream_level() == u"category_list" && !xt.xtream_current_kind().value_or(QString()).isEmpty()) {
        xt.load_xtream_categories(*xt.xtream_current_kind());
    }
}

void Lists::_refresh_category_view() {
    if (!sidebar_categories_) return;
    xtream::Xtream& xt = services().xtream();
    if (account_open()) {
        if (xt.xtream_level() == u"category_list" && !xt.xtream_current_kind().value_or(QString()).isEmpty()) {
            xt.load_xtream_categories(*xt.xtream_current_kind());
        }
        return;
    }
    services().sidebar().show_categories();
}

}  // namespace lists
