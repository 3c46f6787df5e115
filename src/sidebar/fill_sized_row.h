// A row of a chunked fill that is not a playlist channel (an Xtream item).
// The list lays every row out again each time a chunk goes in, asking each
// row's size; a plain item answers that from its stored data, a block of its
// own elsewhere on the heap, and a long list's layouts grew with every chunk.
// This row answers the one-line size the fill gave it from a field of its
// own. A size set on the row later (a guide line, or taken away) wins. GUI
// thread, like the list that owns it.
#pragma once

#include "sidebar/channel_list.h"

#include <QListWidgetItem>
#include <QSize>
#include <QString>
#include <QVariant>

#include <optional>

namespace sidebar {

class FillSizedRow : public QListWidgetItem {
public:
    // Told apart from other rows by type() alone, as the delegate asks; a
    // row of a class made from this one has the same type.
    static constexpr int ROW_TYPE = QListWidgetItem::UserType + 2;

    explicit FillSizedRow(const QString& text) : QListWidgetItem(text, nullptr, ROW_TYPE) {}

    // The size the fill gave the row, unless one was set on it since or the
    // list's width changed from the one it was given for.
    std::optional<QSize> fill_size_hint() const {
        const QSize size = fill_size_with([this] { return max_viewport_width(); });
        return size.isValid() ? std::optional<QSize>(size) : std::nullopt;
    }
    // The same for a row of `list`, invalid when there is none, for the
    // layout that asks it of every row.
    QSize fill_size_in(const ChannelList& list) const {
        return fill_size_with([&list] { return list.max_viewport_width(); });
    }
    void set_fill_size(QSize size) { fill_size_ = size; }
    // A size that holds only while the list keeps its present width (rows
    // that stay while the user may widen or narrow the list: a text that
    // fits on one line at one width may not at another).
    void set_fill_size_for_this_width(QSize size) {
        fill_size_ = size;
        sized_for_width_ = max_viewport_width();
    }

    QVariant data(int role) const override {
        if (role == Qt::SizeHintRole) {
            if (const std::optional<QSize> size = fill_size_hint()) return *size;
        }
        return QListWidgetItem::data(role);
    }

    void setData(int role, const QVariant& value) override {
        if (role == Qt::SizeHintRole) size_stored_ = true;
        QListWidgetItem::setData(role, value);
    }

    QListWidgetItem* clone() const override { return new FillSizedRow(*this); }

protected:
    // A row that answers its text itself.
    FillSizedRow() : QListWidgetItem(nullptr, ROW_TYPE) {}
    FillSizedRow(const FillSizedRow&) = default;

private:
    int max_viewport_width() const { return owner_max_viewport_width(listWidget()); }
    // The fill's size, or an invalid one; `width` gives the list's largest
    // viewport width, asked only of a size kept for one width.
    template <class Width>
    QSize fill_size_with(Width width) const {
        if (size_stored_ || !fill_size_.isValid()) return {};
        if (sized_for_width_ >= 0 && width() != sized_for_width_) return {};
        return fill_size_;
    }

    QSize fill_size_;
    int sized_for_width_ = -1;  // the list's width the size holds for, or -1: any
    bool size_stored_ = false;  // a size was set on the row after the fill
};

}  // namespace sidebar
