// The user names and passwords of the saved accounts, for redact: any address
// path that carries one of these pairs, as typed or percent-encoded, is
// masked whatever its form. Any thread.
#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace core {

// Replaces the set redact looks for; pairs with an empty half are dropped.
void set_known_logins(QList<std::pair<QString, QString>> logins);

}  // namespace core
