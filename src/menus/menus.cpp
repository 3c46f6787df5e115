#include "menus/menus.h"

namespace menus {

Menus::Menus(window::WindowServices& services, QObject* parent) : QObject(parent), window::Area(services) {}

void Menus::_build_play_menu() {}       // stand-in
void Menus::_build_video_menu() {}      // stand-in
void Menus::_build_audio_menu() {}      // stand-in
void Menus::_show_global_tv_guide() {}  // stand-in
bool Menus::_show_video_context_menu(std::optional<QPoint>) { return false; }  // stand-in

}  // namespace menus
