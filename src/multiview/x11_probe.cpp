#include "multiview/x11_probe.h"

#include <QGuiApplication>
#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

#include <cstdlib>
#include <cstring>

namespace multiview {

X11Probe X11_PROBE{std::nullopt, nullptr, false, &load_qt_xcb};

namespace {

QString state_name(int map_state) {
    switch (map_state) {
    case 0:
        return QStringLiteral("UNMAPPED");
    case 1:
        return QStringLiteral("UNVIEWABLE");
    case 2:
        return QStringLiteral("VIEWABLE");
    default:
        return QStringLiteral("?");
    }
}

QString hex(unsigned long id) { return QStringLiteral("0x") + QString::number(id, 16); }

QString missing(const char* call) {
    return QStringLiteral("(probe failed: ") + QLatin1String(call) + QStringLiteral(" is not available)");
}

}  // namespace

#if QT_CONFIG(xcb)

X11Lib xcb_lib() {
    X11Lib lib;
    lib.XGetWindowAttributes = [](void* dpy, unsigned long window, WA* out) -> int {
        auto* c = static_cast<xcb_connection_t*>(dpy);
        const auto w = xcb_window_t(window);
        // Both requests go out before either reply is awaited: one round trip.
        const xcb_get_window_attributes_cookie_t ac = xcb_get_window_attributes(c, w);
        const xcb_get_geometry_cookie_t gc = xcb_get_geometry(c, w);
        xcb_generic_error_t* attr_error = nullptr;
        xcb_generic_error_t* geom_error = nullptr;
        xcb_get_window_attributes_reply_t* attr = xcb_get_window_attributes_reply(c, ac, &attr_error);
        xcb_get_geometry_reply_t* geom = xcb_get_geometry_reply(c, gc, &geom_error);
        const bool ok = attr && geom;
        if (ok) {
            out->x = geom->x;
            out->y = geom->y;
            out->width = geom->width;
            out->height = geom->height;
            out->map_state = attr->map_state;
        }
        std::free(attr);
        std::free(geom);
        std::free(attr_error);
        std::free(geom_error);
        return ok ? 1 : 0;
    };
    lib.XQueryTree = [](void* dpy, unsigned long window, unsigned long* root, unsigned long* parent,
                        unsigned long** kids, unsigned* n) -> int {
        auto* c = static_cast<xcb_connection_t*>(dpy);
        xcb_generic_error_t* error = nullptr;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, xcb_window_t(window)), &error);
        std::free(error);
        if (!tree) return 0;
        *root = tree->root;
        *parent = tree->parent;
        const int count = xcb_query_tree_children_length(tree);
        const xcb_window_t* children = xcb_query_tree_children(tree);
        *n = unsigned(count);
        *kids = nullptr;
        if (count > 0) {
            *kids = static_cast<unsigned long*>(std::malloc(sizeof(unsigned long) * size_t(count)));
            if (!*kids) {
                std::free(tree);
                return 0;
            }
            for (int i = 0; i < count; ++i) (*kids)[i] = children[i];
        }
        std::free(tree);
        return 1;
    };
    lib.XFree = [](void* data) -> int {
        std::free(data);
        return 1;
    };
    return lib;
}

void load_qt_xcb(X11Probe& probe) {
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || xcb_connection_has_error(connection)) return;
    probe.lib = xcb_lib();
    probe.dpy = connection;
}

#else

X11Lib xcb_lib() { return {}; }
void load_qt_xcb(X11Probe&) {}

#endif

QString describe_video_window(unsigned long long parent_wid) {
    X11Probe& probe = X11_PROBE;
    if (probe.off || parent_wid == 0) return {};
    if (!probe.lib) {
        if (probe.loader) probe.loader(probe);
        if (!probe.lib) {
            probe.off = true;
            return {};
        }
    }
    const X11Lib& lib = *probe.lib;
    void* dpy = probe.dpy;
    const auto container = static_cast<unsigned long>(parent_wid);

    if (!lib.XGetWindowAttributes) return missing("XGetWindowAttributes");
    WA own;
    if (lib.XGetWindowAttributes(dpy, container, &own) == 0) return QStringLiteral("(container not readable)");

    if (!lib.XQueryTree) return missing("XQueryTree");
    unsigned long root = 0, parent = 0;
    unsigned long* kids = nullptr;
    unsigned n = 0;
    if (lib.XQueryTree(dpy, container, &root, &parent, &kids, &n) == 0)
        return QStringLiteral("(could not read the window tree)");

    QStringList parts;
    parts << QStringLiteral("container ") + hex(container) + QLatin1Char(' ') + QString::number(own.width)
                 + QLatin1Char('x') + QString::number(own.height) + QLatin1Char(' ') + state_name(own.map_state);
    if (n == 0) parts << QStringLiteral("NO VIDEO WINDOW INSIDE IT");
    for (unsigned i = 0; kids && i < n; ++i) {
        WA a;
        if (lib.XGetWindowAttributes(dpy, kids[i], &a) == 0) continue;
        parts << QStringLiteral("video ") + hex(kids[i]) + QLatin1Char(' ') + QString::number(a.width)
                     + QLatin1Char('x') + QString::number(a.height) + QLatin1Char('+') + QString::number(a.x)
                     + QLatin1Char('+') + QString::number(a.y) + QLatin1Char(' ') + state_name(a.map_state);
    }
    if (kids) {
        if (!lib.XFree) return missing("XFree");
        lib.XFree(kids);
    }
    return parts.join(QStringLiteral("; "));
}

bool window_is_mapped(unsigned long long wid) {
    if (X11_PROBE.off || wid == 0) return true;
    const QString text = describe_video_window(wid);
    if (text.isEmpty() || text.startsWith(QLatin1Char('('))) return true;
    return text.section(QLatin1Char(';'), 0, 0).contains(QStringLiteral(" VIEWABLE"));
}

}  // namespace multiview
