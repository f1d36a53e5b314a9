// The leak checker of the sanitizer build reads these. Libraries that SDL starts keep memory
// for the life of the process on purpose (D-Bus's connection buffers); they are not our leaks.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
