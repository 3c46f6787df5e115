#include "offscreen_screens.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#if TAVRIN_HAVE_QPA
#include <qpa/qplatformnativeinterface.h>
#endif

namespace fit_test {

QList<ScreenSpec> default_screens() {
    return {{"main", QRect(0, 25, 1920, 1055)}, {"side", QRect(1920, 0, 1024, 600)}};
}

bool set_screens(const QList<ScreenSpec>& screens) {
#if !TAVRIN_HAVE_QPA
    // Without Qt's platform headers (qt6-base-private-dev) screens cannot change.
    Q_UNUSED(screens);
    return false;
#else
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!native || QGuiApplication::platformName() != QLatin1String("offscreen"))
        return false;
    using SetConfiguration = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    auto set = reinterpret_cast<SetConfiguration>(native->nativeResourceForIntegration("setConfiguration"));
    if (!set)
        return false;
    QJsonArray list;
    for (const ScreenSpec& s : screens) {
        list.append(QJsonObject{{"name", s.name},
                                {"x", s.geometry.x()},
                                {"y", s.geometry.y()},
                                {"width", s.geometry.width()},
                                {"height", s.geometry.height()},
                                {"logicalDpi", 96},
                                {"logicalBaseDpi", 96},
                                {"dpr", 1.0}});
    }
    set(QJsonObject{{"screens", list}}, native);
    QCoreApplication::processEvents();
    return true;
#endif
}

QScreen* screen_named(const QString& name) {
    for (QScreen* s : QGuiApplication::screens()) {
        if (s->name() == name)
            return s;
    }
    return nullptr;
}

}  // namespace fit_test
