// A channel row of the chunked fill. It keeps its channel as a position in
// the fill's shared channel list instead of a copy, and answers its name,
// address, tooltip, default icon and size from that record and from what the
// fill's rows share, instead of storing them: a row of a whole large playlist
// then costs two small blocks to build and to free (emptying 200,000 rows is
// the costly step of going back or searching). What is set on the row later
// (a logo, a size) is stored and wins. A row too long for one line carries
// the size the fill measured for it, valid while the list keeps the width it
// was measured at. GUI thread, like the list that owns it.
#pragma once

#include "core/plain_text.h"
#include "m3u/m3u_parser.h"
#include "sidebar/rows.h"

#include <QList>
#include <QListWidget>
#include <QListWidgetItem>
#include <QIcon>
#include <QSize>

#include <memory>
#include <optional>

namespace sidebar {

// What every row of one fill shows alike.
struct ChannelRowLook {
    std::optional<QIcon> icon;         // the default channel icon, until a logo comes
    std::optional<QSize> one_line;     // the size of a row whose name fits one line
};

class ChannelRow final : public QListWidgetItem {
public:
    ChannelRow(QList<m3u::Channel> list, int index, std::shared_ptr<const ChannelRowLook> look = {}, bool one_line = false)
        : list_(std::move(list)), index_(index), look_(std::move(look)), one_line_(one_line) {}

    QVariant data(int role) const override {
        if (role == ROLE_META) {
            return QVariant::fromValue(channel());
        }
        QVariant stored = QListWidgetItem::data(role);
        if (stored.isValid()) return stored;
        switch (role) {
        case Qt::SizeHintRole:
            if (one_line_ && look_ && look_->one_line) return *look_->one_line;
            if (measured_.isValid()) {
                const QListWidget* owner = listWidget();
                if (owner != nullptr && owner->maximumViewportSize().width() == measured_width_) return measured_;
            }
            return stored;
        case Qt::DecorationRole:
            if (look_ && look_->icon) return *look_->icon;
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
        if (role == Qt::SizeHintRole) {
            one_line_ = false;
            measured_ = QSize();
        }
        QListWidgetItem::setData(role, value);
    }

    QListWidgetItem* clone() const override { return new ChannelRow(*this); }

    const m3u::Channel& channel() const { return list_.at(index_); }
    QString name() const { return channel().name.value_or(QString()); }

    // The size measured for the row at a list whose largest viewport is
    // `viewport_width` wide; the delegate measures again at any other width.
    void set_measured_size(QSize size, int viewport_width) {
        measured_ = size;
        measured_width_ = viewport_width;
    }

private:
    QList<m3u::Channel> list_;  // shared with the fill: no copy of the records
    int index_;
    std::shared_ptr<const ChannelRowLook> look_;
    bool one_line_ = false;
    QSize measured_;
    int measured_width_ = -1;
};

}  // namespace sidebar
