// Socket pieces shared by the loopback HTTP server and the loopback proxy:
// both listen on 127.0.0.1, read one request head and write whole buffers,
// and both must notice their stop flag while a client dawdles.
#pragma once

#include <QByteArray>

#include <atomic>
#include <cstddef>

namespace support {

// A socket listening on an ephemeral loopback port, which lands in `port`.
// `who` names the fixture in the fatal message when listening fails.
int listen_loopback(quint16& port, const char* who);

// Writes all of `data`; false when the peer goes away or, given a flag,
// once the owner is stopping.
bool send_all(int fd, const char* data, size_t size, const std::atomic<bool>* stopping = nullptr);

// Reads into `raw` until the blank line ending a request head and answers
// where that line starts (the body follows 4 bytes later), or -1 when the
// peer closes, the head passes 1 MiB or `stopping` is set.
qsizetype read_head(int fd, QByteArray& raw, const std::atomic<bool>& stopping);

}  // namespace support
