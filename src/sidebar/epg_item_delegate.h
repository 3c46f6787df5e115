// Item delegate of the sidebar and of the guide side panel's list: rows wrap
// their text onto more lines and never elide. Measured sizes are kept per
// (display text, width) in a bounded cache emptied whole when full. GUI thread.
#pragma once

#include <QSize>
#include <QString>
#include <QStyledItemDelegate>

#include <unordered_map>

namespace sidebar {

// Calls of EpgItemDelegate::sizeHint in this process, for the stall report.
inline long long EPG_SIZEHINT_CALLS = 0;

// Row sizes by (display text, width); a null text is a key of its own.
class SizeCache {
public:
    struct Key {
        QString text;
        bool null_text = false;
        int width = 0;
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

private:
    mutable sidebar::SizeCache _size_cache{SIZE_CACHE_MAX};
};
