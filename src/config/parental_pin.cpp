#include "config/parental_pin.h"

#include "config/keys.h"

#include <QChar>
#include <QList>

#include <sodium.h>

namespace lists {

namespace {

bool sodium_ready() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

constexpr char PROTECTED_PREFIX[] = "$argon2id$";

}  // namespace

bool is_protected_pin(const QString& stored) { return stored.startsWith(QLatin1StringView(PROTECTED_PREFIX)); }

bool is_unreadable_pin(const QString& stored) { return stored == QLatin1StringView(UNREADABLE_PIN); }

std::optional<QString> protect_pin(const QString& pin) {
    if (!sodium_ready()) return std::nullopt;
    const QByteArray bytes = pin.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        return std::nullopt;
    }
    return QString::fromLatin1(out);
}

PinMatch check_pin(const QString& entered, const QString& stored) {
    if (stored.isEmpty() || is_unreadable_pin(stored) || !sodium_ready()) return PinMatch::NoMatch;
    const QByteArray typed = entered.toUtf8();
    if (is_protected_pin(stored)) {
        const QByteArray hash = stored.toLatin1();
        return crypto_pwhash_str_verify(hash.constData(), typed.constData(),
                                        static_cast<unsigned long long>(typed.size())) == 0
                   ? PinMatch::Match
                   : PinMatch::NoMatch;
    }
    const QByteArray plain = stored.toUtf8();
    if (plain.size() != typed.size()) return PinMatch::NoMatch;
    return sodium_memcmp(plain.constData(), typed.constData(), static_cast<std::size_t>(plain.size())) == 0
               ? PinMatch::LegacyMatch
               : PinMatch::NoMatch;
}

bool is_valid_new_pin(const QString& pin) {
    const QList<uint> code_points = pin.toUcs4();
    if (code_points.size() != 4) return false;
    for (uint cp : code_points) {
        // Qt's digit value covers both numeric types, decimal and digit.
        if (QChar::digitValue(static_cast<char32_t>(cp)) < 0) return false;
    }
    return true;
}

bool pin_expected(const core::Json& settings) {
    const core::Json& mark = core::member(settings, config::keys::PARENTAL_PIN_SET);
    if (mark.is_boolean()) return mark.get<bool>();
    const core::Json& names = core::member(settings, config::keys::PROTECTED_CATEGORIES);
    return names.is_array() && !names.empty();
}

}  // namespace lists
