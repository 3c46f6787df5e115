// Watch later: Xtream movies and series kept for later, newest first, at
// most 50, with their sidebar view; opening an entry makes its account the
// active one. GUI thread.
#include "lists/lists.h"

#include "core/prompt.h"
#include "lists/entries.h"
#include "lists/list_rules.h"
#include "lists/watch_later_rules.h"
#include "sidebar/rows.h"
#include "sidebar/sidebar.h"
#include "window/ui.h"
#include "xtream/xtream.h"

#include <QListWidget>
#include <QListWidgetItem>

namespace lists {

Json Lists::_get_watch_later() { return _get_config_list("watchLater"); }

void Lists::_save_watch_later() { write_list("watchLater", watch_later_); }

void Lists::add_to_watch_later(const Json& given) {
    if (!given.is_object()) return;
    Json entry = given;
    if (core::to_qstring(core::member(entry, "category")).isEmpty()) {
        // The category keeps the entry under the parental PIN: the one an
        // earlier entry of the item had, else the one the sidebar has open.
        QString category = services().sidebar().current_category().value_or(QString());
        const QString key = core::to_qstring(core::member(entry, "key"));
        for (const Json& old : watch_later_) {
            const QString known = core::to_qstring(core::member(old, "category"));
            if (!key.isEmpty() && core::to_qstring(core::member(old, "key")) == key && !known.isEmpty()) category = known;
        }
        if (!category.isEmpty()) entry["category"] = core::ss(category);
    }
    std::optional<Json> list = watch_later_with(watch_later_, entry);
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
    if (key.isEmpty()) {
        const Json entry = current_watch_later_entry.value_or(Json::object());
        if (entry.is_object()) {
            const QString made = watch_later_made_key(entry);
            if (!made.endsWith(QLatin1Char(':'))) key = made;
        }
    }
    if (key.isEmpty()) {
        core::prompts().warning(window_widget(), tr("Watch Later"), tr("Entry not found; nothing removed."));
        return;
    }
    Json kept = watch_later_without(watch_later_, key);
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
    for (Json& entry : watch_later_) {
        // An entry stored without a key gets one here; it reaches the file
        // with the next save of the list.
        if (entry.is_object() && !entry.contains("key")) entry["key"] = core::ss(watch_later_made_key(entry));
        if (list == nullptr || !may_list(read_channel_entry(entry))) continue;
        const QString text = watch_later_row_text(entry, texts);
        auto* item = new QListWidgetItem(text);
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
// loader stores what it loads under the account's name.
void Lists::_ensure_xtream_account_for_entry(const Json& entry) {
    if (!entry.is_object() || !core::member(entry, "account").is_object()) return;
    const Json& copy = entry["account"];
    xtream::Xtream& xt = services().xtream();
    if (xt.xtream_mode() && xt.xtream_account() && !is_falsy(*xt.xtream_account()) &&
        core::member(*xt.xtream_account(), "server") == core::member(copy, "server") &&
        core::member(*xt.xtream_account(), "username") == core::member(copy, "username")) {
        return;
    }
    const Json account = watch_later_account(copy, _get_xtream_accounts());
    const auto text = [&](const char* field) { return core::to_qstring(core::member(account, field)); };
    xt.load_xtream_account(text("name"), text("username"), text("password"), text("server"),
                           xtream::XtreamLoadOptions{.show_root = !services().sidebar().is_showing_watch_later()});
}

}  // namespace lists
