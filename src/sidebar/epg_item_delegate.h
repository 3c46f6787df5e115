// Item delegate of the sidebar and of the guide side panel's list: rows wrap
// their text onto more lines and never elide. Measured sizes are kept per
// (display text, width) in a bounded cache emptied whole when full. GUI thread.
#pragma once

#include <QFont>
#include <QRawFont>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace sidebar {

class ChannelList;

// Calls of EpgItemDelegate::sizeHint in this process, for the stall report.
inline long long EPG_SIZEHINT_CALLS = 0;

// Row sizes by (display text, width); a null text is a key of its own.
class SizeCache {
public:
    struct Key {
        QString text;
        bool null_text = false;
        int width = 0;
        // A category's row has no icon and is lower than a channel's of
        // the same name.
        bool decorated = false;
        bool operator==(const Key&) const = default;
    };

    explicit SizeCache(std::size_t max_entries) : max_(max_entries) {}

    const QSize* find(const Key& key) const;
    // Empties the whole cache first when it already holds `max_entries`.
    void store(Key key, QSize size);
    std::size_t size() const { return map_.size(); }

private:
    struct Hash {
        std::size_t operator()(const Key& key) const noexcept;
    };
    std::size_t max_;
    std::unordered_map<Key, QSize, Hash> map_;
};

}  // namespace sidebar

class EpgItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int SIZE_CACHE_MAX = 60000;

    explicit EpgItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    std::size_t cached_sizes() const { return _size_cache.size(); }

    // Where the widgets the list lets go of go (a row's widget taken off it,
    // or its row gone): a keeper that takes one for later answers true; the
    // others are deleted, as Qt does.
    using WidgetKeeper = std::function<bool(QWidget* widget)>;
    void set_widget_keeper(WidgetKeeper keeper) { _widget_keeper = std::move(keeper); }
    bool has_widget_keeper() const { return bool(_widget_keeper); }
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    // A guide line stands on its whole row, its logo and name where a plain
    // row draws its own.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    // Lays a guide line out across as its row at `option` draws a plain
    // row's logo and name (what updateEditorGeometry does before it places
    // the line); true when that changed it. Done before a line is measured,
    // its wrapped texts take the height of the width they will have.
    bool align_guide_line(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const;

private:
    // The row at `option` laid out as a plain row with a logo and a name
    // (a "W" where it has none): where such a row draws both.
    QStyleOptionViewItem _plain_row(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // The size of a row whose text fits one line in the list's own font,
    // without laying the text out: that of a one-line probe row with the
    // same option, measured once per width, font and decoration. Nothing
    // for a text that may wrap, break or fall back to another font (whose
    // line may be taller).
    std::optional<QSize> _one_line_size(const QStyleOptionViewItem& opt) const;

    struct OneLineProbe {
        int width = 0;
        QFont font;
        QSize decoration;
        int features = 0;
        QSize size;      // of the probe row
        int overhead = 0;  // the row's width less its text's
    };
    // The list that owns the delegate, if it is a channel list: it outlives
    // the delegate.
    const sidebar::ChannelList* _own_list = nullptr;
    mutable std::vector<OneLineProbe> _one_line_probes;
    mutable QFont _raw_font_of;
    mutable QRawFont _raw_font;  // the list font's own face, without fallbacks
    mutable sidebar::SizeCache _size_cache{SIZE_CACHE_MAX};
    WidgetKeeper _widget_keeper;
};
