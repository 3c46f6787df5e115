// Keys and help: the main window's key dispatcher, the help guide, the
// keyboard shortcuts reference, About with the open-source notices and their
// licence texts, the manual's "?" dots and the feedback and privacy links. A
// child of the main window; GUI thread.
#pragma once

#include "window/area.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QDialog;
class QGroupBox;
class QKeyEvent;
class QWidget;

namespace help {

struct KeyPlan;

class Help : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit Help(window::WindowServices& services, QObject* parent);

    // True when the key was used; false sends it on to the window's base class.
    bool _handle_key_event(QKeyEvent* event);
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
    void run_plan(const KeyPlan& plan);
    void open_site_page(const QString& path, const QString& title, const QString& log_prefix);
    QString accent_colour() const;
    QString site_address(const QString& address) const;

    // Opens an address in the system browser; tests replace it.
    std::function<bool(const QUrl&)> open_url_;

    TAVRIN_AREA_TESTS;
};

}  // namespace help
