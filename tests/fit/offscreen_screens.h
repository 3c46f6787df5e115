// Reconfigures the screens of Qt's offscreen platform while a test runs, so a
// test can grow, shrink or move a screen the way a resolution or task-bar
// change would. The offscreen platform reports each screen's whole geometry
// as its available geometry.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QScreen;

namespace fit_test {

struct ScreenSpec {
    QString name;
    QRect geometry;
};

// The layout of screens.json: "main" (0,25 1920×1055, primary) and "side"
// (1920,0 1024×600).
QList<ScreenSpec> default_screens();
// Applies a new layout (screens keep their identity by name); false when the
// platform is not offscreen or does not take configurations.
bool set_screens(const QList<ScreenSpec>& screens);
QScreen* screen_named(const QString& name);

}  // namespace fit_test
