// A private home for one test: HOME and the XDG folders point into a fresh
// temporary folder, so configuration, caches and media folders never touch the
// real ones. The previous environment comes back on destruction.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

namespace support {

class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString path() const { return dir_.path(); }
    QString config_dir() const;  // $XDG_CONFIG_HOME
    QString cache_dir() const;   // $XDG_CACHE_HOME
    QString file(const QString& relative) const { return path() + QLatin1Char('/') + relative; }

    // Sets a variable for the lifetime of this object (restored afterwards).
    void set_env(const char* name, const QString& value);
    void unset_env(const char* name);

private:
    QTemporaryDir dir_;
    QMap<QByteArray, std::optional<QByteArray>> saved_;
};

// Keeps descriptor 0 taken (by /dev/null) when standard input is closed, so no
// socket or pipe of a test lands on it: libraries treat descriptor 0 as the
// terminal and may close it. TempHome does this on construction.
void hold_stdin();

// Writes `data` to `path`, creating folders; fails the process on error.
void write_file(const QString& path, const QByteArray& data);
QByteArray read_file(const QString& path);

}  // namespace support
