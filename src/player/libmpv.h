// Run-time binding of the libmpv client and render API. The library is opened
// with dlopen and its functions are reached through one table, so a missing
// libmpv becomes a message for the user instead of a loader error before main.
// `load` runs once, on the main thread, before any worker thread exists.
#pragma once

#include "core/result.h"

#include <mpv/client.h>
#include <mpv/render.h>
#include <mpv/render_gl.h>

#include <QString>

#include <functional>
#include <map>
#include <optional>

namespace player {

// The bound client API. Every player and render context is made through it.
struct MpvApi {
#define TAVRIN_MPV_FUNCTIONS(X)                                                \
    X(mpv_client_api_version) X(mpv_error_string) X(mpv_free)                  \
    X(mpv_create) X(mpv_initialize) X(mpv_terminate_destroy)                   \
    X(mpv_set_option_string) X(mpv_set_property) X(mpv_set_property_string)    \
    X(mpv_get_property) X(mpv_get_property_string) X(mpv_command)              \
    X(mpv_command_async) X(mpv_set_property_async)                             \
    X(mpv_command_node) X(mpv_observe_property) X(mpv_request_log_messages)    \
    X(mpv_wait_event) X(mpv_wakeup) X(mpv_set_wakeup_callback)                 \
    X(mpv_event_name) X(mpv_free_node_contents)                                \
    X(mpv_render_context_create) X(mpv_render_context_set_update_callback)    \
    X(mpv_render_context_update) X(mpv_render_context_render)                  \
    X(mpv_render_context_report_swap) X(mpv_render_context_free)
#define TAVRIN_MPV_MEMBER(name) decltype(&::name) name = nullptr;
    TAVRIN_MPV_FUNCTIONS(TAVRIN_MPV_MEMBER)
#undef TAVRIN_MPV_MEMBER
    void* handle = nullptr;  // the dlopen handle, kept for the whole process
};

// Answer of `load`: the interface on success, otherwise the failure text.
struct LoadResult {
    const MpvApi* api = nullptr;
    QString error;  // empty on success
};

// The environment `load` may adjust (only PATH, only on Windows, only for the
// duration of the binding step). The default is the process environment.
class Environment {
public:
    virtual ~Environment() = default;
    virtual std::optional<QString> get(const QString& name) const = 0;
    virtual void set(const QString& name, const QString& value) = 0;
    virtual void unset(const QString& name) = 0;
};

class ProcessEnvironment final : public Environment {
public:
    std::optional<QString> get(const QString& name) const override;
    void set(const QString& name, const QString& value) override;
    void unset(const QString& name) override;
};

class MapEnvironment final : public Environment {
public:
    std::map<QString, QString> values;
    std::optional<QString> get(const QString& name) const override;
    void set(const QString& name, const QString& value) override { values[name] = value; }
    void unset(const QString& name) override { values.erase(name); }
};

// Binds libmpv and answers the interface; a failure carries its text (an empty
// text is reported by the failure's kind, `Error::code` naming it).
using Importer = std::function<core::Result<const MpvApi*>()>;

struct LoadOptions {
    QString os_name;                      // empty: the running system's
    Environment* environ = nullptr;       // null: the process environment
    Importer importer;                    // empty: import_mpv
    std::optional<QString> dll_dir;       // folder holding the library
    // Folder of the packaged program; unset: the running program's own
    // (none in a development tree).
    std::optional<std::optional<QString>> program_dir;
};

inline constexpr const char* DARWIN_DYLIB = "libmpv.2.dylib";
inline constexpr const char* LINUX_SONAME = "libmpv.so.2";

// "darwin", "win32" or "linux" for the running system.
QString running_os_name();

// Development folders of the bundled macOS and Windows libraries.
QString dev_dylib_dir();
QString dev_dll_dir();

// Folder of the running packaged program; none in a development tree.
std::optional<QString> program_dir();

// Binds libmpv following each system's rules. On every system a failure comes
// back as text so start-up can show it: on Linux the missing system library
// is reported the same way instead of ending the process before the box.
LoadResult load(const LoadOptions& options = {});

QString darwin_dylib_path(const std::optional<QString>& program_dir,
                          const QString& dev_dir = dev_dylib_dir());
QString bundled_dir(const std::optional<QString>& program_dir);
LoadResult load_darwin(const Importer& importer, const QString& dylib);

// Library lookup by short name ("mpv"). While a pin is set, "mpv" answers the
// pinned file; every other name, and "mpv" without a pin, goes to the system's
// lookup (the file names the dynamic loader searches for).
QString find_library(const QString& name);
void pin_library(const QString& name, const QString& path);
void unpin_library(const QString& name);

// The default importer: opens the library found by `find_library("mpv")`
// (on Windows the first of mpv-2.dll, libmpv-2.dll, mpv-1.dll in PATH) and
// resolves every function of the table.
core::Result<const MpvApi*> import_mpv();

// The per-process interface, bound on first use; null when binding failed and
// then `mpv_load_error()` holds the failure text.
const MpvApi* mpv();
QString mpv_load_error();

}  // namespace player
