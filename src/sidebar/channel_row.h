// A channel row of the chunked fill. It keeps its channel as a position in
// the fill's shared channel list instead of a copy, and answers its name,
// address, tooltip, default icon and size from that record and from what the
// fill's rows share, instead of storing them. What is set on the row later
// (a logo, a size) is stored and wins. A row too long for one line carries
// the size the fill measured for it, valid while the list keeps the width it
// was measured at. The logo queue's token is kept in a field of its own
// rather than among the item's stored data, where it would cost every row
// with a logo a further block and a change signal. Rows come from slabs (see
// row_slabs.h): emptying a list of a whole large playlist, the costly step of
// going back or searching, frees a slab at a time. GUI thread, like the list
// that owns it.
#pragma once

#include "core/plain_text.h"
#include "m3u/m3u_parser.h"
#include "sidebar/channel_list.h"
#include "sidebar/channel_row_share.h"
#include "sidebar/logo_queue.h"
#include "sidebar/row_slabs.h"
#include "sidebar/rows.h"

#include <QList>
#include <QListWidget>
#include <QListWidgetItem>
#include <QIcon>
#include <QSize>

#include <optional>

namespace sidebar {

class ChannelRow final : public QListWidgetItem {
public:
    // Told apart from other rows by type() alone: the delegate asks each
    // row's size at every layout and has no time for a cast that checks.
    static constexpr int ROW_TYPE = QListWidgetItem::UserType + 1;

    ChannelRow(ChannelRowShareRef share, int index, bool one_line = false)
        : QListWidgetItem(nullptr, ROW_TYPE), share_(std::move(share)), index_(index), one_line_(one_line) {}

    // The size the fill gave the row, unless one was set on it since: what
    // its size-hint data answers, without going through a QVariant.
    std::optional<QSize> fill_size_hint() const {
        const QSize size = fill_size_with([this] { return max_viewport_width(); });
        return size.isValid() ? std::optional<QSize>(size) : std::nullopt;
    }
    // The same for a row of `list`, invalid when there is none: a layout
    // asks it of every row, so it neither looks the list up nor wraps the
    // size (an optional's flag, written as a byte and read as a word, held
    // the processor up on every row).
    QSize fill_size_in(const ChannelList& list) const {
        return fill_size_with([&list] { return list.max_viewport_width(); });
    }

    // The class is final: every allocation is one row's size.
    static void* operator new(std::size_t) { return row_slabs().allocate(); }
    static void operator delete(void* row) { RowSlabs::release(row); }
    // The rows' slabs; lives as long as the program.
    static RowSlabs& row_slabs() {
        static RowSlabs* slabs = new RowSlabs(sizeof(ChannelRow));
        return *slabs;
    }

    QVariant data(int role) const override {
        if (role == ROLE_META) {
            return QVariant::fromValue(channel());
        }
        if (role == LOGO_TOKEN_ROLE && logo_token_ != 0) return QVariant::fromValue<qulonglong>(logo_token_);
        if (role == Qt::SizeHintRole && !size_stored_) return fill_size();
        QVariant stored = QListWidgetItem::data(role);
        if (stored.isValid()) return stored;
        switch (role) {
        case Qt::DecorationRole:
            // An icon taken away (the row's guide line draws the logo) stays away.
            if (share_->icon && !icon_stored_) return *share_->icon;
            return stored;
        case Qt::DisplayRole:
        case ROLE_NAME:
            return name();
        case ROLE_URL:
            return channel().url;
        case Qt::ToolTipRole:
            return core::plain_tooltip(name());
        default:
            return stored;
        }
    }

    // A size set or taken away later replaces what the fill gave the row.
    void setData(int role, const QVariant& value) override {
        if (role == LOGO_TOKEN_ROLE && value.canConvert<qulonglong>()) {
            // Only the logo queue reads it: nothing shown changes.
            logo_token_ = value.toULongLong();
            return;
        }
        if (role == Qt::SizeHintRole) {
            one_line_ = false;
            measured_ = QSize();
            size_stored_ = true;
        }
        if (role == Qt::DecorationRole) icon_stored_ = true;
        QListWidgetItem::setData(role, value);
    }

    QListWidgetItem* clone() const override { return new ChannelRow(*this); }

    const m3u::Channel& channel() const { return share_->list.at(index_); }
    QString name() const { return channel().name.value_or(QString()); }

    // The size measured for the row at a list whose largest viewport is
    // `viewport_width` wide; the delegate measures again at any other width.
    void set_measured_size(QSize size, int viewport_width) {
        measured_ = size;
        measured_width_ = viewport_width;
    }

private:
    // The size the fill gave the row. Every layout of the list asks each
    // row's size: answered from the row itself, without looking through the
    // item's stored data, a block of its own elsewhere on the heap. On a
    // list of a whole large playlist those look-ups missed the cache row
    // after row and made up most of a layout's time.
    QVariant fill_size() const {
        const std::optional<QSize> size = fill_size_hint();
        return size ? QVariant(*size) : QVariant();
    }

    int max_viewport_width() const { return owner_max_viewport_width(listWidget()); }
    // The fill's size, or an invalid one; `width` gives the list's largest
    // viewport width, asked only of a row too long for one line.
    template <class Width>
    QSize fill_size_with(Width width) const {
        if (size_stored_) return {};
        if (one_line_ && share_->one_line) return *share_->one_line;
        if (measured_.isValid() && width() == measured_width_) return measured_;
        return {};
    }

    ChannelRowShareRef share_;  // never empty
    int index_;
    bool one_line_ = false;
    bool size_stored_ = false;  // a size was set on the row after the fill
    bool icon_stored_ = false;  // an icon was set or taken away after the fill
    QSize measured_;
    int measured_width_ = -1;
    qulonglong logo_token_ = 0;
};

}  // namespace sidebar
