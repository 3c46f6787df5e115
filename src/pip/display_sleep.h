// Holds at most one power assertion that keeps the display awake while video
// plays. The system calls are handed in, so the rule is tested without a
// system that has them; where the system offers none (everywhere but macOS)
// nothing is called and the one log line says so once. GUI thread.
#pragma once

#include "core/result.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace pip {

struct DisplaySleepCalls {
    // Empty: this system has no assertion to take.
    std::function<core::Result<std::uint32_t>()> prevent;
    std::function<core::Result<bool>(std::uint32_t)> allow;
};

// The platform's calls: the IOKit assertion on macOS, none elsewhere.
DisplaySleepCalls system_display_sleep_calls();

class DisplaySleep {
public:
    explicit DisplaySleep(DisplaySleepCalls calls) : calls_(std::move(calls)) {}

    // Takes or releases the assertion so that one is held exactly while
    // `playing`. Failures are logged and retried on the next call.
    void refresh(bool playing);

    const std::optional<std::uint32_t>& assertion() const { return _display_sleep_assertion; }

private:
    void log_failure(const QString& text);

    DisplaySleepCalls calls_;
    std::optional<std::uint32_t> _display_sleep_assertion;
    bool unsupported_logged_ = false;
};

}  // namespace pip
