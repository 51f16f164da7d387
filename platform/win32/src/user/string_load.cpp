// LoadStringA: string tables hold blocks of 16 counted UTF-16 strings; block n holds the ids
// 16 * (n - 1) to 16 * n - 1. Loaded strings are converted to Windows-1252.
#include <windows.h>

#include <cstring>

namespace {

char To1252(unsigned u) {
  static const unsigned short high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                          0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  if (u < 0x80 || (u >= 0xA0 && u < 0x100)) return char(u);
  for (int i = 0; i < 32; ++i)
    if (high[i] == u) return char(0x80 + i);
  return '?';
}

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
    lpBuffer[out++] = To1252(u);
  }
  lpBuffer[out] = 0;
  return out;
}
