// A row of an Xtream category or of a search in one. It keeps its item as a
// position in the list the rows share instead of a copy, and answers its
// name, address, tooltip, default icon and item record from that record on
// request: a category of tens of thousands of items made tens
// of blocks per row, all freed again on the GUI thread each time the list was
// emptied (a search typed, the category left). What is set on the row later
// (a logo, a size, a text) is stored and wins. GUI thread, like the list that
// owns it.
#pragma once

#include "sidebar/fill_sized_row.h"
#include "xtream/records.h"

#include <QIcon>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <memory>
#include <optional>

namespace xtream {

// What the rows of one list share: the items and the default icon.
struct XtreamRowShare {
    std::shared_ptr<const Items> items;
    std::optional<QIcon> icon;  // the default icon, until a logo comes
};

// The shown name of an item: its name, or "Unnamed".
QString shown_name(const Item& item);

class XtreamRow final : public sidebar::FillSizedRow {
public:
    XtreamRow(std::shared_ptr<const XtreamRowShare> share, std::size_t position)
        : share_(std::move(share)), position_(position) {}

    const Item& item() const { return (*share_->items)[position_]; }

    QVariant data(int role) const override;
    void setData(int role, const QVariant& value) override {
        if (role == Qt::DecorationRole) icon_stored_ = true;
        sidebar::FillSizedRow::setData(role, value);
    }
    QListWidgetItem* clone() const override { return new XtreamRow(*this); }

private:
    XtreamRow(const XtreamRow&) = default;

    std::shared_ptr<const XtreamRowShare> share_;
    std::size_t position_;
    bool icon_stored_ = false;  // an icon was set or taken away after the fill
};

}  // namespace xtream
