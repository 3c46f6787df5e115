// The X windows of another process, seen the way a desktop sees them: found
// by the process id and title they carry, their WM_CLASS read, and closed
// with the window manager's polite request.
#pragma once

#include <QByteArray>
#include <QString>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace install_test {

class XDisplay {
public:
    XDisplay() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_)) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }
    ~XDisplay() { xcb_disconnect(connection_); }
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool connected() const { return root_ != XCB_NONE; }

    struct Found {
        xcb_window_t window;
        qint64 pid;
    };
    // A mapped top-level window titled `title` of a process `accept` takes
    // (given the window's _NET_WM_PID).
    template <typename Accept>
    std::optional<Found> window_of(Accept accept, const QString& title) {
        std::optional<Found> found;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr);
        if (!tree) return found;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
            const xcb_window_t window = children[i];
            const QByteArray pid_bytes = property(window, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
            if (pid_bytes.size() != 4) continue;
            quint32 window_pid = 0;
            std::memcpy(&window_pid, pid_bytes.constData(), 4);
            if (!accept(qint64(window_pid))) continue;
            if (QString::fromUtf8(property(window, atom("_NET_WM_NAME"), atom("UTF8_STRING"))) != title) continue;
            xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
                connection_, xcb_get_window_attributes(connection_, window), nullptr);
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) found = Found{window, qint64(window_pid)};
            std::free(attributes);
        }
        std::free(tree);
        return found;
    }

    // The class part of WM_CLASS ("instance\0class\0").
    QString window_class(xcb_window_t window) {
        const QList<QByteArray> parts = property(window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).split('\0');
        return parts.size() >= 2 ? QString::fromLocal8Bit(parts[1]) : QString();
    }

    // What a window manager sends when the user closes the window.
    void request_close(xcb_window_t window) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom("WM_PROTOCOLS");
        event.data.data32[0] = atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection_, false, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        xcb_flush(connection_);
    }

private:
    xcb_atom_t atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : XCB_NONE;
        std::free(reply);
        return value;
    }

    QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
        xcb_get_property_reply_t* reply =
            xcb_get_property_reply(connection_, xcb_get_property(connection_, 0, window, name, type, 0, 1024), nullptr);
        QByteArray value;
        if (reply && reply->type != XCB_NONE)
            value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
        std::free(reply);
        return value;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_NONE;
};

}  // namespace install_test
