// Network settings and reload policies as plain rules: proxy records to proxy
// URLs, a source's own user agent and proxy with their precedence (own, then
// global, then direct), the stored reload policy and a guide's cache file,
// and the small text rules of the preferences (port fields, failure texts,
// code-point order). Plain functions, any thread.
#pragma once

#include "config/sources_fwd.h"
#include "core/http_client.h"
#include "core/json.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace preferences {

// ---- proxies ----------------------------------------------------------------

// The URL of one proxy record is config::proxy_url.
// The global proxy URL of the `proxySettings` record: none unless enabled.
std::optional<QString> global_proxy_url(const config::ProxyRecord& proxy_settings);
// The URL of the saved proxy named exactly `name`; none for an empty or
// unknown name, an entry that is not an object or one without a host.
std::optional<QString> saved_proxy_url(const config::Sources& sources, const QString& name);
// What a log may show of a proxy URL: the part after its last '@'.
QString proxy_log_text(const QString& url);

// A source's own user agent and proxy, with their precedence (own, then the
// defaults), are config::identity_for.

// ---- reload policies -------------------------------------------------------

// The stored policies are the settings' (config::GeneralSettings::epg_reload_policy
// and playlist_reload_policy); the intervals of the policies and the due test of a guide are the
// playlists' reload-policy rules (playlists/reload_policy.h).

// Whether the guide cache file of `epg_url` in `cache_dir` is there and holds
// more than 1024 bytes.
bool epg_cache_file_present(const QString& cache_dir, const QString& epg_url);

// ---- texts and fields ------------------------------------------------------

// A port field (config::parse_port_text).
std::optional<long long> parse_port_text(const QString& text);
// The same, clamped to 1..65535, and 8080 for text that is no number.
int clamped_port(const QString& text);
// What went wrong in a failed connection test, as the user is told it: a
// few words in the user's language chosen by the kind of failure. The HTTP
// client's own text is English and names the whole address; it goes to the
// log, never to the label.
enum class ProxyFailure {
    TimedOut,
    Refused,
    HostNotFound,
    NoConnection,
    ProxyRejected,
    SecureConnection,
    EndedEarly,
    BadAnswer,
    TooManyRedirects,
    InvalidAddress,
    Failed,
};
// A time-out or a refusal named in the text wins over the kind: a proxy that
// refused the connection fails as a proxy error whose text says "refused".
ProxyFailure proxy_failure(core::HttpErrorKind kind, const QString& failure);
// Sorted by whole Unicode code points (no locale, no case folding).
QStringList sorted_by_code_points(QStringList names);
bool code_point_less(const QString& a, const QString& b);

}  // namespace preferences
