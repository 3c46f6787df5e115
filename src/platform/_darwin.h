// Three small services of macOS, each a direct call into a system framework
// opened at run time by its absolute path: the display-sleep assertion, one
// entitlement of this process, and OpenGL entry points for the render API.
// Every system object made on the way is released before returning. On other
// systems the frameworks cannot be opened and every call fails with that
// error, which every caller catches. GUI thread.
#pragma once

#include "core/result.h"

#include <QLatin1StringView>
#include <QString>

#include <cstdint>

class QLibrary;

namespace platform {

using LibraryHandle = QLibrary*;

struct Framework {
    QLatin1StringView key;
    QLatin1StringView path;
};
inline constexpr Framework FRAMEWORKS[] = {
    {QLatin1StringView("corefoundation"),
     QLatin1StringView("/System/Library/Frameworks/CoreFoundation.framework/CoreFoundation")},
    {QLatin1StringView("security"), QLatin1StringView("/System/Library/Frameworks/Security.framework/Security")},
    {QLatin1StringView("opengl"), QLatin1StringView("/System/Library/Frameworks/OpenGL.framework/OpenGL")},
    {QLatin1StringView("iokit"), QLatin1StringView("/System/Library/Frameworks/IOKit.framework/IOKit")},
};

inline constexpr std::uint32_t K_CF_STRING_ENCODING_UTF8 = 134217984;
inline constexpr QLatin1StringView SANDBOX_ENTITLEMENT{"com.apple.security.app-sandbox"};
inline constexpr QLatin1StringView DISPLAY_SLEEP_ASSERTION{"PreventUserIdleDisplaySleep"};
inline constexpr std::uint32_t K_IOPM_ASSERTION_LEVEL_ON = 255;
inline constexpr QLatin1StringView DISPLAY_SLEEP_REASON{"Quarvo Player is playing video"};

// The signatures the services call the framework functions with.
using SecTaskCreateFromSelfFn = void* (*)(void* allocator);
using SecTaskCopyValueForEntitlementFn = void* (*)(void* task, void* entitlement, void* error_out);
using CFStringCreateWithCStringFn = void* (*)(void* allocator, const char* text, std::uint32_t encoding);
using CFReleaseFn = void (*)(void* object);
using CFGetTypeIDFn = unsigned long (*)(void* object);
using CFBooleanGetTypeIDFn = unsigned long (*)();
using CFBooleanGetValueFn = bool (*)(void* boolean);
using IOPMAssertionCreateWithNameFn = std::int32_t (*)(void* type, std::uint32_t level, void* name,
                                                       std::uint32_t* id_out);
using IOPMAssertionReleaseFn = std::int32_t (*)(std::uint32_t id);

// The framework of FRAMEWORKS with key `name`, opened once per process.
core::Result<LibraryHandle> _lib(const QString& name);
// An exported function of an opened library; a missing symbol is an error.
core::Result<void*> _bind(LibraryHandle lib, const char* name);

// True when this process carries the entitlement `key` with the boolean value true.
core::Result<bool> own_entitlement(const QString& key, LibraryHandle security = nullptr, LibraryHandle cf = nullptr);
// Keeps the display awake; returns the assertion id, which the caller owns.
core::Result<std::uint32_t> prevent_display_sleep(const QString& reason = QString(DISPLAY_SLEEP_REASON),
                                                  LibraryHandle iokit = nullptr, LibraryHandle cf = nullptr);
// Releases an assertion; false when the system refused.
core::Result<bool> allow_display_sleep(std::uint32_t assertion_id, LibraryHandle iokit = nullptr);
// Address of an OpenGL function, 0 when the framework does not export it.
core::Result<quintptr> opengl_symbol(const QString& name, LibraryHandle opengl = nullptr);

}  // namespace platform
