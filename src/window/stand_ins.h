// Stand-ins for pieces of other areas that the window shell builds with but
// that do not exist yet: each is replaced by its area and then removed.
#pragma once

#include <QString>

class MainWindow;
class QAbstractItemDelegate;
class QPushButton;
class QWidget;

namespace window {

QPushButton* make_eliding_button();                       // stand-in
QAbstractItemDelegate* make_epg_item_delegate(QWidget* list);  // stand-in
QWidget* make_video_widget(MainWindow* owner);            // stand-in
void connect_video_widget(MainWindow* owner, QWidget* video);  // stand-in
void set_recording_mode(QWidget* video, bool enabled, bool low_latency);  // stand-in
void cleanup_video_widget(QWidget* video);                // stand-in
QWidget* make_placeholder_video(QWidget* parent, const QString& video_path);  // stand-in
void cleanup_placeholder_video(QWidget* placeholder);     // stand-in

}  // namespace window
