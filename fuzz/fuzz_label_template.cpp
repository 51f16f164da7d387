// Label templates: whatever the check lets through must need exactly one argument of the type the
// check names, as glibc's own reading of the format says; formatting it must then be sound.
#include "LabelTemplate.h"

#include <printf.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string text(reinterpret_cast<const char *>(data), size);
  LabelTemplate label = ParseLabelTemplate(text.c_str()); // stops at an embedded NUL, as a C string does
  if (label.argument == LabelTemplate::None) return 0;

  int types[4];
  size_t n = parse_printf_format(label.format.c_str(), 4, types);
  if (n != 1) std::abort();
  int base = types[0] & ~PA_FLAG_MASK, flags = types[0] & PA_FLAG_MASK;
  // "hh" is read as a char, promoted from the int passed.
  if (base != PA_INT && !(base == PA_CHAR && label.argument == LabelTemplate::Int)) std::abort();
  if (label.argument == LabelTemplate::Int && (flags & (PA_FLAG_LONG | PA_FLAG_LONG_LONG))) std::abort();
  // glibc names a 64-bit argument "long" where long is 64 bits wide.
  if (label.argument == LabelTemplate::LongLong && flags != PA_FLAG_LONG_LONG &&
      !(flags == PA_FLAG_LONG && sizeof(long) == sizeof(long long)))
    std::abort();

  char out[4096];
  for (int pos : {0, -179, 359, -2147483647 - 1}) {
    int len = label.argument == LabelTemplate::Int
                  ? std::snprintf(out, sizeof out, label.format.c_str(), pos)
                  : std::snprintf(out, sizeof out, label.format.c_str(), (long long)pos);
    if (len < 0) std::abort();
  }
  return 0;
}
