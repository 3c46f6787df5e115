// Local file questions of the play paths: whether a played URL is a given
// file (symbolic links and relative forms compare equal, URLs never match)
// and which folder a played local file lies in. Any thread.
#pragma once

#include <QString>

#include <optional>

namespace playback {

// True when `source` names, after resolving, the same file as `file`.
bool is_same_local_file(const QString& source, const QString& file);
// The folder of a local file: "~" expanded, made absolute, links resolved;
// none when that folder does not exist.
std::optional<QString> local_parent_dir(const QString& source);

}  // namespace playback
