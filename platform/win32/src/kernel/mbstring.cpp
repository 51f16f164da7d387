// _mbsstr for the single-byte code page of the process: a plain substring search.
#include <mbstring.h>

#include <cstring>

extern "C" unsigned char *_mbsstr(const unsigned char *str, const unsigned char *substr) {
  if (!str || !substr) return nullptr;
  return reinterpret_cast<unsigned char *>(
      const_cast<char *>(std::strstr(reinterpret_cast<const char *>(str), reinterpret_cast<const char *>(substr))));
}
