// Favourites: one list of channels shared by every source, known by URL,
// kept in insertion order, and its sidebar view. GUI thread.
#include "lists/lists.h"

#include "core/diagnostics.h"
#include "core/prompt.h"
#include "lists/entries.h"
#include "lists/list_rules.h"
#include "playlists/playlists.h"
#include "sidebar/rows.h"
#include "sidebar/sidebar.h"
#include "area/ui.h"

#include <algorithm>
#include <QListWidget>
#include <QListWidgetItem>

namespace lists {

namespace {

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

}  // namespace

std::vector<FavoriteEntry> Lists::load_favorites() { return read_favorites(_get_config_list("favorites")); }

void Lists::save_favorites() {
    core::debug_print(QStringLiteral("save_favorites -> ") + QString::number(favorites_.size()) +
                      QStringLiteral(" entries, writing to ") + settings().config_path);
    write_list("favorites", write_favorites(favorites_));
}

bool Lists::is_favorite(const QString& url) {
    return std::ranges::any_of(favorites_, [&](const FavoriteEntry& entry) { return entry.channel.url == url; });
}

std::optional<m3u::Channel> Lists::_find_channel_by_url(const QString& url) {
    if (account_open()) return std::nullopt;
    for (const m3u::Channel& channel : services().playlists().channels()) {
        if (channel.url == url) return channel;
    }
    return std::nullopt;
}

void Lists::add_to_favorites(const core::ChannelRef& channel) {
    const QString& url = channel.url;
    const QString category = channel.category.value_or(QString());
    core::debug_print(QStringLiteral("add_to_favorites called url=") + quoted(url) + QStringLiteral(" type=str name=") +
                      quoted(channel.name) + QStringLiteral(" category=") + quoted(category));
    if (url.isEmpty()) {
        core::debug_print(QStringLiteral("add_to_favorites abort: invalid url (type=str)"));
        return;
    }
    if (is_favorite(url)) {
        core::debug_print(QStringLiteral("add_to_favorites abort: already favorite"));
        return;
    }
    // What the row left empty comes from the open playlist's channel. The
    // placeholder image is never stored as its logo: the view shows it for a
    // favourite without one.
    std::optional<m3u::Channel> found;
    if (channel.name.isEmpty() || category.isEmpty() || channel.logo.isEmpty()) found = _find_channel_by_url(url);
    const auto from_found = [&](const m3u::OptionalText m3u::Channel::*field) {
        return found ? (*found.*field).value_or(QString()) : QString();
    };
    FavoriteEntry entry;
    entry.channel = channel;
    core::ChannelRef& kept = entry.channel;
    if (kept.name.isEmpty()) kept.name = from_found(&m3u::Channel::name);
    if (kept.name.isEmpty()) kept.name = url;
    kept.category = !category.isEmpty() ? category : from_found(&m3u::Channel::category);
    if (kept.logo.isEmpty()) kept.logo = from_found(&m3u::Channel::logo);
    core::debug_print(QStringLiteral("resolved favorite name=") + quoted(kept.name) + QStringLiteral(" category=") +
                      quoted(*kept.category) + QStringLiteral(" logo=") + quoted(kept.logo));
    const QString shown = kept.name;
    favorites_.push_back(std::move(entry));
    core::debug_print(QStringLiteral("favorites count is now ") + QString::number(favorites_.size()) +
                      QStringLiteral("; saving to ") + settings().config_path);
    save_favorites();
    core::prompts().information(window_widget(), tr("Favorites"),
                                tr("Added to favorites:") + QLatin1Char('\n') + core::redact(shown));
    if (services().sidebar().showing_favorites()) show_favorites();
}

void Lists::remove_from_favorites(const QString& url) {
    if (url.isEmpty()) {
        core::debug_print(QStringLiteral("remove_from_favorites abort: missing url"));
        return;
    }
    core::debug_print(QStringLiteral("remove_from_favorites called url=") + quoted(url) +
                      QStringLiteral(" count_before=") + QString::number(favorites_.size()));
    std::erase_if(favorites_, [&](const FavoriteEntry& entry) { return entry.channel.url == url; });
    core::debug_print(QStringLiteral("remove_from_favorites count_after=") + QString::number(favorites_.size()) +
                      QStringLiteral("; saving to ") + settings().config_path);
    save_favorites();
    if (services().sidebar().showing_favorites()) show_favorites();
}

void Lists::show_favorites() {
    enter_list_view(static_cast<int>(sidebar::Sidebar::ListView::Favorites));
    std::vector<const core::ChannelRef*> stored;
    for (const FavoriteEntry& entry : favorites_) stored.push_back(&entry.channel);
    const std::vector<core::ChannelRef> known = _as_known_now(stored);
    sidebar::Sidebar& bar = services().sidebar();
    QListWidget* list = ui().sidebar;
    if (list != nullptr) {
        for (std::size_t i = 0; i < favorites_.size(); ++i) {
            const FavoriteEntry& entry = favorites_[i];
            const core::ChannelRef& channel = known[i];
            const QString& url = channel.url;
            if (url.isEmpty() || !may_list(channel)) continue;
            const QString label = core::redact(favorite_label(entry));
            auto* item = new QListWidgetItem(label);
            item->setData(sidebar::ROLE_URL, url);
            if (bar.default_icon()) item->setIcon(*bar.default_icon());
            list->addItem(item);
            _apply_item_tooltip(item, label);
            // Its own logo, else the open playlist's channel's.
            if (!channel.logo.isEmpty()) bar.queue_icon(channel.logo, item);
        }
        bar.start_icon_queue();
        if (favorites_.empty()) {
            auto* item = new QListWidgetItem(tr("(No favorites yet)"));
            item->setFlags(Qt::NoItemFlags);
            list->addItem(item);
        }
    }
    _refresh_window_title(tr("Favorites"));
}

}  // namespace lists
