#include "player/libmpv.h"

#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace player {

std::optional<QString> ProcessEnvironment::get(const QString& name) const {
    const QByteArray key = name.toLocal8Bit();
    if (!qEnvironmentVariableIsSet(key.constData())) return std::nullopt;
    return qEnvironmentVariable(key.constData());
}

void ProcessEnvironment::set(const QString& name, const QString& value) {
    qputenv(name.toLocal8Bit().constData(), value.toLocal8Bit());
}

void ProcessEnvironment::unset(const QString& name) {
    qunsetenv(name.toLocal8Bit().constData());
}

std::optional<QString> MapEnvironment::get(const QString& name) const {
    auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

QString running_os_name() { return platform::build_platform(); }

namespace {

// The development tree's libraries lie beside the program: a path of the
// machine that built it means nothing on another.
QString root_dir() { return platform::package_root(); }

QString text_of(const core::Error& e) {
    if (!e.message.isEmpty()) return e.message;
    // Without a message the failure is named by its kind.
    return e.code ? QStringLiteral("LoadError %1").arg(e.code) : QStringLiteral("LoadError");
}

std::mutex& pin_mutex() {
    static std::mutex m;
    return m;
}
std::map<QString, QString>& pins() {
    static std::map<QString, QString> p;
    return p;
}

QString system_library_file(const QString& name) {
#if defined(Q_OS_MACOS)
    return QStringLiteral("lib%1.dylib").arg(name);
#elif defined(Q_OS_WIN)
    return name + QStringLiteral(".dll");
#else
    // libmpv's client API 2 is the ABI the table is written for.
    if (name == QLatin1String("mpv")) return QString::fromLatin1(LINUX_SONAME);
    return QStringLiteral("lib%1.so").arg(name);
#endif
}

struct LibraryHandle {
    void* handle = nullptr;
    QString error;
};

LibraryHandle open_library(const QString& file) {
#ifdef _WIN32
    HMODULE h = LoadLibraryW(reinterpret_cast<LPCWSTR>(file.utf16()));
    if (!h) return {nullptr, QStringLiteral("could not load %1 (error %2)").arg(file).arg(GetLastError())};
    return {reinterpret_cast<void*>(h), {}};
#else
    dlerror();
    void* h = dlopen(file.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        const char* why = dlerror();
        return {nullptr, why ? QString::fromLocal8Bit(why) : QStringLiteral("could not load %1").arg(file)};
    }
    return {h, {}};
#endif
}

void* symbol(void* handle, const char* name) {
#ifdef _WIN32
    return reinterpret_cast<void*>(GetProcAddress(reinterpret_cast<HMODULE>(handle), name));
#else
    return dlsym(handle, name);
#endif
}

void close_library(void* handle) {
#ifdef _WIN32
    FreeLibrary(reinterpret_cast<HMODULE>(handle));
#else
    dlclose(handle);
#endif
}

#ifdef _WIN32
QString find_windows_dll() {
    const QString path = qEnvironmentVariable("PATH");
    for (const char* file : {"mpv-2.dll", "libmpv-2.dll", "mpv-1.dll"}) {
        for (const QString& dir : path.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString candidate = QDir(dir).filePath(QString::fromLatin1(file));
            if (QFileInfo(candidate).isFile()) return candidate;
        }
    }
    return {};
}
#endif

}  // namespace

QString dev_dylib_dir() { return root_dir() + QStringLiteral("/platforms/macos/mpv"); }
QString dev_dll_dir() { return root_dir() + QStringLiteral("/platforms/windows/mpv"); }

std::optional<QString> program_dir() {
#ifdef TAVRIN_STANDALONE
    // A packaged build: the folder of the running executable.
#if defined(Q_OS_LINUX)
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    const QString target = exe.symLinkTarget();
    if (!target.isEmpty()) return QFileInfo(target).absolutePath();
#endif
    return std::nullopt;
#else
    return std::nullopt;
#endif
}

QString find_library(const QString& name) {
    {
        std::lock_guard lock(pin_mutex());
        auto it = pins().find(name);
        if (it != pins().end()) return it->second;
    }
    return system_library_file(name);
}

void pin_library(const QString& name, const QString& path) {
    std::lock_guard lock(pin_mutex());
    pins()[name] = path;
}

void unpin_library(const QString& name) {
    std::lock_guard lock(pin_mutex());
    pins().erase(name);
}

core::Result<const MpvApi*> import_mpv() {
#ifdef _WIN32
    const QString file = find_windows_dll();
    if (file.isEmpty()) return core::fail(QStringLiteral("Could not find the mpv library (mpv-2.dll, libmpv-2.dll or mpv-1.dll)"));
#else
    const QString file = find_library(QStringLiteral("mpv"));
#endif
    // One binding per library file: the table and the library stay for the
    // process's life, and binding the same file again answers the same table.
    static std::mutex bind_mutex;
    static std::map<QString, std::unique_ptr<MpvApi>> bound;
    std::lock_guard lock(bind_mutex);
    if (auto it = bound.find(file); it != bound.end()) return it->second.get();
    LibraryHandle lib = open_library(file);
    if (!lib.handle) return core::fail(lib.error);

    auto api = std::make_unique<MpvApi>();
    api->handle = lib.handle;
    QStringList missing;
#define TAVRIN_MPV_RESOLVE(name)                                                    \
    api->name = reinterpret_cast<decltype(api->name)>(symbol(lib.handle, #name));  \
    if (!api->name) missing << QStringLiteral(#name);
    TAVRIN_MPV_FUNCTIONS(TAVRIN_MPV_RESOLVE)
#undef TAVRIN_MPV_RESOLVE
    if (!missing.isEmpty()) {
        close_library(lib.handle);
        return core::fail(QStringLiteral("%1 lacks the functions: %2").arg(file, missing.join(QStringLiteral(", "))));
    }
    // The table is written for client API 2.x; an older library would misread it.
    if ((api->mpv_client_api_version() >> 16) < 2) {
        const unsigned long version = api->mpv_client_api_version();
        close_library(lib.handle);
        return core::fail(QStringLiteral("%1 has client API %2.%3; 2.0 or newer is needed")
                              .arg(file).arg(version >> 16).arg(version & 0xffff));
    }
    const MpvApi* table = api.get();
    bound.emplace(file, std::move(api));
    return table;
}

QString darwin_dylib_path(const std::optional<QString>& program_dir, const QString& dev_dir) {
    if (program_dir) {
        // Contents/MacOS -> Contents/Frameworks; the folder need not exist.
        return QDir::cleanPath(*program_dir + QStringLiteral("/../Frameworks/") + QString::fromLatin1(DARWIN_DYLIB));
    }
    return QDir(dev_dir).filePath(QString::fromLatin1(DARWIN_DYLIB));
}

QString bundled_dir(const std::optional<QString>& program_dir) {
    return program_dir ? *program_dir : dev_dll_dir();
}

LoadResult load_darwin(const Importer& importer, const QString& dylib) {
    if (!QFileInfo(dylib).isFile()) {
        return {nullptr, QStringLiteral("[Errno %1] %2: '%3'")
                             .arg(ENOENT)
                             .arg(QString::fromLocal8Bit(std::strerror(ENOENT)), dylib)};
    }
    pin_library(QStringLiteral("mpv"), dylib);
    core::Result<const MpvApi*> bound = importer();
    unpin_library(QStringLiteral("mpv"));
    if (bound) return {*bound, {}};
    return {nullptr, text_of(bound.error())};
}

LoadResult load(const LoadOptions& options) {
    const QString os = options.os_name.isEmpty() ? running_os_name() : options.os_name;
    ProcessEnvironment process_env;
    Environment& env = options.environ ? *options.environ : process_env;
    const Importer importer = options.importer ? options.importer : Importer(&import_mpv);
    const std::optional<QString> prog = options.program_dir ? *options.program_dir : program_dir();

    if (os == QLatin1String("darwin")) {
        const QString path = options.dll_dir
                                 ? QDir(*options.dll_dir).filePath(QString::fromLatin1(DARWIN_DYLIB))
                                 : darwin_dylib_path(prog);
        return load_darwin(importer, path);
    }

    const bool windows = os == QLatin1String("win32");
    const std::optional<QString> old_path = env.get(QStringLiteral("PATH"));
    if (windows) {
        // Only the program's own folder may supply the library.
        env.set(QStringLiteral("PATH"), options.dll_dir ? *options.dll_dir : bundled_dir(prog));
    }
    core::Result<const MpvApi*> bound = importer();
    if (windows) {
        if (old_path) env.set(QStringLiteral("PATH"), *old_path);
        else env.unset(QStringLiteral("PATH"));
    }
    if (bound) return {*bound, {}};
    return {nullptr, text_of(bound.error())};
}

namespace {
const LoadResult& process_load() {
    static const LoadResult result = load();
    return result;
}
}  // namespace

const MpvApi* mpv() { return process_load().api; }
QString mpv_load_error() { return process_load().error; }

}  // namespace player
