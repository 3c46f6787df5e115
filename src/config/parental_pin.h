// The parental PIN without a window. A PIN is stored only as libsodium's
// Argon2id string (salted, slow to derive, recognisable by its "$argon2id$"
// prefix); a shorter stored value is a plain PIN left by an older settings
// file, accepted when typed and then replaced by the protected form. Any
// thread; each check or protection takes a fraction of a second on purpose.
// Kept beside the settings store, which stores and reads the PIN in this
// form; the parental lists (namespace lists) check it.
#pragma once

#include "core/json.h"

#include <QString>

#include <optional>

namespace lists {

// A stored value in the protected form.
bool is_protected_pin(const QString& stored);

// Stands in for a PIN that is set but could not be read (its credential store
// is out of reach): no typed PIN matches it, so protected categories stay
// locked. Held in memory only, never stored.
inline constexpr char UNREADABLE_PIN[] = "$unreadable$";
bool is_unreadable_pin(const QString& stored);

// Whether the settings say a PIN is set, whatever the credential store
// gives: their non-secret mark, or, in an older file without one, any
// protected category. Such a PIN the store cannot give is never no PIN.
bool pin_expected(const core::Json& settings);

// The protected form of `pin` with a fresh salt; null when libsodium could
// not derive it (no memory).
std::optional<QString> protect_pin(const QString& pin);

enum class PinMatch {
    NoMatch,
    Match,        // the protected form matched
    LegacyMatch,  // a plain stored PIN matched: store the protected form now
};
PinMatch check_pin(const QString& entered, const QString& stored);

// Exactly four characters, each a digit of any script (Unicode numeric type
// digit or decimal).
bool is_valid_new_pin(const QString& pin);

}  // namespace lists
