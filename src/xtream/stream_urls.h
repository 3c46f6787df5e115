// Stream addresses of an Xtream-style account: /live/, /movie/ and /series/
// paths with the account's user name and password as path segments. Plain
// functions, any thread.
#pragma once

#include "config/sources_fwd.h"
#include "core/json.h"
#include "core/result.h"

#include <QString>

#include <optional>

namespace xtream {

// What an account's addresses are made of, as the account stores them.
struct ServerLogin {
    QString server;
    QString username;
    QString password;
};

// The login of an account as its record holds it.
ServerLogin login_of(const config::AccountRecord& account);

// The stream URL of `stream_id` of `kind` ("live", "vod" or "series") on
// `account`; credentials are percent-encoded
// as path segments. Without an extension, live streams take
// `live_extension` (or "ts") and the others "mp4". An unknown kind gives an
// empty text; an account without server, user name or password an error.
core::Result<QString> build_stream_url(const ServerLogin& account, const QString& kind, const QString& stream_id,
                                       const std::optional<QString>& extension, const QString& live_extension);

// The same URLs for many streams of one account: the server and the encoded
// credentials are worked out once.
class StreamUrlBuilder {
public:
    StreamUrlBuilder(const ServerLogin& account, QString live_extension);
    core::Result<QString> url(const QString& kind, const QString& stream_id, const std::optional<QString>& extension) const;

private:
    QString server_;
    QString credentials_;  // "user/password/", each a percent-encoded path segment
    bool complete_ = false;
    QString live_extension_;
};

}  // namespace xtream
