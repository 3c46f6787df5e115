// Platform rules of the video layer, for all three systems: embedding mode,
// window ids, the option map each system hands libmpv, after-create rows,
// filter path quoting and the local-path test.
#include "player/video_options.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace player;

using Entries = std::vector<std::pair<QString, QVariant>>;

namespace {
OptionMap make(const Entries& entries) {
    OptionMap m;
    for (const auto& [k, v] : entries) m.set(k, v);
    return m;
}

// The map a video widget starts from, reduced to the keys the rules touch.
OptionMap sample_base() {
    return make({{"wid", "12345"}, {"osc", false}, {"player_operation_mode", "pseudo-gui"}, {"force_window", "yes"},
                 {"vo", "gpu"}, {"hwdec", "auto"}, {"screenshot_directory", "/x"}});
}
}  // namespace

class TestVideoOptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void embed_mode_and_window_id();
    void ctor_options_data();
    void ctor_options();
    void ctor_options_leave_base_alone();
    void option_text();
    void after_create_reports_refusals();
    void lavfi_escape_data();
    void lavfi_escape();
    void windows_local_paths_data();
    void windows_local_paths();
    void posix_local_paths();
};

void TestVideoOptions::embed_mode_and_window_id() {
    QCOMPARE(embed_mode("darwin"), QString("render"));
    QCOMPARE(embed_mode("win32"), QString("wid"));
    QCOMPARE(embed_mode("linux"), QString("wid"));
    QCOMPARE(embed_mode("plan9"), QString("wid"));
    const quint64 big = (quint64(1) << 32) + 5;
    QCOMPARE(wid_value(big, "win32"), QString("5"));
    QCOMPARE(wid_value(big, "linux"), QString::number(big));
    QCOMPARE(wid_value(77, "win32"), QString("77"));
    QCOMPARE(wid_value(77, "darwin"), QString("77"));
    QVERIFY(!check_embedded_child(1, "linux").has_value());
    QVERIFY(!check_embedded_child(1, "darwin").has_value());
}

void TestVideoOptions::ctor_options_data() {
    QTest::addColumn<QString>("os");
    QTest::addColumn<bool>("debug");
    QTest::addColumn<bool>("placeholder");
    QTest::addColumn<OptionMap>("base");
    QTest::addColumn<OptionMap>("expected");
    // tls_verify/ytdl close every map: certificates are checked and no
    // extraction script runs, on every system.
    QTest::newRow("macOS") << "darwin" << false << false << sample_base()
                           << make({{"vo", "libmpv"}, {"hwdec", "auto-safe"}, {"video_timing_offset", 0},
                                    {"screenshot_dir", "/x"}, {"tls_verify", true}, {"ytdl", false}});
    QTest::newRow("macOS debug") << "darwin" << true << false << make({})
                                 << make({{"vo", "libmpv"}, {"video_timing_offset", 0},
                                          {"msg_level", "vo/libmpv=v,vo/gpu=v"}, {"tls_verify", true}, {"ytdl", false}});
    QTest::newRow("linux") << "linux" << false << false << sample_base()
                           << make({{"wid", "12345"}, {"osc", false}, {"player_operation_mode", "pseudo-gui"},
                                    {"force_window", "yes"}, {"vo", "gpu"}, {"hwdec", "auto"},
                                    {"screenshot_directory", "/x"}, {"gpu_sw", true}, {"tls_verify", true},
                                    {"ytdl", false}});
    QTest::newRow("linux debug placeholder")
        << "linux" << true << true << make({{"hwdec", "auto"}})
        << make({{"hwdec", "auto"}, {"stop_screensaver", "no"}, {"gpu_sw", true},
                 {"msg_level", "vo/gpu/x11=v,vo/gpu=v"}, {"tls_verify", true}, {"ytdl", false}});
    const Entries scripts = {{"ytdl", false}, {"load_stats_overlay", false}, {"load_console", false},
                             {"load_commands", false}, {"load_auto_profiles", false}, {"load_select", false},
                             {"load_context_menu", false}, {"load_positioning", false}};
    Entries win = {{"wid", "12345"}, {"osc", false}, {"player_operation_mode", "pseudo-gui"}, {"force_window", "yes"},
                   {"vo", "gpu"}, {"hwdec", "auto-safe"}};
    win.insert(win.end(), scripts.begin(), scripts.end());
    Entries win_player = win;
    win_player.push_back({"screenshot_dir", "/x"});
    win_player.push_back({"gpu_api", "d3d11"});
    win_player.push_back({"tls_verify", true});
    QTest::newRow("windows") << "win32" << false << false << sample_base() << make(win_player);
    Entries win_placeholder = win;
    win_placeholder.push_back({"screenshot_dir", "/x"});
    win_placeholder.push_back({"gpu_api", "d3d11"});
    win_placeholder.push_back({"stop_screensaver", "no"});
    win_placeholder.push_back({"msg_level", "vo/gpu/win32=v,vo/gpu/d3d11=v,vo/gpu=v"});
    win_placeholder.push_back({"tls_verify", true});
    QTest::newRow("windows placeholder debug") << "win32" << true << true << sample_base() << make(win_placeholder);
}

void TestVideoOptions::ctor_options() {
    QFETCH(QString, os);
    QFETCH(bool, debug);
    QFETCH(bool, placeholder);
    QFETCH(OptionMap, base);
    QFETCH(OptionMap, expected);
    const OptionMap got = mpv_ctor_options(base, debug, placeholder, os);
    QStringList got_text, want_text;
    for (const auto& [k, v] : got.entries()) got_text << k + "=" + mpv_option_text(v);
    for (const auto& [k, v] : expected.entries()) want_text << k + "=" + mpv_option_text(v);
    got_text.sort();
    want_text.sort();
    QCOMPARE(got_text, want_text);
}

void TestVideoOptions::ctor_options_leave_base_alone() {
    const OptionMap base = sample_base();
    const OptionMap copy = base;
    for (const char* os : {"darwin", "win32", "linux"}) mpv_ctor_options(base, true, true, os);
    QCOMPARE(base.entries().size(), size_t(7));
    QVERIFY(base == copy);
    // No hwdec in, no hwdec out.
    for (const char* os : {"darwin", "win32", "linux"})
        QVERIFY(!mpv_ctor_options(make({{"vo", "gpu"}}), false, false, os).contains("hwdec"));
}

void TestVideoOptions::option_text() {
    QCOMPARE(mpv_option_name("screenshot_directory"), QString("screenshot-directory"));
    QCOMPARE(mpv_option_text(true), QString("yes"));
    QCOMPARE(mpv_option_text(false), QString("no"));
    QCOMPARE(mpv_option_text(150.0), QString("150"));
    QCOMPARE(mpv_option_text(0), QString("0"));
    QCOMPARE(mpv_option_text(QString("pseudo-gui")), QString("pseudo-gui"));
}

void TestVideoOptions::after_create_reports_refusals() {
    QStringList sent;
    auto refuse_cursor = [&](const QString& name, const QString& value) {
        sent << name + "=" + value;
        return name != "input-cursor";
    };
    QCOMPARE(mpv_after_create(refuse_cursor, "win32"), QStringList{"input-cursor"});
    QCOMPARE(sent, (QStringList{"osd-bar=no", "input-cursor=no", "cursor-autohide=no", "tls-verify=yes"}));
    sent.clear();
    QCOMPARE(mpv_after_create(refuse_cursor, "darwin"), QStringList{"input-cursor"});
    QCOMPARE(sent.size(), 4);
    sent.clear();
    QVERIFY(mpv_after_create(refuse_cursor, "linux").isEmpty());
    QVERIFY(sent.isEmpty());
}

void TestVideoOptions::lavfi_escape_data() {
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("win drive") << "win32" << R"(C:\Users\me\logo.png)" << R"('C\:/Users/me/logo.png')";
    QTest::newRow("win quote") << "win32" << R"(C:\a'b\c.png)" << R"('C\:/a\'\''b/c.png')";
    QTest::newRow("win colon") << "win32" << "/tmp/a:b.png" << R"('/tmp/a\:b.png')";
    QTest::newRow("posix quote") << "linux" << "/tmp/a'b.png" << R"('/tmp/a\\'b.png')";
    QTest::newRow("posix backslash") << "darwin" << R"(/tmp/x\y.png)" << R"('/tmp/x\\y.png')";
    QTest::newRow("posix colon") << "linux" << "/tmp/a:b.png" << "'/tmp/a:b.png'";
    QTest::newRow("plain win") << "win32" << "/tmp/plain.png" << "'/tmp/plain.png'";
    QTest::newRow("plain posix") << "linux" << "/tmp/plain.png" << "'/tmp/plain.png'";
}

void TestVideoOptions::lavfi_escape() {
    QFETCH(QString, os);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(lavfi_escape_path(path, os), expected);
}

void TestVideoOptions::windows_local_paths_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("tested");  // empty: no test made, answer false
    QTest::newRow("drive backslash") << R"(C:\Videos\a.ts)" << R"(C:\Videos\a.ts)";
    QTest::newRow("drive slash") << "C:/Videos/a.ts" << "C:/Videos/a.ts";
    QTest::newRow("unc") << R"(\\nas\share\a.ts)" << R"(\\nas\share\a.ts)";
    QTest::newRow("file drive") << "file:///C:/Videos/My%20Film.mkv" << "C:/Videos/My Film.mkv";
    QTest::newRow("file host") << "file://nas/share/a.ts" << "//nas/share/a.ts";
    QTest::newRow("file LOCALHOST") << "file://LOCALHOST/data/a.ts" << "/data/a.ts";
    QTest::newRow("file localhost drive") << "file://localhost/C:/a.ts" << "C:/a.ts";
    QTest::newRow("drive relative") << "C:a.ts" << "";
    QTest::newRow("http") << "http://host/a.ts" << "";
    QTest::newRow("rtmp") << "rtmp://host/live" << "";
    QTest::newRow("empty") << "" << ".";
    QTest::newRow("home") << "~/a.ts" << QDir::homePath() + "/a.ts";
}

void TestVideoOptions::windows_local_paths() {
    QFETCH(QString, url);
    QFETCH(QString, tested);
    QStringList seen;
    const bool local = is_local_path(url, "win32", [&](const QString& p) {
        seen << p;
        return true;
    });
    QCOMPARE(local, !tested.isEmpty());
    QCOMPARE(seen, tested.isEmpty() ? QStringList{} : QStringList{tested});
}

void TestVideoOptions::posix_local_paths() {
    QTemporaryDir dir;
    const QString file = dir.filePath("My%20Film.mkv");  // a literal percent sign in the name
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    for (const char* os : {"linux", "darwin"}) {
        QVERIFY(is_local_path(file, os));
        QVERIFY(is_local_path("file://" + file, os));  // escapes are not decoded
        QVERIFY(!is_local_path("file://" + dir.filePath("My Film.mkv"), os));
        QVERIFY(!is_local_path(dir.filePath("missing.ts"), os));
        QVERIFY(!is_local_path("rtsp://camera/stream", os));
        QVERIFY(!is_local_path("http://127.0.0.1/" + file, os));
        QVERIFY(is_local_path("", os));  // the current folder
        QVERIFY(is_local_path("~", os));
        // A predicate only replaces the Windows test.
        QVERIFY(!is_local_path(dir.filePath("missing.ts"), os, [](const QString&) { return true; }));
    }
}

QTEST_GUILESS_MAIN(TestVideoOptions)
#include "test_video_options.moc"
