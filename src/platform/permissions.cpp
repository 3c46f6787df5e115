#include "platform/permissions.h"

#include "core/prompt.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibrary>
#include <QRandomGenerator>

#include <filesystem>
#include <system_error>

namespace platform {

namespace {

bool make_folder(const QString& path) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path.toStdU16String()), ec);
    return !ec && QFileInfo(path).isDir();
}

// The Objective-C runtime and Foundation, reached without headers. On systems
// without them nothing loads and every bookmark call answers nullopt.
struct ObjC {
    void* (*get_class)(const char*) = nullptr;
    void* (*selector)(const char*) = nullptr;
    QFunctionPointer send = nullptr;

    template <class R, class... Args>
    R call(void* receiver, const char* selector_name, Args... args) const {
        using Fn = R (*)(void*, void*, Args...);
        return reinterpret_cast<Fn>(send)(receiver, selector(selector_name), args...);
    }
    void* cls(const char* name) const { return get_class(name); }
};

std::optional<ObjC> objc_runtime() {
    static QLibrary runtime(QStringLiteral("/usr/lib/libobjc.A.dylib"));
    static QLibrary foundation(QStringLiteral("/System/Library/Frameworks/Foundation.framework/Foundation"));
    if (!runtime.load() || !foundation.load()) return std::nullopt;
    ObjC objc;
    objc.get_class = reinterpret_cast<void* (*)(const char*)>(runtime.resolve("objc_getClass"));
    objc.selector = reinterpret_cast<void* (*)(const char*)>(runtime.resolve("sel_registerName"));
    objc.send = runtime.resolve("objc_msgSend");
    if (!objc.get_class || !objc.selector || !objc.send) return std::nullopt;
    return objc;
}

constexpr unsigned long kBookmarkCreationWithSecurityScope = 2048;
constexpr unsigned long kBookmarkResolutionWithSecurityScope = 1024;

}  // namespace

QString get_sandbox_type(const FolderContext& ctx) {
    if (is_snap(ctx.env)) return QStringLiteral("snap");
    if (is_flatpak(ctx.env)) return QStringLiteral("flatpak");
    if (_platform(ctx.os_name) == QLatin1String("darwin") && ctx.home.contains(QLatin1String("/Library/Containers/")))
        return QStringLiteral("appsandbox");
    return QStringLiteral("none");
}

QString get_sandbox_type() { return get_sandbox_type(FolderContext::current()); }
bool is_sandboxed(const FolderContext& ctx) { return get_sandbox_type(ctx) != QLatin1String("none"); }
bool is_sandboxed() { return is_sandboxed(FolderContext::current()); }

bool check_directory_writable(const QString& path) {
    if (!make_folder(path)) return false;
    QFile probe;
    for (int tries = 0;; ++tries) {
        probe.setFileName(join_path(path, QStringLiteral(".write_test.%1.%2")
                                              .arg(QCoreApplication::applicationPid())
                                              .arg(QRandomGenerator::global()->generate64() & 0xffffffffffULL, 0, 36)));
        if (probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) break;
        if (tries >= 8 || !probe.exists()) return false;  // refused, not merely taken
    }
    const bool written = probe.write("test") == 4 && probe.flush();
    probe.close();
    const bool removed = QFile::remove(probe.fileName());
    return written && probe.error() == QFileDevice::NoError && removed;
}

bool ensure_directory(const QString& path) { return make_folder(path) && check_directory_writable(path); }

std::optional<QString> request_file_access(QWidget* parent, const QString& purpose) {
    QFileDialog dialog(parent, purpose.isEmpty() ? QCoreApplication::translate("platform", "Select a folder") : purpose,
                       QDir::homePath());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (core::prompts().exec_dialog(dialog) != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
    return chosen.first();
}

core::Json get_permission_status(const FolderContext& ctx) {
    core::Json status = core::Json::object();
    status["sandbox_type"] = get_sandbox_type(ctx).toStdString();
    status["config_dir"] = check_directory_writable(get_config_dir(ctx));
    status["cache_dir"] = check_directory_writable(get_cache_dir(ctx));
    status["recordings_dir"] = check_directory_writable(get_recordings_dir(ctx));
    status["screenshots_dir"] = check_directory_writable(get_screenshots_dir(ctx));
    status["log_dir"] = check_directory_writable(get_log_dir(ctx));
    return status;
}

core::Json get_permission_status() { return get_permission_status(FolderContext::current()); }

std::optional<QByteArray> save_security_bookmark(const QString& path) {
    try {
        const auto objc = objc_runtime();
        if (!objc) return std::nullopt;
        const QByteArray utf8 = path.toUtf8();
        void* text = objc->call<void*>(objc->cls("NSString"), "stringWithUTF8String:", utf8.constData());
        void* url = text ? objc->call<void*>(objc->cls("NSURL"), "fileURLWithPath:", text) : nullptr;
        if (!url) return std::nullopt;
        void* error = nullptr;
        void* data = objc->call<void*>(url, "bookmarkDataWithOptions:includingResourceValuesForKeys:relativeToURL:error:",
                                       kBookmarkCreationWithSecurityScope, static_cast<void*>(nullptr),
                                       static_cast<void*>(nullptr), &error);
        if (error || !data) return std::nullopt;
        const auto* bytes = objc->call<const char*>(data, "bytes");
        const auto length = objc->call<unsigned long>(data, "length");
        return QByteArray(bytes, static_cast<qsizetype>(length));
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<QString> restore_security_bookmark(const QByteArray& bookmark_data) {
    try {
        const auto objc = objc_runtime();
        if (!objc || bookmark_data.isEmpty()) return std::nullopt;
        void* data = objc->call<void*>(objc->cls("NSData"), "dataWithBytes:length:",
                                       static_cast<const void*>(bookmark_data.constData()),
                                       static_cast<unsigned long>(bookmark_data.size()));
        if (!data) return std::nullopt;
        signed char stale = 0;  // not consulted: a stale bookmark that resolves is used as it is
        void* error = nullptr;
        void* url = objc->call<void*>(objc->cls("NSURL"),
                                      "URLByResolvingBookmarkData:options:relativeToURL:bookmarkDataIsStale:error:", data,
                                      kBookmarkResolutionWithSecurityScope, static_cast<void*>(nullptr), &stale, &error);
        if (error || !url) return std::nullopt;
        if (!objc->call<signed char>(url, "startAccessingSecurityScopedResource")) return std::nullopt;
        void* path = objc->call<void*>(url, "path");
        const char* utf8 = path ? objc->call<const char*>(path, "UTF8String") : nullptr;
        if (!utf8) return std::nullopt;
        return QString::fromUtf8(utf8);
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace platform
