// Unpacks gzip data piece by piece, for playlist files saved compressed. The
// caller pushes compressed blocks and pulls output in pieces of a size it
// chooses, so memory stays bounded by those sizes whatever the packing ratio;
// the whole output is capped so that a small hostile file cannot go on for
// ever. Any thread; one stream per file.
#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QByteArrayView>

#include <memory>

namespace net {

class GzipStream {
public:
    explicit GzipStream(qint64 max_out);
    ~GzipStream();
    GzipStream(const GzipStream&) = delete;
    GzipStream& operator=(const GzipStream&) = delete;

    // Whether data begins with the gzip signature.
    static bool is_gzip(QByteArrayView head);

    // True when every pushed byte has been consumed.
    bool needs_input() const;
    // The next block of compressed input; call only when needs_input().
    void push(QByteArray in);
    // Up to `max` bytes of output from the input pushed so far (members
    // written one after another unpack one after another); empty when the
    // input is used up. Fails on damaged data and once the whole output
    // would pass max_out bytes.
    core::Result<QByteArray> pull(qsizetype max);
    // After the last block: fails when the data ended inside a member.
    core::Result<void> finish() const;

private:
    struct State;
    std::unique_ptr<State> state_;
    qint64 max_out_;
    qint64 produced_ = 0;
};

}  // namespace net
