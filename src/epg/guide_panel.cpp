// Guide members of the side panel over the video and of the live guide
// context it shows: the context is completed and stored as the playback and
// the channel list set it, the panel lists the context's programmes from the
// open source's index (or, for a live Xtream channel the index lacks, from
// its server's short guide: guide_short_epg.cpp) with the one on air marked
// and scrolled to the top, re-wraps its rows to the list's width and shows
// the channel's logo. GUI thread.
#include "epg/guide.h"

#include "core/clock.h"
#include "core/diagnostics.h"
#include "core/next_turn.h"
#include "core/plain_text.h"
#include "core/prompt.h"
#include "epg/sidebar_epg_widget.h"
#include "playback/playback.h"
#include "playlists/playlists.h"
#include "player/mpv_widget.h"
#include "sidebar/guide_row_marker.h"
#include "sidebar/rows.h"
#include "sidebar/sidebar.h"
#include "theme/theme.h"
#include "area/ui.h"
#include "xtream/xtream.h"

#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPointer>
#include <QElapsedTimer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace epg {

namespace {

QString colour(const std::map<QString, QString>& colours, const char* key) {
    const auto it = colours.find(QString::fromLatin1(key));
    return it == colours.end() ? QString() : it->second;
}

// The style sheets of a programme row's three labels, by position.
QString label_style(int position, const QString& text_colour, const QString& desc_colour) {
    switch (position) {
    case 0:
        return QStringLiteral("font-weight: 600; padding: 2px 4px; color: ") + text_colour +
               QStringLiteral("; background: transparent; border: none;");
    case 1:
        return QStringLiteral("font-size: 13px; padding: 2px 4px; color: ") + text_colour +
               QStringLiteral("; background: transparent; border: none;");
    default:
        return QStringLiteral("color: ") + desc_colour +
               QStringLiteral("; font-size: 12px; padding: 3px 4px; background: transparent; border: none;");
    }
}

QLabel* row_label(const QString& text, QSizePolicy::Policy vertical, QWidget* row) {
    auto* label = core::plain_label(text, row);  // guide texts
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setSizePolicy(QSizePolicy::Expanding, vertical);
    return label;
}

}  // namespace

// ---------------------------------------------------------------- live guide context

LiveContext Guide::completed_live_context(const LiveContext& ctx) {
    if (!ctx.present) return {};
    LiveContext completed = ctx;
    // The account that gives the offset: the context's own (found again by
    // name when the context carries only its reference), else the open
    // Xtream account; without one, the open playlist's offset.
    std::optional<playlists::GuideSource> account;
    if (ctx.names_account) {
        account = ctx.account;
        if (!account) {
            // Named but not found: an account without an offset.
            account.emplace();
            account->kind = playlists::GuideSource::Kind::Account;
            if (std::optional<playlists::GuideSource> open = _open_account_guide();
                open && open->name == ctx.account_name) {
                account = std::move(open);
            } else if (const std::vector<playlists::GuideSource> sources = guide_sources();
                       const playlists::GuideSource* stored = playlists::find_guide_source(sources, true, ctx.account_name)) {
                account = *stored;
            }
        }
    } else {
        account = _open_account_guide();
    }
    const int source_offset = account ? 0 : _source_offset_hours(_current_epg_key());
    complete_live_context(completed, account ? &*account : nullptr, source_offset);
    return completed;
}

void Guide::_set_current_live_epg(const LiveContext& ctx) {
    if (ctx.present) {
        _live = completed_live_context(ctx);
    } else {
        _live = {};
        _hide_epg_panel();
    }
    Q_EMIT liveContextChanged(_live);
}

void Guide::on_channel_starting(const playback::NowPlaying& now) {
    if (now.keeps_guide_context) return;
    // A channel of a list replaces the context of the one before: its panel goes first.
    if (now.as_channel && now.guide_context.present) _set_current_live_epg({});
    _set_current_live_epg(now.guide_context);
}

void Guide::_ensure_current_live_epg() {
    if (_live.present) return;
    if (LiveContext found = playing_live_context(); found.present) _set_current_live_epg(found);
}

LiveContext Guide::playing_live_context() {
    const QString url = ui().videoWidget != nullptr ? ui().videoWidget->current_url.value_or(QString()) : QString();
    if (url.isEmpty()) return {};
    if (!account_open()) return _playlist_live_context(url);
    const xtream::Xtream& xt = services().xtream();
    if (xt.xtream_current_kind() != QStringLiteral("live")) return {};
    const xtream::Item* found = nullptr;
    for (const xtream::Item& item : xt.current_items()) {
        if (item.channel.url == url && item.is_live()) {
            found = &item;
            break;
        }
    }
    if (found == nullptr) return {};
    const core::ServerValue& stream_id = found->id();
    const std::optional<core::SourceKey> account = xt.source_key();
    if (stream_id.empty() || !account) return {};
    QString name = found->channel.name;
    if (name.isEmpty()) name = services().playback().current_channel_name().value_or(QString());
    if (name.isEmpty()) name = tr("Live");
    return completed_live_context(xtream_live_context(
        stream_id, account->name, {}, name, found->channel.logo));
}

// A playlist channel that its playlist's guide has programmes for: the
// context the channel row's "TV Guide" entry opens, so that the View menu
// offers the guide of the playing channel too.
LiveContext Guide::_playlist_live_context(const QString& url) {
    const auto found = std::ranges::find(services().playlists().channels(), url, &m3u::Channel::url);
    if (found == services().playlists().channels().end()) return {};
    const QString name = found->name.value_or(QString());
    const QString tvg_id = found->tvg_id.value_or(QString());
    if (_match_epg_programmes(name, tvg_id, QString()) == nullptr) return {};
    QString shown = services().playback().current_channel_name().value_or(QString());
    if (shown.isEmpty()) shown = name;
    return completed_live_context(playlist_live_context(tvg_id, shown, found->logo.value_or(QString())));
}

void Guide::_open_epg_for_current() {
    if (!_live.present) {
        core::prompts().information(window_widget(), tr("TV Guide"), tr("EPG is only available for live Xtream API streams."));
        return;
    }
    // A newer ask drops the short guide an older one still waits for.
    const quint64 generation = ++_short_epg_generation;
    // A copy: showing the panel may set the context anew.
    const LiveContext live = _live;
    if (_show_epg_from_index(live)) return;
    // A live Xtream channel that the index has nothing for: its server's
    // short guide, shown when it comes (or the box then).
    if (_fetch_short_epg(live, generation)) return;
    _say_no_cached_guide();
}

void Guide::_say_no_cached_guide() {
    core::prompts().information(window_widget(), tr("TV Guide"),
                                tr("No cached TV guide entries for this channel. Update the TV guide from Manage "
                                   "Playlists to refresh the cache."));
}

// ---------------------------------------------------------------- side panel

Guide::PanelRow Guide::_panel_row(double start, double stop, const QString& title, const QString& desc, int offset,
                                  double now) {
    PanelRow row;
    row.shown_start = shifted_time(start, offset);
    row.shown_stop = shifted_time(stop, offset);
    std::tie(row.title, row.desc) = programme_lines(title, desc);
    if (row.title.isEmpty()) row.title = tr("(No title)");
    row.current = row.shown_start <= now && now <= row.shown_stop;
    return row;
}

bool Guide::_show_epg_from_index(const LiveContext& ctx) {
    QListWidget* list = ui().epgList;
    const QString key = _current_epg_key();
    if (list == nullptr || key.isEmpty() || !_state->_epg_indices.contains(key)) return false;
    const QString& tvg_id = ctx.tvg_id;
    const QString& tvg_name = ctx.tvg_name;
    QString channel = ctx.channel_name;
    if (channel.isEmpty()) channel = QStringLiteral("Channel");
    const ProgrammeList* programmes = _match_epg_programmes(channel, tvg_id, tvg_name);
    const QString who = channel + QStringLiteral(" (tvg_id=") + tvg_id + QStringLiteral(", tvg_name=") + tvg_name +
                        QLatin1Char(')');
    if (programmes == nullptr || programmes->empty()) {
        core::debug_print(QStringLiteral("[EPG] No cached programmes for ") + who);
        return false;
    }
    const int offset = ctx.offset_hours;
    if (core::DEBUG) {
        QStringList sample;
        for (size_t i = 0; i < programmes->size() && i < 5; ++i) {
            const EpgProgramme& p = (*programmes)[i];
            sample << QStringLiteral("(%1, %2, '%3')").arg(p.start, 0, 'f', 0).arg(p.stop, 0, 'f', 0).arg(QString::fromStdString(p.title));
        }
        core::debug_print(QStringLiteral("[EPG] Cached programmes for ") + who + QStringLiteral(" count=") +
                          QString::number(programmes->size()) + QStringLiteral(" sample=[") +
                          sample.join(QStringLiteral(", ")) + QLatin1Char(']'));
    }

    QElapsedTimer opened;
    opened.start();
    const double now = core::clock().now_secs();
    std::vector<PanelRow> rows;
    rows.reserve(programmes->size());
    for (const EpgProgramme& p : *programmes) {
        const QString raw_title = QString::fromStdString(p.title);
        const QString raw_desc = QString::fromStdString(p.desc);
        if (core::DEBUG)
            core::debug_print(QStringLiteral("[EPG] listing entry raw: start=") + QString::number(p.start, 'f', 0) +
                              QStringLiteral(" end=") + QString::number(p.stop, 'f', 0) + QStringLiteral(" title='") +
                              raw_title + QStringLiteral("' desc='") + raw_desc + QLatin1Char('\''));
        rows.push_back(_panel_row(p.start, p.stop, raw_title, raw_desc, offset, now));
    }
    const qsizetype n = qsizetype(programmes->size());
    _fill_epg_panel(ctx, std::move(rows),
                    n == 1 ? tr("1 programme (cached)")
                           : tr("{n} programmes (cached)").replace(QStringLiteral("{n}"), QString::number(n)),
                    opened);
    return true;
}

void Guide::_fill_epg_panel(const LiveContext& ctx, std::vector<PanelRow> rows, const QString& status,
                            const QElapsedTimer& opened) {
    QListWidget* list = ui().epgList;
    if (list == nullptr) return;
    // Rows are only items at first; their widgets are built for the rows in
    // view at once and for the rest a slice at a time (a 14-day channel holds
    // hundreds, and a widget costs milliseconds).
    ++_panel_pass;
    _clear_panel_rows(list);
    _panel_rows = std::move(rows);
    const PanelWidths widths = panel_widths(list->viewport()->width());
    int on_air = -1;
    for (size_t i = 0; i < _panel_rows.size(); ++i)
        if (_panel_rows[i].current) on_air = int(i);
    // Scrolled by whole rows, the row at the top stays there while the rows
    // above it are built and change height.
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    for (size_t i = 0; i < _panel_rows.size(); ++i) {
        auto* item = new QListWidgetItem();
        item->setSizeHint(QSize(widths.item, PANEL_ROW_GUESS));
        list->addItem(item);
    }
    if (on_air >= 0) list->scrollToItem(list->item(on_air), QAbstractItemView::PositionAtTop);

    if (ui().epgStatus != nullptr) ui().epgStatus->setText(status);
    if (ui().epgTitle != nullptr) {
        const QString& shown = ctx.channel_name;
        ui().epgTitle->setText(
            tr("TV Guide - {channel}").replace(QStringLiteral("{channel}"), shown.isEmpty() ? tr("Channel") : shown));
    }
    _update_epg_header_logo(ctx);
    // Placing and showing the panel resizes the list, maybe more than once;
    // the rows are laid out after that, once (a row costs milliseconds).
    _panel_placing = true;
    services().theme()._layout_epg_panel();
    if (ui().epgPanel != nullptr) {
        ui().epgPanel->show();
        ui().epgPanel->raise();
    }
    _panel_placing = false;
    _lay_out_panel_rows(on_air >= 0 ? on_air : 0, &opened);
    // Again now that the panel is shown and laid out: a scroll made on a
    // hidden list may not land. With several rows on air, the first wins.
    for (size_t i = 0; i < _panel_rows.size(); ++i) {
        if (_panel_rows[i].current) {
            list->scrollToItem(list->item(int(i)), QAbstractItemView::PositionAtTop);
            break;
        }
    }
}

void Guide::_relayout_epg_items() {
    QListWidget* list = ui().epgList;
    if (list == nullptr || _panel_placing) return;
    ++_panel_pass;
    _retire_built_panel_rows();
    // The rows in view follow the new width now, the others a slice at a time.
    const QListWidgetItem* top = list->itemAt(4, 4);
    _lay_out_panel_rows(top != nullptr ? list->row(top) : 0);
}

void Guide::_clear_panel_rows(QListWidget* list) {
    // Emptying the list with its row widgets on it hides each of them (and
    // their labels) in one turn, and leaves them all to be deleted in the
    // next: with a thousand rows, 20 ms and over 100 ms. Each row is taken
    // off its item instead, without its deferred deletion. Only the rows
    // over the viewport need hiding; the others are moved out of it sideways,
    // where a later scroll of the new rows (vertical only) cannot bring them
    // back, and are deleted a slice at a time before the new rows are built.
    QWidget* viewport = list->viewport();
    const QRect seen = viewport->rect();
    const int away = -2 * std::max(viewport->width(), 1) - 100;
    std::vector<QPointer<QWidget>> rows;
    rows.reserve(size_t(list->count()));
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        QWidget* row = list->itemWidget(item);
        if (row == nullptr) continue;
        list->removeItemWidget(item);
        // Cancelled at once, while the queue holds only this row's deletion:
        // once a thousand are queued, each cancellation searches them all.
        QCoreApplication::removePostedEvents(row, QEvent::DeferredDelete);
        if (row->geometry().intersects(seen))
            row->hide();
        else
            row->move(away, row->y());
        rows.emplace_back(row);
    }
    list->clear();
    _retire_built_panel_rows();
    if (rows.empty()) return;
    const bool idle = _retired_panel_rows.empty();
    _retired_panel_rows.insert(_retired_panel_rows.end(), rows.begin(), rows.end());
    if (idle) core::next_turn(this, [this] { _delete_retired_panel_rows(); });
}

void Guide::_retire_built_panel_rows() {
    // Already beside the viewport, where no vertical scroll brings them in.
    if (_panel_built.empty()) return;
    const bool idle = _retired_panel_rows.empty();
    for (BuiltPanelRow& built : _panel_built)
        if (built.widget) _retired_panel_rows.emplace_back(built.widget);
    _panel_built.clear();
    _panel_built_ns = 0;
    if (idle && !_retired_panel_rows.empty()) core::next_turn(this, [this] { _delete_retired_panel_rows(); });
}

std::vector<QWidget*> Guide::panel_rows_off_list() const {
    std::vector<QWidget*> rows;
    rows.reserve(_panel_built.size());
    for (const BuiltPanelRow& built : _panel_built)
        if (built.widget) rows.push_back(built.widget.data());
    return rows;
}

void Guide::on_palette_changed() { services().theme().restyle_epg_rows(panel_rows_off_list()); }

void Guide::_delete_retired_panel_rows() {
    QElapsedTimer spent;
    spent.start();
    while (!_retired_panel_rows.empty() && spent.elapsed() < EPG_ROWS_SLICE_MS) {
        delete _retired_panel_rows.back().data();
        _retired_panel_rows.pop_back();
    }
    if (!_retired_panel_rows.empty()) core::next_turn(this, [this] { _delete_retired_panel_rows(); });
}

QWidget* Guide::_build_panel_row(int index, QWidget* parent) {
    const PanelRow& data = _panel_rows[size_t(index)];
    const std::map<QString, QString> colours = services().theme()._get_epg_theme_colors();
    // Made inside the list's viewport, the row's own style first and then its
    // labels: each widget is styled once, not again when it is moved into
    // its parent (style sheets make that costly).
    auto* row = new QWidget(parent);
    if (data.current) {
        row->setObjectName(QStringLiteral("epg_current_item"));
        row->setStyleSheet(QStringLiteral("background: ") + colour(colours, "current_bg") +
                           QStringLiteral("; border: 1px solid ") + colour(colours, "current_border") +
                           QStringLiteral("; border-radius: 6px;"));
    } else {
        row->setStyleSheet(QStringLiteral("background: transparent;"));
    }
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(2);
    const QString text_colour = colour(colours, data.current ? "current_text" : "text");
    const QString desc_colour = colour(colours, data.current ? "current_subtext" : "subtext");
    QList<QLabel*> labels{row_label(panel_time_line(data.shown_start, data.shown_stop), QSizePolicy::Preferred, row),
                          row_label(data.title, QSizePolicy::Preferred, row)};
    if (!data.desc.isEmpty()) labels << row_label(data.desc, QSizePolicy::MinimumExpanding, row);
    for (int i = 0; i < labels.size(); ++i) {
        labels[i]->setStyleSheet(label_style(i, text_colour, desc_colour));
        layout->addWidget(labels[i]);
    }
    return row;
}

bool Guide::_lay_out_panel_row(QListWidget* list, int index, const PanelWidths& widths, bool attach) {
    QListWidgetItem* item = list->item(index);
    if (item == nullptr) return false;
    QWidget* row = list->itemWidget(item);
    const bool fresh = row == nullptr;
    if (fresh) {
        row = _build_panel_row(index, list->viewport());
    } else if (row->minimumWidth() == widths.item && row->maximumWidth() == widths.item) {
        return false;  // already laid out for this width
    }
    row->setMinimumWidth(widths.item);
    row->setMaximumWidth(widths.item);
    const int label_width = std::max(80, widths.text);
    for (QLabel* label : row->findChildren<QLabel*>()) {
        label->setWordWrap(true);
        label->setMinimumWidth(label_width);
        label->setMaximumWidth(label_width);
    }
    if (row->layout() != nullptr) row->layout()->activate();
    const QSize hint(widths.item, row->sizeHint().height() + 8);
    if (fresh && !attach) {
        // Shown now, beside the viewport where nothing of it is drawn: the
        // first show polishes it under the style sheets and lays it out,
        // which would otherwise fall on the turn that puts its batch on the list.
        row->move(-2 * std::max(list->viewport()->width(), 1) - 100, 0);
        row->show();
        _panel_built.push_back({index, row, hint});
        return false;
    }
    if (item->sizeHint() != hint) item->setSizeHint(hint);
    if (fresh) list->setItemWidget(item, row);
    return true;
}

void Guide::_lay_out_panel_rows(int first, const QElapsedTimer* opened) {
    QListWidget* list = ui().epgList;
    if (list == nullptr || list->count() == 0) return;
    first = std::clamp(first, 0, list->count() - 1);
    _cover_panel_view(_panel_pass, first, first, 0, opened);
}

void Guide::_cover_panel_view(quint64 pass, int first, int row, int covered, const QElapsedTimer* opened) {
    QListWidget* list = ui().epgList;
    if (list == nullptr || pass != _panel_pass) return;
    const PanelWidths widths = panel_widths(list->viewport()->width());
    // The rows from `first` down until the viewport is covered now: they are
    // what the user sees. The ones below come first in the next turn. An
    // opening that has already spent its share of the turn (taking the rows
    // of the fill before off the list, making the items) leaves the rest of
    // the view to the next turn, so that the paint after it stays short.
    const int height = std::max(list->viewport()->height(), 1);
    for (; row < list->count() && covered < height; ++row) {
        if (opened != nullptr && row > first && opened->elapsed() >= PANEL_OPEN_MS) break;
        _lay_out_panel_row(list, row, widths, true);
        covered += list->item(row)->sizeHint().height();
    }
    list->doItemsLayout();
    if (row < list->count() && covered < height) {
        core::next_turn(this, [this, pass, first, row, covered] { _cover_panel_view(pass, first, row, covered, nullptr); });
        return;
    }
    // The rest from the next turn of the event loop on: a fill lays its rows
    // out several times before the panel shows (placed, shown, resized), and
    // only the last pass goes on.
    core::next_turn(this, [this, pass, row, above = first - 1] { _continue_panel_rows(pass, row, above); });
}

void Guide::_continue_panel_rows(quint64 pass, int below, int above) {
    QListWidget* list = ui().epgList;
    if (list == nullptr || pass != _panel_pass) return;
    const auto again = [this, pass, &below, &above] {
        core::next_turn(this, [this, pass, below, above] { _continue_panel_rows(pass, below, above); });
    };
    // The rows of the fill before go first: while they stand beside the new
    // ones, every paint and layout of the list goes over both.
    if (!_retired_panel_rows.empty()) {
        again();
        return;
    }
    if (below >= list->count() && above < 0) {
        if (!_panel_built.empty()) _attach_panel_rows(pass, below, above);
        return;
    }
    const PanelWidths widths = panel_widths(list->viewport()->width());
    QElapsedTimer spent;
    spent.start();
    bool changed = false;
    // The rows below the ones in view first (the user reads on), then
    // upwards. New rows wait beside the list for their batch; a re-wrap
    // changes rows on it, and the list's layout after them moves every row
    // on it, so the slice leaves room for that as the last one took.
    const qint64 room = EPG_ROWS_SLICE_MS * 1'000'000 - _panel_layout_ns;
    do {
        if (below < list->count())
            changed |= _lay_out_panel_row(list, below++, widths, false);
        else
            changed |= _lay_out_panel_row(list, above--, widths, false);
    } while ((below < list->count() || above >= 0) && spent.nsecsElapsed() < (changed ? room : EPG_ROWS_SLICE_MS * 1'000'000));
    _panel_built_ns += spent.nsecsElapsed();
    if (changed) {
        const qint64 before = spent.nsecsElapsed();
        list->doItemsLayout();
        _panel_layout_ns = spent.nsecsElapsed() - before;
    }
    const bool done = below >= list->count() && above < 0;
    // A batch goes on the list in a turn of its own once its rows took a
    // while to build, so that the list is laid out once for many rows.
    if (!_panel_built.empty() && (done || _panel_built_ns >= PANEL_BATCH_NS)) {
        core::next_turn(this, [this, pass, below, above] { _attach_panel_rows(pass, below, above); });
        return;
    }
    if (done) return;
    again();
}

void Guide::_attach_panel_rows(quint64 pass, int below, int above) {
    QListWidget* list = ui().epgList;
    if (list == nullptr || pass != _panel_pass) return;
    QElapsedTimer spent;
    spent.start();
    // Put on the list up to a slice's worth, then laid out once: that layout
    // visits every row on the list and grows with it.
    size_t taken = 0;
    for (; taken < _panel_built.size() && (taken == 0 || spent.elapsed() < EPG_ROWS_SLICE_MS); ++taken) {
        BuiltPanelRow& built = _panel_built[taken];
        if (!built.widget) continue;
        QListWidgetItem* item = list->item(built.index);
        if (item == nullptr || list->itemWidget(item) != nullptr) {
            // The list was emptied or the row built meanwhile.
            delete built.widget.data();
            continue;
        }
        if (item->sizeHint() != built.hint) item->setSizeHint(built.hint);
        list->setItemWidget(item, built.widget);
    }
    _panel_built.erase(_panel_built.begin(), _panel_built.begin() + qsizetype(taken));
    if (_panel_built.empty()) _panel_built_ns = 0;
    const qint64 before = spent.nsecsElapsed();
    list->doItemsLayout();
    _panel_layout_ns = spent.nsecsElapsed() - before;
    if (!_panel_built.empty()) {
        core::next_turn(this, [this, pass, below, above] { _attach_panel_rows(pass, below, above); });
        return;
    }
    if (below >= list->count() && above < 0) return;
    core::next_turn(this, [this, pass, below, above] { _continue_panel_rows(pass, below, above); });
}

void Guide::_update_epg_header_logo(const LiveContext& ctx) {
    QLabel* logo = ui().epgLogo;
    if (logo == nullptr) return;
    const QString& url = ctx.logo;
    QPixmap picture;
    if (!url.isEmpty())
        if (const QIcon* icon = services().sidebar().channel_icon(url)) picture = icon->pixmap(logo->size());
    // The channel list's current row stands in only when it is the context's
    // own channel: another row's logo would name the wrong channel.
    QListWidget* bar = ui().sidebar;
    QListWidgetItem* row = bar != nullptr ? bar->currentItem() : nullptr;
    if (picture.isNull() && row != nullptr && ctx.present) {
        QString name = row->data(sidebar::ROLE_NAME).toString();
        if (name.isEmpty()) name = row->text();
        const sidebar::RowItem id = sidebar::row_item(*row);
        const QString& ctx_id = ctx.tvg_id;
        const bool same = (!name.isEmpty() && name == ctx.channel_name) ||
                          (!ctx_id.isEmpty() && id.tvg_id.compare(ctx_id, Qt::CaseInsensitive) == 0);
        if (same) {
            QWidget* widget = bar->itemWidget(row);
            if (sidebar::is_guide_row_widget(widget)) {
                if (auto* line = qobject_cast<SidebarEpgWidget*>(widget)) picture = line->iconLabel->pixmap();
            } else if (!row->icon().isNull()) {
                picture = row->icon().pixmap(logo->size());
            }
        }
    }
    if (!picture.isNull()) {
        logo->setPixmap(picture.scaled(logo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        logo->show();
    } else {
        logo->clear();
        logo->hide();
    }
}

void Guide::_hide_epg_panel() {
    // A panel closed while a short guide is on its way stays closed.
    ++_short_epg_generation;
    if (ui().epgPanel != nullptr) ui().epgPanel->hide();
}

}  // namespace epg
