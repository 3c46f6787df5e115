// Guide members of the now-playing lines: the rows of the sidebar in view
// (plus 8 on each side) get a SidebarEpgWidget while their channel has a
// programme on air and turn plain again when it has none, or when the view
// has gone far from them; a pass puts its changes on the rows together at
// its end. A minute timer, a pause of 120 ms after scrolling or resizing and
// the other areas' calls refresh them. Also the GUI-thread stall watchdog.
// GUI thread.
#include "epg/guide.h"

#include "core/clock.h"
#include "core/diagnostics.h"
#include "epg/autodetect.h"
#include "epg/sidebar_epg_widget.h"
#include "sidebar/channel_list.h"
#include "sidebar/epg_item_delegate.h"
#include "sidebar/guide_row_marker.h"
#include "sidebar/rows.h"
#include "sidebar/sidebar.h"
#include "theme/theme.h"
#include "area/ui.h"
#include "xtream/xtream.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QListWidgetItem>
#include <QProgressBar>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTimer>

#include <QElapsedTimer>

#include <cmath>

namespace epg {

namespace {

// The height the list's item style (its padding) takes from a row before the
// row's widget gets the rest: the list puts the widget into the row's text
// area. A row must be that much taller than its line, or the line is
// squeezed and its texts are cut at the bottom.
int row_padding_height(const QListWidget& list, int width) {
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.widget = &list;
    option.rect = QRect(0, 0, std::max(width, 1), 1000);
    option.features = QStyleOptionViewItem::HasDisplay;
    option.showDecorationSelected = true;
    const QRect text = list.style()->subElementRect(QStyle::SE_ItemViewItemText, &option, &list);
    return std::max(0, option.rect.height() - text.height());
}

}  // namespace

// ---------------------------------------------------------------- refresh

void Guide::_on_visible_epg_refresh_timer() {
    if (sidebar_categories_) return;
    _refresh_visible_epg();
}

void Guide::_on_sidebar_scroll_epg(int) {
    if (sidebar_categories_) return;
    if (ui().searchEdit != nullptr && !ui().searchEdit->text().trimmed().isEmpty()) return;
    if (ui()._epg_scroll_timer != nullptr) ui()._epg_scroll_timer->start();
}

// Search results keep their lines while the list scrolls, but a line wider
// than the list runs under its right edge, where a right-to-left title
// begins: the lines are made again at the new width, search or not.
void Guide::_on_sidebar_resized() {
    if (sidebar_categories_) return;
    if (ui()._epg_scroll_timer != nullptr) ui()._epg_scroll_timer->start();
}

int Guide::_source_offset_hours(const QString& key) {
    const std::optional<core::SourceKey> parsed = core::SourceKey::parse(key);
    if (!parsed) return 0;
    const QString& name = parsed->name;
    const bool account = parsed->is_xtream();
    if (account) {
        // The open account first: it is what the rows show.
        if (const std::optional<playlists::GuideSource> open = _open_account_guide(); open && open->name == name)
            return open->offset_hours;
    }
    const std::vector<playlists::GuideSource> sources = guide_sources();
    const playlists::GuideSource* source = playlists::find_guide_source(sources, account, name);
    return source ? source->offset_hours : 0;
}

void Guide::_refresh_visible_epg() {
    QListWidget* list = ui().sidebar;
    _drop_pending_epg_rows();
    if (list == nullptr || sidebar_categories_ || list->count() == 0) return;
    int offset = 0;
    const QString key = _current_epg_key();
    if (!key.isEmpty()) {
        offset = _source_offset_hours(key);
        _ensure_epg_index_loaded(key);
    }
    const auto [first, last] = _visible_row_range();
    // Painting is not switched off around the pass: Qt paints only once the
    // pass has returned to the event loop anyway, and switching updates of a
    // list that holds hundreds of row widgets off and on again repaints and
    // re-polishes every one of them (over 100 ms on a long list).
    ++_epg_rows_generation;
    _epg_rows_range = {first, last};
    // After a jump the lines left far behind go first, so the new rows get
    // them rather than new ones.
    if (!_epg_rows_lined.empty()) sidebar::change_row_heights(list, [this] { _take_far_epg_lines_off(); });
    _refresh_visible_epg_rows(first, last, offset);
}

std::pair<int, int> Guide::_visible_row_range(int buffer) {
    QListWidget* list = ui().sidebar;
    if (list == nullptr) return {0, -1};
    const int count = list->count();
    if (count == 0) return {0, -1};
    const QListWidgetItem* top = list->itemAt(4, 4);
    const int first = top != nullptr ? std::max(0, list->row(top)) : 0;
    const int height = list->viewport()->height();
    const QListWidgetItem* bottom = list->itemAt(4, std::max(4, height - 4));
    std::optional<int> last;
    int row_height = 0;
    if (bottom != nullptr)
        last = list->row(bottom);
    else
        row_height = list->sizeHintForRow(first);
    return visible_row_range(count, first, last, height, row_height, buffer);
}

std::optional<EpgNowInfo> Guide::_epg_now_info(const QString& channel_name, const QString& tvg_id,
                                               const QString& tvg_name, int offset_hours) {
    const ProgrammeList* list = _match_epg_programmes(channel_name, tvg_id, tvg_name);
    if (list == nullptr || list->empty()) return std::nullopt;
    const std::optional<NowMatch> match = programme_on_air(*list, core::clock().now_secs(), offset_hours);
    if (!match) return std::nullopt;
    const EpgProgramme& p = *match->programme;
    const QString title = QString::fromStdString(p.title);
    const QString desc = QString::fromStdString(p.desc);
    if (core::DEBUG)
        core::debug_print(QStringLiteral("[EPG] now_info match: start=") + QString::number(p.start, 'f', 1) +
                      QStringLiteral(" end=") + QString::number(p.stop, 'f', 1) + QStringLiteral(" title='") + title +
                      QStringLiteral("' desc='") + desc + QLatin1Char('\''));
    EpgNowInfo info;
    info.title = title.isEmpty() ? tr("Now playing") : title;
    info.desc = desc;
    info.start = shifted_time(p.start, offset_hours);
    info.end = shifted_time(p.stop, offset_hours);
    info.percent = match->percent;
    return info;
}

void Guide::_refresh_visible_epg_rows(int first, int last, int offset) {
    QListWidget* list = ui().sidebar;
    if (list == nullptr) return;
    const int width = list->viewport()->width() - 10;
    const auto* rows = qobject_cast<const sidebar::ChannelList*>(list);
    const auto* delegate = qobject_cast<const EpgItemDelegate*>(list->itemDelegate());
    // Six pixels between lines, or what the list's padding takes when that is more.
    const int row_extra = std::max(6, row_padding_height(*list, width + 10));
    // Building a row widget costs about a millisecond: a pass that has spent
    // its share of the event loop goes on at the next turn, unless a newer
    // refresh or another list has come meanwhile.
    QElapsedTimer spent;
    spent.start();
    for (int row = std::max(0, first); row <= last && row < list->count(); ++row) {
        if (spent.elapsed() >= EPG_ROWS_SLICE_MS) {
            _epg_rows_next = {_epg_rows_generation, row, last, offset};
            if (_epg_rows_timer == nullptr) {
                _epg_rows_timer = new QTimer(this);
                _epg_rows_timer->setObjectName(QStringLiteral("guide lines"));
                _epg_rows_timer->setSingleShot(true);
                _epg_rows_timer->setInterval(0);
                connect(_epg_rows_timer, &QTimer::timeout, this, &Guide::_go_on_with_epg_rows);
            }
            _epg_rows_timer->start();
            return;
        }
        QListWidgetItem* item = list->item(row);
        if (item == nullptr) continue;
        QString name = item->data(sidebar::ROLE_NAME).toString();
        if (name.isEmpty()) name = item->text();
        const sidebar::RowItem id = sidebar::row_item(*item);
        const std::optional<EpgNowInfo> info = _epg_now_info(name, id.tvg_id, id.guide_name(), offset);
        QWidget* current = list->itemWidget(item);

        if (!info) {
            // Rows that are already plain keep their own text and measured
            // height: only a row leaving its now-playing line is reset.
            if (current != nullptr)
                _epg_rows_pending.push_back({list->indexFromItem(item), nullptr, false, false, QSize(), name});
            else
                _restore_sidebar_item_icon(item, id.logo);
            continue;
        }

        auto* widget = sidebar::is_guide_row_widget(current) ? qobject_cast<SidebarEpgWidget*>(current) : nullptr;
        const bool fresh = widget == nullptr;
        if (fresh) widget = _make_sidebar_epg_widget();
        _style_sidebar_epg_widget(widget);

        QPixmap pixmap;
        const QSize box = widget->iconLabel->size();
        if (const QIcon* icon = id.logo.isEmpty() ? nullptr : services().sidebar().channel_icon(id.logo))
            pixmap = icon->pixmap(box);
        else if (!item->icon().isNull())
            pixmap = item->icon().pixmap(box);
        const bool clear_icon = !pixmap.isNull();
        if (clear_icon) _set_sidebar_epg_icon(widget, std::nullopt, pixmap);

        widget->channelLabel->setText(name);
        widget->eventLabel->setText(info->title);
        widget->startLabel->setText(clock_text(info->start));
        widget->endLabel->setText(clock_text(info->end));
        const int value = std::clamp(int(info->percent * 100.0), 0, 100);
        if (widget->progress->value() != value) widget->progress->setValue(value);

        if (widget->minimumWidth() != width || widget->maximumWidth() != width) {
            widget->setMinimumWidth(width);
            widget->setMaximumWidth(width);
        }
        // Measured as laid out on its row: the list moves its logo and name
        // to where a plain row draws them, which changes the width its
        // texts wrap in.
        if (delegate != nullptr && rows != nullptr) {
            QStyleOptionViewItem option = rows->layout_option();
            if (const QRect at = list->visualItemRect(item); at.isValid()) option.rect = at;
            delegate->align_guide_line(widget, option, list->indexFromItem(item));
        }
        // In the fonts of its own style sheets: a new line not yet shown
        // measured its title in the list's larger font, a line too many.
        widget->ensurePolished();
        widget->adjustSize();
        // The height of its lines at this width: the widget's own size hint
        // takes a shape of its own for a wrapped name or title, a line too
        // few for a long name, a line too many for a title that fits.
        const int height = widget->hasHeightForWidth() ? widget->heightForWidth(width) : widget->sizeHint().height();
        const QSize hint(width, height + row_extra);
        if (fresh || item->sizeHint() != hint) {
            // Shown now, left of the view where nothing of it is drawn: the
            // first show lays it out and sends its pending events, about a
            // third of a millisecond a line, which the pass's end would
            // otherwise pay for every line of a screenful in one turn.
            if (fresh) {
                widget->move(-2 * width - 100, 0);
                widget->show();
            }
            _epg_rows_pending.push_back({list->indexFromItem(item), widget, fresh, clear_icon, hint, name});
        } else if (clear_icon) {
            sidebar::take_row_icon(item);
        }
    }
    _apply_pending_epg_rows();
}

void Guide::_go_on_with_epg_rows() {
    const EpgRowsNext next = _epg_rows_next;
    if (next.generation != _epg_rows_generation) return;
    if (sidebar_categories_) {
        _drop_pending_epg_rows();
        return;
    }
    _refresh_visible_epg_rows(next.row, next.last, next.offset);
}

void Guide::_apply_pending_epg_rows() {
    std::vector<PendingGuideRow> pending = std::move(_epg_rows_pending);
    _epg_rows_pending.clear();
    // The rows that change height move the rows below them in place: the
    // list would lay all its rows out again after every pass.
    sidebar::change_row_heights(ui().sidebar, [&] { _put_epg_rows(pending); });
}

void Guide::_put_epg_rows(std::vector<PendingGuideRow>& pending) {
    QListWidget* list = ui().sidebar;
    for (PendingGuideRow& change : pending) {
        QListWidgetItem* item = list != nullptr && change.index.isValid() ? list->item(change.index.row()) : nullptr;
        if (item == nullptr) {
            // The row went meanwhile (another list): a line never put on it goes too.
            if (change.fresh) _let_go_of_epg_widget(change.widget.data());
            continue;
        }
        if (!change.fresh && change.widget == nullptr) {
            _make_sidebar_row_plain(item, change.name);
            continue;
        }
        if (change.widget == nullptr) continue;  // gone with its parent
        if (change.clear_icon) sidebar::take_row_icon(item);
        if (item->sizeHint() != change.hint) item->setSizeHint(change.hint);
        if (change.fresh) {
            // The line shows the name; the row's own text would show through
            // it. Readers of the row's name find it in its name role instead.
            if (item->data(sidebar::ROLE_NAME).toString().isEmpty()) item->setData(sidebar::ROLE_NAME, change.name);
            item->setText(QString());
            list->setItemWidget(item, change.widget);
            _epg_rows_lined.push_back(change.index);
        }
    }

    _take_far_epg_lines_off();
}

void Guide::_take_far_epg_lines_off() {
    // Lines far from the rows refreshed go; the rows above the view turning
    // plain do not move it, as the list scrolls by rows. So do the lines
    // out of the rows refreshed that were made for another width of the
    // list (a scroll bar come or gone): wider than the list, they made it
    // scroll across.
    QListWidget* list = ui().sidebar;
    const auto [first, last] = _epg_rows_range;
    const int span = std::max(0, last - first + 1);
    const int keep_first = first - span;
    const int keep_last = last + span;
    const int width = list != nullptr ? list->viewport()->width() - 10 : 0;
    std::vector<QPersistentModelIndex> kept;
    kept.reserve(_epg_rows_lined.size());
    for (const QPersistentModelIndex& index : _epg_rows_lined) {
        QListWidgetItem* item = list != nullptr && index.isValid() ? list->item(index.row()) : nullptr;
        if (item == nullptr || list->itemWidget(item) == nullptr) continue;
        const bool refreshed = index.row() >= first && index.row() <= last;
        if (index.row() >= keep_first && index.row() <= keep_last && (refreshed || item->sizeHint().width() == width)) {
            kept.push_back(index);
            continue;
        }
        _make_sidebar_row_plain(item, item->data(sidebar::ROLE_NAME).toString());
    }
    _epg_rows_lined = std::move(kept);
}

void Guide::_drop_pending_epg_rows() {
    for (const PendingGuideRow& change : _epg_rows_pending)
        if (change.fresh) _let_go_of_epg_widget(change.widget.data());
    _epg_rows_pending.clear();
}

void Guide::_make_sidebar_row_plain(QListWidgetItem* item, const QString& name) {
    QListWidget* list = ui().sidebar;
    if (list == nullptr || item == nullptr) return;
    // Taken off as Qt closes a row's editor, which hands it to the list's
    // delegate: the guide keeps it for another row.
    if (list->itemWidget(item) != nullptr) list->closePersistentEditor(item);
    item->setText(name);
    item->setSizeHint(QSize());
    _restore_sidebar_item_icon(item, sidebar::row_item(*item).logo);
}

// ---------------------------------------------------------------- row widget

// Made inside the list's viewport, where the row will hold it, and hidden
// until its pass has filled it in: polished and measured there once. Made
// elsewhere, putting it on its row would polish it again under the list's
// style sheet.
SidebarEpgWidget* Guide::_make_sidebar_epg_widget() {
    QListWidget* list = ui().sidebar;
    QWidget* parent = list != nullptr ? list->viewport() : nullptr;
    // The list hands the lines it lets go of to the guide, which keeps some.
    if (auto* delegate = list != nullptr ? qobject_cast<EpgItemDelegate*>(list->itemDelegate()) : nullptr;
        delegate != nullptr && !delegate->has_widget_keeper())
        delegate->set_widget_keeper([guide = QPointer<Guide>(this)](QWidget* widget) {
            return guide != nullptr && guide->_keep_spare_epg_widget(widget);
        });
    while (!_spare_epg_widgets.empty()) {
        QPointer<SidebarEpgWidget> spare = _spare_epg_widgets.back();
        _spare_epg_widgets.pop_back();
        if (spare == nullptr || spare->parentWidget() != parent) continue;
        spare->clear();
        return spare;
    }
    auto* widget = new SidebarEpgWidget(parent);
    widget->hide();
    return widget;
}

bool Guide::_keep_spare_epg_widget(QWidget* widget) {
    QListWidget* list = ui().sidebar;
    auto* line = sidebar::is_guide_row_widget(widget) ? qobject_cast<SidebarEpgWidget*>(widget) : nullptr;
    if (line == nullptr || list == nullptr || line->parentWidget() != list->viewport() ||
        _spare_epg_widgets.size() >= SPARE_EPG_WIDGETS_MAX)
        return false;
    // The list watched it while it stood on a row.
    line->removeEventFilter(list);
    line->hide();
    _spare_epg_widgets.emplace_back(line);
    return true;
}

void Guide::_let_go_of_epg_widget(SidebarEpgWidget* widget) {
    if (!_keep_spare_epg_widget(widget)) delete widget;
}

void Guide::_style_sidebar_epg_widget(SidebarEpgWidget* w) {
    if (w == nullptr) return;
    const std::map<QString, QString> palette = services().theme().palette();
    const auto colour = [&palette](const QString& key, const char* fallback) {
        const auto it = palette.find(key);
        return it != palette.end() && !it->second.isEmpty() ? it->second : QString::fromLatin1(fallback);
    };
    const QString text = colour(QStringLiteral("text"), "#1a1c1f");
    const QString muted = colour(QStringLiteral("subtext"), "#5b6375");
    // The title is the accent where that reads both on the list and on the
    // playing row's selection, which lies under the line; else the accent
    // drawn toward the text colour as far as it takes.
    theme::Palette row_colours = palette;
    row_colours[QStringLiteral("accent")] = colour(QStringLiteral("accent"), "#2b7cff");
    row_colours[QStringLiteral("text")] = text;
    const QString title = theme::list_row_colours(row_colours).title.name();
    set_style_sheet_if_changed(w->channelLabel, QStringLiteral("color:") + text + QStringLiteral("; font-weight:600; font-size:14px;"));
    set_style_sheet_if_changed(w->eventLabel, QStringLiteral("color:") + title + QStringLiteral("; font-size:12px; padding:2px 0;"));
    const QString time_style = QStringLiteral("color:") + muted + QStringLiteral("; font-size:11px;");
    set_style_sheet_if_changed(w->startLabel, time_style);
    set_style_sheet_if_changed(w->endLabel, time_style);
    set_style_sheet_if_changed(w->progress, services().theme()._progress_bar_stylesheet());
}

void Guide::_set_sidebar_epg_icon(QWidget* widget, const std::optional<QIcon>& icon,
                                  const std::optional<QPixmap>& pixmap) {
    auto* row = qobject_cast<SidebarEpgWidget*>(widget);
    if (row == nullptr || row->iconLabel == nullptr) return;
    QLabel* label = row->iconLabel;
    QPixmap chosen = pixmap ? *pixmap : QPixmap();
    if (chosen.isNull() && icon && !icon->isNull()) chosen = icon->pixmap(label->size());
    if (chosen.isNull()) return;
    const QPixmap scaled = chosen.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!scaled.isNull()) label->setPixmap(scaled);
}

void Guide::_restore_sidebar_item_icon(QListWidgetItem* item, const QString& logo) {
    if (item == nullptr || !item->icon().isNull()) return;
    sidebar::Sidebar& bar = services().sidebar();
    if (!logo.isEmpty()) {
        if (const QIcon* icon = bar.channel_icon(logo)) {
            item->setIcon(*icon);
            return;
        }
        bar.queue_icon(logo, item);
        bar.start_icon_queue();
        return;
    }
    if (!account_open() && bar.default_icon()) item->setIcon(*bar.default_icon());
}

// ---------------------------------------------------------------- stall watchdog

void Guide::_start_stall_watchdog() {
    _stall.reset();
    _stall_clock.emplace();
    _stall_clock->start();
    _stall_last = _stall_clock->elapsed();
    _stall_timer = new QTimer(this);
    _stall_timer->setInterval(16);
    connect(_stall_timer, &QTimer::timeout, this, &Guide::_on_stall_tick);
    _stall_timer->start();
}

void Guide::_on_stall_tick() {
    if (!_stall_clock) return;
    const qint64 now = _stall_clock->elapsed();
    const qint64 gap = now - _stall_last;
    _stall_last = now;
    if (_stall.tick(gap))
        core::debug_print(QStringLiteral("[STALL] GUI thread blocked ") + QString::number(gap) + QStringLiteral(" ms"));
}

StallReport Guide::stall_report() const {
    StallReport r;
    r.worst_ms = _stall.worst_ms;
    r.over_100ms = _stall.over_100;
    r.sizehint_calls = sidebar::EPG_SIZEHINT_CALLS;
    return r;
}

void Guide::reset_stall_report() {
    _stall.reset();
    if (_stall_clock) _stall_last = _stall_clock->elapsed();
}

}  // namespace epg
