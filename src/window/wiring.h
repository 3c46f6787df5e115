// Who follows what: the one place where one area's events are connected to
// the slots of the others, called once by the window's constructor after
// every area exists.
#pragma once

class MainWindow;

namespace window {

void wire_areas(MainWindow& window);

}  // namespace window
