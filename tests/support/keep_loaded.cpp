// Preloaded into every test of a sanitized run: a library that is closed
// stays mapped. Audio and GL driver modules keep memory and are closed before
// the process ends; the leak report then shows frames that name no library,
// which no suppression can match and which read as leaks of ours.
extern "C" int dlclose(void*) { return 0; }
