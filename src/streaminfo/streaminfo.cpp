#include "streaminfo/streaminfo.h"

namespace streaminfo {

StreamInfo::StreamInfo(window::WindowServices& services, QObject* parent)
    : QObject(parent), window::Area(services) {}

void StreamInfo::_show_stream_info_dialog() {}  // stand-in

}  // namespace streaminfo
