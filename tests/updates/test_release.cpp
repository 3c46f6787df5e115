// The update feed's verdict with ephemeral keys: verified claims, the version
// pattern, the download address rules and the version comparison.
#include "signing.h"
#include "updates/release.h"

#include <QTest>

using platform::distribution::UpdatePolicy;
using support::TestKey;

class TestRelease : public QObject {
    Q_OBJECT

    TestKey key = TestKey::make();
    updates::Verifier verifier;
    QStringList lines;

    std::optional<updates::Release> check(const Json& claims, const UpdatePolicy& policy, const QString& running,
                                          const TestKey* signer = nullptr) {
        // Non-ASCII travels as escapes, as the site writes it.
        const std::string text = claims.dump(-1, ' ', true);
        lines.clear();
        const updates::SignedBlock block =
            support::signed_block(text, Json::array({(signer ? *signer : key).signature(text)}));
        return updates::newer_release(verifier.verify_manifest(block, policy.appcast_kind), policy, running,
                                      [this](const QString& l) { lines << l; });
    }
    static Json feed(const Json& version, const Json& url, const char* kind = "appcast-macos") {
        return Json{{"v", 1}, {"issued_at", 1700000000}, {"kind", kind}, {"version", version}, {"url", url}};
    }

private slots:
    void initTestCase() { verifier.keys = {key.entry()}; }
    void verdict_data();
    void verdict();
    void refused_feed_writes_type();
    void empty_suffix_accepts_any_ending();
};

void TestRelease::verdict_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("running");
    QTest::addColumn<bool>("found");
    const QString dmg = QStringLiteral("https://quarvo.app/download/Quarvo-2.0.0.dmg");
    QTest::newRow("newer") << "1.32.0" << dmg << "1.31.1" << true;
    QTest::newRow("equal") << "1.31.1" << dmg << "1.31.1" << false;
    QTest::newRow("older") << "1.30.9" << dmg << "1.31.1" << false;
    QTest::newRow("numeric parts") << "1.31.10" << dmg << "1.31.9" << true;
    QTest::newRow("two parts") << "2.0" << dmg << "1.31.1" << false;
    QTest::newRow("v prefix") << "v2.0.0" << dmg << "1.31.1" << false;
    QTest::newRow("suffix") << "2.0.0-beta" << dmg << "1.31.1" << false;
    QTest::newRow("other digits") << QStringLiteral("\u0662.0.0") << dmg << "1.31.1" << false;
    QTest::newRow("wrong ending") << "2.0.0" << "https://quarvo.app/download/Quarvo.zip" << "1.31.1" << false;
    QTest::newRow("other site") << "2.0.0" << "https://evil.example/download/Quarvo.dmg" << "1.31.1" << false;
    QTest::newRow("prefix case") << "2.0.0" << "HTTPS://quarvo.app/download/Quarvo.dmg" << "1.31.1" << false;
}

void TestRelease::verdict() {
    QFETCH(QString, version);
    QFETCH(QString, url);
    QFETCH(QString, running);
    QFETCH(bool, found);
    const UpdatePolicy policy = platform::distribution::policy_for(platform::distribution::Channel::MAC_WEBSITE,
                                                                   QStringLiteral("darwin"));
    // The feed's site follows the build setting; the rows use the default host.
    QVERIFY(policy.url_prefix.startsWith(QStringLiteral("https://")));
    QString address = url;
    address.replace(QStringLiteral("https://quarvo.app/download/"), policy.url_prefix);
    const auto got = check(feed(version.toStdString(), address.toStdString()), policy, running);
    QCOMPARE(got.has_value(), found);
    if (found) {
        QCOMPARE(got->version, version);
        QCOMPARE(got->url, address);
        QCOMPARE(lines, QStringList{QStringLiteral("[UPDATE] newer version %1 available (running %2)").arg(version, running)});
    } else {
        QVERIFY(lines.isEmpty());
    }
}

void TestRelease::refused_feed_writes_type() {
    const UpdatePolicy mac = platform::distribution::policy_for(platform::distribution::Channel::MAC_WEBSITE,
                                                                QStringLiteral("darwin"));
    const std::string url = QString(mac.url_prefix + QStringLiteral("a.dmg")).toStdString();
    // Signed for the Windows feed: the kind test refuses it.
    QVERIFY(!check(feed("9.0.0", url, "appcast-windows"), mac, QStringLiteral("1.0.0")));
    QCOMPARE(lines, QStringList{QStringLiteral("[UPDATE] appcast rejected: SignatureError")});
    // Signed by a key the build does not trust.
    const TestKey stranger = TestKey::make();
    QVERIFY(!check(feed("9.0.0", url), mac, QStringLiteral("1.0.0"), &stranger));
    QCOMPARE(lines, QStringList{QStringLiteral("[UPDATE] appcast rejected: SignatureError")});
    // A version claim that is not text.
    QVERIFY(!check(feed(9, url), mac, QStringLiteral("1.0.0")));
    QVERIFY(lines.isEmpty());
}

void TestRelease::empty_suffix_accepts_any_ending() {
    const UpdatePolicy linux_policy = platform::distribution::policy_for(platform::distribution::Channel::SOURCE,
                                                                         QStringLiteral("linux"));
    QCOMPARE(linux_policy.url_suffix, QString());
    const std::string url = QString(linux_policy.url_prefix + QStringLiteral("anything.tar.zst")).toStdString();
    QVERIFY(check(feed("9.0.0", url, "appcast"), linux_policy, QStringLiteral("1.31.1")));
}

QTEST_GUILESS_MAIN(TestRelease)
#include "test_release.moc"
