#include "preferences/network_rules.h"

#include "app_base/constants.h"
#include "config/sources.h"
#include "playlists/cache_folder.h"
#include "playlists/reload_policy.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace preferences {

std::optional<QString> global_proxy_url(const config::ProxyRecord& proxy_settings) {
    if (!proxy_settings.enabled) return std::nullopt;
    return config::proxy_url(proxy_settings);
}

std::optional<QString> saved_proxy_url(const config::Sources& sources, const QString& name) {
    if (name.isEmpty()) return std::nullopt;
    for (const auto& [saved_name, proxy] : sources.saved_proxies)
        if (saved_name == name) return config::proxy_url(proxy);
    return std::nullopt;
}

QString proxy_log_text(const QString& url) { return url.mid(url.lastIndexOf(u'@') + 1); }

// ---- reload policies ---------------------------------------------------------

bool epg_cache_file_present(const QString& cache_dir, const QString& epg_url) {
    // Named as the guide download names its file.
    return playlists::guide_cache_file_present(QDir(cache_dir).filePath(playlists::cache_key(epg_url) + QStringLiteral(".xml")));
}

// ---- texts and fields ----------------------------------------------------------

std::optional<long long> parse_port_text(const QString& text) { return config::parse_port_text(text); }

int clamped_port(const QString& text) {
    const auto port = parse_port_text(text);
    if (!port) return 8080;
    return int(std::clamp<long long>(*port, 1, 65535));
}

ProxyFailure proxy_failure(core::HttpErrorKind kind, const QString& failure) {
    using K = core::HttpErrorKind;
    const QString lower = failure.toLower();
    if (lower.contains(QStringLiteral("timed out")) || kind == K::ConnectTimeout || kind == K::ReadTimeout)
        return ProxyFailure::TimedOut;
    if (lower.contains(QStringLiteral("refused"))) return ProxyFailure::Refused;
    switch (kind) {
    case K::Resolve: return ProxyFailure::HostNotFound;
    case K::Connect: return ProxyFailure::NoConnection;
    case K::Proxy: return ProxyFailure::ProxyRejected;
    case K::Tls: return ProxyFailure::SecureConnection;
    case K::Broken: return ProxyFailure::EndedEarly;
    case K::Status:
    case K::BodyTooLarge:
    case K::Decoding: return ProxyFailure::BadAnswer;
    case K::TooManyRedirects: return ProxyFailure::TooManyRedirects;
    case K::InvalidUrl:
    case K::UnsupportedScheme: return ProxyFailure::InvalidAddress;
    case K::ConnectTimeout:
    case K::ReadTimeout: return ProxyFailure::TimedOut;
    case K::Cancelled:
    case K::Aborted:
    case K::Other: break;
    }
    return ProxyFailure::Failed;
}

bool code_point_less(const QString& a, const QString& b) {
    const QList<uint> x = a.toUcs4();
    const QList<uint> y = b.toUcs4();
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
}

QStringList sorted_by_code_points(QStringList names) {
    std::stable_sort(names.begin(), names.end(), code_point_less);
    return names;
}

}  // namespace preferences
