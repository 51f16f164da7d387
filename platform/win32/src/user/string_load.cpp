// LoadStringA: string tables hold blocks of 16 counted UTF-16 strings; block n holds the ids
// 16 * (n - 1) to 16 * n - 1. Loaded strings are converted to Windows-1252.
#include "w32/cp1252.h"
#include <windows.h>

#include <cstring>

namespace {

unsigned Rd16(const unsigned char *p) { return unsigned(p[0]) | unsigned(p[1]) << 8; }

} // namespace

extern "C" int WINAPI LoadStringA(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int cchBufferMax) {
  if (!lpBuffer || cchBufferMax <= 0) return 0;
  lpBuffer[0] = 0;
  HRSRC res = FindResourceA(hInstance, MAKEINTRESOURCEA((uID >> 4) + 1), RT_STRING);
  if (!res) return 0;
  const unsigned char *p = static_cast<const unsigned char *>(LockResource(LoadResource(hInstance, res)));
  DWORD size = SizeofResource(hInstance, res);
  if (!p) return 0;
  const unsigned char *end = p + size;
  for (UINT i = 0; i < (uID & 15); ++i) {
    if (end - p < 2) return 0;
    size_t skip = 2 + 2 * size_t(Rd16(p));
    if (size_t(end - p) < skip) return 0;
    p += skip;
  }
  if (end - p < 2) return 0;
  size_t len = Rd16(p);
  p += 2;
  if (size_t(end - p) < 2 * len) return 0; // a block cut short holds no string
  int out = 0;
  for (size_t i = 0; i < len && out < cchBufferMax - 1; ++i) {
    unsigned u = Rd16(p + 2 * i);
    if (u >= 0xD800 && u < 0xDC00 && i + 1 < len) ++i; // one character, one '?'
    lpBuffer[out++] = w32::UnicodeToCp1252(u);
  }
  lpBuffer[out] = 0;
  return out;
}
