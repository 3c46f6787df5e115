// Three small services of Windows: package identity, the explicit application
// user-model id, and the direct child windows of a window. Each opens its
// system library through _dll (kept open for the process) and calls it
// directly. On other systems every call fails with an OS error, which every
// caller catches. Main thread.
#pragma once

#include "core/result.h"

#include <QString>

#include <cstdint>
#include <vector>

class QLibrary;

#if defined(_WIN32) && !defined(_WIN64)
#define TAVRIN_WINAPI __stdcall
#else
#define TAVRIN_WINAPI
#endif

namespace platform {

// An opened system library.
using LibraryHandle = QLibrary*;

inline constexpr std::int32_t APPMODEL_ERROR_NO_PACKAGE = 15700;
inline constexpr std::int32_t ERROR_INSUFFICIENT_BUFFER = 122;
inline constexpr unsigned GW_HWNDNEXT = 2;
inline constexpr unsigned GW_CHILD = 5;
inline constexpr int CHILD_WINDOW_WALK_LIMIT = 64;

// The signatures the services call the system functions with.
using GetCurrentPackageFullNameFn = std::int32_t(TAVRIN_WINAPI*)(std::uint32_t* length, wchar_t* buffer);
using SetCurrentProcessExplicitAppUserModelIDFn = std::int32_t(TAVRIN_WINAPI*)(const wchar_t* id);
using GetWindowFn = void*(TAVRIN_WINAPI*)(void* window, unsigned command);
using IsWindowEnabledFn = int(TAVRIN_WINAPI*)(void* window);

// "kernel32", "shell32" or "user32", opened once per process.
core::Result<LibraryHandle> _dll(const QString& name);

core::Result<bool> has_package_identity(LibraryHandle kernel32 = nullptr);
// True when the system accepted the id (result 0).
core::Result<bool> set_app_user_model_id(const QString& aumid, LibraryHandle shell32 = nullptr);

struct ChildWindow {
    quint64 hwnd = 0;
    bool enabled = false;
    bool operator==(const ChildWindow&) const = default;
};
// The direct children of `hwnd` in sibling order, at most CHILD_WINDOW_WALK_LIMIT.
core::Result<std::vector<ChildWindow>> child_windows(quint64 hwnd, LibraryHandle user32 = nullptr);

}  // namespace platform
