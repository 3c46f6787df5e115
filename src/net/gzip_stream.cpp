#include "net/gzip_stream.h"

#include <zlib.h>

namespace net {

struct GzipStream::State {
    z_stream z{};
    bool initialised = false;
    bool in_member = false;   // inside a member that has not ended yet
    bool ended_one = false;   // at least one member has ended
    QByteArray input;         // keeps z.next_in valid
};

GzipStream::GzipStream(qint64 max_out) : state_(std::make_unique<State>()), max_out_(max_out) {
    // 16 + MAX_WBITS: gzip framing only.
    state_->initialised = inflateInit2(&state_->z, 16 + MAX_WBITS) == Z_OK;
}

GzipStream::~GzipStream() {
    if (state_->initialised) inflateEnd(&state_->z);
}

bool GzipStream::is_gzip(QByteArrayView head) { return head.startsWith("\x1f\x8b"); }

bool GzipStream::needs_input() const { return state_->z.avail_in == 0; }

void GzipStream::push(QByteArray in) {
    state_->input = std::move(in);
    state_->z.next_in = reinterpret_cast<Bytef*>(state_->input.data());
    state_->z.avail_in = static_cast<uInt>(state_->input.size());
}

core::Result<QByteArray> GzipStream::pull(qsizetype max) {
    if (!state_->initialised) return core::fail(QStringLiteral("The gzip decoder could not be set up"));
    z_stream& z = state_->z;
    QByteArray out(max, Qt::Uninitialized);
    qsizetype filled = 0;
    while (z.avail_in > 0 && filled < max) {
        if (!state_->in_member) {
            // After a finished member: zeros are padding that ends the data;
            // anything else must be the next member.
            if (state_->ended_one && *z.next_in == 0) {
                ++z.next_in;
                --z.avail_in;
                continue;
            }
            if (state_->ended_one) inflateReset(&z);
            state_->in_member = true;
        }
        z.next_out = reinterpret_cast<Bytef*>(out.data() + filled);
        z.avail_out = static_cast<uInt>(max - filled);
        const int rc = inflate(&z, Z_NO_FLUSH);
        filled = max - qsizetype(z.avail_out);
        if (produced_ + filled > max_out_)
            return core::fail(QStringLiteral("The compressed playlist unpacks to more than %1 bytes").arg(max_out_));
        if (rc == Z_STREAM_END) {
            state_->in_member = false;
            state_->ended_one = true;
        } else if (rc == Z_BUF_ERROR) {
            break;  // needs more input or more room
        } else if (rc != Z_OK) {
            return core::fail(QStringLiteral("The compressed playlist is damaged: %1")
                                  .arg(QString::fromLatin1(z.msg ? z.msg : "invalid data")));
        }
    }
    produced_ += filled;
    out.truncate(filled);
    return out;
}

core::Result<void> GzipStream::finish() const {
    if (state_->in_member || !state_->ended_one)
        return core::fail(QStringLiteral("The compressed playlist ends too early"));
    return {};
}

}  // namespace net
