// A channel row of the chunked fill. It keeps its channel as a position in
// the fill's shared channel list instead of a copy, and hands the record out
// at ROLE_META on request: emptying a list of a whole large playlist then
// frees one allocation less per row and touches none of the record's texts.
// GUI thread, like the list that owns it.
#pragma once

#include "m3u/m3u_parser.h"
#include "sidebar/rows.h"

#include <QList>
#include <QListWidgetItem>

namespace sidebar {

class ChannelRow final : public QListWidgetItem {
public:
    ChannelRow(QList<m3u::Channel> list, int index)
        : QListWidgetItem(list.at(index).name.value_or(QString())), list_(std::move(list)), index_(index) {}

    QVariant data(int role) const override {
        if (role == ROLE_META) {
            return QVariant::fromValue(list_.at(index_));
        }
        return QListWidgetItem::data(role);
    }

    QListWidgetItem* clone() const override { return new ChannelRow(*this); }

    const m3u::Channel& channel() const { return list_.at(index_); }

private:
    QList<m3u::Channel> list_;  // shared with the fill: no copy of the records
    int index_;
};

}  // namespace sidebar
