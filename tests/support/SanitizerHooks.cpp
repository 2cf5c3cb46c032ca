// Linked into the tests and the driver of the sanitize build.

extern "C" {

/// Mesa keeps its caches in globals. Once it is unloaded they look like leaks, from frames that have no names.
int dlclose(void*) { return 0; }

// NOLINTBEGIN(bugprone-reserved-identifier)
const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }
// NOLINTEND(bugprone-reserved-identifier)
}
