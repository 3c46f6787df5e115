// Watch later: Xtream movies and series kept for later, newest first, at
// most 50, with their sidebar view; opening an entry makes its account the
// active one. GUI thread.
#include "lists/lists.h"

#include "config/sources.h"
#include "core/prompt.h"
#include "lists/entries.h"
#include "lists/list_rules.h"
#include "lists/watch_later_rules.h"
#include "sidebar/rows.h"
#include "sidebar/sidebar.h"
#include "area/ui.h"
#include "xtream/xtream.h"

#include <QListWidget>
#include <QListWidgetItem>

namespace lists {

std::vector<WatchLaterEntry> Lists::_get_watch_later() { return read_watch_later(_get_config_list("watchLater")); }

void Lists::_save_watch_later() { write_list("watchLater", write_watch_later(watch_later_)); }

void Lists::add_to_watch_later(const WatchLaterEntry& given) {
    if (!given.is_record()) return;
    WatchLaterEntry entry = given;
    if (!entry.category) {
        // The category keeps the entry under the parental PIN: the one an
        // earlier entry of the item had, else the one the sidebar has open.
        QString category = services().sidebar().current_category().value_or(QString());
        for (const WatchLaterEntry& old : watch_later_) {
            if (!entry.key.isEmpty() && old.key == entry.key && old.category) category = *old.category;
        }
        if (!category.isEmpty()) entry.category = category;
    }
    std::optional<std::vector<WatchLaterEntry>> list = watch_later_with(watch_later_, std::move(entry));
    if (!list) {
        core::prompts().warning(window_widget(), tr("Watch Later"), tr("Missing item id; cannot add."));
        return;
    }
    watch_later_ = std::move(*list);
    _save_watch_later();
    core::prompts().information(window_widget(), tr("Watch Later"), tr("Added to watch later."));
}

void Lists::remove_from_watch_later(const QString& given_key) {
    QString key = given_key;
    if (key.isEmpty() && current_watch_later_entry && current_watch_later_entry->is_record() &&
        !current_watch_later_entry->any_id().isEmpty()) {
        key = watch_later_made_key(*current_watch_later_entry);
    }
    if (key.isEmpty()) {
        core::prompts().warning(window_widget(), tr("Watch Later"), tr("Entry not found; nothing removed."));
        return;
    }
    std::vector<WatchLaterEntry> kept = watch_later_without(watch_later_, key);
    if (kept.size() == watch_later_.size()) {
        core::prompts().warning(window_widget(), tr("Watch Later"), tr("Entry not found; nothing removed."));
        return;
    }
    watch_later_ = std::move(kept);
    _save_watch_later();
    if (services().sidebar().is_showing_watch_later()) show_watch_later();
}

void Lists::show_watch_later() {
    enter_list_view(static_cast<int>(sidebar::Sidebar::ListView::WatchLater));
    WatchLaterTexts texts;
    texts.movie = tr("Movie");
    texts.series = tr("Series");
    texts.item = tr("Item");
    texts.pattern = tr("{name} ({type})");
    QListWidget* list = ui().sidebar;
    for (WatchLaterEntry& entry : watch_later_) {
        // An entry stored without a key gets one here; it reaches the file
        // with the next save of the list.
        if (entry.is_record() && entry.key.isEmpty() && !entry.rest.contains("key"))
            entry.key = watch_later_made_key(entry);
        if (list == nullptr || !may_list(entry.channel())) continue;
        const QString text = watch_later_row_text(entry, texts);
        auto* item = new QListWidgetItem(text);
        // The row carries the entry; a click and the row menu read it there.
        item->setData(sidebar::ROLE_URL, QVariant::fromValue(entry));
        list->addItem(item);
        _apply_item_tooltip(item, text);
    }
    if (list != nullptr && watch_later_.empty()) {
        auto* item = new QListWidgetItem(tr("(No watch later items)"));
        item->setFlags(Qt::NoItemFlags);
        list->addItem(item);
    }
    _refresh_window_title(tr("Watch Later"));
}

// The saved account wins over the entry's copy (watch_later_account): the
// loader stores what it loads under the account's name. A copy no saved
// account answers for is opened as it is and stored nowhere.
void Lists::_ensure_xtream_account_for_entry(const WatchLaterEntry& entry) {
    if (!entry.account) return;
    const auto login = [](const config::AccountRecord& a) {
        return AccountLogin{a.name, a.username, a.password, a.server};
    };
    const AccountLogin copy = login(*entry.account);
    xtream::Xtream& xt = services().xtream();
    if (account_open() && xt.xtream_account()) {
        const config::AccountRecord& open = *xt.xtream_account();
        if (open.server == copy.server && open.username == copy.username) return;
    }
    std::vector<AccountLogin> saved;
    for (const config::AccountRecord& stored : saved_xtream_accounts()) saved.push_back(login(stored));
    const AccountLogin account = watch_later_account(copy, saved);
    // Saved, though maybe without the password this session could not
    // read: then it is stored again with the one typed, as it is opened.
    std::vector<AccountLogin> listed;
    for (const config::AccountRecord& stored : settings().sources()->accounts)
        if (stored.listed) listed.push_back(login(stored));
    bool is_saved = true;
    watch_later_account(copy, listed, &is_saved);
    xt.load_xtream_account(account.name, account.username, account.password, account.server,
                           xtream::XtreamLoadOptions{.show_root = !services().sidebar().is_showing_watch_later(),
                                                     .store = is_saved});
}

}  // namespace lists
