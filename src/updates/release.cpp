#include "updates/release.h"

#include "app_base/text_ops.h"

#include <QRegularExpression>

namespace updates {

std::optional<Release> newer_release(const VerifiedManifest& manifest, const platform::distribution::UpdatePolicy& policy,
                                     const QString& running, const std::function<void(const QString&)>& debug) {
    if (!manifest) {
        if (debug) debug(QStringLiteral("[UPDATE] appcast rejected: ") + manifest.error().type_name());
        return std::nullopt;
    }
    const QString& latest = manifest->version;
    const QString& url = manifest->url;
    static const QRegularExpression pattern(QStringLiteral("\\A\\d+\\.\\d+\\.\\d+\\z"));
    // Digits only in ASCII: a version of other digit forms is no version.
    if (!pattern.match(latest).hasMatch()) return std::nullopt;
    for (const QChar c : latest)
        if (c != QLatin1Char('.') && (c < QLatin1Char('0') || c > QLatin1Char('9'))) return std::nullopt;
    if (!url.startsWith(policy.url_prefix) || !url.endsWith(policy.url_suffix)) return std::nullopt;
    const app::VersionTuple latest_tuple = app::_version_tuple(latest);
    if (latest_tuple.empty() || !(latest_tuple > app::_version_tuple(running))) return std::nullopt;
    if (debug)
        debug(QStringLiteral("[UPDATE] newer version ") + latest + QStringLiteral(" available (running ") + running
              + QLatin1Char(')'));
    return Release{latest, url};
}

}  // namespace updates
