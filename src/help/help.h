// Keys and help: key dispatch, the shortcuts, help, about and notice
// dialogs, feedback and privacy links. A child of the main window; GUI
// thread. Not built yet: its members are neutral stand-ins.
#pragma once

#include "window/area.h"

#include <QObject>
#include <QString>

class QGroupBox;
class QKeyEvent;

namespace help {

class Help : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit Help(window::WindowServices& services, QObject* parent);

    // True when the key was handled.
    bool _handle_key_event(QKeyEvent* event);
    void show_help();
    void show_keyboard_shortcuts();
    void open_feedback_page();
    void open_privacy_policy();
    void show_about();
    // A "?" link beside a group box title, to the manual section `anchor`.
    void _add_help_dot(QGroupBox* group, const QString& anchor);

private:
    TAVRIN_AREA_TESTS;
};

}  // namespace help
