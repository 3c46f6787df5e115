// Preloaded into every test of a sanitized run: a library that is closed
// stays mapped. Audio and GL driver modules keep memory and are closed before
// the process ends; the leak report then shows frames that name no library,
// which no suppression can match and which read as leaks of ours.
//
// It also lets the threads that are ending at exit end before the leak check.
// LeakSanitizer stops every thread of the process to scan their stacks and
// thread-local storage; a thread caught halfway through its own end (a
// driver's or libmpv's helper, told to stop by a destructor that does not
// wait for it) has that storage half taken apart, and the checker's tracer
// crashes on it after every test function has passed.
#include <dirent.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

extern "C" int dlclose(void*) { return 0; }

namespace {

// The ids of this process's threads, summed with their count: equal sums on
// several looks in a row mean no thread came or went meanwhile.
unsigned long long thread_fingerprint() {
    unsigned long long sum = 0;
    DIR* tasks = opendir("/proc/self/task");
    if (tasks == nullptr) return 0;
    while (const dirent* entry = readdir(tasks)) {
        if (entry->d_name[0] == '.') continue;
        sum += strtoull(entry->d_name, nullptr, 10) * 1000003ULL + 1;
    }
    closedir(tasks);
    return sum;
}

void let_ending_threads_end() {
    const timespec pause{0, 20 * 1000 * 1000};  // 20 ms
    unsigned long long last = thread_fingerprint();
    int unchanged = 0;
    // At most two seconds: a thread that runs on (an idle worker) is no
    // trouble, it is stopped where it waits.
    for (int look = 0; look < 100 && unchanged < 5; ++look) {
        nanosleep(&pause, nullptr);
        const unsigned long long now = thread_fingerprint();
        unchanged = now == last ? unchanged + 1 : 0;
        last = now;
    }
}

// Registered before main, so it runs after the program's own exit handlers
// and static destructors, and before the leak check, which the sanitizer
// runtime registered first of all.
__attribute__((constructor)) void wait_for_ending_threads_at_exit() { atexit(let_ending_threads_end); }

}  // namespace
