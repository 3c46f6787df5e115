// Helper process for the diagnostics test: the debug switch is read once at
// start, so each setting of QUARVO_DEBUG needs a process of its own.
#include "core/diagnostics.h"
#include "core/known_logins.h"

#include <cstdlib>
#include <stdexcept>

int main() {
    core::debug_print("[probe] fetching", "http://bob:secret@example.com/get.php?username=bob&password=pw", 42);
    core::debug_print();
    core::debug_print(QString());
    core::debug_print("[probe] stream", QUrl("http://h:8080/live/alice/pa55/123.ts"), core::Error{"token=abc failed", 7});
    core::debug_print("[probe] two\nlines key=k1", std::runtime_error("pass=hunter2 rejected"), 2.5, true);
    core::set_known_logins({{QStringLiteral("alice"), QStringLiteral("pa55")}});
    core::debug_print("[probe] picked", "http://h:8080/alice/pa55/77", "from", "http://h/hls/alice/pa55/77.m3u8");
    // Setting the variable now must not switch the output on or off.
    setenv("QUARVO_DEBUG", std::getenv("QUARVO_DEBUG") ? "0" : "1", 1);
    core::debug_print("[probe] late");
    return 0;
}
