// The open-source notices against the program as built: every library the
// executable names as needed, and libmpv, which it loads at run time, has its
// row in the notices of this system.
#include "app_base/notices.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Which notice row covers a library, by the start of its file name.
struct Cover {
    const char* soname_prefix;
    const char* row_prefix;
};
constexpr Cover COVERS[] = {
    {"libQt6", "Qt 6"},
    {"libqt6keychain", "QtKeychain"},
    {"libmpv", "mpv (libmpv)"},
    {"libcurl", "libcurl"},
    {"libssl", "OpenSSL"},
    {"libcrypto", "OpenSSL"},
    {"libsodium", "libsodium"},
    {"libexpat", "Expat"},
    {"libz.", "zlib"},
    {"libxcb", "libxcb"},
    {"libstdc++", "GCC runtime"},
    {"libgcc_s", "GCC runtime"},
    {"libc.", "GNU C Library"},
    {"libm.", "GNU C Library"},
    {"ld-linux", "GNU C Library"},
};

QStringList needed_libraries(const QString& program) {
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), QStringLiteral("--wide"), program});
    if (!readelf.waitForFinished(60000) || readelf.exitCode() != 0) return {};
    static const QRegularExpression needed(QStringLiteral(R"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])"));
    QStringList out;
    for (auto it = needed.globalMatch(QString::fromUtf8(readelf.readAllStandardOutput())); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

// Libraries a sanitizer build links into the program for its checks alone.
bool sanitizer_runtime(const QString& library) {
#ifdef TAVRIN_PROGRAM_SANITIZED
    for (const char* prefix : {"libasan.", "libubsan.", "liblsan.", "libclang_rt."})
        if (library.startsWith(QLatin1String(prefix))) return true;
#else
    Q_UNUSED(library);
#endif
    return false;
}

bool has_row(const char* prefix) {
    for (const app::NoticeRow& row : app::third_party_components())
        if (row.name.startsWith(QLatin1String(prefix))) return true;
    return false;
}

}  // namespace

class TestNotices : public QObject {
    Q_OBJECT
private slots:
    void every_linked_library_has_its_notice() {
        QStringList libraries = needed_libraries(QStringLiteral(TAVRIN_PROGRAM));
        QVERIFY2(!libraries.isEmpty(), "readelf named no library of the program");
        libraries << QStringLiteral("libmpv.so.2");  // loaded at run time
        for (const QString& library : libraries) {
            if (sanitizer_runtime(library)) continue;
            const Cover* cover = nullptr;
            for (const Cover& c : COVERS)
                if (library.startsWith(QLatin1String(c.soname_prefix))) cover = &c;
            QVERIFY2(cover != nullptr, qPrintable(QStringLiteral("no notice covers ") + library));
            QVERIFY2(has_row(cover->row_prefix),
                     qPrintable(library + QStringLiteral(" needs the notice row ") + QLatin1String(cover->row_prefix)));
        }
    }
};

QTEST_GUILESS_MAIN(TestNotices)
#include "test_notices.moc"
