#include "lists/lists.h"

#include "core/prompt.h"
#include "lists/list_rules.h"
#include "playback/playback.h"
#include "sidebar/sidebar.h"
#include "window/ui.h"
#include "xtream/xtream.h"

#include <QLineEdit>

namespace lists {

Lists::Lists(window::WindowServices& services, QObject* parent) : QObject(parent), window::Area(services) {
    const auto stored_text = [this](const char* key, const char* fallback) {
        const Json& v = core::member(config(), key);
        return v.is_null() ? QString::fromLatin1(fallback) : core::to_qstring(v);
    };
    history = load_history();
    watch_later = _get_watch_later();
    favorites = load_favorites();
    favorite_categories_ = _get_config_list("favoriteCategories");
    category_sort_order_ = stored_text("categorySortOrder", "playlist");
    channel_sort_order_ = stored_text("channelSortOrder", "playlist");
    recent_channels = load_recent_channels();
}

QString Lists::_get_last_local_dir() { return last_local_dir(core::member(config(), "lastLocalDir")); }
Json Lists::load_history() { return _get_config_list("playlistHistory"); }
Json Lists::_get_watch_later() { return _get_config_list("watchLater"); }
Json Lists::load_favorites() { return _get_config_list("favorites"); }
Json Lists::load_recent_channels() { return _get_config_list("recentChannels"); }

QString Lists::_friendly_source_label(const QString& source, const QString& name) {
    return friendly_source_label(source, name);
}

void Lists::_refresh_window_title(const QString&) {}                    // stand-in
void Lists::_build_search_scope_menu() {}                               // stand-in
void Lists::_set_search_scope(const QString&, const QString&) {}        // stand-in
void Lists::_build_sort_menu() {}                                       // stand-in
void Lists::update_history_menu() {}                                    // stand-in
void Lists::update_recent_menu() {}                                     // stand-in
void Lists::show_favorites() {}                                         // stand-in
void Lists::show_watch_later() {}                                       // stand-in
void Lists::show_recent_channels() {}                                   // stand-in
void Lists::add_to_history(const QString&, const QString&) {}           // stand-in
Json Lists::_get_xtream_accounts() { return Json::array(); }            // stand-in
bool Lists::_prompt_set_parental_pin(bool) { return false; }            // stand-in

void Lists::_set_category_sort(const QString& order) {  // stand-in
    category_sort_order_ = order;
    _update_config_value("categorySortOrder", core::js(order));
}

void Lists::_set_channel_sort(const QString& order) {  // stand-in
    channel_sort_order_ = order;
    _update_config_value("channelSortOrder", core::js(order));
}
bool Lists::is_favorite(const QString&) { return false; }               // stand-in
void Lists::add_to_favorites(const QString&, const QString&, const QString&, const QString&) {}  // stand-in
void Lists::remove_from_favorites(const QString&) {}                    // stand-in
void Lists::remove_from_watch_later(const QString&) {}                  // stand-in
void Lists::star_category(const QString&) {}                            // stand-in
void Lists::unstar_category(const QString&) {}                          // stand-in
bool Lists::_is_xtream_category_favorite(const QString&) { return false; }  // stand-in
void Lists::star_xtream_category(const QString&, const QString&, const QString&) {}  // stand-in
void Lists::unstar_xtream_category(const QString&) {}                   // stand-in
bool Lists::_add_category_protection(const QString&) { return false; }  // stand-in
bool Lists::_remove_category_protection(const QString&) { return false; }  // stand-in
void Lists::_ensure_xtream_account_for_entry(const Json&) {}            // stand-in

// The least a Back button must do until the lists are built: clear the
// search and go from a channel list up to the category list.
void Lists::on_back_clicked() {  // stand-in
    if (ui().searchEdit) ui().searchEdit->clear();
    services().sidebar().show_categories();
}

void Lists::_set_search_state(bool enabled, const QString& placeholder, const QString& tooltip, bool clear_text) {
    QLineEdit* edit = ui().searchEdit;
    if (edit == nullptr) return;
    edit->setEnabled(enabled);
    if (!placeholder.isEmpty()) edit->setPlaceholderText(placeholder);
    edit->setToolTip(tooltip);
    if (clear_text) edit->clear();
}

// One masked question, asked again until it is answered right or cancelled.
bool Lists::_verify_parental_pin(const QString& title) {  // stand-in
    const QString pin = core::to_qstring(core::member(config(), "parentalPin"));
    if (pin.isEmpty()) return true;
    while (true) {
        const auto answer = core::prompts().get_text(window_widget(), tr("Parental PIN Required"),
                                                     title.isEmpty() ? tr("Enter PIN") : title,
                                                     QLineEdit::Password, QString());
        if (!answer) return false;
        if (*answer == pin) return true;
    }
}

QStringList Lists::_get_protected_categories() {
    const Json& names = core::member(config(), "protectedCategories");
    return names.is_array() ? core::to_qstringlist(names) : QStringList();
}

bool Lists::_is_category_protected(const QString& category_name) {
    return _get_protected_categories().contains(category_name);
}

void Lists::_record_last_channel(const QString& name, const QString& url) {
    if (url.isEmpty()) return;
    _update_config_value("lastChannel", Json{{"name", core::ss(name)}, {"url", core::ss(url)}});
}

void Lists::add_recent_channel(const QString& name, const QString& url, const Json& resume_key,
                               const Json& entry_type, const Json& epg_ctx) {
    if (url.isEmpty()) return;
    Json entry = Json{{"name", core::ss(name)}, {"url", core::ss(url)}};
    if (!core::is_empty_value(resume_key)) entry["resume_key"] = resume_key;
    if (!core::is_empty_value(entry_type)) entry["type"] = entry_type;
    if (!core::is_empty_value(epg_ctx)) entry["epg_ctx"] = epg_ctx;
    recent_channels = push_recent_channel(recent_channels, entry);
    _update_config_value("recentChannels", recent_channels);
    update_recent_menu();
}

bool Lists::_cache_fill_enabled() { return !services().playback().direct_local_playback(); }

void Lists::reapply_history() {
    history = load_history();
    update_history_menu();
}

void Lists::reapply_favorites() {
    favorites = load_favorites();
    if (services().sidebar().showing_favorites()) show_favorites();
}

void Lists::reapply_favorite_categories(const Json& categories) {
    favorite_categories_ = categories.is_array() ? categories : Json::array();
    if (services().sidebar().showing_categories() && !services().xtream().xtream_mode()) {
        services().sidebar().show_categories();
    }
}

void Lists::reapply_recent_channels() {
    recent_channels = load_recent_channels();
    update_recent_menu();
}

void Lists::reapply_watch_later() { watch_later = _get_watch_later(); }

}  // namespace lists
