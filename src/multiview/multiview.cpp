#include "multiview/multiview.h"

#include "multiview/saved_state.h"

namespace multiview {

MultiView::MultiView(window::WindowServices& services, QObject* parent)
    : QObject(parent), window::Area(services) {}

std::optional<Json> MultiView::_get_saved_multiview_state() {
    return restorable_state(core::member(config(), "lastMultiView"));
}

bool MultiView::has_multiview_widget() const { return false; }                   // stand-in
QList<player::MpvPlayer*> MultiView::cell_players() const { return {}; }          // stand-in
int MultiView::cell_count() const { return 0; }                                   // stand-in
int MultiView::active_cell_index() const { return 0; }                            // stand-in
player::MPVWidget* MultiView::active_cell_widget() const { return nullptr; }      // stand-in
double MultiView::multiview_global_volume() const { return 100.0; }               // stand-in
void MultiView::set_multiview_global_volume(double) {}                            // stand-in
bool MultiView::multiview_global_muted() const { return false; }                  // stand-in
void MultiView::set_multiview_global_muted(bool) {}                               // stand-in
std::optional<int> MultiView::_get_multiview_cell_at_pos(const QPoint&) { return std::nullopt; }  // stand-in
void MultiView::_show_multiview_cell_menu(int, const QPoint&) {}                  // stand-in
void MultiView::toggle_multiview() {}                                    // stand-in
void MultiView::_restore_last_multiview() {}                             // stand-in
void MultiView::_exit_multiview(bool, bool) {}                           // stand-in
void MultiView::_close_multiview_on_exit() {}                            // stand-in
void MultiView::_restore_multiview_state(const Json&) {}                 // stand-in
void MultiView::_apply_audio_to_active_cell() {}                         // stand-in
bool MultiView::play_in_active_cell(const QString&, const QString&) { return false; }  // stand-in
void MultiView::fit_to_container() {}                                    // stand-in
bool MultiView::is_chrome_hidden() const { return false; }                 // stand-in
void MultiView::restore_grid() {}                                          // stand-in
void MultiView::set_multiview_cell_fullscreen(bool) {}                     // stand-in
QList<QWidget*> MultiView::cursor_targets() const { return {}; }           // stand-in
bool MultiView::any_cell_has_stream() const { return false; }              // stand-in

}  // namespace multiview
