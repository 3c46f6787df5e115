// Keys and help: the main window's key dispatcher, the help guide, the
// keyboard shortcuts reference, About with the open-source notices and their
// licence texts, the manual's "?" dots and the feedback and privacy links. A
// child of the main window; GUI thread.
#pragma once

#include "area/area.h"
#include "area/view_mode.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QDialog;
class QGroupBox;
class QKeyEvent;
class QWidget;

namespace help {

struct KeyInput;
struct KeyPlan;

class Help : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit Help(window::WindowServices& services, QObject* parent);

    // True when the key was used; false sends it on to the window's base class.
    bool _handle_key_event(QKeyEvent* event);
    // The window's application-wide filter hands every event here first: a
    // key pressed anywhere in the main or the picture-in-picture window goes
    // to the dispatcher before the focused widget, unless that widget keeps
    // it (see player_takes_key); focus and pointer events tell a list the
    // user moved into by keyboard. True: the event is used up.
    bool filter_event(QObject* obj, QEvent* event);
    // Follows the view mode: keys act differently in fullscreen and in the
    // picture-in-picture window.
    void on_view_mode_changed(const window::ViewMode& mode) { view_mode_ = mode; }
    void show_help();
    // Non-modal; every call opens a window of its own.
    void show_keyboard_shortcuts();
    void open_feedback_page();
    void open_privacy_policy();
    void show_about();
    void _show_third_party_licenses(QWidget* parent);
    void _show_license_text(QWidget* parent, const QString& key);
    // A "?" link beside a group box title, to the manual section `anchor`;
    // returns `group`.
    QGroupBox* _add_help_dot(QGroupBox* group, const QString& anchor);

private:
    KeyInput key_input(const QKeyEvent* event) const;
    // Runs a plan the dispatcher made; false when it did nothing after all.
    bool run_key_plan(const KeyPlan& plan);
    bool is_player_window(const QWidget* window) const;
    void run_plan(const KeyPlan& plan);
    void open_site_page(const QString& path, const QString& title, const QString& log_prefix);
    QString accent_colour() const;
    QString site_address(const QString& address) const;

    // Opens an address in the system browser; tests replace it.
    std::function<bool(const QUrl&)> open_url_;
    // The list the user moved into with the keyboard, while it keeps the
    // focus and no pointer press lands on it.
    QPointer<QWidget> _keyboard_list;
    // When the last type-ahead letter went to that list (ms since the epoch).
    qint64 _last_typeahead_ms = 0;

    TAVRIN_AREA_TESTS;

    window::ViewMode view_mode_;  // as announced
};

}  // namespace help
