// Whether the desktop's credential store answers, for the tests that keep a
// password or the PIN in it through the real window (scripts/test starts a
// session bus with an unlocked keyring; a test run alone may have neither).
#pragma once

#include "config/secret_store.h"

#include <QString>
#include <QtTest>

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

// scripts/test starts an unlocked keyring and says so (TAVRIN_TEST_KEYRING):
// a store that does not answer there is a fault of the run, not a machine
// without one.
inline bool credential_store_promised() { return qEnvironmentVariableIsSet("TAVRIN_TEST_KEYRING"); }

}  // namespace support

// At the start of a test function that needs the credential store: skips
// where none answers, fails where the run promised one.
#define SUPPORT_NEED_CREDENTIAL_STORE()                                                                 \
    do {                                                                                                \
        if (const std::optional<QString> why_ = support::credential_store_unavailable()) {              \
            if (support::credential_store_promised())                                                   \
                QFAIL(qPrintable(QStringLiteral("the run's keyring does not answer: ") + *why_));       \
            QSKIP(qPrintable(*why_));                                                                   \
        }                                                                                               \
    } while (false)
