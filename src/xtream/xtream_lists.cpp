// The sidebar levels of an open account: the root, a kind's categories, a
// category's items, and the search over what is loaded.
#include "xtream/xtream.h"

#include "app_base/constants.h"
#include "core/diagnostics.h"
#include "core/pool.h"
#include "core/prompt.h"
#include "lists/lists.h"
#include "lists/sorting.h"
#include "sidebar/ordering.h"
#include "sidebar/rows.h"
#include "sidebar/sidebar.h"
#include "area/ui.h"
#include "area/window_services.h"
#include "xtream/stream_urls.h"
#include "xtream/xtream_row.h"

#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QTimer>

namespace xtream {

namespace {

// Positions of `names` in `order`; stable both ways.
std::vector<std::size_t> sorted_names(std::vector<QString> names, const QString& order) {
    if (!lists::is_sorting_order(order)) {
        std::vector<std::size_t> positions(names.size());
        for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = i;
        return positions;
    }
    return lists::sorted_positions(names, order);
}

// Positions of `items` in `order` by their name; stable both ways.
std::vector<std::size_t> sorted_by_name(const std::vector<const Item*>& items, const QString& order) {
    if (!lists::is_sorting_order(order)) return sorted_names(std::vector<QString>(items.size()), order);
    std::vector<QString> keys;
    keys.reserve(items.size());
    for (const Item* item : items) keys.push_back(item->channel.name);
    return lists::sorted_positions(keys, order);
}

std::vector<std::size_t> sorted_items(const Items& items, const QString& order) {
    std::vector<const Item*> all;
    all.reserve(items.size());
    for (const Item& item : items) all.push_back(&item);
    return sorted_by_name(all, order);
}

// Categories from this many items on are searched on a pool thread (about a
// microsecond an item).
constexpr std::size_t XTREAM_SEARCH_ELSEWHERE_FROM = 5000;

// Positions of the items whose name holds `query` (in lower case), in the
// order `sort_order` shows them.
std::vector<std::size_t> matching_in_order(const Items& items, const QString& query, const QString& sort_order) {
    std::vector<const Item*> found;
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (!item.channel.name.toLower().contains(query)) continue;
        found.push_back(&item);
        positions.push_back(i);
    }
    std::vector<std::size_t> order = sorted_by_name(found, sort_order);
    for (std::size_t& at : order) at = positions[at];
    return order;
}

// A list held by shared pointer whose last owner may be the GUI thread:
// freeing tens of thousands of records there would stall it, so a pool
// thread frees it.
template <class List>
std::shared_ptr<List> freed_off_thread(List&& value) {
    return std::shared_ptr<List>(new List(std::move(value)), [](List* doomed) {
        if (doomed->size() > 1000) core::destroy_on_pool(std::move(*doomed));
        delete doomed;
    });
}

// The rows of a category list in the order they show: the starred ones
// first, each part in `order`.
std::vector<CategoryRowPlan> category_rows(const ListedCategories& categories,
                                           const std::vector<lists::StarredCategory>& stars,
                                           const QSet<QString>& protected_names, const QString& order) {
    std::vector<CategoryRowPlan> starred, others;
    for (std::size_t at = 0; at < categories.size(); ++at) {
        const QString& name = categories[at].name;
        const QString match = name.isEmpty() ? QStringLiteral("Unnamed") : name;
        const bool star = lists::is_starred(stars, match);
        (star ? starred : others)
            .push_back(CategoryRowPlan{static_cast<std::uint32_t>(at), star, protected_names.contains(match)});
    }
    std::vector<CategoryRowPlan> rows;
    rows.reserve(categories.size());
    for (const auto* part : {&starred, &others}) {
        std::vector<QString> names;
        names.reserve(part->size());
        for (const CategoryRowPlan& row : *part) names.push_back(categories[row.at].name);
        for (std::size_t i : sorted_names(std::move(names), order)) rows.push_back((*part)[i]);
    }
    return rows;
}

// What the worker hands over for a category: the items (they become the
// current items and the list the rows are drawn from) and their order.
struct PreparedItems {
    std::shared_ptr<const Items> items;
    QString sort_order;
    std::vector<std::size_t> order;
};

QString action_for(const QString& kind, bool items) {
    if (kind == QLatin1String("live")) return items ? QStringLiteral("get_live_streams") : QStringLiteral("get_live_categories");
    if (kind == QLatin1String("vod")) return items ? QStringLiteral("get_vod_streams") : QStringLiteral("get_vod_categories");
    if (kind == QLatin1String("series")) return items ? QStringLiteral("get_series") : QStringLiteral("get_series_categories");
    return {};
}

}  // namespace

void Xtream::show_xtream_root(bool keep_video_page) {
    Q_EMIT levelOpening();
    if (!keep_video_page) _show_video_page();
    sidebar::Sidebar& side = services().sidebar();
    lists::Lists& lists = services().lists();
    side.set_showing_categories(true);
    side.set_list_view(sidebar::Sidebar::ListView::None);
    side._clear_sidebar();
    side.clear_icon_queue();
    side.set_current_category(std::nullopt);
    lists._set_search_state(false, tr("Search streams..."), tr("Choose a category first to search."), true);
    QListWidget* list = ui().sidebar;
    if (list == nullptr) return;

    const auto add = [&](const QString& text, const std::optional<sidebar::RowNode>& node, bool tooltip) {
        auto* row = new QListWidgetItem(text);
        if (node) row->setData(sidebar::ROLE_URL, QVariant::fromValue(*node));
        list->addItem(row);
        if (tooltip) lists._apply_item_tooltip(row, text);
        return row;
    };
    add(tr("Favorite Streams"), sidebar::pseudo_node(QStringLiteral("favorites")), true);
    add(tr("Recent Streams"), sidebar::pseudo_node(QStringLiteral("recent")), true);
    add(tr("Watch Later"), sidebar::pseudo_node(QStringLiteral("watchlater")), true);
    for (const char* kind : {"live", "vod", "series"}) {
        const QString k = QString::fromLatin1(kind);
        add(lists._xtream_kind_label(k), sidebar::xtream_root_node(k), false);
    }
    const std::vector<lists::StarredCategory> starred = lists._get_xtream_favorite_categories();
    if (!starred.empty()) {
        QListWidgetItem* separator =
            add(QStringLiteral("\u2500\u2500\u2500 ") + tr("Favorite Categories") + QStringLiteral(" \u2500\u2500\u2500"), std::nullopt, false);
        separator->setFlags(Qt::NoItemFlags);
        for (const lists::StarredCategory& entry : starred) {
            if (entry.name.isEmpty() || entry.kind.isEmpty()) continue;
            QListWidgetItem* row =
                add(QStringLiteral("\u2B50 ") + entry.name,
                    sidebar::starred_category_node(entry.kind, entry.category_id, entry.name), false);
            lists._apply_item_tooltip(row, entry.name);
        }
    }
    xtream_level_ = QStringLiteral("root");
    Q_EMIT shownTitleChanged(tr("Xtream API"));
}

void Xtream::load_xtream_categories(const QString& kind) {
    const QString action = action_for(kind, false);
    if (action.isEmpty()) return;
    xtream_current_kind_ = kind;
    if (ui().searchEdit) ui().searchEdit->clear();
    const QString overlay =
        tr("Loading {kind} categories...").replace(QStringLiteral("{kind}"), services().lists()._xtream_kind_label(kind));
    // The answer is read into categories in the worker, each as the parse
    // reaches it.
    ListRead read_answer = [kind](const RequestSnapshot&) -> ListReading {
        auto listed = std::make_shared<ListedCategories>();
        return ListReading{
            .element = [listed](Json&& element) {
                if (std::optional<ListedCategory> category = listed_category(read_category(element)))
                    listed->push_back(std::move(*category));
            },
            .shown = [kind, listed]() -> AnswerShown {
                listed->shrink_to_fit();
                return [kind, read = freed_off_thread(std::move(*listed))](Xtream& x) {
                    x.xtream_categories_cache.insert(kind, read);
                    x.show_xtream_categories(kind, read);
                };
            }};
    };
    QPointer<Xtream> self(this);
    _start_list_request(
        action, {}, XTREAM_DEFAULT_TIMEOUT, overlay, std::move(read_answer),
        [self](const core::Error& err) {
            if (self) self->_warn(tr("Failed to load categories:"), err);
        });
}

void Xtream::show_xtream_categories(const QString& kind, std::shared_ptr<const ListedCategories> categories,
                                    bool keep_video_page, bool from_search) {
    Q_EMIT levelOpening();
    if (!keep_video_page) _show_video_page();
    sidebar::Sidebar& side = services().sidebar();
    lists::Lists& lists = services().lists();
    side.set_suppress_category_scroll_updates(true);
    side.set_showing_categories(true);
    side.set_list_view(sidebar::Sidebar::ListView::None);
    side._clear_sidebar();
    side.clear_icon_queue();
    lists._set_search_state(true, tr("Search categories..."), QString(), !from_search);

    if (!categories) categories = std::make_shared<const ListedCategories>();
    if (categories->empty() && !from_search) {
        core::prompts().information(_window(), tr("Xtream API"), tr("No items in this category."));
        show_xtream_root();
        side.set_suppress_category_scroll_updates(false);
        return;
    }
    const QStringList protected_list = lists._get_protected_categories();
    QSet<QString> protected_names(protected_list.begin(), protected_list.end());
    std::vector<lists::StarredCategory> stars = lists._get_xtream_favorite_categories();
    const QString order = lists.category_sort_order();
    if (categories->size() >= static_cast<std::size_t>(sidebar::SORT_ELSEWHERE_FROM)) {
        // A panel's hundreds of thousands of categories are put in order on
        // a pool thread; their rows come once it is back, unless another
        // list is shown by then.
        core::on_pool_then_gui(
            [categories, stars = std::move(stars), protected_names = std::move(protected_names), order] {
                return category_rows(*categories, stars, protected_names, order);
            },
            [self = QPointer<Xtream>(this), kind, categories, generation = side.list_generation()](
                std::vector<CategoryRowPlan> plan) {
                if (!self || self->services().sidebar().list_generation() != generation) return;
                self->_add_category_rows(kind, categories, std::move(plan));
            });
    } else {
        _add_category_rows(kind, categories, category_rows(*categories, stars, protected_names, order));
    }
    xtream_level_ = QStringLiteral("category_list");
    Q_EMIT shownTitleChanged(lists._xtream_kind_label(kind));
    side._restore_category_scroll(QStringLiteral("xtream"));
    if (!side.xtream_category_scroll()) {
        QPointer<Xtream> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self) self->services().sidebar()._clear_category_scroll_suppress();
        });
    }
}

void Xtream::_add_category_rows(const QString& kind, std::shared_ptr<const ListedCategories> categories,
                                std::vector<CategoryRowPlan> plan) {
    if (plan.empty()) return;
    const std::size_t count = plan.size();
    auto share = std::make_shared<const CategoryRowShare>(CategoryRowShare{kind, std::move(categories), std::move(plan)});
    // A row is made when its chunk goes in and reads its category from the
    // shared list: a list of hundreds of thousands of categories never holds
    // the event loop for all its rows.
    sidebar::PendingRowBuilder build = [share](std::size_t at) -> sidebar::PendingSidebarRow {
        return {std::make_unique<XtreamCategoryRow>(share, at), QString()};
    };
    services().sidebar()._start_pending_rows(count, std::move(build), QString(), sidebar::Sidebar::RowIcon::none);
}

void Xtream::load_xtream_items_for_category(const QString& kind, const core::ServerValue& category_id,
                                            const QString& category_name) {
    if (category_id.is_missing()) return;
    const QString action = action_for(kind, true);
    const QString overlay =
        tr("Loading {name}...").replace(QStringLiteral("{name}"), category_name.isEmpty() ? kind : category_name);
    if (ui().searchEdit) ui().searchEdit->clear();
    if (action.isEmpty()) {
        core::prompts().information(_window(), tr("Xtream API"), tr("No items in this category."));
        return;
    }
    // The answer is read into items and sorted in the worker, with the URLs
    // built from the snapshot of the account that asked.
    const QString sort_order = services().lists().channel_sort_order();
    const QString live_ext = xtream_live_extension;
    ItemOrigin origin{.kind = kind, .source = source_key(), .category = category_name, .live_url = {}};
    // Each element becomes an item as the parse reaches it: the answer is
    // never held as a document beside its items.
    ListRead read_answer = [origin, live_ext, sort_order](const RequestSnapshot& snapshot) -> ListReading {
        auto urls = std::make_shared<const StreamUrlBuilder>(snapshot.account.value_or(ServerLogin{}), live_ext);
        ItemOrigin from = origin;
        from.live_url = [urls](const QString& id, const QString& ext) {
            return urls->url(QStringLiteral("live"), id, ext.isEmpty() ? std::nullopt : std::optional<QString>(ext))
                .value_or(QString());
        };
        auto reader = std::make_shared<ItemReader>(std::move(from));
        return ListReading{.element = [reader](Json&& element) { reader->read(element); },
                           .shown = [reader, origin, sort_order]() { return _items_shown(reader->take(), origin, sort_order); }};
    };
    QPointer<Xtream> self(this);
    _start_list_request(
        action, RequestParams{{QStringLiteral("category_id"), category_id}}, app::XTREAM_CATEGORY_ITEMS_TIMEOUT, overlay,
        std::move(read_answer),
        [self](const core::Error& err) {
            if (self) self->_warn(tr("Failed to load items:"), err);
        });
}

Xtream::AnswerShown Xtream::_items_shown(Items items, const ItemOrigin& origin, const QString& sort_order) {
    PreparedItems prepared{.items = nullptr, .sort_order = sort_order, .order = sorted_items(items, sort_order)};
    prepared.items = freed_off_thread(std::move(items));
    return [kind = origin.kind, category_name = origin.category, prepared = std::move(prepared)](Xtream& x) mutable {
        if (!prepared.items || prepared.items->empty()) {
            core::prompts().information(x._window(), tr("Xtream API"), tr("No items in this category."));
            return;
        }
        // The list before is freed off this thread by its last owner.
        x.xtream_current_items = prepared.items;
        x.services().sidebar().set_current_category(category_name);
        x.xtream_current_kind_ = kind;
        std::optional<std::vector<std::size_t>> order;
        if (prepared.sort_order == x.services().lists().channel_sort_order()) order = std::move(prepared.order);
        x._render_xtream_items(std::move(prepared.items), std::move(order));
        x.xtream_level_ = QStringLiteral("items");
        x.services().lists()._set_search_state(true, x.services().lists()._xtream_search_placeholder(kind), QString(),
                                               true);
    };
}

void Xtream::_render_current_items() { _render_xtream_items(xtream_current_items, std::nullopt); }

void Xtream::set_current_items(Items items) { xtream_current_items = freed_off_thread(std::move(items)); }

void Xtream::_render_xtream_items(std::shared_ptr<const Items> items, std::optional<std::vector<std::size_t>> order) {
    _show_video_page();
    sidebar::Sidebar& side = services().sidebar();
    side.set_showing_categories(false);
    side.set_list_view(sidebar::Sidebar::ListView::None);
    side._clear_sidebar();
    side.clear_icon_queue();
    side._scroll_sidebar_to_top();

    if (!items) items = std::make_shared<const Items>();
    const auto sort_items = [](const Items& list, const QString& sort_order) { return sorted_items(list, sort_order); };
    if (!order) {
        const QString sort_order = services().lists().channel_sort_order();
        if (items->size() >= static_cast<std::size_t>(sidebar::SORT_ELSEWHERE_FROM) && lists::is_sorting_order(sort_order)) {
            // A huge list is sorted on a pool thread; its rows come once the
            // order is back, unless another list is shown by then.
            core::on_pool_then_gui([items, sort_order, sort_items] { return sort_items(*items, sort_order); },
                                   [self = QPointer<Xtream>(this), items, generation = side.list_generation()](
                                       std::vector<std::size_t> positions) {
                                       if (!self || self->services().sidebar().list_generation() != generation) return;
                                       self->_render_xtream_items(items, std::move(positions));
                                   });
            return;
        }
        order = sort_items(*items, sort_order);
    }
    const std::size_t count = std::min(order->size(), items->size());
    auto share = std::make_shared<XtreamRowShare>();
    share->items = items;
    share->icon = side.default_icon();
    // A row is made when its chunk goes in, and reads its item from the
    // shared list when asked.
    sidebar::PendingRowBuilder build = [share = std::shared_ptr<const XtreamRowShare>(std::move(share)),
                                        positions = std::make_shared<const std::vector<std::size_t>>(std::move(*order))](
                                           std::size_t at) -> sidebar::PendingSidebarRow {
        auto row = std::make_unique<XtreamRow>(share, (*positions)[at]);
        const Item& item = row->item();
        if (core::debug_enabled() && item.is_live()) {
            core::debug_print(QStringLiteral("xtream live item url stored: ") + item.channel.url + QStringLiteral(" id=") +
                              item.id().text() + QStringLiteral(" name=") + shown_name(item));
        }
        return {std::move(row), item.channel.logo};
    };
    const QString title = xtream_current_kind_ ? services().lists()._xtream_kind_label(*xtream_current_kind_) : QString();
    side._start_pending_rows(count, std::move(build), title);
    Q_EMIT itemsShown();
    QPointer<Xtream> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self) self->services().sidebar()._scroll_sidebar_to_top();
    });
}

void Xtream::show_xtream_search_results(const QString& text) {
    if (!xtream_mode_) return;
    const QString query = text.trimmed().toLower();
    if (xtream_level_ == QLatin1String("category_list") && xtream_current_kind_) {
        const std::shared_ptr<const ListedCategories> source = cached_categories(*xtream_current_kind_);
        if (query.isEmpty()) {
            show_xtream_categories(*xtream_current_kind_, source, true, false);
            return;
        }
        const auto matching = [source, query] {
            ListedCategories kept;
            for (const ListedCategory& category : *source)
                if (category.name.toLower().contains(query)) kept.push_back(category);
            return std::make_shared<const ListedCategories>(std::move(kept));
        };
        if (source->size() < XTREAM_SEARCH_ELSEWHERE_FROM) {
            show_xtream_categories(*xtream_current_kind_, matching(), true, true);
            return;
        }
        // A panel's long category list is searched on a pool thread; the
        // matches come unless another list is shown or searched by then.
        sidebar::Sidebar& side = services().sidebar();
        side._clear_sidebar();
        side.clear_icon_queue();
        core::on_pool_then_gui(matching, [self = QPointer<Xtream>(this), kind = *xtream_current_kind_,
                                          generation = side.list_generation()](
                                             std::shared_ptr<const ListedCategories> kept) {
            if (!self || self->services().sidebar().list_generation() != generation) return;
            self->show_xtream_categories(kind, std::move(kept), true, true);
        });
        return;
    }
    if (xtream_level_ == QLatin1String("items")) {
        if (query.isEmpty()) {
            _render_current_items();
            return;
        }
        // The rows are drawn from the category's own items: a broad search
        // copied thousands of records on this thread.
        const std::shared_ptr<const Items> items = xtream_current_items;
        const QString sort_order = services().lists().channel_sort_order();
        if (items->size() < XTREAM_SEARCH_ELSEWHERE_FROM) {
            _render_xtream_items(items, matching_in_order(*items, query, sort_order));
            return;
        }
        // A long category is searched on a pool thread: the list empties now
        // and the matches come once found, unless another list is shown by
        // then.
        sidebar::Sidebar& side = services().sidebar();
        side._clear_sidebar();
        side.clear_icon_queue();
        core::on_pool_then_gui(
            [items, query, sort_order] { return matching_in_order(*items, query, sort_order); },
            [self = QPointer<Xtream>(this), items, generation = side.list_generation()](std::vector<std::size_t> order) {
                if (!self || self->services().sidebar().list_generation() != generation ||
                    self->xtream_current_items != items)
                    return;
                self->_render_xtream_items(items, std::move(order));
            });
    }
}

}  // namespace xtream
