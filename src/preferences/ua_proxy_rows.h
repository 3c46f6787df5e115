// The user-agent and proxy rows the three source editors share (import
// dialog, account form, playlist editor): a "Custom User-Agent" row and a
// "Use proxy" row with the saved proxies. Built by
// Preferences::_build_ua_proxy_widgets. GUI thread.
#pragma once

#include "config/sources_fwd.h"

#include <QStringList>

namespace preferences {

// The saved proxies' names in code-point order (capitals before small letters).
QStringList saved_proxy_names(const config::Sources& sources);

}  // namespace preferences
