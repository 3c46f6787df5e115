// The open-source components this build ships, with their licences, for the
// licences dialog of the About box: one table for macOS, one for the other
// systems. Each key names the licence text "licenses/<key>.txt" among the
// resources. Constant data; any thread.
#pragma once

#include <QLatin1StringView>
#include <QString>

#include <optional>
#include <span>

namespace app {

struct NoticeRow {
    QLatin1StringView name;                // shown in bold as a link
    QLatin1StringView licence;             // one line under the name
    std::span<const QLatin1StringView> keys;  // licence texts, in link order
    QLatin1StringView address;             // the project's web page
};

extern const std::span<const NoticeRow> THIRD_PARTY_COMPONENTS;
extern const std::span<const NoticeRow> MAC_THIRD_PARTY_COMPONENTS;

// The table of the running system.
std::span<const NoticeRow> third_party_components();

// The resource path of the licence text `key`, only for a key that the running
// system's table names; nullopt for any other key, even when a file exists.
std::optional<QString> licence_text_path(const QString& key);

}  // namespace app
