// Input scripts: any text is parsed or refused with "PATH:LINE: message".
#include "host/script.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string text(reinterpret_cast<const char *>(data), size);
  std::string error;
  auto script = host::ParseScript(text, "fuzz.txt", error);
  if (!script && error.rfind("fuzz.txt:", 0) != 0) std::abort();
  if (script) {
    for (const host::ScriptCommand &c : script->commands)
      if (c.line < 1) std::abort();
  }
  // Key names by themselves, and back: a named key's name parses to the same key.
  if (auto vk = host::ParseKeyName(text)) {
    if (const char *name = host::KeyName(*vk)) {
      auto again = host::ParseKeyName(name);
      if (!again || *again != *vk) std::abort();
    }
  }
  return 0;
}
