#include "updates/signed_blocks.h"

#include "updates/signing_keys.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <sodium.h>

namespace updates {

namespace {

VerifyError sig() { return VerifyError{VerifyError::SignatureError}; }
VerifyError unavailable() { return VerifyError{VerifyError::VerifierUnavailableError}; }

KeyTable parse_key_setting(const char* setting) {
    KeyTable table;
    for (const QString& entry : QString::fromLatin1(setting).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        if (eq <= 0) continue;
        table.emplace_back(entry.left(eq).trimmed(), entry.mid(eq + 1).trimmed());
    }
    return table;
}

const QString* find_key(const KeyTable& keys, const QString& id) {
    for (const auto& [key_id, key] : keys)
        if (key_id == id) return &key;
    return nullptr;
}

// The raw key of a table entry, or nothing when the entry is damaged.
std::optional<QByteArray> table_key(const QString& id, const QString& key) {
    std::optional<QByteArray> raw = strict_base64(key);
    if (!raw || raw->size() != crypto_sign_PUBLICKEYBYTES || _key_id_for(*raw) != id) return std::nullopt;
    return raw;
}

bool is_integer(const Json* v) { return v != nullptr && v->is_number_integer(); }

}  // namespace

const KeyTable& _SIGNING_PUBLIC_KEYS() {
    static const KeyTable table = parse_key_setting(TAVRIN_SIGNING_KEYS);
    return table;
}

QString VerifyError::type_name() const {
    return kind == SignatureError ? QStringLiteral("SignatureError") : QStringLiteral("VerifierUnavailableError");
}

std::optional<QByteArray> strict_base64(const QString& text) {
    static const QRegularExpression shape(QStringLiteral("\\A[A-Za-z0-9+/]*={0,2}\\z"));
    if (text.size() % 4 != 0 || !shape.match(text).hasMatch()) return std::nullopt;
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    return *decoded;
}

QString _key_id_for(const QByteArray& raw_public_key) {
    return QString::fromLatin1(QCryptographicHash::hash(raw_public_key, QCryptographicHash::Sha256).toHex().left(16));
}

bool Verifier::default_ready() { return sodium_init() >= 0; }

std::expected<SignedBlock, VerifyError> read_signed_block(const Json& document) {
    if (!document.is_object()) return std::unexpected(sig());
    const auto p = document.find("payload");
    const auto s = document.find("signatures");
    if (p == document.end() || !p->is_string() || s == document.end() || !s->is_array() || s->empty())
        return std::unexpected(sig());
    SignedBlock block{.payload = p->get<std::string>(), .signatures = {}};
    int examined = 0;
    for (const Json& entry : *s) {
        if (examined++ >= MAX_SIGNATURES) break;
        if (!entry.is_object()) continue;
        const auto id = entry.find("key_id");
        const auto signature = entry.find("signature");
        if (id == entry.end() || !id->is_string() || signature == entry.end() || !signature->is_string()) continue;
        block.signatures.push_back({QString::fromStdString(id->get<std::string>()),
                                    QString::fromStdString(signature->get<std::string>())});
    }
    return block;
}

VerifiedManifest Verifier::verify_manifest(const SignedBlock& block, const QString& kind) const {
    const Claims claims = _open_signed(block, MAX_MANIFEST_CHARS);
    if (!claims) return std::unexpected(claims.error());
    const auto text_claim = [&claims](const char* name) -> std::optional<QString> {
        const auto it = claims->find(name);
        if (it == claims->end() || !it->is_string()) return std::nullopt;
        return QString::fromStdString(it->get<std::string>());
    };
    if (text_claim("kind") != kind) return std::unexpected(sig());
    return Manifest{.version = text_claim("version").value_or(QString()), .url = text_claim("url").value_or(QString())};
}

Claims Verifier::_open_signed(const SignedBlock& block, int max_payload_chars) const {
    // The payload is ASCII, so its bytes are its characters.
    const std::string& payload = block.payload;
    for (const char c : payload)
        if (static_cast<unsigned char>(c) > 0x7f) return std::unexpected(sig());
    if (qsizetype(payload.size()) > max_payload_chars) return std::unexpected(sig());
    if (!ready || !ready()) return std::unexpected(unavailable());

    bool verified = false;
    for (const SignatureEntry& entry : block.signatures) {
        const QString* key = find_key(keys, entry.key_id);
        if (key == nullptr) continue;
        const std::optional<QByteArray> raw_key = table_key(entry.key_id, *key);
        if (!raw_key) return std::unexpected(unavailable());
        const std::optional<QByteArray> raw_sig = strict_base64(entry.signature);
        if (!raw_sig || raw_sig->size() != crypto_sign_BYTES) continue;
        if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(raw_sig->constData()),
                                        reinterpret_cast<const unsigned char*>(payload.data()), payload.size(),
                                        reinterpret_cast<const unsigned char*>(raw_key->constData())) == 0) {
            verified = true;
            break;
        }
    }
    if (!verified) return std::unexpected(sig());

    std::optional<Json> claims = core::parse_json(std::string_view(payload));
    if (!claims || !claims->is_object()) return std::unexpected(sig());
    const auto v = claims->find("v");
    const auto issued = claims->find("issued_at");
    if (v == claims->end() || !is_integer(&*v) || *v != 1) return std::unexpected(sig());
    if (issued == claims->end() || !is_integer(&*issued)) return std::unexpected(sig());
    const bool positive = issued->is_number_unsigned() ? issued->get<std::uint64_t>() > 0 : issued->get<std::int64_t>() > 0;
    if (!positive) return std::unexpected(sig());
    return std::move(*claims);
}

std::expected<void, VerifyError> Verifier::_require_verifier() const {
    if (!ready || !ready()) return std::unexpected(unavailable());
    for (const auto& [id, key] : keys)
        if (!table_key(id, key)) return std::unexpected(unavailable());
    return {};
}

}  // namespace updates
