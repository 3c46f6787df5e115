#include "sidebar/epg_item_delegate.h"

#include "sidebar/channel_list.h"
#include "sidebar/channel_row.h"
#include "sidebar/fill_math.h"
#include "sidebar/fill_sized_row.h"
#include "sidebar/guide_row_marker.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBoxLayout>
#include <QHashFunctions>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace sidebar {

const QSize* SizeCache::find(const Key& key) const {
    const auto it = map_.find(key);
    return it == map_.end() ? nullptr : &it->second;
}

void SizeCache::store(Key key, QSize size) {
    if (map_.size() >= max_) {
        map_.clear();
    }
    map_.insert_or_assign(std::move(key), size);
}

std::size_t SizeCache::Hash::operator()(const Key& key) const noexcept {
    return qHashMulti(0, key.text, key.null_text, key.width, key.decorated);
}

}  // namespace sidebar

namespace {

// The option as the row is drawn and measured: wrapped, never elided.
QStyleOptionViewItem wrapped_option(const QStyleOptionViewItem& option) {
    QStyleOptionViewItem opt(option);
    opt.textElideMode = Qt::ElideNone;
    opt.features |= QStyleOptionViewItem::WrapText;
    return opt;
}

}  // namespace

EpgItemDelegate::EpgItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent), _own_list(qobject_cast<const sidebar::ChannelList*>(parent)) {}

void EpgItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    opt = wrapped_option(opt);
    opt.viewItemPosition = QStyleOptionViewItem::Middle;
    QStyle* style = opt.widget != nullptr ? opt.widget->style() : QApplication::style();
    if (opt.state & QStyle::State_Selected) {
        // The sheet frames a selected row and so lays its logo and name out
        // inside the row's padding, several pixels right of the rows around
        // it, and the style tints the logo with the selection colour. The
        // selection is drawn on its own; the row over it as any other row
        // (the sheet gives a selected row the rows' text colour): in the
        // same place, the logo in its own colours.
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, opt.widget);
        opt.state &= ~QStyle::State_Selected;
    }
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
}

QSize EpgItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    ++sidebar::EPG_SIZEHINT_CALLS;
    // The list the delegate was made for is known without a cast: a layout
    // asks every row's size.
    const auto* list = option.widget != nullptr && option.widget == _own_list
                           ? _own_list
                           : qobject_cast<const sidebar::ChannelList*>(option.widget);
    // A row of a fill answers its size directly: a layout of a whole large
    // playlist's list, or of a long Xtream category, asks it of every row.
    if (list != nullptr) {
        const QListWidgetItem* item = list->row_item(index);
        const int type = item != nullptr ? item->type() : 0;
        QSize size;
        if (type == sidebar::ChannelRow::ROW_TYPE)
            size = static_cast<const sidebar::ChannelRow*>(item)->fill_size_in(*list);
        else if (type == sidebar::FillSizedRow::ROW_TYPE)
            size = static_cast<const sidebar::FillSizedRow*>(item)->fill_size_in(*list);
        // Sized for the list as it was filled: a scroll bar that came since
        // (rows grown by their guide lines) narrowed it, and rows left that
        // wide made it scroll across.
        if (size.isValid()) return QSize(std::min(size.width(), sidebar::row_hint_width(list->viewport()->width())), size.height());
    }
    const QVariant explicit_size = index.data(Qt::SizeHintRole);
    if (explicit_size.isValid() && explicit_size.canConvert<QSize>()) {
        const QSize size = explicit_size.toSize();
        if (size.isValid()) {
            return size;
        }
    }
    QStyleOptionViewItem opt(option);
    if (const std::optional<int> width = list != nullptr ? list->row_width() : std::nullopt;
        width && opt.rect.width() > *width)
        opt.rect.setWidth(*width);
    const QVariant display = index.data(Qt::DisplayRole);
    sidebar::SizeCache::Key key{display.toString(), display.isNull(), opt.rect.width(),
                                !index.data(Qt::DecorationRole).isNull()};
    if (const QSize* cached = _size_cache.find(key)) {
        return *cached;
    }
    initStyleOption(&opt, index);
    opt = wrapped_option(opt);
    if (const std::optional<QSize> one_line = _one_line_size(opt)) {
        _size_cache.store(std::move(key), *one_line);
        return *one_line;
    }
    QSize size = QStyledItemDelegate::sizeHint(opt, index);
    // A style sheet that pads the items measures the text at the full width
    // and adds its padding on top, which makes a wrapped row wider than the
    // list; measured again with the text narrowed by that much, the row
    // wraps as it is drawn and fits.
    const int overflow = size.width() - opt.rect.width();
    if (opt.rect.width() > 0 && overflow > 0) {
        QStyleOptionViewItem narrower(opt);
        narrower.rect.setWidth(std::max(1, opt.rect.width() - overflow));
        size = QStyledItemDelegate::sizeHint(narrower, index);
        size.setWidth(std::min(size.width(), opt.rect.width()));
    }
    _size_cache.store(std::move(key), size);
    return size;
}

void EpgItemDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    if (_widget_keeper && editor != nullptr && _widget_keeper(editor)) return;
    QStyledItemDelegate::destroyEditor(editor, index);
}

QStyleOptionViewItem EpgItemDelegate::_plain_row(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem plain(option);
    initStyleOption(&plain, index);
    plain.features |= QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasDisplay;
    plain.decorationPosition = QStyleOptionViewItem::Left;
    if (plain.text.isEmpty()) plain.text = QStringLiteral("W");
    return plain;
}

void EpgItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    auto* line = sidebar::is_guide_row_widget(editor) ? qobject_cast<QBoxLayout*>(editor->layout()) : nullptr;
    if (line == nullptr || line->count() == 0) {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        return;
    }
    align_guide_line(editor, option, index);
    const QStyleOptionViewItem plain = _plain_row(option, index);
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    // Up and down: inside the padding, as Qt places an item's widget.
    const QRect padded = style->subElementRect(QStyle::SE_ItemViewItemText, &plain, widget);
    editor->setGeometry(QRect(option.rect.left(), padded.top(), option.rect.width(), padded.height()));
}

bool EpgItemDelegate::align_guide_line(QWidget* editor, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    auto* line = sidebar::is_guide_row_widget(editor) ? qobject_cast<QBoxLayout*>(editor->layout()) : nullptr;
    if (line == nullptr || line->count() == 0) return false;
    // Qt puts an item's widget where the row's text would go, past the
    // padding and the text margin: the line's logo and name stood several
    // pixels right of those of the plain rows around it. Laid out as a plain
    // row with a logo and a name, the row tells where both are drawn.
    const QStyleOptionViewItem plain = _plain_row(option, index);
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    // Across: as the row is drawn, which a style sheet's padding of the
    // items does not move (asked without the widget, the sheet adds none).
    const QRect logo = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &plain, nullptr);
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &plain, nullptr);
    // The text is drawn inside its rectangle by the focus frame's margin and a pixel.
    const int name_x = text.left() + style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, nullptr) + 1;
    QWidget* icon = line->itemAt(0)->widget();
    const int icon_width = icon != nullptr ? icon->width() : plain.decorationSize.width();
    // The logo sits in the middle of the row's decoration box, as a plain row draws it.
    const int left = std::max(0, logo.left() + (logo.width() - icon_width) / 2 - option.rect.left());
    QMargins margins = line->contentsMargins();
    const int spacing = std::max(0, name_x - (option.rect.left() + left + icon_width));
    if (margins.left() == left && line->spacing() == spacing) return false;
    margins.setLeft(left);
    line->setContentsMargins(margins);
    line->setSpacing(spacing);
    line->activate();  // laid out before it is next painted
    return true;
}

std::optional<QSize> EpgItemDelegate::_one_line_size(const QStyleOptionViewItem& opt) const {
    if (!(opt.features & QStyleOptionViewItem::HasDisplay) || opt.text.isEmpty() || opt.rect.width() <= 0)
        return std::nullopt;
    if (opt.decorationPosition != QStyleOptionViewItem::Left && opt.decorationPosition != QStyleOptionViewItem::Right)
        return std::nullopt;
    if (_raw_font_of != opt.font || !_raw_font.isValid()) {
        _raw_font = QRawFont::fromFont(opt.font);
        _raw_font_of = opt.font;
    }
    if (!_raw_font.isValid()) return std::nullopt;
    // Line breaks, tabs and controls are laid out apart; a character the
    // font lacks comes from a fallback font.
    const QString& text = opt.text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text.at(++i).unicode());
        if (c < 0x20 || c == 0x7f || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
            !_raw_font.supportsCharacter(uint(c)))
            return std::nullopt;
    }
    const int features = int(opt.features);
    auto probe = std::find_if(_one_line_probes.begin(), _one_line_probes.end(), [&](const OneLineProbe& p) {
        return p.width == opt.rect.width() && p.features == features && p.decoration == opt.decorationSize &&
               p.font == opt.font;
    });
    if (probe == _one_line_probes.end()) {
        if (_one_line_probes.size() >= 16) _one_line_probes.clear();
        QStyleOptionViewItem probe_opt(opt);
        probe_opt.text = QStringLiteral("Wg");
        const QWidget* widget = opt.widget;
        QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        const QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &probe_opt, QSize(), widget);
        const int overhead = size.width() - opt.fontMetrics.horizontalAdvance(probe_opt.text);
        _one_line_probes.push_back({opt.rect.width(), opt.font, opt.decorationSize, features, size, overhead});
        probe = std::prev(_one_line_probes.end());
    }
    // A pixel or two to spare: the layout rounds the text's width up.
    const int width = opt.fontMetrics.horizontalAdvance(text) + probe->overhead;
    if (probe->size.isEmpty() || width + 2 > opt.rect.width()) return std::nullopt;
    return QSize(width, probe->size.height());
}
