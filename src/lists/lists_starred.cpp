// Starred categories: playlist categories by name, and Xtream categories as
// {name, kind, category_id} records known by name alone; the redraws after a
// change of stars or protection. GUI thread.
#include "lists/lists.h"

#include "sidebar/sidebar.h"
#include "xtream/xtream.h"

namespace lists {

void Lists::star_category(const QString& category) {
    if (category.isEmpty()) return;
    if (!core::to_qstringlist(favorite_categories_).contains(category)) {
        favorite_categories_.push_back(core::ss(category));
        write_list("favoriteCategories", favorite_categories_);
    }
    if (sidebar_categories_) services().sidebar().show_categories();
}

void Lists::unstar_category(const QString& category) {
    if (category.isEmpty()) return;
    Json kept = Json::array();
    for (const Json& name : favorite_categories_) {
        if (!(name.is_string() && core::to_qstring(name) == category)) kept.push_back(name);
    }
    favorite_categories_ = std::move(kept);
    write_list("favoriteCategories", favorite_categories_);
    if (sidebar_categories_) services().sidebar().show_categories();
}

Json Lists::_get_xtream_favorite_categories() {
    Json out = Json::array();
    const Json& stored = core::member(config(), "xtreamFavoriteCategories");
    if (!stored.is_array()) return out;
    for (const Json& element : stored) {
        if (element.is_object()) {
            out.push_back(element);
        } else if (element.is_string()) {
            out.push_back(Json{{"name", element}, {"kind", nullptr}, {"category_id", nullptr}});
        }
    }
    return out;
}

bool Lists::_is_xtream_category_favorite(const QString& category_name) {
    for (const Json& record : _get_xtream_favorite_categories()) {
        const Json& name = core::member(record, "name");
        if (name.is_string() && core::to_qstring(name) == category_name) return true;
    }
    return false;
}

void Lists::star_xtream_category(const QString& category_name, const QString& category_id, const QString& kind) {
    if (_is_xtream_category_favorite(category_name)) return;
    Json records = _get_xtream_favorite_categories();
    const QString section = kind.isEmpty() ? services().xtream().xtream_current_kind().value_or(QString()) : kind;
    records.push_back(Json{{"name", core::ss(category_name)},
                           {"kind", section.isEmpty() ? Json(nullptr) : core::js(section)},
                           {"category_id", core::ss(category_id)}});
    _update_config_value("xtreamFavoriteCategories", records);
    _refresh_xtream_view();
}

void Lists::unstar_xtream_category(const QString& category_name) {
    const Json records = _get_xtream_favorite_categories();
    Json kept = Json::array();
    for (const Json& record : records) {
        const Json& name = core::member(record, "name");
        if (!(name.is_string() && core::to_qstring(name) == category_name)) kept.push_back(record);
    }
    if (kept.size() < records.size()) _update_config_value("xtreamFavoriteCategories", kept);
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
