// A loadable stand-in for the system functions the Windows and macOS services
// call, with the same signatures; its behaviour is set through fake_control().
#include "fake_system_lib.h"

#include <cstring>
#include <memory>
#include <string>

#if defined(_WIN32)
#define FAKE_EXPORT extern "C" __declspec(dllexport)
#else
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {

FakeSystemControl control;

constexpr unsigned long kStringType = 7;
constexpr unsigned long kBooleanType = 21;
constexpr unsigned long kTaskType = 40;

struct FakeObject {
    unsigned long type;
    std::string label;
    bool value = false;
};

FakeObject* make(unsigned long type, std::string label, bool value = false) {
    return new FakeObject{type, std::move(label), value};
}

}  // namespace

FAKE_EXPORT FakeSystemControl* fake_control() { return &control; }

// ---- CoreFoundation, Security, IOKit ----

FAKE_EXPORT void* SecTaskCreateFromSelf(void*) { return control.task_null ? nullptr : make(kTaskType, "task"); }

FAKE_EXPORT void* SecTaskCopyValueForEntitlement(void* task, void* name, void* error_out) {
    if (!task || error_out) return nullptr;
    control.asked.push_back(static_cast<FakeObject*>(name)->label);
    switch (control.entitlement_kind) {
    case 1: return make(kBooleanType, "value", true);
    case 2: return make(kBooleanType, "value", false);
    case 3: return make(kStringType, "value");
    default: return nullptr;
    }
}

FAKE_EXPORT void* CFStringCreateWithCString(void*, const char* text, std::uint32_t encoding) {
    ++control.string_calls;
    control.strings.emplace_back(text);
    control.encodings.push_back(encoding);
    if (control.string_calls == control.fail_string_call) return nullptr;
    return make(kStringType, text);
}

FAKE_EXPORT void CFRelease(void* object) {
    auto* fake = static_cast<FakeObject*>(object);
    control.released.push_back(fake->label);
    delete fake;
}

FAKE_EXPORT unsigned long CFGetTypeID(void* object) { return static_cast<FakeObject*>(object)->type; }
FAKE_EXPORT unsigned long CFBooleanGetTypeID() { return kBooleanType; }
FAKE_EXPORT bool CFBooleanGetValue(void* object) { return static_cast<FakeObject*>(object)->value; }

FAKE_EXPORT std::int32_t IOPMAssertionCreateWithName(void* type, std::uint32_t level, void* name, std::uint32_t* id) {
    control.asked.push_back(static_cast<FakeObject*>(type)->label + "|" + static_cast<FakeObject*>(name)->label);
    control.assertion_level = level;
    if (control.assertion_result != 0) return control.assertion_result;
    *id = control.next_assertion_id;
    return 0;
}

FAKE_EXPORT std::int32_t IOPMAssertionRelease(std::uint32_t id) {
    return id == control.next_assertion_id ? 0 : static_cast<std::int32_t>(0xE00002C2u);
}

FAKE_EXPORT void glFakeEntryPoint() {}

// ---- kernel32, shell32, user32 ----

FAKE_EXPORT std::int32_t GetCurrentPackageFullName(std::uint32_t* length, wchar_t* buffer) {
    control.package_query_zero_length = length && *length == 0 && buffer == nullptr;
    return control.package_result;
}

FAKE_EXPORT std::int32_t SetCurrentProcessExplicitAppUserModelID(const wchar_t* id) {
    control.aumid = id;
    return control.aumid_result;
}

// Window 1000 has child_count children 1001, 1002, ...; each child i has one
// child of its own (5000 + i). Window 2000 has none.
FAKE_EXPORT void* GetWindow(void* window, unsigned command) {
    const auto handle = reinterpret_cast<std::uintptr_t>(window);
    if (command == 5) {  // first child
        if (handle == 1000) return control.child_count > 0 ? reinterpret_cast<void*>(std::uintptr_t(1001)) : nullptr;
        if (handle > 1000 && handle < 2000) return reinterpret_cast<void*>(std::uintptr_t(5000 + handle - 1000));
        return nullptr;
    }
    if (command == 2 && handle > 1000 && handle < 2000) {  // next sibling
        return handle - 1000 < std::uintptr_t(control.child_count) ? reinterpret_cast<void*>(handle + 1) : nullptr;
    }
    return nullptr;
}

// Every third child is disabled; enabled ones answer a non-zero value other than 1.
FAKE_EXPORT int IsWindowEnabled(void* window) {
    const auto handle = reinterpret_cast<std::uintptr_t>(window);
    return handle % 3 == 0 ? 0 : static_cast<int>(handle);
}
