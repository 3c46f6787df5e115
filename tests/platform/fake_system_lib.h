// Control block of the stand-in system library that the Windows and macOS
// service tests load in place of kernel32/shell32/user32 and the frameworks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct FakeSystemControl {
    // macOS
    bool task_null = false;
    int entitlement_kind = 0;          // 0 none, 1 boolean true, 2 boolean false, 3 text
    int fail_string_call = 0;          // n: the n-th CFStringCreateWithCString answers null (0: never)
    int string_calls = 0;
    std::int32_t assertion_result = 0;
    std::uint32_t next_assertion_id = 77;
    std::vector<std::string> strings;      // UTF-8 texts turned into strings
    std::vector<std::uint32_t> encodings;  // encodings passed with them
    std::vector<std::string> released;     // labels of released objects, in order
    std::vector<std::string> asked;        // entitlement names asked for
    std::uint32_t assertion_level = 0;
    // Windows
    std::int32_t package_result = 15700;
    bool package_query_zero_length = false;
    std::int32_t aumid_result = 0;
    std::wstring aumid;
    int child_count = 0;  // children of window 1000

    void reset() { *this = FakeSystemControl{}; }
};

extern "C" FakeSystemControl* fake_control();
