// The update feed's verdict: whether a fetched feed document names a newer
// release that this build may announce. Pure; any thread.
#pragma once

#include "core/json.h"
#include "platform/channel.h"
#include "updates/signed_blocks.h"

#include <QString>

#include <functional>
#include <optional>

namespace updates {

struct Release {
    QString version;
    QString url;
    bool operator==(const Release&) const = default;
};

// The verified feed's version and address, when the version has the form
// "1.2.3", the address begins with the policy's prefix and ends with its
// suffix, and the version is newer than `running`; none for a refused feed.
// Debug lines go to `debug`.
std::optional<Release> newer_release(const VerifiedManifest& manifest, const platform::distribution::UpdatePolicy& policy,
                                     const QString& running, const std::function<void(const QString&)>& debug);

}  // namespace updates
