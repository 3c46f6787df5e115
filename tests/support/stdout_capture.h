// Catches what the program writes to standard output (its debug lines), or to
// another descriptor such as standard error, while it lives, in a file; the
// test's own output there goes to the file too meanwhile.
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
    explicit StdoutCapture(const QString& path, int target = 1) : path_(path), target_(target) {
        flush();
        saved_ = ::dup(target_);
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(fd, target_);
        ::close(fd);
    }
    ~StdoutCapture() { finish(); }
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    // Restores standard output and answers what was written.
    QByteArray finish() {
        if (saved_ >= 0) {
            flush();
            ::dup2(saved_, target_);
            ::close(saved_);
            saved_ = -1;
        }
        QFile f(path_);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    static void flush() {
        std::fflush(stdout);
        std::fflush(stderr);
    }

    QString path_;
    int target_ = 1;
    int saved_ = -1;
};

}  // namespace support
