// The playlist history: the M3U sources taken in last, newest first, and the
// "History" menu that opens them again. GUI thread.
#include "lists/lists.h"


#include "core/diagnostics.h"
#include "lists/list_rules.h"
#include "platform/fsutil.h"
#include "playlists/playlists.h"
#include "area/ui.h"

#include <QAction>
#include <QMenu>
#include <QSet>

namespace lists {

std::vector<HistoryEntry> Lists::load_history() { return read_history(_get_config_list("playlistHistory")); }

void Lists::save_history() {
    // Records without an address and repeated addresses go.
    QSet<QString> seen;
    std::erase_if(history_, [&](const HistoryEntry& entry) {
        if (entry.url.isEmpty() || seen.contains(entry.url)) return true;
        seen.insert(entry.url);
        return false;
    });
    write_list("playlistHistory", write_history(history_));
}

void Lists::add_to_history(const QString& url, const QString& name) {
    if (url.isEmpty()) return;
    history_ = push_history(history_, url, _resolve_playlist_name(url, name));
    save_history();
    update_history_menu();
}

void Lists::update_history_menu() {
    QMenu* menu = ui().historyMenu;
    if (menu == nullptr) return;
    menu->clear();  // deletes the old entries
    if (history_.empty()) {
        menu->addAction(tr("(empty)"))->setEnabled(false);
        return;
    }
    for (const HistoryEntry& entry : history_) {
        const QString& url = entry.url;
        if (url.isEmpty()) continue;
        const QString& name = entry.name;
        // A source listed under its URL is shown without its credentials.
        QAction* action = menu->addAction(core::redact(history_menu_text(entry)));
        action->setData(QVariantMap{{QStringLiteral("url"), url}, {QStringLiteral("name"), name}});
        connect(action, &QAction::triggered, this, &Lists::on_history_selected);
    }
}

void Lists::on_history_selected() {
    const auto* action = qobject_cast<const QAction*>(sender());
    if (action == nullptr) return;
    const QVariant data = action->data();
    QString url;
    QString name;
    if (data.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = data.toMap();
        url = map.value(QStringLiteral("url")).toString();
        name = map.value(QStringLiteral("name")).toString();
    } else if (data.typeId() == QMetaType::QString) {
        url = data.toString();
    }
    if (url.isEmpty()) return;
    if (platform::is_local_file(url)) {
        services().playlists().load_playlist_from_file(url, name);
    } else {
        services().playlists().load_playlist_from_url(url, name);
    }
}

}  // namespace lists
