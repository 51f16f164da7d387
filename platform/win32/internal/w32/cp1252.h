// Windows-1252, the 8-bit code page of every string the system sees, and Unicode: resources are
// stored in UTF-16 and glyphs are looked up by code point.
#pragma once

#include <cstdint>

namespace w32 {

namespace cp1252_detail {
// 0x80-0x9F follow the code page's own table; its five unassigned bytes are the C1 controls of the
// same value. Every other byte is its Latin-1 code point.
inline constexpr uint16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                       0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace cp1252_detail

inline uint32_t Cp1252ToUnicode(uint8_t c) { return c >= 0x80 && c <= 0x9F ? cp1252_detail::kHigh[c - 0x80] : c; }

// A code point the code page lacks becomes '?'.
inline char UnicodeToCp1252(uint32_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return char(u);
  for (int i = 0; i < 32; ++i)
    if (cp1252_detail::kHigh[i] == u) return char(0x80 + i);
  return '?';
}

} // namespace w32
