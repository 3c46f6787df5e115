// The sidebar's rows: the click handler, which reads the row into a plan
// before anything can change the list (the PIN dialog runs an event loop),
// and the row payload helpers. GUI thread.
#include "sidebar/sidebar.h"

#include "app_base/folders.h"
#include "epg/display_rules.h"
#include "lists/lists.h"
#include "playback/playback.h"
#include "player/mpv_widget.h"
#include "sidebar/logo_queue.h"
#include "area/ui.h"
#include "xtream/xtream.h"
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include "core/diagnostics.h"
#include "core/prompt.h"
#include "sidebar/eliding_button.h"
#include "sidebar/epg_item_delegate.h"
#include "sidebar/channel_row.h"
#include "sidebar/rows.h"

#include <QLineEdit>
#include <QListWidget>
#include <QListWidgetItem>

namespace sidebar {

Sidebar::Sidebar(window::WindowServices& services, QObject* parent) : QObject(parent), window::Area(services) {
    // Without a logo cache the window still works: logos are simply not kept.
    const QString cache = QDir(settings().config_dir).filePath(QStringLiteral("icon_cache"));
    if (QDir().mkpath(cache)) {
        icon_cache_dir = cache;
    } else {
        core::debug_print(QStringLiteral("[CACHE] Could not create the channel-logo cache folder, running without it: ") +
                          cache);
    }
    default_icon_path = app::get_resource_path(QStringLiteral("default.png"));
    if (QFileInfo::exists(default_icon_path)) default_icon_ = _make_channel_icon(default_icon_path);

    // Named, so a profile or a benchmark's record of slow events tells
    // the sidebar's timers apart.
    icon_queue_timer = new QTimer(this);
    icon_queue_timer->setObjectName(QStringLiteral("sidebar icons"));
    connect(icon_queue_timer, &QTimer::timeout, this, &Sidebar::process_icon_queue);
    icon_queue_timer->setInterval(50);

    _search_debounce_timer = new QTimer(this);
    _search_debounce_timer->setObjectName(QStringLiteral("search debounce"));
    _search_debounce_timer->setSingleShot(true);
    _search_debounce_timer->setInterval(SEARCH_DEBOUNCE_MS);
    connect(_search_debounce_timer, &QTimer::timeout, this, &Sidebar::_execute_debounced_search);

    _search_chunk_timer = new QTimer(this);
    _search_chunk_timer->setObjectName(QStringLiteral("search chunk"));
    _search_chunk_timer->setSingleShot(true);
    connect(_search_chunk_timer, &QTimer::timeout, this, &Sidebar::_render_next_search_chunk);
}

void Sidebar::stop_search_timers() {
    _search_debounce_timer->stop();
    icon_queue_timer->stop();
}

void Sidebar::shutdown_logos(int wait_ms) {
    if (_logo_queue) _logo_queue->shutdown(wait_ms);
}


bool Sidebar::_may_play_planned(const sidebar::ClickPlan& plan, const core::ChannelRef& channel) {
    using sidebar::ClickAction;
    const bool detail = plan.action == ClickAction::MovieDetail || plan.action == ClickAction::SeriesDetail;
    if (plan.action != ClickAction::PlayChannel && plan.action != ClickAction::PlaySingleSource &&
        !(detail && showing_watch_later)) {
        return true;
    }
    return services().lists().may_play(channel);
}

void Sidebar::on_sidebar_clicked(QListWidgetItem* item) {
    if (item == nullptr || ui().sidebar == nullptr) {
        return;
    }
    const sidebar::ClickInputs in = _click_inputs(*item);
    const sidebar::ClickPlan plan = sidebar::plan_click(in);
    const core::ChannelRef channel = _row_channel(*item, in, plan);
    // `item` is not touched from here on: the calls below may rebuild the list.

    // A cancelled PIN changes nothing: not the search, not the open account,
    // not the highlighted row.
    if ((plan.gate && !services().lists().open_category(plan.gate_category)) || !_may_play_planned(plan, channel)) {
        _highlight_playing_row();
        return;
    }
    if (plan.set_search_before) {
        _search_before_category = plan.search_before;
    }
    if (plan.clear_search && ui().searchEdit != nullptr) {
        ui().searchEdit->clear();
    }
    if (plan.ensure_account) {
        services().lists()._ensure_xtream_account_for_entry(plan.entry);
    }
    if (!plan.debug_line.isEmpty()) {
        core::debug_print(plan.debug_line);
    }
    if (!plan.store_scroll.isEmpty()) {
        _store_category_scroll(plan.store_scroll);
    }
    if (plan.channel_index) {
        services().playback().set_current_channel_index(*plan.channel_index);
    }

    using sidebar::ClickAction;
    switch (plan.action) {
    case ClickAction::None: break;
    case ClickAction::ShowChannels: show_channels_for(plan.category); break;
    case ClickAction::LoadXtreamCategories: services().xtream().load_xtream_categories(plan.kind); break;
    case ClickAction::LoadXtreamItems: services().xtream().load_xtream_items_for_category(plan.kind, plan.cat_id, plan.cat_name); break;
    case ClickAction::ShowFavorites: services().lists().show_favorites(); break;
    case ClickAction::ShowRecent: services().lists().show_recent_channels(); break;
    case ClickAction::ShowWatchLater: services().lists().show_watch_later(); break;
    case ClickAction::WarnMissingIdAndRemove:
        core::prompts().warning(window_widget(), tr("Watch Later"), tr("Missing item id; removing entry."));
        services().lists().remove_from_watch_later(plan.remove_key);
        break;
    case ClickAction::MovieDetail:
        services().xtream().show_movie_detail_page(
            {.id = plan.item_id, .name = plan.name, .channel = channel, .meta = plan.meta});
        break;
    case ClickAction::SeriesDetail:
        services().xtream().show_series_detail_page(
            {.id = plan.item_id, .name = plan.name, .channel = channel, .meta = plan.meta});
        break;
    case ClickAction::PlayChannel:
        services().playback()._play_channel(plan.url, plan.channel_name, nullptr, &channel);
        break;
    case ClickAction::PlaySingleSource: {
        // A recent row: its guide context goes with it, as from the menu.
        const lists::RecentEntry* entry = services().lists().recent_entry(plan.url);
        const epg::LiveContext guide_context = entry ? entry->epg_ctx : epg::LiveContext{};
        services().playback()._play_single_source(plan.url, plan.channel_name, plan.channel_name, plan.resume_key,
                                                  channel.kind, guide_context, &channel);
        break;
    }
    }
}

sidebar::ClickInputs Sidebar::_click_inputs(const QListWidgetItem& item) const {
    sidebar::ClickInputs in;
    in.target = sidebar::row_target(item.data(sidebar::ROLE_URL));
    in.name = item.data(sidebar::ROLE_NAME).toString();
    // A recent row's resume key and type are texts; other rows keep other
    // values (a channel record) under the same roles.
    if (const QVariant key = item.data(sidebar::ROLE_META); key.typeId() == QMetaType::QString)
        in.resume_key = key.toString();
    if (const QVariant type = item.data(sidebar::ROLE_TYPE); type.typeId() == QMetaType::QString)
        in.entry_type = type.toString();
    if (const QVariant listed = item.data(sidebar::ROLE_ITEM); listed.canConvert<xtream::Item>())
        in.item = listed.value<xtream::Item>();
    in.row_text = item.text();
    in.row_index = ui().sidebar != nullptr ? ui().sidebar->row(&item) : -1;
    in.search_text = ui().searchEdit != nullptr ? ui().searchEdit->text() : QString();
    in.showing_categories = showing_categories_;
    in.showing_watch_later = showing_watch_later;
    in.showing_recent = showing_recent;
    in.xtream_mode = account_open();
    return in;
}

std::optional<core::ChannelRef> Sidebar::row_channel(int row) const {
    const QListWidgetItem* item = ui().sidebar != nullptr ? ui().sidebar->item(row) : nullptr;
    if (item == nullptr) return std::nullopt;
    const sidebar::ClickInputs in = _click_inputs(*item);
    return _row_channel(*item, in, sidebar::plan_click(in));
}

std::optional<core::ChannelRef> Sidebar::_remembered_channel(const QString& url) const {
    const lists::Lists& kept = services().lists();
    if (showing_recent) {
        if (const lists::RecentEntry* entry = kept.recent_entry(url)) return entry->channel;
    } else if (showing_favorites_) {
        for (const lists::FavoriteEntry& entry : kept.favorites())
            if (entry.channel.url == url) return entry.channel;
    }
    return std::nullopt;
}

core::ChannelRef Sidebar::_row_channel(const QListWidgetItem& item, const sidebar::ClickInputs& in,
                                       const sidebar::ClickPlan& plan) const {
    const bool detail = plan.action == sidebar::ClickAction::MovieDetail ||
                        plan.action == sidebar::ClickAction::SeriesDetail;
    core::ChannelRef channel = core::ChannelRef::address(detail ? QString() : plan.url, plan.channel_name);
    const QVariant listed = item.data(sidebar::ROLE_META);
    if (listed.metaType() == QMetaType::fromType<m3u::Channel>()) {
        // A row of the channel list or a search hit: its own playlist entry.
        const m3u::Channel entry = listed.value<m3u::Channel>();
        channel.category = entry.category.value_or(QString());
        channel.logo = entry.logo.value_or(QString());
    } else if (showing_watch_later) {
        // A watch-later item is filed under the category it was saved with;
        // one saved without it is not known.
        channel.category = plan.entry.category;
    } else if (showing_recent || showing_favorites_) {
        // A remembered channel plays as its entry keeps it: its category (for
        // the PIN), its kind and its logo, which the entry written for this
        // play keeps in turn.
        if (const std::optional<core::ChannelRef> kept = _remembered_channel(plan.url)) {
            channel = *kept;
            channel.url = plan.url;
            if (!plan.channel_name.isEmpty()) channel.name = plan.channel_name;
        }
    } else if (in.item) {
        // An Xtream row: its item was named where it was listed, under its
        // account and category.
        channel = in.item->channel;
        if (detail) channel.url.clear();
        channel.name = plan.channel_name.isEmpty() ? plan.name : plan.channel_name;
        if (!channel.category || channel.category->isEmpty()) {
            if (current_category_ && !current_category_->isEmpty()) channel.category = *current_category_;
        }
    } else if (current_category_) {
        // A row of an open playlist category.
        channel.category = *current_category_;
    }
    return channel;
}

void Sidebar::enter_list_view(ListView view) {
    Q_EMIT listChanging();
    set_saved_view_state(lists::EnteredFrom{.category = current_category_,
                                     .search_text = ui().searchEdit ? ui().searchEdit->text() : QString()});
    set_list_view(view);
    set_showing_categories(false);
}

void Sidebar::set_showing_categories(bool showing) {
    if (showing_categories_ == showing) return;
    showing_categories_ = showing;
    Q_EMIT pageChanged(showing);
}

void Sidebar::on_source_closed() {
    open_source_.reset();
    // What is left open is nothing: the start state, whose lists (the
    // favourites, recent streams, watch later) work without a source.
    show_categories();
}

int Sidebar::_highlight_row_of(const QString& url) {
    QListWidget* list = ui().sidebar;
    if (list == nullptr) return -1;
    const auto address_of = [&](int row) -> std::optional<QString> {
        const QListWidgetItem* item = list->item(row);
        if (item == nullptr) return std::nullopt;
        const QVariant value = item->data(sidebar::ROLE_URL);
        if (value.metaType().id() != QMetaType::QString) return std::nullopt;
        return value.toString();
    };
    const auto plays_it = [&](int row) { return !url.isEmpty() && address_of(row) == url; };
    int row = list->currentRow();
    if (row < 0 || !plays_it(row)) {
        row = -1;
        for (int i = 0; i < list->count(); ++i) {
            if (!plays_it(i)) continue;
            row = i;
            break;
        }
    }
    if (row < 0) {
        // What plays is not in this list: no row stays highlighted as if it
        // played, so a step starts afresh. A film or series row (no address)
        // stays: its page is what the user opened.
        const int current = list->currentRow();
        const std::optional<QString> address = current >= 0 ? address_of(current) : std::nullopt;
        if (current >= 0 && !(address && address->isEmpty())) {
            // Through the view, so that focus coming back does not make the
            // first row current either.
            list->setCurrentIndex(QModelIndex());
            list->clearSelection();
        }
        return -1;
    }
    // Selects without the row-click signal: nothing is played again.
    if (list->currentRow() != row) list->setCurrentRow(row);
    return row;
}

void Sidebar::_highlight_playing_row() {
    const player::MPVWidget* video = ui().videoWidget;
    _highlight_row_of(video != nullptr ? video->current_url.value_or(QString()) : QString());
}

void Sidebar::on_channel_starting(const playback::NowPlaying& now) {
    if (ui().sidebar == nullptr || now.url.isEmpty()) return;
    const int row = _highlight_row_of(now.url);
    if (now.as_channel) services().playback().set_current_channel_index(row);
}

QString Sidebar::_copyable_stream_title(const QString& shown) {
    QString text = shown;
    text.remove(QStringLiteral("\u2B50"));
    text.remove(QStringLiteral("\U0001F512"));
    return text.trimmed();
}

}  // namespace sidebar
