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

}  // namespace window
