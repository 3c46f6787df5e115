// What the cleanup dialog measures and deletes, without a window: the size of
// a settings value as JSON text, the size text shown for a byte count, the
// size of a folder tree and of the program's own files in a media folder, and
// the deletion of those files. Any thread.
#pragma once

#include "core/json.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace cleanup {

// Bytes of the value as one-line JSON text in UTF-8 (", " and ": "
// separators, non-ASCII characters as themselves); 0 when it cannot be written.
qint64 _serialized_size(const Json& obj);

// "0 B" for at most 2 bytes, "1023 B", "1.2 KB", … "5.0 TB".
QString _human_size(qint64 num_bytes);

// Bytes of every file in the tree, at every depth; 0 for a missing folder.
qint64 tree_size(const QString& directory);

// Whether the program wrote a file of this name into a media folder: a
// recording ("<name>_yyyyMMdd_HHmmss_ffffff….ts") or a player screenshot
// ("mpv-shot0001.jpg" and the player's other picture types). The user's own
// files in the same folder are none of these.
bool is_program_media_file(const QString& file_name);

// Bytes of the program's files directly inside the folder; the sum so far
// when listing fails, 0 for a missing folder.
qint64 _media_dir_size(const QString& directory);

// Deletes the program's files directly inside the folder (a link is deleted
// itself); subfolders and other files stay. Failures go to `log`.
void _clear_media_dir(const QString& directory, const std::function<void(const QString&)>& log);

}  // namespace cleanup
