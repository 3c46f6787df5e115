// Distribution channel detection and the update policy of each channel, for
// all three platforms.
#include "platform/channel.h"
#include "platform/runtime.h"

#include <QTest>

using namespace platform::distribution;

Q_DECLARE_METATYPE(platform::distribution::Channel)
Q_DECLARE_METATYPE(std::optional<bool>)

class TestChannel : public QObject {
    Q_OBJECT

private slots:
    void decide_channel_data();
    void decide_channel();
    void texts();
    void package_probe_failure_is_memoised();
    void given_sandbox_skips_probe();
    void policies_data();
    void policies();
    void policy_by_text();
};

void TestChannel::decide_channel_data() {
    QTest::addColumn<QString>("os");
    QTest::addColumn<QStringList>("env");
    QTest::addColumn<bool>("standalone");
    QTest::addColumn<bool>("packaged");
    QTest::addColumn<QString>("build");
    QTest::addColumn<std::optional<bool>>("sandboxed");
    QTest::addColumn<Channel>("expected");
    const std::optional<bool> yes = true, no = false, absent;
    const QString store = QStringLiteral("mac-appstore"), site = QStringLiteral("mac-website");
    QTest::newRow("mac from sources") << "darwin" << QStringList() << false << false << store << yes << Channel::SOURCE;
    QTest::newRow("mac store") << "darwin" << QStringList() << true << false << store << yes << Channel::MAC_APPSTORE;
    QTest::newRow("mac store unsandboxed") << "darwin" << QStringList() << true << false << store << no << Channel::MAC_MISMATCH;
    QTest::newRow("mac store unprobed") << "darwin" << QStringList() << true << false << store << absent << Channel::MAC_MISMATCH;
    QTest::newRow("mac site") << "darwin" << QStringList() << true << false << site << no << Channel::MAC_WEBSITE;
    QTest::newRow("mac site sandboxed") << "darwin" << QStringList() << true << false << site << yes << Channel::MAC_MISMATCH;
    QTest::newRow("mac site unprobed") << "darwin" << QStringList() << true << false << site << absent << Channel::MAC_MISMATCH;
    QTest::newRow("mac case") << "darwin" << QStringList() << true << false << "Mac-Website" << no << Channel::MAC_MISMATCH;
    QTest::newRow("win packaged") << "win32" << QStringList() << true << true << "" << absent << Channel::MSIX;
    QTest::newRow("win installer") << "win32" << QStringList() << true << false << "" << absent << Channel::WIN_INSTALLER;
    QTest::newRow("win sources") << "win32" << QStringList() << false << false << "" << absent << Channel::SOURCE;
    QTest::newRow("snap and flatpak") << "linux" << QStringList{"SNAP=/snap/x", "FLATPAK_ID=x"} << false << false << ""
                                      << absent << Channel::SNAP;
    QTest::newRow("empty snap, appimage") << "linux" << QStringList{"SNAP=", "APPIMAGE=/a"} << false << false << ""
                                          << absent << Channel::APPIMAGE;
    QTest::newRow("flatpak") << "linux" << QStringList{"FLATPAK_ID=x"} << false << false << "" << absent << Channel::FLATPAK;
    QTest::newRow("linux standalone") << "linux" << QStringList() << true << true << "" << absent << Channel::SOURCE;
    QTest::newRow("bsd") << "freebsd13" << QStringList{"APPIMAGE=/a"} << false << false << "" << absent << Channel::APPIMAGE;
}

void TestChannel::decide_channel() {
    QFETCH(QString, os);
    QFETCH(QStringList, env);
    QFETCH(bool, standalone);
    QFETCH(bool, packaged);
    QFETCH(QString, build);
    QFETCH(std::optional<bool>, sandboxed);
    QFETCH(Channel, expected);
    platform::EnvMap map;
    for (const QString& kv : env) map.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
    QCOMPARE(decide(os, map, standalone, packaged, build.isEmpty() ? std::nullopt : std::optional<QString>(build),
                    sandboxed),
             expected);
}

void TestChannel::texts() {
    for (const Channel c : {Channel::SOURCE, Channel::SNAP, Channel::APPIMAGE, Channel::FLATPAK, Channel::MSIX,
                            Channel::WIN_INSTALLER, Channel::MAC_WEBSITE, Channel::MAC_APPSTORE, Channel::MAC_MISMATCH})
        QCOMPARE(channel_from_text(channel_text(c)), std::optional<Channel>(c));
    QCOMPARE(channel_text(Channel::WIN_INSTALLER), QStringLiteral("win-installer"));
    QVERIFY(!channel_from_text(QStringLiteral("Snap")));
    QCOMPARE(CHANNEL, BUILD_MAC_WEBSITE);
    QVERIFY(!is_mac_appstore());
}

void TestChannel::package_probe_failure_is_memoised() {
    int probes = 0;
    _set_probes_for_tests({[&probes]() -> core::Result<bool> {
                               ++probes;
                               return core::fail(QStringLiteral("no kernel32"));
                           },
                           {}});
    CurrentOptions win;
    win.os_name = QStringLiteral("win32");
    win.env = platform::EnvMap();
    QCOMPARE(current(win), Channel::MSIX);
    QCOMPARE(current(win), Channel::MSIX);
    QCOMPARE(probes, 1);
    _set_probes_for_tests({});
}

void TestChannel::given_sandbox_skips_probe() {
    int probes = 0;
    _set_probes_for_tests({{}, [&probes]() -> core::Result<bool> {
                               ++probes;
                               return true;
                           }});
    CurrentOptions mac;
    mac.os_name = QStringLiteral("darwin");
    mac.env = platform::EnvMap();
    mac.sandboxed = true;
    mac.build_channel = QString(BUILD_MAC_APPSTORE);
    QCOMPARE(current(mac), platform::is_standalone() ? Channel::MAC_APPSTORE : Channel::SOURCE);
    QCOMPARE(probes, 0);
    _set_probes_for_tests({});
}

void TestChannel::policies_data() {
    QTest::addColumn<Channel>("channel");
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("feed");  // path after the site, "" for none
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("linux source") << Channel::SOURCE << "linux" << "/download/latest.json" << "appcast" << "";
    QTest::newRow("snap") << Channel::SNAP << "linux" << "" << "appcast" << "";
    QTest::newRow("appimage") << Channel::APPIMAGE << "linux" << "/download/latest.json" << "appcast" << "";
    QTest::newRow("flatpak") << Channel::FLATPAK << "linux" << "/download/latest.json" << "appcast" << "";
    QTest::newRow("mac site") << Channel::MAC_WEBSITE << "darwin" << "/download/latest-macos.json" << "appcast-macos" << ".dmg";
    QTest::newRow("mac mismatch") << Channel::MAC_MISMATCH << "darwin" << "" << "appcast-macos" << ".dmg";
    QTest::newRow("mac source") << Channel::SOURCE << "darwin" << "" << "appcast-macos" << ".dmg";
    QTest::newRow("win installer") << Channel::WIN_INSTALLER << "win32" << "/download/latest-windows.json"
                                   << "appcast-windows" << ".exe";
    QTest::newRow("msix") << Channel::MSIX << "win32" << "" << "appcast-windows" << ".exe";
    QTest::newRow("mac site on windows") << Channel::MAC_WEBSITE << "win32" << "" << "appcast-windows" << ".exe";
    QTest::newRow("snap on mac") << Channel::SNAP << "darwin" << "" << "appcast-macos" << ".dmg";
}

void TestChannel::policies() {
    QFETCH(Channel, channel);
    QFETCH(QString, os);
    QFETCH(QString, feed);
    QFETCH(QString, kind);
    QFETCH(QString, suffix);
    const UpdatePolicy p = policy_for(channel, os);
    const QString site = QStringLiteral("https://" TAVRIN_SITE_HOST);
    QCOMPARE(p.appcast_url, feed.isEmpty() ? std::nullopt : std::optional<QString>(site + feed));
    QCOMPARE(p.appcast_kind, kind);
    QCOMPARE(p.url_prefix, site + QStringLiteral("/download/"));
    QCOMPARE(p.url_suffix, suffix);
}

void TestChannel::policy_by_text() {
    QCOMPARE(policy_for(QStringLiteral("mac-website"), QStringLiteral("darwin")),
             std::optional<UpdatePolicy>(policy_for(Channel::MAC_WEBSITE, QStringLiteral("darwin"))));
    QVERIFY(!policy_for(QStringLiteral("portable"), QStringLiteral("linux")));
    // A run from sources on Linux looks for updates; with SNAP set it does not.
    QVERIFY(update_policy(QStringLiteral("linux"), platform::EnvMap()).appcast_url.has_value());
    QVERIFY(!update_policy(QStringLiteral("linux"), platform::EnvMap{{QStringLiteral("SNAP"), QStringLiteral("/snap")}})
                 .appcast_url.has_value());
}

QTEST_GUILESS_MAIN(TestChannel)
#include "test_channel.moc"
