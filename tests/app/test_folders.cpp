#include "app_base/folders.h"
#include "app_base/notices.h"
#include "platform/paths.h"
#include "support/temp_home.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

void make_file(const QString& path, const QByteArray& data = "x") { support::write_file(path, data); }

QStringList entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Runs the fallback rules, as in a build without the platform paths component.
struct NoPlatformPaths {
    NoPlatformPaths() { app::set_platform_module_available(false); }
    ~NoPlatformPaths() { app::set_platform_module_available(true); }
};

// Makes every rename fail as it does across volumes.
struct CrossVolume {
    CrossVolume() {
        app::set_migration_rename([](const QString&, const QString&, QString& error) {
            error = QStringLiteral("Invalid cross-device link");
            return false;
        });
    }
    ~CrossVolume() { app::set_migration_rename({}); }
};

}  // namespace

class TestFolders : public QObject {
    Q_OBJECT

private slots:
    void config_dir();
    void media_override_merges_legacy_subfolder();
    void media_override_without_legacy_creates_nothing();
    void platform_rule_never_migrates();
    void fallback_folders();
    void fallback_name_clash_keeps_both();
    void legacy_edge_cases();
    void cross_volume_move_keeps_everything();
    void failed_copy_leaves_source_intact();
    void resource_lookup();
    void licence_texts_exist();
};

void TestFolders::config_dir() {
    support::TempHome home;
    QCOMPARE(app::get_config_dir(), platform::get_config_dir());
    home.set_env("SNAP_USER_COMMON", QString());
    QCOMPARE(app::get_config_dir(), platform::get_config_dir());
    home.set_env("SNAP_USER_COMMON", QStringLiteral("relative/snap"));
    QCOMPARE(app::get_config_dir(), QStringLiteral("relative/snap"));
    QVERIFY(!QFileInfo::exists(QStringLiteral("relative/snap")));
    {
        NoPlatformPaths fallback;
        QCOMPARE(app::get_config_dir(), QStringLiteral("relative/snap"));
        home.unset_env("SNAP_USER_COMMON");
        QCOMPARE(app::get_config_dir(), home.path() + QStringLiteral("/.local/share/Tavrin"));
    }
}

void TestFolders::media_override_merges_legacy_subfolder() {
    support::TempHome home;
    const QString rec = home.file(QStringLiteral("rec"));
    make_file(rec + QStringLiteral("/TAVRIN/old.ts"), "old");
    make_file(rec + QStringLiteral("/TAVRIN/.hidden"), "h");
    make_file(rec + QStringLiteral("/TAVRIN/show/ep1.ts"), "ep");
    QVERIFY(QFile::link(QStringLiteral("old.ts"), rec + QStringLiteral("/TAVRIN/latest.ts")));
    home.set_env("TAVRIN_RECORDINGS_DIR", rec);

    QCOMPARE(app::get_recordings_dir(), rec);
    QCOMPARE(entries(rec), (QStringList{QStringLiteral(".hidden"), QStringLiteral("latest.ts"),
                                        QStringLiteral("old.ts"), QStringLiteral("show")}));
    QCOMPARE(support::read_file(rec + QStringLiteral("/show/ep1.ts")), QByteArray("ep"));
    QCOMPARE(QFileInfo(rec + QStringLiteral("/latest.ts")).symLinkTarget(), rec + QStringLiteral("/old.ts"));

    // Screenshots follow the same rule with their own variable.
    const QString shots = home.file(QStringLiteral("shots"));
    make_file(shots + QStringLiteral("/TAVRIN/a.png"));
    home.set_env("TAVRIN_SCREENSHOTS_DIR", shots);
    QCOMPARE(app::get_screenshots_dir(), shots);
    QCOMPARE(entries(shots), QStringList{QStringLiteral("a.png")});
}

void TestFolders::media_override_without_legacy_creates_nothing() {
    support::TempHome home;
    const QString rec = home.file(QStringLiteral("not/there"));
    home.set_env("TAVRIN_RECORDINGS_DIR", rec);
    QCOMPARE(app::get_recordings_dir(), rec);
    QVERIFY(!QFileInfo::exists(rec));
    home.set_env("TAVRIN_RECORDINGS_DIR", QString());  // empty: ignored
    QCOMPARE(app::get_recordings_dir(), platform::get_recordings_dir());
}

void TestFolders::platform_rule_never_migrates() {
    support::TempHome home;
    const QString platform_dir = platform::get_recordings_dir();
    const QString legacy = QFileInfo(platform_dir).absolutePath() + QStringLiteral("/TAVRIN");
    make_file(legacy + QStringLiteral("/keep.ts"));
    QCOMPARE(app::get_recordings_dir(), platform_dir);
    QCOMPARE(app::get_screenshots_dir(), platform::get_screenshots_dir());
    QCOMPARE(entries(legacy), QStringList{QStringLiteral("keep.ts")});
    QVERIFY(!QFileInfo::exists(platform_dir));
}

void TestFolders::fallback_folders() {
    support::TempHome home;
    NoPlatformPaths fallback;
    QCOMPARE(app::get_recordings_dir(), home.path() + QStringLiteral("/Movies/Quarvo Player"));
    QCOMPARE(app::get_screenshots_dir(), home.path() + QStringLiteral("/Pictures/Quarvo Player"));
    QVERIFY(!QFileInfo::exists(home.path() + QStringLiteral("/Movies")));

    // An empty legacy folder: the new folder is created, the old one removed.
    QVERIFY(QDir().mkpath(home.path() + QStringLiteral("/Pictures/TAVRIN")));
    QCOMPARE(app::get_screenshots_dir(), home.path() + QStringLiteral("/Pictures/Quarvo Player"));
    QVERIFY(QFileInfo(home.path() + QStringLiteral("/Pictures/Quarvo Player")).isDir());
    QVERIFY(!QFileInfo::exists(home.path() + QStringLiteral("/Pictures/TAVRIN")));
}

void TestFolders::fallback_name_clash_keeps_both() {
    support::TempHome home;
    NoPlatformPaths fallback;
    const QString movies = home.path() + QStringLiteral("/Movies");
    make_file(movies + QStringLiteral("/TAVRIN/a.ts"), "legacy a");
    make_file(movies + QStringLiteral("/TAVRIN/b.ts"), "legacy b");
    make_file(movies + QStringLiteral("/Quarvo Player/a.ts"), "new a");

    for (int call = 0; call < 2; ++call) {
        QCOMPARE(app::get_recordings_dir(), movies + QStringLiteral("/Quarvo Player"));
        QCOMPARE(entries(movies + QStringLiteral("/TAVRIN")), QStringList{QStringLiteral("a.ts")});
        QCOMPARE(support::read_file(movies + QStringLiteral("/TAVRIN/a.ts")), QByteArray("legacy a"));
        QCOMPARE(support::read_file(movies + QStringLiteral("/Quarvo Player/a.ts")), QByteArray("new a"));
        QCOMPARE(support::read_file(movies + QStringLiteral("/Quarvo Player/b.ts")), QByteArray("legacy b"));
    }
    // An entry added to the legacy folder later moves on the next call.
    make_file(movies + QStringLiteral("/TAVRIN/c.ts"), "c");
    app::get_recordings_dir();
    QVERIFY(QFileInfo::exists(movies + QStringLiteral("/Quarvo Player/c.ts")));
    // A dangling link in the new folder still counts as taken.
    QVERIFY(QFile::link(QStringLiteral("nowhere"), movies + QStringLiteral("/Quarvo Player/d.ts")));
    make_file(movies + QStringLiteral("/TAVRIN/d.ts"), "d");
    app::get_recordings_dir();
    QCOMPARE(support::read_file(movies + QStringLiteral("/TAVRIN/d.ts")), QByteArray("d"));
}

void TestFolders::legacy_edge_cases() {
    support::TempHome home;
    const QString base = home.path();

    // A legacy path that is a file: nothing happens, nothing is created.
    make_file(base + QStringLiteral("/f/TAVRIN"), "file");
    app::_migrate_legacy_media_dir(base + QStringLiteral("/f/new"), base + QStringLiteral("/f/TAVRIN"));
    QCOMPARE(entries(base + QStringLiteral("/f")), QStringList{QStringLiteral("TAVRIN")});

    // A legacy folder that is a link to the new folder: nothing moves or goes.
    make_file(base + QStringLiteral("/l/new/x.ts"));
    QVERIFY(QFile::link(base + QStringLiteral("/l/new"), base + QStringLiteral("/l/TAVRIN")));
    app::_migrate_legacy_media_dir(base + QStringLiteral("/l/new"), base + QStringLiteral("/l/TAVRIN"));
    QCOMPARE(entries(base + QStringLiteral("/l/new")), QStringList{QStringLiteral("x.ts")});
    QVERIFY(QFileInfo(base + QStringLiteral("/l/TAVRIN")).isSymLink());

    // A new folder that cannot be created: nothing moves, the caller goes on.
    make_file(base + QStringLiteral("/b/blocker"), "not a folder");
    make_file(base + QStringLiteral("/b/TAVRIN/y.ts"));
    app::_migrate_legacy_media_dir(base + QStringLiteral("/b/blocker/new"), base + QStringLiteral("/b/TAVRIN"));
    QCOMPARE(entries(base + QStringLiteral("/b/TAVRIN")), QStringList{QStringLiteral("y.ts")});
}

void TestFolders::cross_volume_move_keeps_everything() {
    support::TempHome home;
    CrossVolume cross;
    const QString legacy = home.file(QStringLiteral("TAVRIN"));
    const QString target = home.file(QStringLiteral("new"));
    make_file(legacy + QStringLiteral("/clip.ts"), "clip data");
    make_file(legacy + QStringLiteral("/season/e1.ts"), "e1");
    QVERIFY(QFile::link(QStringLiteral("clip.ts"), legacy + QStringLiteral("/link.ts")));
    QVERIFY(QFile::link(QStringLiteral("e1.ts"), legacy + QStringLiteral("/season/e1-link")));
    QVERIFY(::chmod(QFile::encodeName(legacy + QStringLiteral("/clip.ts")).constData(), 0640) == 0);
    const QDateTime stamp = QDateTime::fromSecsSinceEpoch(1500000000);
    {
        QFile f(legacy + QStringLiteral("/clip.ts"));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }

    app::_migrate_legacy_media_dir(target, legacy);

    QVERIFY(!QFileInfo::exists(legacy));
    QCOMPARE(entries(target), (QStringList{QStringLiteral("clip.ts"), QStringLiteral("link.ts"),
                                           QStringLiteral("season")}));
    QCOMPARE(support::read_file(target + QStringLiteral("/clip.ts")), QByteArray("clip data"));
    QCOMPARE(support::read_file(target + QStringLiteral("/season/e1.ts")), QByteArray("e1"));
    const QFileInfo clip(target + QStringLiteral("/clip.ts"));
    QCOMPARE(clip.lastModified(), stamp);
    QCOMPARE(int(clip.permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                                        QFile::ReadOther)),
             int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QVERIFY(QFileInfo(target + QStringLiteral("/link.ts")).isSymLink());
    QCOMPARE(QFile::symLinkTarget(target + QStringLiteral("/season/e1-link")), target + QStringLiteral("/season/e1.ts"));
}

void TestFolders::failed_copy_leaves_source_intact() {
    support::TempHome home;
    CrossVolume cross;
    const QString legacy = home.file(QStringLiteral("TAVRIN"));
    const QString target = home.file(QStringLiteral("new"));
    make_file(legacy + QStringLiteral("/dir/readable.ts"), "r");
    // A named pipe cannot be copied: the move of "dir" fails halfway.
    QVERIFY(::mkfifo(QFile::encodeName(legacy + QStringLiteral("/dir/zz-pipe")).constData(), 0600) == 0);

    app::_migrate_legacy_media_dir(target, legacy);

    // The half-made copy is gone, the source is whole, the legacy folder stays.
    QVERIFY(QFileInfo(target).isDir());
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("/dir")));
    QCOMPARE(entries(legacy + QStringLiteral("/dir")), (QStringList{QStringLiteral("readable.ts"), QStringLiteral("zz-pipe")}));
}

void TestFolders::resource_lookup() {
    const QString beside = app::program_folder();
    const QString tree = beside + QStringLiteral("/src/resources");
    const QString licence = QStringLiteral("licenses/LGPL-3.0.txt");
    make_file(beside + QStringLiteral("/probe-resource.txt"));
    make_file(beside + QLatin1Char('/') + licence);
    make_file(tree + QStringLiteral("/only-in-tree.txt"));
    make_file(tree + QStringLiteral("/icons/tree-icon.png"));
    const auto cleanup = qScopeGuard([&] {
        QFile::remove(beside + QStringLiteral("/probe-resource.txt"));
        QDir(beside + QStringLiteral("/licenses")).removeRecursively();
        QDir(beside + QStringLiteral("/src")).removeRecursively();
    });

    // Found only beside the program.
    QCOMPARE(app::get_resource_path(QStringLiteral("probe-resource.txt")), beside + QStringLiteral("/probe-resource.txt"));
    // Present where the platform points too: that one is returned.
    const QString platform_licence = platform::get_resource_path(licence);
    QVERIFY(QFileInfo::exists(platform_licence));
    QCOMPARE(app::get_resource_path(licence), platform_licence);
    // Only in src/resources.
    QCOMPARE(app::get_resource_path(QStringLiteral("only-in-tree.txt")), tree + QStringLiteral("/only-in-tree.txt"));
    // Found nowhere: beside the program, although nothing is there.
    QCOMPARE(app::get_resource_path(QStringLiteral("missing.bin")), beside + QStringLiteral("/missing.bin"));
    // Icons look in the icons subfolder of the tree, not at its top.
    QCOMPARE(app::get_icon_path(QStringLiteral("tree-icon.png")), tree + QStringLiteral("/icons/tree-icon.png"));
    QCOMPARE(app::get_icon_path(QStringLiteral("only-in-tree.txt")), beside + QStringLiteral("/only-in-tree.txt"));
    QCOMPARE(app::get_icon_path(QStringLiteral("probe-resource.txt")), beside + QStringLiteral("/probe-resource.txt"));
    {
        NoPlatformPaths fallback;
        QCOMPARE(app::get_resource_path(licence), beside + QLatin1Char('/') + licence);
    }
}

void TestFolders::licence_texts_exist() {
    // Every key of both tables has its text; the dialog opens only keys of
    // the running system's table.
    for (const auto table : {app::THIRD_PARTY_COMPONENTS, app::MAC_THIRD_PARTY_COMPONENTS}) {
        for (const app::NoticeRow& row : table) {
            QVERIFY2(!row.keys.empty(), qPrintable(QString(row.name)));
            QVERIFY(row.address.startsWith(QLatin1String("https://")));
            for (const QLatin1StringView key : row.keys) {
                const QString path = platform::get_resource_path(QLatin1String("licenses/") + key + QLatin1String(".txt"));
                QVERIFY2(QFileInfo(path).size() > 200, qPrintable(path));
            }
        }
    }
    const auto table = app::third_party_components();
    QCOMPARE(table.front().name, QLatin1StringView("Qt 6"));
    QVERIFY(table.back().name.startsWith(QLatin1String("GCC runtime")));
    QVERIFY(app::licence_text_path(QStringLiteral("LGPL-3.0")).has_value());
    QVERIFY(QFileInfo::exists(*app::licence_text_path(QStringLiteral("GPL-2.0"))));
    // FreeType ships only with the macOS build: its text is not offered here.
    QVERIFY(!app::licence_text_path(QStringLiteral("FTL")).has_value());
    QVERIFY(!app::licence_text_path(QStringLiteral("../../etc/passwd")).has_value());
}

QTEST_GUILESS_MAIN(TestFolders)
#include "test_folders.moc"
