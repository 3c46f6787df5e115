#include "pip/display_sleep.h"

#include "core/diagnostics.h"

#ifdef Q_OS_MACOS
#include "platform/_darwin.h"
#endif

namespace pip {

DisplaySleepCalls system_display_sleep_calls() {
    DisplaySleepCalls calls;
#ifdef Q_OS_MACOS
    calls.prevent = [] { return platform::prevent_display_sleep(); };
    calls.allow = [](std::uint32_t id) { return platform::allow_display_sleep(id); };
#endif
    return calls;
}

void DisplaySleep::log_failure(const QString& text) {
    core::debug_print(QStringLiteral("[power] display sleep assertion: ") + text);
}

void DisplaySleep::refresh(bool playing) {
    if (!calls_.prevent || !calls_.allow) {
        // libmpv keeps the screen saver off while it plays on these systems.
        if (playing && !unsupported_logged_) {
            unsupported_logged_ = true;
            log_failure(QStringLiteral("not available on this system"));
        }
        return;
    }
    if (playing && !_display_sleep_assertion) {
        const core::Result<std::uint32_t> taken = calls_.prevent();
        if (taken) _display_sleep_assertion = *taken;
        else log_failure(taken.error().message);
    } else if (!playing && _display_sleep_assertion) {
        const std::uint32_t id = *std::exchange(_display_sleep_assertion, std::nullopt);
        if (const core::Result<bool> released = calls_.allow(id); !released) log_failure(released.error().message);
    }
}

}  // namespace pip
