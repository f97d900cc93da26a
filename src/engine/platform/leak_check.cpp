// What the sanitized build's leak check is not to count: memory that system libraries keep for good.

#ifdef __SANITIZE_ADDRESS__
// Fontconfig keeps its caches and links them by offsets, which the leak check cannot follow. The D-Bus
// library, which SDL opens to talk to the desktop, keeps its connection's buffers until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so";
}
#endif
