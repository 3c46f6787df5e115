// Catches what the program writes to standard output (its debug lines) while
// it lives, in a file; the test's own output goes there too meanwhile.
// Header-only.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace support {

class StdoutCapture {
public:
    explicit StdoutCapture(const QString& path) : path_(path) {
        std::fflush(stdout);
        saved_ = ::dup(1);
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(fd, 1);
        ::close(fd);
    }
    ~StdoutCapture() { finish(); }
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    // Restores standard output and answers what was written.
    QByteArray finish() {
        if (saved_ >= 0) {
            std::fflush(stdout);
            ::dup2(saved_, 1);
            ::close(saved_);
            saved_ = -1;
        }
        QFile f(path_);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QString path_;
    int saved_ = -1;
};

}  // namespace support
