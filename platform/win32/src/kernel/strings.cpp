// lstr* string functions. A null string reads as empty and a null destination copies nothing,
// where the real functions would catch the fault and return NULL.
#include <windows.h>

#include <cstring>

namespace {
int Fold(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }
int Sign(int v) { return (v > 0) - (v < 0); }
} // namespace

extern "C" {

LPSTR WINAPI lstrcpyA(LPSTR dst, LPCSTR src) {
  if (!dst) return nullptr;
  if (!src) src = "";
  std::memmove(dst, src, std::strlen(src) + 1);
  return dst;
}

// Copies at most iMaxLength - 1 characters and always terminates when iMaxLength > 0.
LPSTR WINAPI lstrcpynA(LPSTR dst, LPCSTR src, int iMaxLength) {
  if (!dst) return nullptr;
  if (iMaxLength <= 0) return dst;
  if (!src) src = "";
  size_t n = 0;
  while (n + 1 < size_t(iMaxLength) && src[n]) ++n;
  std::memmove(dst, src, n);
  dst[n] = '\0';
  return dst;
}

LPSTR WINAPI lstrcatA(LPSTR dst, LPCSTR src) {
  if (!dst) return nullptr;
  if (!src) src = "";
  std::memmove(dst + std::strlen(dst), src, std::strlen(src) + 1);
  return dst;
}

int WINAPI lstrlenA(LPCSTR s) { return s ? int(std::strlen(s)) : 0; }

int WINAPI lstrcmpA(LPCSTR a, LPCSTR b) { return Sign(std::strcmp(a ? a : "", b ? b : "")); }

// Case is folded for ASCII letters only.
int WINAPI lstrcmpiA(LPCSTR a, LPCSTR b) {
  const unsigned char *p = reinterpret_cast<const unsigned char *>(a ? a : "");
  const unsigned char *q = reinterpret_cast<const unsigned char *>(b ? b : "");
  for (;; ++p, ++q) {
    int d = Fold(*p) - Fold(*q);
    if (d || !*p) return Sign(d);
  }
}

} // extern "C"
