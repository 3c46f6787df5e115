// Sidebar members of the playlist category list and its scroll memory:
// the three personal-list rows, then the services().playlists().categories() with starred ones first,
// and the remembered scroll position of the playlist and Xtream category
// lists. GUI thread.
#include "sidebar/sidebar.h"
#include "core/plain_text.h"
#include "area/ui.h"

#include "sidebar/ordering.h"
#include "sidebar/fill_math.h"
#include "sidebar/fill_sized_row.h"
#include "sidebar/rows.h"
#include "lists/lists.h"
#include "playlists/playlists.h"
#include "xtream/xtream.h"

#include <QLineEdit>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

namespace sidebar {

namespace {

sidebar::FillSizedRow* node_row(const QString& text, const sidebar::RowNode& node, const QString& tooltip) {
    auto* row = new sidebar::FillSizedRow(text);
    row->setData(sidebar::ROLE_URL, QVariant::fromValue(node));
    row->setToolTip(core::plain_tooltip(tooltip));
    return row;
}

}  // namespace

void Sidebar::show_categories() {
    Q_EMIT listChanging();
    _suppress_category_scroll_updates = true;
    set_showing_categories(true);
    current_category_.reset();
    set_list_view(ListView::None);
    // Going back from a whole large playlist's list: its rows go in turns,
    // the categories once they are gone.
    _clear_sidebar(Emptying::in_turns, [this] { _put_category_rows(); });
}

void Sidebar::_put_category_rows() {
    if (ui().sidebar == nullptr) {
        return;
    }

    const QStringList protected_names = services().lists()._get_protected_categories();
    const auto rows = sidebar::category_rows(services().playlists().categories(),
                                             lists::starred_names(services().lists().favorite_categories()), protected_names,
                                             services().lists().category_sort_order());
    // A provider's hundreds of categories: rows whose name fits on one line
    // take the size measured once, and the list's first layout measures only
    // the others (and all of them once the list's width changes).
    const qsizetype count = 3 + qsizetype(rows.size());
    _begin_chunked_layout(count, RowIcon::none);
    const auto add = [this](sidebar::FillSizedRow* row) {
        ui().sidebar->addItem(row);
        if (_fits_one_line_row(row->text())) row->set_fill_size_for_this_width(*_sidebar_row_hint);
    };
    for (const auto& [value, text] : {std::pair{QStringLiteral("favorites"), tr("Favorite Streams")},
                                      std::pair{QStringLiteral("recent"), tr("Recent Streams")},
                                      std::pair{QStringLiteral("watchlater"), tr("Watch Later")}}) {
        add(node_row(text, sidebar::pseudo_node(value), text));
    }
    for (const sidebar::CategoryRow& row : rows) {
        const QString tooltip = row.is_protected ? tr("{name} (Protected)").replace(QStringLiteral("{name}"), row.name)
                                                 : row.name;
        add(node_row(row.text, sidebar::category_node(row.name), tooltip));
    }
    _end_chunked_layout(count);
    Q_EMIT listShown(QString());
    _restore_category_scroll(QStringLiteral("playlist"));
    if (!_playlist_category_scroll) {
        QTimer::singleShot(0, this, [this] { _clear_category_scroll_suppress(); });
    }
    // A playlist handed over shows its services().playlists().categories() first: its search index starts here.
    _search_index().ensure(services().playlists().channels());
}

void Sidebar::_store_category_scroll(const QString& mode) {
    if (ui().sidebar == nullptr || ui().sidebar->verticalScrollBar() == nullptr) {
        return;
    }
    const int value = ui().sidebar->verticalScrollBar()->value();
    if (mode == QLatin1String("playlist")) {
        _playlist_category_scroll = value;
    } else if (mode == QLatin1String("xtream")) {
        _xtream_category_scroll = value;
    }
}

void Sidebar::_restore_category_scroll(const QString& mode) {
    std::optional<int> value;
    if (mode == QLatin1String("playlist")) {
        value = _playlist_category_scroll;
    } else if (mode == QLatin1String("xtream")) {
        value = _xtream_category_scroll;
    }
    if (!value || ui().sidebar == nullptr || ui().sidebar->verticalScrollBar() == nullptr) {
        return;
    }
    _suppress_category_scroll_updates = true;
    const QPointer<QScrollBar> bar = ui().sidebar->verticalScrollBar();
    // The restore runs a moment later; by then another list (a category's
    // channels after a background refresh) may stand in this one's place.
    QTimer::singleShot(50, this, [this, bar, target = *value, generation = _list_generation] {
        if (bar && showing_categories_ && generation == _list_generation) {
            sidebar::settle_layout(ui().sidebar);
            const int maximum = bar->maximum();
            bar->setValue(maximum > 0 ? std::min(target, maximum) : target);
        }
        _suppress_category_scroll_updates = false;
    });
}

void Sidebar::_clear_category_scroll_suppress() {
    _suppress_category_scroll_updates = false;
}

void Sidebar::_on_sidebar_scroll_changed(int value) {
    if (_suppress_category_scroll_updates || !showing_categories_) {
        return;
    }
    if (ui().searchEdit != nullptr && !ui().searchEdit->text().trimmed().isEmpty()) {
        return;
    }
    if (account_open()) {
        if (services().xtream().xtream_level() == QLatin1String("category_list")) {
            _xtream_category_scroll = value;
        }
    } else if (!current_category_) {
        _playlist_category_scroll = value;
    }
}

}  // namespace sidebar
