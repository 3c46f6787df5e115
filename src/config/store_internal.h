// Pieces shared by the store's source files; not for use outside src/config.
#pragma once

#include "config/config_store.h"
#include "config/secrets.h"
#include "core/result.h"

#include <QByteArray>
#include <QString>

namespace config {

struct ConfigStore::FileRead {
    FileStatus status = FileStatus::Missing;
    Json object = Json::object();  // the file's object when status is Ok, secrets filled
    Json salvaged;                 // members read before the fault of a damaged object
    QString error;
    bool read_ok = false;  // the bytes (raw) could be read, whatever they hold
    QByteArray raw;
    FillOutcome secrets;
};

namespace files {

// Writes `data` to `path` (created, or emptied) with mode 0600, never through
// a symbolic link, flushed to the storage device before it is closed.
core::Result<void> write_private(const QString& path, const QByteArray& data);
// Copies `src` over `dst` with mode 0600 and the source's time stamps.
core::Result<void> copy_private(const QString& src, const QString& dst);
// Forces the folder's entries (a finished rename) to the storage device.
void sync_folder(const QString& dir);

}  // namespace files

}  // namespace config
