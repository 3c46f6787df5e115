// The parental PIN and the protected categories: the PIN is asked for every
// opening of a protected category and kept only in its protected form. GUI
// thread; the dialogs are modal.
#include "lists/lists.h"

#include "core/diagnostics.h"
#include "core/prompt.h"
#include "fit/screen_fit.h"
#include "lists/entries.h"
#include "config/parental_pin.h"
#include "sidebar/sidebar.h"
#include "playlists/playlists.h"
#include "lists/pin_dialog.h"
#include "lists/set_pin_dialog.h"

#include <QHash>

namespace lists {

QStringList Lists::_get_protected_categories() {
    return read_parental_settings(config()).protected_names;
}

bool Lists::_is_category_protected(const QString& category_name) {
    return _get_protected_categories().contains(category_name);
}

bool Lists::_pin_matches(const QString& entered) {
    const QString stored = read_parental_settings(config()).pin;
    const PinMatch match = check_pin(entered, stored);
    if (match == PinMatch::LegacyMatch) {
        // A plain PIN from an older settings file is replaced the moment it
        // has been typed right.
        if (const std::optional<QString> protected_form = protect_pin(entered)) {
            _update_config_value("parentalPin", core::js(*protected_form));
            _update_config_value("parentalPinSet", Json(true));
        } else {
            core::debug_print(QStringLiteral("[PIN] Could not protect the stored PIN; it stays as it was"));
        }
    }
    return match != PinMatch::NoMatch;
}

bool Lists::_verify_parental_pin(const QString& title) {
    const ParentalSettings stored = read_parental_settings(config());
    if (!stored.pin_set()) return true;
    const PinDialog::Unreadable unreadable = stored.pin_state == PinState::Gone         ? PinDialog::Unreadable::Gone
                                             : stored.pin_state == PinState::OutOfReach ? PinDialog::Unreadable::OutOfReach
                                                                                        : PinDialog::Unreadable::No;
    PinDialog dialog(window_widget(), title.isEmpty() ? tr("Enter PIN") : title,
                     [this](const QString& entered) { return _pin_matches(entered); }, unreadable);
    fit::fit_window(&dialog);
    core::prompts().exec_dialog(dialog);
    return dialog.succeeded();
}

bool Lists::_prompt_set_parental_pin(bool require_current) {
    const bool pin_set = read_parental_settings(config()).pin_set();
    if ((require_current || pin_set) && !_verify_parental_pin(tr("Enter current PIN"))) return false;
    SetPinDialog dialog(window_widget(), [this](const QString& protected_form) {
        _update_config_value("parentalPin", core::js(protected_form));
        _update_config_value("parentalPinSet", Json(true));
    });
    fit::fit_window(&dialog);
    core::prompts().exec_dialog(dialog);
    return dialog.stored();
}

void Lists::_clear_parental_pin() {
    _update_config_value("parentalPin", Json(""));
    _update_config_value("parentalPinSet", Json(false));
    _update_config_value("protectedCategories", Json::array());
}

bool Lists::_reset_unreadable_pin(QWidget* parent) {
    if (!read_parental_settings(config()).pin_unreadable()) return false;
    const auto answer = core::prompts().question(
        parent != nullptr ? parent : window_widget(), tr("Reset Parental PIN"),
        tr("The parental PIN cannot be read from the system's credential store, so it cannot be checked.\n\n"
           "Resetting it removes the protection from every category. Reset the PIN now?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return false;
    _clear_parental_pin();
    return true;
}

bool Lists::_add_category_protection(const QString& category_name) {
    if (!read_parental_settings(config()).pin_set()) {
        const auto answer = core::prompts().question(window_widget(), tr("Set PIN First"),
                                                     tr("No parental PIN is set. Would you like to set one now?"),
                                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
        if (answer != QMessageBox::Yes) return false;
        if (!_prompt_set_parental_pin()) return false;
    }
    if (!_verify_parental_pin(tr("Enter PIN to add protection"))) return false;
    QStringList names = _get_protected_categories();
    if (!names.contains(category_name)) {
        names.append(category_name);
        Json list = Json::array();
        for (const QString& name : names) list.push_back(core::ss(name));
        _update_config_value("protectedCategories", list);
    }
    _refresh_category_view();
    return true;
}

bool Lists::_remove_category_protection(const QString& category_name) {
    if (!_verify_parental_pin(tr("Enter PIN to remove protection"))) return false;
    QStringList names = _get_protected_categories();
    if (names.removeOne(category_name)) {
        Json list = Json::array();
        for (const QString& name : names) list.push_back(core::ss(name));
        _update_config_value("protectedCategories", list);
    }
    _refresh_category_view();
    return true;
}

bool Lists::_unlock_category(const QString& category_name) {
    return !_is_category_protected(category_name) || _verify_parental_pin(tr("Enter PIN to access this category"));
}

bool Lists::open_category(const QString& category_name) {
    if (!_is_category_protected(category_name)) {
        unlocked_category_.reset();
        return true;
    }
    if (!_verify_parental_pin(tr("Enter PIN to access this category"))) return false;
    unlocked_category_ = category_name;
    return true;
}

ParentalState Lists::parental_state() {
    ParentalState state;
    const ParentalSettings stored = read_parental_settings(config());
    state.protected_names = QSet<QString>(stored.protected_names.begin(), stored.protected_names.end());
    state.pin_set = stored.pin_set();
    // The category the PIN opened stays open while the sidebar shows its
    // channels: its category list, another category, a list view or another
    // source lock it again, whatever road led there (an Xtream category list
    // keeps the name of the category it came back from).
    const sidebar::Sidebar& bar = services().sidebar();
    if (unlocked_category_ && bar.showing_channel_list() && bar.current_category() == unlocked_category_)
        state.unlocked_category = *unlocked_category_;
    return state;
}

std::optional<QString> Lists::channel_category(const core::ChannelRef& channel) {
    if (channel.category || channel.url.isEmpty()) return channel.category;
    if (const std::optional<m3u::Channel> found = _find_channel_by_url(channel.url))
        return found->category.value_or(QString());
    // Remembered entries carry the category the channel was filed under.
    for (const FavoriteEntry& entry : favorites_)
        if (entry.channel.url == channel.url && entry.channel.category) return entry.channel.category;
    for (const RecentEntry& entry : recent_channels_)
        if (entry.channel.url == channel.url && entry.channel.category) return entry.channel.category;
    return std::nullopt;
}

std::vector<core::ChannelRef> Lists::_as_known_now(const std::vector<const core::ChannelRef*>& channels) {
    std::vector<core::ChannelRef> out;
    out.reserve(channels.size());
    QHash<QString, std::size_t> wanting;  // address -> its place in `out`
    for (const core::ChannelRef* channel : channels) {
        if ((!channel->category || channel->logo.isEmpty()) && !channel->url.isEmpty() &&
            !wanting.contains(channel->url))
            wanting.insert(channel->url, out.size());
        out.push_back(*channel);
    }
    if (wanting.isEmpty() || account_open()) return out;
    for (const m3u::Channel& found : services().playlists().channels()) {
        const auto it = wanting.find(found.url);
        if (it == wanting.end()) continue;
        core::ChannelRef& known = out[*it];
        if (!known.category) known.category = found.category.value_or(QString());
        if (known.logo.isEmpty()) known.logo = found.logo.value_or(QString());
        wanting.erase(it);
        if (wanting.isEmpty()) break;
    }
    return out;
}

ChannelAccess Lists::channel_access(const core::ChannelRef& channel) {
    const ParentalState state = parental_state();
    if (!state.pin_set || state.protected_names.isEmpty()) return ChannelAccess::Open;  // no lookup needed
    return lists::channel_access(state, channel_category(channel));
}

bool Lists::may_list(const core::ChannelRef& channel) { return channel_access(channel) != ChannelAccess::Locked; }

bool Lists::may_play(const core::ChannelRef& channel) {
    if (channel_access(channel) == ChannelAccess::Open) return true;
    return _verify_parental_pin(tr("Enter PIN to access this category"));
}


}  // namespace lists
