#include "updates/release.h"

#include "app_base/text_ops.h"

#include <QRegularExpression>

namespace updates {

namespace {

QString text_claim(const Json& claims, const char* name) {
    const auto it = claims.find(name);
    return it != claims.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

}  // namespace

std::optional<Release> newer_release(const Json& block, const platform::distribution::UpdatePolicy& policy,
                                     const Verifier& verifier, const QString& running,
                                     const std::function<void(const QString&)>& debug) {
    const Claims claims = verifier.verify_manifest(block, policy.appcast_kind);
    if (!claims) {
        if (debug) debug(QStringLiteral("[UPDATE] appcast rejected: ") + claims.error().type_name());
        return std::nullopt;
    }
    const QString latest = text_claim(*claims, "version");
    const QString url = text_claim(*claims, "url");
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
