// Whether a combo box shows a text whole: the room its style gives the
// current text (the field the label is painted in, where a longer text is
// cut with an ellipsis) against the text's width in the combo's font.
#pragma once

#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace support {

inline int combo_text_room(const QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    option.currentText = combo.currentText();
    return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width();
}

inline bool combo_shows_whole(const QComboBox& combo, const QString& text) {
    return QFontMetrics(combo.font()).horizontalAdvance(text) <= combo_text_room(combo);
}

}  // namespace support
