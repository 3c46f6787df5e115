// A header name or value (a user agent above all) as it may be sent: without
// control characters, so that a CR or LF typed by the user or brought by an
// imported file cannot end the header line and start another one. Every
// header of an HTTP request passes through it, and so does the user agent
// handed to libmpv. Any thread.
#pragma once

#include <QByteArray>
#include <QString>

namespace core {

QByteArray header_text(const QByteArray& text);
QString header_text(const QString& text);

}  // namespace core
