#include "core/plain_text.h"

#include <QLabel>
#include <QTextDocument>

namespace core {

QLabel* plain_label(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QString plain_tooltip(const QString& text) {
    const QString trimmed = text.trimmed();
    // A tooltip is read as markup only when it looks like markup.
    if (!Qt::mightBeRichText(trimmed)) return trimmed;
    return Qt::convertFromPlainText(trimmed, Qt::WhiteSpaceNormal);
}

}  // namespace core
