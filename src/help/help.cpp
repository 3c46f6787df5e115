#include "help/help.h"

namespace help {

Help::Help(window::WindowServices& services, QObject* parent) : QObject(parent), window::Area(services) {}

bool Help::_handle_key_event(QKeyEvent*) { return false; }  // stand-in
void Help::show_help() {}                                   // stand-in
void Help::show_keyboard_shortcuts() {}                     // stand-in
void Help::open_feedback_page() {}                          // stand-in
void Help::open_privacy_policy() {}                         // stand-in
void Help::show_about() {}                                  // stand-in
void Help::_add_help_dot(QGroupBox*, const QString&) {}     // stand-in

}  // namespace help
