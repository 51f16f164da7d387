// The leak checker counts a few blocks that fontconfig allocates while it reads its configuration,
// once per process, and keeps where no scan finds a pointer to them: the library's own, made once,
// not a leak of any caller. Nothing of ours is hidden by this.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
