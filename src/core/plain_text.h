// Text from outside the program (a server, a playlist, a guide, a stream)
// shown as the text it is. Qt reads a label, tooltip or message that merely
// looks like markup as markup: a channel called "<h1>News" becomes a heading,
// "<Untitled> Movie" loses a word and an <img> tag fetches a file. Every
// label, tooltip and message box that shows such text is made through these,
// and outside text that has to sit inside our own markup is escaped with
// QString::toHtmlEscaped. GUI thread.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace core {

// A label that shows its text literally, now and after every setText.
QLabel* plain_label(const QString& text = {}, QWidget* parent = nullptr);
// A tooltip that shows `text` (trimmed) literally.
QString plain_tooltip(const QString& text);

}  // namespace core
