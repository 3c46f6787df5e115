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
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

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

// A category row as the list shows it: its category's position in the
// list and its marks.
// Half the size of a position in full: a panel's hundreds of thousands of
// categories each have one (an answer within the cap holds far fewer than
// 2^32).
struct CategoryRowPlan {
    std::uint32_t at = 0;
    bool starred = false;
    bool is_protected = false;
};

// What the rows of one category list share: the categories, their kind and
// the rows in the order they show.
struct CategoryRowShare {
    QString kind;
    std::shared_ptr<const ListedCategories> categories;
    std::vector<CategoryRowPlan> plan;
};

// A row of an Xtream category list. It answers its text, tooltip and the
// node it opens from the shared list on request, as an item row does: a
// panel's hundreds of thousands of categories made several blocks of their
// own per row, and the list held many times the answer's size. What is set
// on the row later (a text, a size) is stored and wins.
class XtreamCategoryRow final : public sidebar::FillSizedRow {
public:
    XtreamCategoryRow(std::shared_ptr<const CategoryRowShare> share, std::size_t position)
        : share_(std::move(share)), position_(position) {}

    QVariant data(int role) const override;
    QListWidgetItem* clone() const override { return new XtreamCategoryRow(*this); }

private:
    XtreamCategoryRow(const XtreamCategoryRow&) = default;

    std::shared_ptr<const CategoryRowShare> share_;
    std::size_t position_;  // into the share's plan
};

}  // namespace xtream
