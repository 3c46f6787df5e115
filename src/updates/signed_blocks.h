// Signed blocks: documents from the maker's site that count only with an
// Ed25519 signature (libsodium) over their payload text by one of the keys
// built into the program. read_signed_block checks the document's shape and
// reads it once; the verifier checks the signatures, then parses the payload
// and checks the claims every block carries; verify_manifest adds the kind
// the caller expects and reads the feed's claims. No state besides the key
// table; any thread.
#pragma once

#include "core/json.h"

#include <QByteArray>
#include <QString>

#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace updates {

inline constexpr int MAX_SIGNATURES = 4;
inline constexpr int MAX_MANIFEST_CHARS = 16384;
inline constexpr int MAX_PAYLOAD_CHARS = 2048;

// Key id to standard base64 text of a 32-byte Ed25519 public key, in order.
using KeyTable = std::vector<std::pair<QString, QString>>;

// The table the build carries (the TAVRIN_SIGNING_KEYS build setting,
// "key_id=public_key" entries separated by ";"); empty by default, so every
// block is refused until the project owns a key.
const KeyTable& _SIGNING_PUBLIC_KEYS();

struct VerifyError {
    enum Kind { SignatureError, VerifierUnavailableError };
    Kind kind = SignatureError;
    // "SignatureError" or "VerifierUnavailableError".
    QString type_name() const;
    // The one text every refusal carries, whatever the reason.
    QString message() const { return QStringLiteral("Unreadable response"); }
};

using Claims = std::expected<Json, VerifyError>;

// One signature of a block: the id of the key it claims and its base64 text.
struct SignatureEntry {
    QString key_id;
    QString signature;
};

// A fetched block as the verifier reads it: the payload text as sent and the
// entries of its signature list that carry both members as texts, among the
// first MAX_SIGNATURES (later entries are never looked at).
struct SignedBlock {
    std::string payload;
    std::vector<SignatureEntry> signatures;
};

// The block of a fetched document: an object with a text "payload" and a
// non-empty list "signatures"; any other shape is a bad signature, whether
// or not a verifier could be made.
std::expected<SignedBlock, VerifyError> read_signed_block(const Json& document);

// What a verified update feed says: its version and download address, each a
// text claim ("" when the claim is missing or no text).
struct Manifest {
    QString version;
    QString url;
};
using VerifiedManifest = std::expected<Manifest, VerifyError>;

// Strict RFC 4648 base64 (standard alphabet, padding, nothing after it);
// nothing for any other text.
std::optional<QByteArray> strict_base64(const QString& text);

// The first 16 lower-case hex digits of the SHA-256 of the raw key.
QString _key_id_for(const QByteArray& raw_public_key);

struct Verifier {
    KeyTable keys = _SIGNING_PUBLIC_KEYS();
    // Makes the Ed25519 verifier ready; false when it cannot be.
    std::function<bool()> ready = default_ready;

    static bool default_ready();

    VerifiedManifest verify_manifest(const SignedBlock& block, const QString& kind) const;
    Claims _open_signed(const SignedBlock& block, int max_payload_chars = MAX_PAYLOAD_CHARS) const;
    std::expected<void, VerifyError> _require_verifier() const;
};

}  // namespace updates
