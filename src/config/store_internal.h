// Pieces shared by the store's source files; not for use outside src/config.
#pragma once

#include "config/config_store.h"
#include "config/secrets.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace config {

struct ConfigStore::FileRead {
    FileStatus status = FileStatus::Missing;
    Json object = Json::object();  // the file's object when status is Ok, secrets filled
    Json salvaged;                 // members read before the fault of a damaged object
    QString error;
    bool read_ok = false;  // the bytes (raw) could be read, whatever they hold
    QByteArray raw;
    FillOutcome secrets;
    // Top-level keys whose stream addresses still carry an account's
    // password (written by an older player): cleaned by the next save.
    std::vector<std::string> keys_with_passwords;
};

}  // namespace config
