// Ephemeral Ed25519 key pairs and signed blocks made with them, for the tests
// of the verifier and the update check. No key outlives the test process.
#pragma once

#include "core/json.h"
#include "updates/signed_blocks.h"

#include <QByteArray>
#include <QString>

#include <sodium.h>

namespace support {

struct TestKey {
    QByteArray pub;
    QByteArray secret;
    QString id;

    static TestKey make() {
        if (sodium_init() < 0) qFatal("libsodium could not be made ready");
        TestKey k;
        k.pub.resize(crypto_sign_PUBLICKEYBYTES);
        k.secret.resize(crypto_sign_SECRETKEYBYTES);
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(k.pub.data()),
                            reinterpret_cast<unsigned char*>(k.secret.data()));
        k.id = updates::_key_id_for(k.pub);
        return k;
    }
    std::pair<QString, QString> entry() const { return {id, QString::fromLatin1(pub.toBase64())}; }
    QString sign(const std::string& payload) const {
        QByteArray sig(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(sig.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(payload.data()), payload.size(),
                             reinterpret_cast<const unsigned char*>(secret.constData()));
        return QString::fromLatin1(sig.toBase64());
    }
    Json signature(const std::string& payload) const {
        return Json{{"key_id", id.toStdString()}, {"signature", sign(payload).toStdString()}};
    }
};

inline Json block(const std::string& payload, const Json& signatures) {
    return Json{{"payload", payload}, {"signatures", signatures}};
}

// The same block as the verifier takes it, read the way a fetched one is.
inline updates::SignedBlock signed_block(const std::string& payload, const Json& signatures) {
    auto read = updates::read_signed_block(block(payload, signatures));
    if (!read) qFatal("a test block of the wrong shape");
    return std::move(*read);
}

inline std::string claims_text(const Json& claims) { return claims.dump(); }

}  // namespace support
