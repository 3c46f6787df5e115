#include "platform/_win32.h"

#include "platform/paths.h"

#include <QHash>
#include <QLibrary>
#include <QMutex>

namespace platform {

namespace {

#if defined(_WIN32)
QMutex dlls_mutex;
QHash<QString, QLibrary*> _dlls;
#endif

template <class Fn>
Fn resolve(LibraryHandle lib, const char* name) {
    return reinterpret_cast<Fn>(lib->resolve(name));
}

core::Result<LibraryHandle> library_or_default(LibraryHandle given, const char* name) {
    if (given) return given;
    return _dll(QString::fromLatin1(name));
}

}  // namespace

core::Result<LibraryHandle> _dll([[maybe_unused]] const QString& name) {
#if !defined(_WIN32)
    return core::fail(QStringLiteral("Win32 call on %1").arg(_platform()));
#else
    const QMutexLocker lock(&dlls_mutex);
    if (QLibrary* kept = _dlls.value(name)) return kept;
    auto* lib = new QLibrary(name);  // kept for the life of the process
    if (!lib->load()) {
        const QString error = lib->errorString();
        delete lib;
        return core::fail(error);
    }
    _dlls.insert(name, lib);
    return lib;
#endif
}

core::Result<bool> has_package_identity(LibraryHandle kernel32) {
    const auto lib = library_or_default(kernel32, "kernel32");
    if (!lib) return std::unexpected(lib.error());
    const auto query = resolve<GetCurrentPackageFullNameFn>(*lib, "GetCurrentPackageFullName");
    if (!query) return false;  // systems before Windows 8 know no packages
    std::uint32_t length = 0;
    // A packaged process answers the zero-length query with "buffer too small".
    return query(&length, nullptr) != APPMODEL_ERROR_NO_PACKAGE;
}

core::Result<bool> set_app_user_model_id(const QString& aumid, LibraryHandle shell32) {
    const auto lib = library_or_default(shell32, "shell32");
    if (!lib) return std::unexpected(lib.error());
    const auto set = resolve<SetCurrentProcessExplicitAppUserModelIDFn>(*lib, "SetCurrentProcessExplicitAppUserModelID");
    if (!set) return core::fail(QStringLiteral("SetCurrentProcessExplicitAppUserModelID not found"));
    const std::wstring id = aumid.toStdWString();
    return set(id.c_str()) == 0;
}

core::Result<std::vector<ChildWindow>> child_windows(quint64 hwnd, LibraryHandle user32) {
    const auto lib = library_or_default(user32, "user32");
    if (!lib) return std::unexpected(lib.error());
    const auto get_window = resolve<GetWindowFn>(*lib, "GetWindow");
    if (!get_window) return core::fail(QStringLiteral("GetWindow not found"));
    const auto is_enabled = resolve<IsWindowEnabledFn>(*lib, "IsWindowEnabled");
    if (!is_enabled) return core::fail(QStringLiteral("IsWindowEnabled not found"));

    std::vector<ChildWindow> children;
    void* current = get_window(reinterpret_cast<void*>(static_cast<quintptr>(hwnd)), GW_CHILD);
    while (current && children.size() < std::size_t(CHILD_WINDOW_WALK_LIMIT)) {
        children.push_back({static_cast<quint64>(reinterpret_cast<quintptr>(current)), is_enabled(current) != 0});
        current = get_window(current, GW_HWNDNEXT);
    }
    return children;
}

}  // namespace platform
