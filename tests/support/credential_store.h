// Whether the desktop's credential store answers, for the tests that keep a
// password or the PIN in it through the real window (scripts/test starts a
// session bus with an unlocked keyring; a test run alone may have neither).
#pragma once

#include "config/secret_store.h"

#include <QString>

#include <optional>

namespace support {

// Empty when a secret can be written and removed again; else why not, for
// the test to skip with.
inline std::optional<QString> credential_store_unavailable() {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return QStringLiteral("needs the session bus and unlocked keyring that scripts/test starts");
    config::KeychainSecretStore store(QStringLiteral("TavrinTest-probe"), 5000);
    if (const auto written = store.write(QStringLiteral("probe"), QStringLiteral("1")); !written)
        return QStringLiteral("the credential store refused a secret (%1); scripts/test starts an unlocked keyring")
            .arg(written.error().message);
    (void)store.remove(QStringLiteral("probe"));
    return std::nullopt;
}

}  // namespace support
