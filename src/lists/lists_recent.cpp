// Recent channels and the last channel: the list kept newest first, the
// "Recent Streams" menu and the sidebar view. GUI thread.
#include "lists/lists.h"

#include <algorithm>

#include "core/diagnostics.h"
#include "lists/entries.h"
#include "lists/list_rules.h"
#include "playback/playback.h"
#include "sidebar/rows.h"
#include "sidebar/sidebar.h"
#include "area/ui.h"

#include <QAction>
#include <QListWidget>
#include <QListWidgetItem>
#include <QMenu>

namespace lists {

namespace {

std::vector<const core::ChannelRef*> channels_of(const std::vector<RecentEntry>& entries) {
    std::vector<const core::ChannelRef*> out;
    for (const RecentEntry& entry : entries) out.push_back(&entry.channel);
    return out;
}

// A door that started the channel without its logo (a replay by address, the
// last channel at start): the open playlist's channel has it, else the
// entry this one replaces, so the newest entry does not lose it.
void carry_logo(Lists& lists, core::ChannelRef& channel) {
    if (!channel.logo.isEmpty()) return;
    if (const std::optional<m3u::Channel> found = lists._find_channel_by_url(channel.url))
        channel.logo = found->logo.value_or(QString());
    if (channel.logo.isEmpty())
        if (const RecentEntry* older = lists.recent_entry(channel.url)) channel.logo = older->channel.logo;
}

}  // namespace

std::vector<RecentEntry> Lists::load_recent_channels() {
    return read_recent_entries(_get_config_list("recentChannels"), RECENT_CHANNELS_LIMIT);
}

void Lists::save_recent_channels() { write_list("recentChannels", write_recent_entries(recent_channels_)); }

void Lists::add_recent_channel(const core::ChannelRef& channel, const QString& resume_key, const QString& entry_type,
                               const epg::LiveContext& epg_ctx) {
    if (channel.url.isEmpty()) return;
    core::ChannelRef kept = channel;
    if (!kept.category) {
        // A door that named the channel by its address alone: what the open
        // playlist or the lists know, else for an Xtream channel listed in
        // the sidebar the category it is listed under (a row of the recent
        // or favourite streams is under none).
        kept.category = channel_category(channel);
        if (!kept.category && account_open() && services().sidebar().showing_channel_list()) {
            const QString open = services().sidebar().current_category().value_or(QString());
            if (!open.isEmpty()) kept.category = open;
        }
    }
    carry_logo(*this, kept);
    recent_channels_ = push_recent_channel(recent_channels_, make_recent_entry(kept, resume_key, entry_type, epg_ctx));
    save_recent_channels();
    update_recent_menu();
}

void Lists::_record_last_channel(const core::ChannelRef& channel) {
    if (channel.url.isEmpty()) return;
    core::ChannelRef kept = channel;
    if (!kept.category) kept.category = channel_category(channel);
    carry_logo(*this, kept);
    _update_config_value("lastChannel", last_channel_entry(kept));
}

void Lists::on_channel_starting(const playback::NowPlaying& now) {
    _record_last_channel(now.channel);
    add_recent_channel(now.channel, now.resume_key, now.entry_type, now.guide_context);
    _refresh_window_title(now.name);
}

void Lists::update_recent_menu() {
    QMenu* menu = ui().recentMenu;
    if (menu == nullptr) return;
    menu->clear();  // deletes the old entries
    if (recent_channels_.empty()) {
        menu->addAction(tr("(no recent streams)"))->setEnabled(false);
        return;
    }
    const std::vector<core::ChannelRef> known = _as_known_now(channels_of(recent_channels_));
    for (std::size_t at = 0; at < recent_channels_.size(); ++at) {
        const RecentEntry& entry = recent_channels_[at];
        const QString& url = entry.channel.url;
        const QString name = entry.shown_name();
        if (url.isEmpty() || !may_list(known[at])) continue;
        // A stream known only by its URL is shown without its credentials.
        QString label = core::redact(name);
        if (at == 0) label += QStringLiteral(" (") + tr("Last played") + QLatin1Char(')');
        QAction* action = menu->addAction(label);
        action->setData(QVariantMap{{QStringLiteral("url"), url}, {QStringLiteral("name"), name}});
        connect(action, &QAction::triggered, this, &Lists::on_recent_channel_selected);
    }
    if (menu->isEmpty()) menu->addAction(tr("(no recent streams)"))->setEnabled(false);
}

const RecentEntry* Lists::recent_entry(const QString& url) const {
    const auto found = std::ranges::find_if(recent_channels_, [&](const RecentEntry& e) { return e.channel.url == url; });
    return found == recent_channels_.end() ? nullptr : &*found;
}

void Lists::on_recent_channel_selected() {
    const auto* action = qobject_cast<const QAction*>(sender());
    if (action == nullptr) return;
    const QVariant data = action->data();
    QString url;
    QString name;
    if (data.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = data.toMap();
        const QVariant u = map.value(QStringLiteral("url"));
        if (u.typeId() != QMetaType::QString) return;
        url = u.toString();
        name = map.value(QStringLiteral("name")).toString();
        if (name.isEmpty()) name = url;
    } else if (data.typeId() == QMetaType::QString) {
        url = name = data.toString();
    }
    if (url.isEmpty()) return;

    if (_find_channel_by_url(url) && ui().sidebar != nullptr) {
        for (int row = 0; row < ui().sidebar->count(); ++row) {
            const QVariant row_url = ui().sidebar->item(row)->data(sidebar::ROLE_URL);
            if (row_url.typeId() == QMetaType::QString && row_url.toString() == url) {
                services().playback()._play_channel_at_index(row);
                return;
            }
        }
    }
    // The entry's kind and guide context go with it, so a replayed channel
    // keeps its programme guide; its category decides the PIN.
    core::ChannelRef channel = core::ChannelRef::address(url, name);
    epg::LiveContext epg_ctx;
    if (const RecentEntry* entry = recent_entry(url)) {
        channel = entry->channel;
        channel.name = name;
        epg_ctx = entry->epg_ctx;
    }
    const QString entry_type = channel.kind;
    if (!may_play(channel)) return;
    const bool newest = !recent_channels_.empty() && recent_channels_[0].channel.url == url;
    const QString label = newest ? tr("{name} (Last played)").replace(QStringLiteral("{name}"), name) : name;
    services().playback()._play_single_source(url, label, name, {}, entry_type, epg_ctx, &channel);
}

void Lists::show_recent_channels() {
    enter_list_view(static_cast<int>(sidebar::Sidebar::ListView::Recent));
    sidebar::Sidebar& bar = services().sidebar();
    QListWidget* list = ui().sidebar;
    if (list == nullptr) return;
    const std::vector<core::ChannelRef> known = _as_known_now(channels_of(recent_channels_));
    int position = 0;
    for (std::size_t i = 0; i < recent_channels_.size(); ++i) {
        const RecentEntry& entry = recent_channels_[i];
        const core::ChannelRef& channel = known[i];  // its own logo, else the open playlist's channel's
        const QString& url = channel.url;
        if (!may_list(channel)) {
            ++position;
            continue;
        }
        const QString name = entry.shown_name();
        const QString shown = core::redact(name);
        const QString label =
            position++ == 0 ? tr("{name} (Last played)").replace(QStringLiteral("{name}"), shown) : shown;
        auto* item = new QListWidgetItem(label);
        item->setData(sidebar::ROLE_URL, url);
        item->setData(sidebar::ROLE_NAME, name);
        item->setData(sidebar::ROLE_META, entry.resume_key.isEmpty() ? QVariant() : QVariant(entry.resume_key));
        item->setData(sidebar::ROLE_TYPE, channel.kind.isEmpty() ? QVariant() : QVariant(channel.kind));
        if (bar.default_icon()) item->setIcon(*bar.default_icon());
        list->addItem(item);
        _apply_item_tooltip(item, label);
        if (!channel.logo.isEmpty()) bar.queue_icon(channel.logo, item);
    }
    bar.start_icon_queue();
    if (recent_channels_.empty()) {
        auto* item = new QListWidgetItem(tr("(No recent channels yet)"));
        item->setFlags(Qt::NoItemFlags);
        list->addItem(item);
    }
    Q_EMIT recentShown();
}

}  // namespace lists
