#include "controls/osd_text.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>

namespace controls {

namespace {

// The display's own defaults: its canvas height, its font size on that
// canvas and its side margins.
constexpr double CANVAS_HEIGHT = 720.0;
constexpr double FONT_SIZE = 55.0;
constexpr double MARGIN = 25.0;
// Fonts differ between the display and this measure: keep a tenth spare.
constexpr double SPARE = 0.9;

QFont osd_font() {
    QFont font(QStringLiteral("sans-serif"));
    font.setPixelSize(int(FONT_SIZE));
    return font;
}

}  // namespace

double osd_text_width(const QString& text) { return QFontMetricsF(osd_font()).horizontalAdvance(text); }

double osd_room(QSize video) {
    if (video.width() <= 0 || video.height() <= 0) return 0.0;
    return (CANVAS_HEIGHT * video.width() / video.height() - 2 * MARGIN) * SPARE;
}

QString fit_osd_message(const QString& message, const QString& path, QSize video) {
    const QString whole = QString(message).replace(QStringLiteral("%s"), path);
    const double room = osd_room(video);
    if (room <= 0.0 || osd_text_width(whole) <= room) return whole;
    const double rest = osd_text_width(QString(message).replace(QStringLiteral("%s"), QString()));
    const QFontMetricsF metrics(osd_font());
    QString shortened = metrics.elidedText(path, Qt::ElideMiddle, std::max(0.0, room - rest));
    // Too little room for both ends (a tall video): the folder's own name
    // stays, after "…/", rather than no folder at all.
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QString name = parts.isEmpty() ? path : parts.last();
    if (!shortened.endsWith(name) || shortened.size() <= name.size() + 1)
        shortened = parts.size() > 1 ? QString(QChar(0x2026)) + QLatin1Char('/') + name : name;
    return QString(message).replace(QStringLiteral("%s"), shortened);
}

}  // namespace controls
