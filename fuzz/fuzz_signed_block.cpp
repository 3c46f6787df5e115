// The signed-block verifier on any bytes, read as a fetched feed document is:
// with a key table holding one real key and one damaged entry, a document is
// either refused with the one message or accepted with claims that carry
// v = 1 and a positive issued_at; the same document always gets the same
// answer; a block accepted under a kind has claims of that kind.
#include "core/json.h"
#include "fuzz_check.h"
#include "updates/signed_blocks.h"

#include <cstdint>
#include <string_view>

namespace {

const updates::Verifier& verifier() {
    static const updates::Verifier v = [] {
        updates::Verifier made;
        // A fixed 32-byte key (all 0x01) under its own id, and a damaged entry.
        const QByteArray raw(32, '\x01');
        made.keys = {{updates::_key_id_for(raw), QString::fromLatin1(raw.toBase64())},
                     {QStringLiteral("00000000deadbeef"), QStringLiteral("not base64!")}};
        return made;
    }();
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<Json> doc = core::parse_json(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!doc) return 0;
    const auto block = updates::read_signed_block(*doc);
    if (!block) {
        FUZZ_CHECK(block.error().kind == updates::VerifyError::SignatureError);
        return 0;
    }
    FUZZ_CHECK(block->signatures.size() <= size_t(updates::MAX_SIGNATURES));
    const updates::VerifiedManifest first = verifier().verify_manifest(*block, QStringLiteral("appcast"));
    const updates::VerifiedManifest again = verifier().verify_manifest(*block, QStringLiteral("appcast"));
    FUZZ_CHECK(first.has_value() == again.has_value());
    const updates::Claims claims = verifier()._open_signed(*block, updates::MAX_MANIFEST_CHARS);
    if (!first) {
        FUZZ_CHECK(first.error().message() == QStringLiteral("Unreadable response"));
        FUZZ_CHECK(first.error().kind == again.error().kind);
    } else {
        FUZZ_CHECK(claims.has_value());
        FUZZ_CHECK(claims->is_object());
        FUZZ_CHECK((*claims)["v"] == 1);
        FUZZ_CHECK((*claims)["issued_at"].is_number_integer());
        FUZZ_CHECK((*claims)["kind"] == "appcast");
        FUZZ_CHECK(first->version == again->version && first->url == again->url);
    }
    // The smaller default limit never accepts what the larger one refuses.
    if (verifier()._open_signed(*block).has_value()) FUZZ_CHECK(claims.has_value());
    return 0;
}
