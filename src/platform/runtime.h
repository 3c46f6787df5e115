// The running process: preparing it before the application object exists,
// the crash log, where the program and its bundle live, and how another
// instance is started or this one restarts itself. The relaunch rules are pure
// functions of explicit facts; the entry points gather the facts of the
// running process and pass them on. Main (GUI) thread; nothing is cached
// except the open crash-log file.
#pragma once

#include "platform/fsutil.h"
#include "platform/paths.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <expected>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

// ---- Process preparation and crash log ----

inline constexpr std::pair<int, int> MAC_GL_VERSION{4, 1};
inline constexpr int MAC_GL_SWAP_INTERVAL = 1;
// Above this size the crash log starts afresh at the next enabling.
inline constexpr qint64 CRASH_LOG_MAX_BYTES = 1048576;

// The two Windows services process preparation uses; a call may throw.
struct Win32Services {
    std::function<bool()> has_package_identity;
    std::function<bool(const QString& aumid)> set_app_user_model_id;
};
// The services of the Windows system libraries (see _win32.h).
Win32Services system_win32_services();

// One standard stream for _stdio_never_raises.
struct StdStream {
    std::function<bool()> present;    // the process has this stream
    std::function<void()> make_safe;  // may throw; the other stream is still handled
};
std::vector<StdStream> system_std_streams();

struct PrepareOptions {
    QString os_name;                       // empty: the running system
    std::optional<Win32Services> win32;    // empty: system_win32_services()
    std::function<bool()> mac_gl;          // empty: _mac_gl_defaults
    std::optional<std::vector<StdStream>> streams;  // empty: system_std_streams()
};

// macOS: the default OpenGL surface and shared contexts; Windows: safe standard
// streams and the explicit application user-model id unless the process is
// packaged; elsewhere nothing. Swallows every failure.
void prepare_process(const PrepareOptions& options = {});

// How many heaps the C library's allocator may keep for the process's
// threads (see limit_allocator_arenas). One: each thread's own cache of
// small blocks keeps the threads from queueing on it, and with two the
// resident size still crept up over the first grids of an evening.
inline constexpr int ALLOCATOR_ARENAS = 1;

// Caps the heaps of glibc's allocator at ALLOCATOR_ARENAS. Left alone it
// gives threads heaps of their own, up to eight a core, and what a thread
// frees stays in its heap for whichever thread takes the heap next: every
// player brings a dozen short-lived threads (demuxer, decoders, video and
// audio output), so each multi-view grid entered and left kept tens of
// megabytes more that never went back to the system. Main thread, before
// any other thread starts (the cap holds for heaps made from then on); a
// limit given in the environment (MALLOC_ARENA_MAX, GLIBC_TUNABLES) stays.
// Elsewhere than on glibc nothing.
void limit_allocator_arenas();

// Makes writes to standard output and error harmless where the process has no
// console (they go to the null device). Never throws.
void _stdio_never_raises(const std::vector<StdStream>& streams);
void _stdio_never_raises();

// Installs the macOS OpenGL defaults; false when QCoreApplication already exists.
bool _mac_gl_defaults();

// Installs the fatal-error handler on the open file descriptor; `all_threads`
// asks for the stacks of every thread. False or an exception: not installed.
using CrashHandlerInstaller = std::function<bool(int fd, bool all_threads)>;
// The runtime's handler: fault name and the failing thread's stack, written
// with async-signal-safe calls only.
bool install_fatal_error_handler(int fd, bool all_threads);

struct CrashLogOptions {
    QString os_name;                  // empty: the running system
    CrashHandlerInstaller enable;     // empty: install_fatal_error_handler
    std::optional<bool> standalone;   // empty: is_standalone()
};

// Opens "crash.log" in `log_dir` (emptied when above CRASH_LOG_MAX_BYTES) and
// installs the fatal-error handler writing into it. Windows always, macOS in
// the standalone build only, elsewhere never. True when the log is active.
// Never throws; the file stays open for the life of the process.
bool enable_crash_log(const QString& log_dir, const CrashLogOptions& options = {});

// The open crash-log descriptor, -1 when none.
int crash_log_fd();
// Tests only: forget the open crash log (closing it) so enabling can be tried afresh.
void _reset_crash_log_for_tests();

// ---- Program location and relaunch ----

inline constexpr QLatin1StringView MAC_OPEN_TOOL{"/usr/bin/open"};
inline constexpr int MAC_OPEN_TIMEOUT_SECONDS = 30;

// What the build says about itself. Every field may be missing.
struct BuildDescriptor {
    std::optional<bool> standalone;  // missing counts as false
    QString runtime_dir;             // folder of the program's runtime files
    QString process_exe;             // the program's executable
};

// The build's own descriptor (the standalone flag is the TAVRIN_STANDALONE build setting).
std::optional<BuildDescriptor> _compiled();
bool is_compiled();
bool is_standalone();
bool is_standalone(const std::optional<BuildDescriptor>& compiled);
std::optional<QString> program_dir();
std::optional<QString> program_dir(const std::optional<BuildDescriptor>& compiled);
std::optional<QString> program_exe();
std::optional<QString> program_exe(const std::optional<BuildDescriptor>& compiled);
// The enclosing "<name>.app/Contents/MacOS" bundle of the program folder, on every system.
std::optional<QString> mac_bundle_path();
std::optional<QString> mac_bundle_path(const std::optional<BuildDescriptor>& compiled);

// The executable to start on Windows: the program's executable when known, else the running one.
QString _windows_executable(const QString& os_name);
QString _windows_executable(const QString& os_name, const std::optional<QString>& program_exe,
                            const QString& running_executable);

// Command that starts another instance. The program's own path is never added
// as an argument: the executable is the whole program.
QStringList relaunch_argv(const QString& os_name, const EnvMap& env, bool standalone, const QString& executable);
QStringList darwin_relaunch_argv(const std::optional<QString>& bundle, const std::optional<QString>& exe,
                                 bool standalone, const QString& executable, const QStringList& extra_args = {});
QStringList relaunch_command(const QString& os_name = {});
// Program and arguments of a Windows restart: the current arguments after element 0.
std::pair<QString, QStringList> windows_restart_command(const QString& executable, const QStringList& argv);

// Starts a detached process; true when it started.
bool _qprocess_start_detached(const QString& program, const QStringList& arguments);

struct MacLaunchOptions {
    QString open_tool = QString(MAC_OPEN_TOOL);
    int timeout_ms = MAC_OPEN_TIMEOUT_SECONDS * 1000;
};
// Runs the open tool and waits for it (true on exit status 0; killed and false
// after the time-out); any other program gets a detached start.
bool _mac_launch(const QString& program, const QStringList& arguments, const MacLaunchOptions& options = {});

// Facts of the running process that the restart reads.
struct ProcessFacts {
    QString running_executable;
    QStringList argv;  // the process's original command line, element 0 included
    EnvMap env;
    std::optional<BuildDescriptor> compiled;
    static ProcessFacts current();
};

using StartDetached = std::function<bool(const QString& program, const QStringList& arguments)>;
// Replaces the process image; returns only on failure, with the error.
using ExecOp = std::function<OsError(const QString& program, const QStringList& argv)>;
OsError _execv(const QString& program, const QStringList& argv);

struct RestartOptions {
    QString os_name;                     // empty: the running system
    StartDetached start_detached;        // macOS and Windows only; empty: _mac_launch / _qprocess_start_detached
    ExecOp exec;                         // POSIX only; empty: _execv
    std::optional<ProcessFacts> facts;   // empty: ProcessFacts::current()
};

// Restarts the program with its current arguments. macOS standalone and
// Windows start a new instance and answer whether it started (the caller then
// ends this one). POSIX replaces the process image and does not return on
// success; a failed replacement comes back as the error.
std::expected<bool, OsError> restart_in_place(const RestartOptions& options = {});

}  // namespace platform
