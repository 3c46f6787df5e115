#include "platform/runtime.h"

#include "platform/_win32.h"
#include "platform/constants.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSurfaceFormat>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if __has_include(<execinfo.h>)
#include <execinfo.h>
#define TAVRIN_HAVE_BACKTRACE 1
#endif
#endif

namespace platform {

namespace {

const QString kDarwin = QStringLiteral("darwin");
const QString kWin32 = QStringLiteral("win32");

// ---- the fatal-error handler ----

// The crash log's descriptor, read by the handler at crash time.
volatile std::sig_atomic_t crash_fd = -1;

void write_all(int fd, const char* text, std::size_t size) {
    while (size > 0) {
#if defined(_WIN32)
        const int written = ::_write(fd, text, static_cast<unsigned>(size));
#else
        const ssize_t written = ::write(fd, text, size);
#endif
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        text += written;
        size -= static_cast<std::size_t>(written);
    }
}

void write_text(int fd, const char* text) { write_all(fd, text, std::strlen(text)); }

// Decimal without allocation, for use inside the handler.
void write_number(int fd, unsigned long long value) {
    char digits[24];
    int at = sizeof digits;
    do {
        digits[--at] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value && at > 0);
    write_all(fd, digits + at, sizeof digits - std::size_t(at));
}

const char* fault_name(int sig) {
    switch (sig) {
    case SIGSEGV: return "Segmentation fault";
    case SIGILL: return "Illegal instruction";
    case SIGFPE: return "Floating-point exception";
    case SIGABRT: return "Aborted";
#if !defined(_WIN32)
    case SIGBUS: return "Bus error";
#endif
    default: return "Fatal signal";
    }
}

void write_report_head(int fd, const char* fault, int sig) {
    write_text(fd, "Fatal error: ");
    write_text(fd, fault);
    write_text(fd, " (signal ");
    write_number(fd, static_cast<unsigned long long>(sig));
    write_text(fd, ")\nProcess ");
#if defined(_WIN32)
    write_number(fd, ::GetCurrentProcessId());
#else
    write_number(fd, static_cast<unsigned long long>(::getpid()));
#endif
    write_text(fd, ", time ");
    write_number(fd, static_cast<unsigned long long>(std::time(nullptr)));
    write_text(fd, "\n\nCurrent thread (most recent call first):\n");
}

#if !defined(_WIN32)
const int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

void on_fatal_signal(int sig, siginfo_t*, void*) {
    const int fd = crash_fd;
    if (fd >= 0) {
        write_report_head(fd, fault_name(sig), sig);
#if defined(TAVRIN_HAVE_BACKTRACE)
        void* frames[128];
        const int depth = ::backtrace(frames, 128);
        ::backtrace_symbols_fd(frames, depth, fd);
#endif
        write_text(fd, "\n");
    }
    // The default action runs after the report: the exit status and any core dump stay as they were.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    ::sigaction(sig, &fallback, nullptr);
    ::raise(sig);
}
#else
LONG WINAPI on_unhandled_exception(EXCEPTION_POINTERS* info) {
    const int fd = crash_fd;
    if (fd >= 0) {
        write_text(fd, "Fatal error: Windows exception ");
        write_number(fd, info && info->ExceptionRecord ? info->ExceptionRecord->ExceptionCode : 0);
        write_text(fd, "\n\nCurrent thread (most recent call first):\n");
        void* frames[62];
        const USHORT depth = ::CaptureStackBackTrace(0, 62, frames, nullptr);
        for (USHORT i = 0; i < depth; ++i) {
            write_text(fd, "  0x");
            char hex[2 * sizeof(void*) + 1];
            auto value = reinterpret_cast<quintptr>(frames[i]);
            for (int d = int(2 * sizeof(void*)) - 1; d >= 0; --d, value >>= 4) hex[d] = "0123456789abcdef"[value & 0xf];
            hex[2 * sizeof(void*)] = '\0';
            write_text(fd, hex);
            write_text(fd, "\n");
        }
        write_text(fd, "\n");
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

void on_abort(int sig) {
    const int fd = crash_fd;
    if (fd >= 0) {
        write_report_head(fd, fault_name(sig), sig);
        write_text(fd, "\n");
    }
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}
#endif

struct CrashLogState {
    int fd = -1;
};
CrashLogState _crash_log;

int open_crash_file(const QString& path, bool truncate) {
#if defined(_WIN32)
    return ::_wopen(reinterpret_cast<const wchar_t*>(path.utf16()),
                    _O_WRONLY | _O_CREAT | _O_BINARY | _O_NOINHERIT | (truncate ? _O_TRUNC : _O_APPEND), 0600);
#else
    const QByteArray native = QFile::encodeName(path);
    return ::open(native.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | (truncate ? O_TRUNC : O_APPEND), 0600);
#endif
}

void close_fd(int fd) {
#if defined(_WIN32)
    ::_close(fd);
#else
    ::close(fd);
#endif
}

// The process's own command line, unchanged by Qt's option parsing.
QStringList original_arguments() {
#if defined(Q_OS_LINUX)
    QFile cmdline(QStringLiteral("/proc/self/cmdline"));
    if (cmdline.open(QIODevice::ReadOnly)) {
        QByteArray data = cmdline.readAll();
        if (data.endsWith('\0')) data.chop(1);
        QStringList args;
        for (const QByteArray& part : data.split('\0')) args << QFile::decodeName(part);
        if (!data.isEmpty()) return args;
    }
#endif
    return QCoreApplication::arguments();
}

}  // namespace

// ---- process preparation ----

Win32Services system_win32_services() {
    return {[] { return has_package_identity().value(); },
            [](const QString& aumid) { return set_app_user_model_id(aumid).value(); }};
}

std::vector<StdStream> system_std_streams() {
    std::vector<StdStream> streams;
    for (FILE* stream : {stdout, stderr}) {
        streams.push_back({[stream] {
#if defined(_WIN32)
                               // A windowed process starts without usable standard handles.
                               const int fd = stream ? ::_fileno(stream) : -1;
                               return fd >= 0 && ::_get_osfhandle(fd) >= 0;
#else
                               return stream != nullptr;
#endif
                           },
                           [] {
#if defined(_WIN32)
                               // Our texts are UTF-8: let an attached console show them as such
                               // instead of as unrelated characters of the ANSI code page.
                               ::SetConsoleOutputCP(CP_UTF8);
#endif
                           }});
    }
    return streams;
}

void _stdio_never_raises(const std::vector<StdStream>& streams) {
    for (const StdStream& stream : streams) {
        try {
            if (stream.present && stream.present()) {
                if (stream.make_safe) stream.make_safe();
            }
        } catch (...) {
            // A stream that cannot be changed stays as it is; the next one is still handled.
        }
    }
}

void _stdio_never_raises() {
#if defined(_WIN32)
    // Without a console the standard streams lead nowhere; point them at the
    // null device so every write succeeds silently.
    for (FILE* stream : {stdout, stderr}) {
        if (::_fileno(stream) < 0 || ::_get_osfhandle(::_fileno(stream)) < 0) {
            FILE* reopened = nullptr;
            ::freopen_s(&reopened, "NUL", "w", stream);
        }
    }
#endif
    _stdio_never_raises(system_std_streams());
}

bool _mac_gl_defaults() {
    if (QCoreApplication::instance()) return false;
    QSurfaceFormat format;
    format.setVersion(MAC_GL_VERSION.first, MAC_GL_VERSION.second);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setSwapInterval(MAC_GL_SWAP_INTERVAL);
    QSurfaceFormat::setDefaultFormat(format);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}

void prepare_process(const PrepareOptions& options) {
    const QString os = _platform(options.os_name);
    if (os == kDarwin) {
        try {
            if (options.mac_gl) options.mac_gl();
            else _mac_gl_defaults();
        } catch (...) {
            // The program runs without the defaults.
        }
        return;
    }
    if (os != kWin32) return;
    if (options.streams) _stdio_never_raises(*options.streams);
    else _stdio_never_raises();
    try {
        const Win32Services services = options.win32 ? *options.win32 : system_win32_services();
        // A packaged process keeps the id its package gives it.
        if (!services.has_package_identity()) services.set_app_user_model_id(QString(WINDOWS_AUMID));
    } catch (...) {
        // The process goes on without an explicit id.
    }
}

void limit_allocator_arenas() {
#if defined(__GLIBC__)
    if (qEnvironmentVariableIsSet("MALLOC_ARENA_MAX")) return;
    if (qEnvironmentVariable("GLIBC_TUNABLES").contains(QLatin1String("arena_max"))) return;
    mallopt(M_ARENA_MAX, ALLOCATOR_ARENAS);
#endif
}

// ---- crash log ----

bool install_fatal_error_handler(int fd, [[maybe_unused]] bool all_threads) {
    crash_fd = fd;
#if !defined(_WIN32)
#if defined(TAVRIN_HAVE_BACKTRACE)
    // Loads the unwinder now: at crash time nothing may be loaded or allocated.
    void* warm_up[2];
    ::backtrace(warm_up, 2);
#endif
    // An alternate stack, so a stack overflow can still be reported.
    static char alt_stack[64 * 1024];
    stack_t ss{};
    ss.ss_sp = alt_stack;
    ss.ss_size = sizeof alt_stack;
    ::sigaltstack(&ss, nullptr);
    struct sigaction action {};
    action.sa_sigaction = on_fatal_signal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int sig : kFatalSignals)
        if (::sigaction(sig, &action, nullptr) != 0) return false;
    return true;
#else
    ::SetUnhandledExceptionFilter(on_unhandled_exception);
    std::signal(SIGABRT, on_abort);
    return true;
#endif
}

bool enable_crash_log(const QString& log_dir, const CrashLogOptions& options) {
    try {
        const QString os = _platform(options.os_name);
        if (os == kDarwin) {
            if (!(options.standalone ? *options.standalone : is_standalone())) return false;
        } else if (os != kWin32) {
            return false;
        }
        if (_crash_log.fd >= 0) return true;

        const CrashHandlerInstaller enable = options.enable ? options.enable : install_fatal_error_handler;
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(log_dir.toStdU16String()), ec);
        if (ec) return false;
        const QString path = join_path(log_dir, QStringLiteral("crash.log"));
        const QFileInfo info(path);
        const bool truncate = info.exists() && info.size() > CRASH_LOG_MAX_BYTES;
        const int fd = open_crash_file(path, truncate);
        if (fd < 0) return false;
        bool installed = false;
        try {
            installed = enable(fd, true);
        } catch (...) {
            installed = false;
        }
        if (!installed) {
            close_fd(fd);
            return false;
        }
        _crash_log.fd = fd;
        return true;
    } catch (...) {
        return false;
    }
}

int crash_log_fd() { return _crash_log.fd; }

void _reset_crash_log_for_tests() {
    if (_crash_log.fd >= 0) close_fd(_crash_log.fd);
    _crash_log.fd = -1;
}

// ---- program location ----

std::optional<BuildDescriptor> _compiled() {
    BuildDescriptor descriptor;
#if defined(TAVRIN_STANDALONE) && TAVRIN_STANDALONE
    descriptor.standalone = true;
#else
    descriptor.standalone = false;
#endif
    descriptor.process_exe = running_executable();
    descriptor.runtime_dir = QFileInfo(descriptor.process_exe).absolutePath();
    return descriptor;
}

bool is_compiled() { return _compiled().has_value(); }

bool is_standalone(const std::optional<BuildDescriptor>& compiled) {
    return compiled && compiled->standalone.value_or(false);
}
bool is_standalone() { return is_standalone(_compiled()); }

std::optional<QString> program_dir(const std::optional<BuildDescriptor>& compiled) {
    if (!is_standalone(compiled) || compiled->runtime_dir.isEmpty()) return std::nullopt;
    return compiled->runtime_dir;
}
std::optional<QString> program_dir() { return program_dir(_compiled()); }

std::optional<QString> program_exe(const std::optional<BuildDescriptor>& compiled) {
    if (!is_standalone(compiled) || compiled->process_exe.isEmpty()) return std::nullopt;
    return compiled->process_exe;
}
std::optional<QString> program_exe() { return program_exe(_compiled()); }

std::optional<QString> mac_bundle_path(const std::optional<BuildDescriptor>& compiled) {
    const std::optional<QString> folder = program_dir(compiled);
    if (!folder) return std::nullopt;
    QString clean = QDir::fromNativeSeparators(*folder);
    while (clean.size() > 1 && clean.endsWith(QLatin1Char('/'))) clean.chop(1);
    const QFileInfo macos(clean);
    const QFileInfo contents(macos.path());
    const QFileInfo bundle(contents.path());
    if (macos.fileName() == QLatin1String("MacOS") && contents.fileName() == QLatin1String("Contents") &&
        bundle.fileName().endsWith(QLatin1String(".app")) && bundle.fileName().size() > 4)
        return bundle.filePath();
    return std::nullopt;
}
std::optional<QString> mac_bundle_path() { return mac_bundle_path(_compiled()); }

QString _windows_executable(const QString& os_name, const std::optional<QString>& exe, const QString& running) {
    if (_platform(os_name) == kWin32 && exe && !exe->isEmpty()) return *exe;
    return running;
}
QString _windows_executable(const QString& os_name) {
    return _windows_executable(os_name, program_exe(), running_executable());
}

// ---- relaunch rules ----

QStringList relaunch_argv(const QString& os_name, const EnvMap& env, bool standalone, const QString& executable) {
    const QString os = _platform(os_name);
    if (os == kWin32 && standalone) return {executable};
    const QString appimage = env_value(env, QStringLiteral("APPIMAGE"));
    if (os != kWin32 && standalone && !appimage.isEmpty()) return {appimage};
    return {executable};
}

QStringList darwin_relaunch_argv(const std::optional<QString>& bundle, const std::optional<QString>& exe,
                                 bool standalone, const QString& executable, const QStringList& extra_args) {
    if (bundle) {
        QStringList argv{QString(MAC_OPEN_TOOL), QStringLiteral("-n"), *bundle};
        if (!extra_args.isEmpty()) argv << QStringLiteral("--args") << extra_args;
        return argv;
    }
    if (standalone && exe && !exe->isEmpty()) return QStringList{*exe} + extra_args;
    return QStringList{executable} + extra_args;
}

QStringList relaunch_command(const QString& os_name) {
    const QString os = _platform(os_name);
    const std::optional<BuildDescriptor> compiled = _compiled();
    if (os == kDarwin && is_standalone(compiled))
        return darwin_relaunch_argv(mac_bundle_path(compiled), program_exe(compiled), true, running_executable());
    return relaunch_argv(os, process_environment(), is_standalone(compiled),
                         _windows_executable(os, program_exe(compiled), running_executable()));
}

std::pair<QString, QStringList> windows_restart_command(const QString& executable, const QStringList& argv) {
    return {executable, argv.mid(1)};
}

// ---- launching ----

bool _qprocess_start_detached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

bool _mac_launch(const QString& program, const QStringList& arguments, const MacLaunchOptions& options) {
    if (program != options.open_tool) return _qprocess_start_detached(program, arguments);
    QProcess open;
    open.setStandardInputFile(QProcess::nullDevice());
    open.setStandardOutputFile(QProcess::nullDevice());
    open.setStandardErrorFile(QProcess::nullDevice());
    open.start(program, arguments);
    if (!open.waitForStarted()) return false;
    if (!open.waitForFinished(options.timeout_ms)) {
        open.kill();
        open.waitForFinished(5000);
        return false;
    }
    return open.exitStatus() == QProcess::NormalExit && open.exitCode() == 0;
}

ProcessFacts ProcessFacts::current() {
    return {platform::running_executable(), original_arguments(), process_environment(), _compiled()};
}

OsError _execv(const QString& program, const QStringList& argv) {
#if defined(_WIN32)
    Q_UNUSED(program);
    Q_UNUSED(argv);
    return OsError{QStringLiteral("Replacing the process image is not supported on Windows"), ENOSYS, 0};
#else
    std::vector<QByteArray> storage;
    storage.reserve(std::size_t(argv.size()));
    for (const QString& arg : argv) storage.push_back(QFile::encodeName(arg));
    std::vector<char*> pointers;
    for (QByteArray& arg : storage) pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    const QByteArray path = QFile::encodeName(program);
    std::fflush(stdout);
    std::fflush(stderr);
    ::execv(path.constData(), pointers.data());
    const int error = errno;
    return os_error(std::error_code(error, std::generic_category()), program);
#endif
}

std::expected<bool, OsError> restart_in_place(const RestartOptions& options) {
    const QString os = _platform(options.os_name);
    const ProcessFacts facts = options.facts ? *options.facts : ProcessFacts::current();
    const QStringList rest = facts.argv.mid(1);
    const bool standalone = is_standalone(facts.compiled);

    if (os == kDarwin && standalone) {
        const QStringList argv = darwin_relaunch_argv(mac_bundle_path(facts.compiled), program_exe(facts.compiled),
                                                      true, facts.running_executable, rest);
        try {
            return options.start_detached ? options.start_detached(argv.first(), argv.mid(1))
                                          : _mac_launch(argv.first(), argv.mid(1));
        } catch (...) {
            return false;
        }
    }
    if (os != kWin32) {
        const ExecOp exec = options.exec ? options.exec : ExecOp(_execv);
        const QString appimage = env_value(facts.env, QStringLiteral("APPIMAGE"));
        if (standalone && !appimage.isEmpty() && QFileInfo(appimage).isFile())
            return std::unexpected(exec(appimage, QStringList{appimage} + rest));
        // Element 0 is this program itself: the new image gets the running
        // executable in its place and the same arguments after it.
        return std::unexpected(exec(facts.running_executable, QStringList{facts.running_executable} + rest));
    }
    const auto [program, arguments] = windows_restart_command(
        _windows_executable(kWin32, program_exe(facts.compiled), facts.running_executable), facts.argv);
    try {
        return options.start_detached ? options.start_detached(program, arguments)
                                      : _qprocess_start_detached(program, arguments);
    } catch (...) {
        return false;
    }
}

}  // namespace platform
