// The Sort menu and the two order setters: an order is saved, the list on
// screen is drawn in it, and the menu rebuilt. GUI thread.
#include "lists/lists.h"

#include "lists/sorting.h"
#include "sidebar/sidebar.h"
#include "area/ui.h"
#include "xtream/xtream.h"

#include <QAction>
#include <QMenu>

namespace lists {

void Lists::_build_sort_menu() {
    QMenu* menu = ui().sortMenu;
    if (menu == nullptr) return;
    menu->clear();
    const xtream::Xtream& xt = services().xtream();
    const sidebar::Sidebar& bar = services().sidebar();
    const bool categories = account_open()
                                ? (xt.xtream_level() == u"root" || xt.xtream_level() == u"category_list")
                                : (sidebar_categories_ && !bar.current_category());
    menu->addAction(categories ? tr("Sort Categories") : tr("Sort Channels"))->setEnabled(false);
    menu->addSeparator();
    const QString current = categories ? category_sort_order_ : channel_sort_order_;
    for (const SortOrderName& order : SORT_ORDERS) {
        const QString key = QString::fromLatin1(order.key);
        QAction* action = menu->addAction(tr(order.text));
        action->setCheckable(true);
        action->setChecked(key == current);
        connect(action, &QAction::triggered, this, [this, key, categories] {
            if (categories) {
                _set_category_sort(key);
            } else {
                _set_channel_sort(key);
            }
        });
    }
}

void Lists::_set_category_sort(const QString& order) {
    category_sort_order_ = order;
    _update_config_value("categorySortOrder", core::js(order));
    xtream::Xtream& xt = services().xtream();
    sidebar::Sidebar& bar = services().sidebar();
    if (account_open()) {
        const QString kind = xt.xtream_current_kind().value_or(QString());
        if (xt.xtream_level() == u"category_list" && !kind.isEmpty()) xt.load_xtream_categories(kind);
    } else if (sidebar_categories_ && !bar.current_category()) {
        bar.show_categories();
    }
    _build_sort_menu();
}

void Lists::_set_channel_sort(const QString& order) {
    channel_sort_order_ = order;
    _update_config_value("channelSortOrder", core::js(order));
    sidebar::Sidebar& bar = services().sidebar();
    if (const std::optional<QString> category = bar.current_category()) {
        if (account_open()) {
            _redisplay_xtream_items();
        } else {
            bar.show_channels_for(*category);
        }
    }
    _build_sort_menu();
}

void Lists::_redisplay_xtream_items() {
    if (!services().xtream().current_items().empty()) services().xtream()._render_current_items();
}

}  // namespace lists
