// Which stream URL a sidebar row offers to copy: a URL of a known scheme as
// it is, else one built from the row's Xtream kind and stream id while an
// account is open. Any thread.
#pragma once

#include "core/json.h"
#include "core/result.h"
#include "sidebar/rows.h"

#include <QString>

#include <functional>
#include <optional>

namespace sidebar {

// The Xtream stream URL builder: (kind, stream id, extension or none).
using XtreamUrlBuilder = std::function<core::Result<QString>(const QString&, const QString&,
                                                             const std::optional<QString>&)>;

// `url`: the row's address (empty when it has none as text). "" when there
// is nothing to copy. `build_error` receives the builder's
// error text when building failed.
QString copyable_stream_url(const QString& url, const RowItem& row, bool account_open, const XtreamUrlBuilder& build,
                            QString* build_error = nullptr);

}  // namespace sidebar
