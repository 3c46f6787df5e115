// Whether a combo box shows a text whole: the room left for the current
// text (the field the label is painted in, up to where the drop-down arrow
// is drawn over it) against the text's width in the combo's font. Under a
// style sheet the arrow is drawn by the style underneath, which may place it
// further left than the sheet's own arrow rectangle.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <memory>

namespace support {

inline int combo_text_room(const QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    option.currentText = combo.currentText();
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    int right = field.right();
    for (const QString& name : {QApplication::style()->name(), QStringLiteral("Fusion")}) {
        if (name.isEmpty()) continue;
        const std::unique_ptr<QStyle> base(QStyleFactory::create(name));
        if (!base) continue;
        right = std::min(right, base->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &combo).left() - 1);
        break;
    }
    right = std::min(right, combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &combo).left() - 1);
    return right - field.left() + 1;
}

inline bool combo_shows_whole(const QComboBox& combo, const QString& text) {
    return QFontMetrics(combo.font()).horizontalAdvance(text) <= combo_text_room(combo);
}

}  // namespace support
