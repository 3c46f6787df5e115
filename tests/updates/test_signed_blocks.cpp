// The signed-block verifier with ephemeral keys: which blocks pass, which are
// refused as bad signatures and which as an unavailable verifier.
#include "signing.h"
#include "updates/signed_blocks.h"

#include <QTest>

using support::signed_block;
using support::TestKey;
using updates::VerifyError;

namespace {

const std::string GOOD = R"({"v": 1, "issued_at": 1700000000, "kind": "appcast", "version": "2.0.0"})";

}  // namespace

class TestSignedBlocks : public QObject {
    Q_OBJECT

    TestKey key = TestKey::make();
    TestKey other = TestKey::make();
    updates::Verifier verifier() const {
        updates::Verifier v;
        v.keys = {key.entry()};
        return v;
    }

private slots:
    void accepts_valid_block();
    void signature_entries();
    void payload_limits();
    void claims_data();
    void claims();
    void kind_test();
    void shapes_data();
    void shapes();
    void verifier_unavailable();
    void damaged_key_table();
    void strict_base64_data();
    void strict_base64();
    void built_in_table_is_empty();
};

void TestSignedBlocks::accepts_valid_block() {
    const auto claims = verifier().verify_manifest(signed_block(GOOD, Json::array({key.signature(GOOD)})),
                                                   QStringLiteral("appcast"));
    QVERIFY(claims.has_value());
    QCOMPARE(claims->version, QStringLiteral("2.0.0"));
    QCOMPARE(key.id.size(), 16);
}

void TestSignedBlocks::signature_entries() {
    const updates::Verifier v = verifier();
    const Json unknown = other.signature(GOOD);
    const Json good = key.signature(GOOD);
    Json wrong = key.signature(GOOD);
    wrong["signature"] = key.sign("something else").toStdString();

    // An unknown key first, then a valid one.
    QVERIFY(v._open_signed(signed_block(GOOD, Json::array({unknown, good})), 16384).has_value());
    // A wrong but well-formed signature by a known key, then a valid one.
    QVERIFY(v._open_signed(signed_block(GOOD, Json::array({wrong, good})), 16384).has_value());
    // Non-objects and entries without text members are skipped.
    QVERIFY(v._open_signed(signed_block(GOOD, Json::array({1, Json{{"key_id", 5}}, good})), 16384).has_value());
    // The only valid signature fifth: never looked at.
    const auto fifth = v._open_signed(signed_block(GOOD, Json::array({unknown, unknown, wrong, unknown, good})), 16384);
    QVERIFY(!fifth.has_value());
    QCOMPARE(fifth.error().kind, VerifyError::SignatureError);
    QCOMPARE(fifth.error().message(), QStringLiteral("Unreadable response"));
    // A signature text with a line break, blanks or URL-safe letters is undecodable.
    for (const QString& bent : QStringList{key.sign(GOOD).insert(8, QLatin1Char('\n')), QLatin1Char(' ') + key.sign(GOOD),
                                key.sign(GOOD).replace(QLatin1Char('+'), QLatin1Char('-')).replace(QLatin1Char('/'), QLatin1Char('_'))}) {
        Json entry = key.signature(GOOD);
        entry["signature"] = bent.toStdString();
        if (bent == key.sign(GOOD)) continue;  // no such character in this signature
        QVERIFY(!v._open_signed(signed_block(GOOD, Json::array({entry})), 16384).has_value());
        QVERIFY(v._open_signed(signed_block(GOOD, Json::array({entry, good})), 16384).has_value());
    }
    // A tampered payload under the old signature.
    std::string tampered = GOOD;
    tampered.replace(tampered.find("2.0.0"), 5, "9.0.0");
    QVERIFY(!v._open_signed(signed_block(tampered, Json::array({good})), 16384).has_value());
}

void TestSignedBlocks::payload_limits() {
    const updates::Verifier v = verifier();
    auto padded = [](size_t total) {
        std::string s = R"({"v": 1, "issued_at": 5, "kind": "appcast", "pad": ")";
        const std::string tail = "\"}";
        s += std::string(total - s.size() - tail.size(), 'x');
        return s + tail;
    };
    const std::string at_limit = padded(16384);
    QCOMPARE(at_limit.size(), size_t(16384));
    QVERIFY(v.verify_manifest(signed_block(at_limit, Json::array({key.signature(at_limit)})), QStringLiteral("appcast")));
    const std::string over = padded(16385);
    const auto refused = v.verify_manifest(signed_block(over, Json::array({key.signature(over)})), QStringLiteral("appcast"));
    QVERIFY(!refused);
    QCOMPARE(refused.error().kind, VerifyError::SignatureError);
    // _open_signed's own default limit is 2,048 characters.
    QVERIFY(!v._open_signed(signed_block(at_limit, Json::array({key.signature(at_limit)}))));
    // One character above U+007F, validly signed: refused.
    const std::string accented = R"({"v": 1, "issued_at": 5, "kind": "appcast", "n": "caf)" "\xc3\xa9" R"("})";
    QVERIFY(!v._open_signed(signed_block(accented, Json::array({key.signature(accented)})), 16384));
    const std::string escaped = R"({"v": 1, "issued_at": 5, "kind": "appcast", "n": "caf\u00e9"})";
    QVERIFY(v._open_signed(signed_block(escaped, Json::array({key.signature(escaped)})), 16384));
}

void TestSignedBlocks::claims_data() {
    QTest::addColumn<QString>("payload");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("good") << QString::fromStdString(GOOD) << true;
    QTest::newRow("not json") << "{v: 1" << false;
    QTest::newRow("a list") << "[1, 2]" << false;
    QTest::newRow("v 2") << R"({"v": 2, "issued_at": 5})" << false;
    QTest::newRow("v true") << R"({"v": true, "issued_at": 5})" << false;
    QTest::newRow("v 1.0") << R"({"v": 1.0, "issued_at": 5})" << false;
    QTest::newRow("issued 0") << R"({"v": 1, "issued_at": 0})" << false;
    QTest::newRow("issued -5") << R"({"v": 1, "issued_at": -5})" << false;
    QTest::newRow("issued missing") << R"({"v": 1})" << false;
    QTest::newRow("issued text") << R"({"v": 1, "issued_at": "5"})" << false;
}

void TestSignedBlocks::claims() {
    QFETCH(QString, payload);
    QFETCH(bool, accepted);
    const std::string text = payload.toStdString();
    const auto got = verifier()._open_signed(signed_block(text, Json::array({key.signature(text)})), 16384);
    QCOMPARE(got.has_value(), accepted);
    if (!accepted) QCOMPARE(got.error().kind, VerifyError::SignatureError);
}

void TestSignedBlocks::kind_test() {
    const updates::Verifier v = verifier();
    const updates::SignedBlock b = signed_block(GOOD, Json::array({key.signature(GOOD)}));
    QVERIFY(!v.verify_manifest(b, QStringLiteral("Appcast")));
    QVERIFY(!v.verify_manifest(b, QStringLiteral("appcast-macos")));
    const std::string kindless = R"({"v": 1, "issued_at": 5})";
    QVERIFY(!v.verify_manifest(signed_block(kindless, Json::array({key.signature(kindless)})), QStringLiteral("appcast")));
}

void TestSignedBlocks::shapes_data() {
    QTest::addColumn<QString>("block");
    QTest::newRow("empty object") << "{}";
    QTest::newRow("a list") << "[]";
    QTest::newRow("payload not text") << R"({"payload": 5, "signatures": [{}]})";
    QTest::newRow("signatures empty") << R"({"payload": "{}", "signatures": []})";
    QTest::newRow("signatures not a list") << R"({"payload": "{}", "signatures": {}})";
}

void TestSignedBlocks::shapes() {
    QFETCH(QString, block);
    // A wrong shape is a bad signature: refused before any verifier is asked.
    const auto got = updates::read_signed_block(*core::parse_json(block.toUtf8()));
    QVERIFY(!got);
    QCOMPARE(got.error().kind, VerifyError::SignatureError);
}

void TestSignedBlocks::verifier_unavailable() {
    updates::Verifier v = verifier();
    v.ready = [] { return false; };
    const auto got = v._open_signed(signed_block(GOOD, Json::array({key.signature(GOOD)})), 16384);
    QVERIFY(!got);
    QCOMPARE(got.error().kind, VerifyError::VerifierUnavailableError);
    QCOMPARE(got.error().type_name(), QStringLiteral("VerifierUnavailableError"));
    QVERIFY(!v._require_verifier());
}

void TestSignedBlocks::damaged_key_table() {
    updates::Verifier v = verifier();
    QVERIFY(v._require_verifier());
    // The other key's bytes filed under a made-up id.
    const QString bad_id = QStringLiteral("0123456789abcdef");
    v.keys.emplace_back(bad_id, QString::fromLatin1(other.pub.toBase64()));
    const auto req = v._require_verifier();
    QVERIFY(!req);
    QCOMPARE(req.error().kind, VerifyError::VerifierUnavailableError);

    Json named_bad = other.signature(GOOD);
    named_bad["key_id"] = bad_id.toStdString();
    const auto stopped = v._open_signed(signed_block(GOOD, Json::array({named_bad, key.signature(GOOD)})), 16384);
    QVERIFY(!stopped);
    QCOMPARE(stopped.error().kind, VerifyError::VerifierUnavailableError);
    // Verified before the damaged entry is reached, or never naming it: fine.
    QVERIFY(v._open_signed(signed_block(GOOD, Json::array({key.signature(GOOD), named_bad})), 16384));
    QVERIFY(v._open_signed(signed_block(GOOD, Json::array({key.signature(GOOD)})), 16384));
}

void TestSignedBlocks::strict_base64_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("padded") << "QUI=" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("missing padding") << "QUI" << false;
    QTest::newRow("after padding") << "QUI=QUI=" << false;
    QTest::newRow("url safe") << "-_8=" << false;
    QTest::newRow("blank") << "QU I" << false;
    QTest::newRow("newline") << "QUI=\n" << false;
}

void TestSignedBlocks::strict_base64() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(updates::strict_base64(text).has_value(), valid);
}

void TestSignedBlocks::built_in_table_is_empty() {
    // Until the project owns a key every feed is refused.
    if (!updates::_SIGNING_PUBLIC_KEYS().empty()) QSKIP("this build carries signing keys");
    QVERIFY(updates::_SIGNING_PUBLIC_KEYS().empty());
    const updates::Verifier built_in;
    QVERIFY(!built_in.verify_manifest(signed_block(GOOD, Json::array({key.signature(GOOD)})), QStringLiteral("appcast")));
}

QTEST_GUILESS_MAIN(TestSignedBlocks)
#include "test_signed_blocks.moc"
