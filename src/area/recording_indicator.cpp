#include "area/recording_indicator.h"

#include "area/window_support.h"

#include <QBitmap>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>

RecordingIndicator::RecordingIndicator(QWidget* parent) : QLabel(parent) {
    setFixedSize(20, 20);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("background: transparent; border: none; padding: 0; margin: 0;"));
    setScaledContents(true);

    QImage image;
    const QString path = window::resource_path(QStringLiteral("red_dot.png"));
    if (QFileInfo::exists(path)) {
        image.load(path);
    }
    if (image.isNull()) {
        image = painted_dot();
    }
    setPixmap(QPixmap::fromImage(image).scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The mask comes from the image at its own size, so clicks outside the
    // disc fall through to the video as well.
    setMask(QBitmap::fromImage(image.createAlphaMask()));
}

QImage RecordingIndicator::painted_dot() {
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 0, 0));
    painter.drawEllipse(0, 0, 20, 20);
    painter.end();
    return image;
}
