// The libmpv loader: each system's library rules, PATH and pin restoration,
// and the real binding of the system library.
#include "player/libmpv.h"

#include "platform/paths.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace player;

namespace {
// Options built field by field: designated initialisers would have to name
// every member to stay -Wextra clean.
LoadOptions options(QString os, Environment* env = nullptr, Importer importer = {},
                    std::optional<QString> dll_dir = std::nullopt,
                    std::optional<std::optional<QString>> program = std::nullopt) {
    LoadOptions o;
    o.os_name = std::move(os);
    o.environ = env;
    o.importer = std::move(importer);
    o.dll_dir = std::move(dll_dir);
    o.program_dir = std::move(program);
    return o;
}
}  // namespace

class TestLibmpv : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void linux_binds_the_system_library();
    void linux_failure_comes_back_as_text_and_leaves_environment();
    void darwin_missing_library_never_runs_importer();
    void darwin_paths_data();
    void darwin_paths();
    void darwin_pin_lasts_only_for_the_binding_data();
    void darwin_pin_lasts_only_for_the_binding();
    void windows_path_holds_only_program_folder_data();
    void windows_path_holds_only_program_folder();
    void empty_error_text_is_named_by_kind();
};

void TestLibmpv::linux_binds_the_system_library() {
    MapEnvironment env;
    env.values["PATH"] = "/usr/bin";
    const LoadResult r = load(options("linux", &env));
    QVERIFY2(r.api, qPrintable(r.error));
    QVERIFY(r.error.isEmpty());
    QVERIFY(r.api->mpv_create && r.api->mpv_render_context_create);
    // A player can actually be made and destroyed through the table.
    mpv_handle* h = r.api->mpv_create();
    QVERIFY(h);
    r.api->mpv_terminate_destroy(h);
    // Bound once per process: every load of the same library answers one table.
    QCOMPARE(load(options("linux", &env)).api, r.api);
    QCOMPARE(mpv(), r.api);
    QVERIFY(mpv_load_error().isEmpty());
}

void TestLibmpv::linux_failure_comes_back_as_text_and_leaves_environment() {
    MapEnvironment env;
    env.values["PATH"] = "/a:/b";
    // The importer that a machine without libmpv would run: dlopen of a missing file.
    pin_library("mpv", "/nonexistent/libmpv.so.2");
    const LoadResult r = load(options("linux", &env));
    unpin_library("mpv");
    QVERIFY(!r.api);
    QVERIFY2(r.error.contains("libmpv.so.2"), qPrintable(r.error));
    QCOMPARE(env.values.size(), size_t(1));
    QCOMPARE(env.values["PATH"], QString("/a:/b"));
}

void TestLibmpv::darwin_missing_library_never_runs_importer() {
    QTemporaryDir app;
    QDir(app.path()).mkpath("Contents/MacOS");
    bool ran = false;
    const LoadResult r = load(options("darwin", nullptr,
                                       [&]() -> core::Result<const MpvApi*> { ran = true; return nullptr; },
                                       std::nullopt, std::optional<QString>(app.path() + "/Contents/MacOS")));
    QVERIFY(!ran);
    QVERIFY(!r.api);
    QVERIFY2(r.error.startsWith("[Errno 2] "), qPrintable(r.error));
    QVERIFY2(r.error.endsWith(": '" + app.path() + "/Contents/Frameworks/libmpv.2.dylib'"), qPrintable(r.error));
}

void TestLibmpv::darwin_paths_data() {
    QTest::addColumn<std::optional<QString>>("program");
    QTest::addColumn<QString>("expected");
    QTest::newRow("packaged app") << std::optional<QString>("/Applications/T.app/Contents/MacOS")
                                  << "/Applications/T.app/Contents/Frameworks/libmpv.2.dylib";
    QTest::newRow("development tree") << std::optional<QString>()
                                      << platform::package_root() + "/platforms/macos/mpv/libmpv.2.dylib";
}

void TestLibmpv::darwin_paths() {
    QFETCH(std::optional<QString>, program);
    QFETCH(QString, expected);
    QCOMPARE(QDir::cleanPath(darwin_dylib_path(program)), QDir::cleanPath(expected));
}

void TestLibmpv::darwin_pin_lasts_only_for_the_binding_data() {
    QTest::addColumn<bool>("binding_fails");
    QTest::newRow("bound") << false;
    QTest::newRow("binding failed") << true;
}

void TestLibmpv::darwin_pin_lasts_only_for_the_binding() {
    QFETCH(bool, binding_fails);
    QTemporaryDir dir;
    const QString dylib = dir.filePath("libmpv.2.dylib");
    QFile f(dylib);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const QString normal_mpv = find_library("mpv");
    const QString normal_other = find_library("ssl");
    QString seen_mpv, seen_other;
    static MpvApi fake;
    MapEnvironment env;
    env.values["PATH"] = "/x";
    const LoadResult r = load(options("darwin", &env,
                                       [&]() -> core::Result<const MpvApi*> {
                                           seen_mpv = find_library("mpv");
                                           seen_other = find_library("ssl");
                                           if (binding_fails) return core::fail("dlopen failed");
                                           return &fake;
                                       },
                                       dir.path()));
    QCOMPARE(seen_mpv, dylib);  // dll_dir wins over any program folder
    QCOMPARE(seen_other, normal_other);
    QCOMPARE(find_library("mpv"), normal_mpv);
    QCOMPARE(r.api, binding_fails ? nullptr : &fake);
    QCOMPARE(r.error, binding_fails ? QString("dlopen failed") : QString());
    QCOMPARE(env.values.size(), size_t(1));  // macOS never touches the environment
    QCOMPARE(env.values["PATH"], QString("/x"));
}

void TestLibmpv::windows_path_holds_only_program_folder_data() {
    QTest::addColumn<std::optional<QString>>("path_before");
    QTest::addColumn<std::optional<QString>>("program");
    QTest::addColumn<bool>("binding_fails");
    QTest::addColumn<QString>("path_during");
    const QString two = "C:\\one;C:\\two";
    QTest::newRow("packaged, bound") << std::optional<QString>(two) << std::optional<QString>("C:\\App") << false << "C:\\App";
    QTest::newRow("packaged, failed") << std::optional<QString>(two) << std::optional<QString>("C:\\App") << true << "C:\\App";
    QTest::newRow("development tree") << std::optional<QString>(two) << std::optional<QString>()
                                      << false << platform::package_root() + "/platforms/windows/mpv";
    QTest::newRow("no PATH before") << std::optional<QString>() << std::optional<QString>("C:\\App") << true << "C:\\App";
}

void TestLibmpv::windows_path_holds_only_program_folder() {
    QFETCH(std::optional<QString>, path_before);
    QFETCH(std::optional<QString>, program);
    QFETCH(bool, binding_fails);
    QFETCH(QString, path_during);
    MapEnvironment env;
    if (path_before) env.values["PATH"] = *path_before;
    std::optional<QString> seen;
    static MpvApi fake;
    const LoadResult r = load(options("win32", &env,
                                       [&]() -> core::Result<const MpvApi*> {
                                           seen = env.get("PATH");
                                           if (binding_fails) return core::fail("module not found");
                                           return &fake;
                                       },
                                       std::nullopt, program));
    QCOMPARE(seen, std::optional<QString>(path_during));
    QCOMPARE(env.get("PATH"), path_before);
    QCOMPARE(r.api, binding_fails ? nullptr : &fake);
    QCOMPARE(r.error, binding_fails ? QString("module not found") : QString());
}

void TestLibmpv::empty_error_text_is_named_by_kind() {
    MapEnvironment env;
    const LoadResult r = load(options("win32", &env,
                                       []() -> core::Result<const MpvApi*> { return core::fail(""); },
                                       QString("C:\\x")));
    QVERIFY(!r.api);
    QCOMPARE(r.error, QString("LoadError"));
}

QTEST_GUILESS_MAIN(TestLibmpv)
#include "test_libmpv.moc"
