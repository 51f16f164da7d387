#include "alsa_quiet.h"

#include <dlfcn.h>

namespace host {
namespace {

// ALSA's error handler and the call that sets it (nullptr puts back the library's own printer).
using ErrorHandler = void (*)(const char *file, int line, const char *function, int err, const char *fmt, ...);
using SetErrorHandler = int (*)(ErrorHandler);

void Discard(const char *, int, const char *, int, const char *, ...) {}

SetErrorHandler Setter(void *library) {
  return library ? reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler")) : nullptr;
}

} // namespace

// The library SDL opens by the same name is this one, so the handler set here is the one it uses.
AlsaQuiet::AlsaQuiet() : library_(dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
  if (SetErrorHandler set = Setter(library_)) set(&Discard);
}

AlsaQuiet::~AlsaQuiet() {
  if (!library_) return;
  if (SetErrorHandler set = Setter(library_)) set(nullptr);
  dlclose(library_);
}

} // namespace host
