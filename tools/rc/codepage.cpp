/*
 * Turns 8-bit script text into UTF-16 and UTF-16 back into UTF-8. Input passes through the
 * Windows-1252 table or the UTF-8 decoder, and both append to the caller's string, so text can be
 * built up in pieces. No state is kept between calls, so a multi-byte character must arrive whole
 * in one call.
 */
#include "codepage.h"

namespace rc {
namespace {
// Windows-1252 0x80..0x9F; the five unassigned positions map to the C1 control of the same value.
const char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Values above 0xFFFF become a surrogate pair: 0x1F600 less 0x10000 is 0xF600, giving 0xD83D and
// 0xDE00.
void AppendCodePoint(std::u16string &out, uint32_t cp) {
  if (cp >= 0x10000) {
    cp -= 0x10000;
    out.push_back(char16_t(0xD800 + (cp >> 10)));
    out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
  } else {
    out.push_back(char16_t(cp));
  }
}
} // namespace

bool SupportedCodePage(int cp) { return cp == 1252 || cp == 65001; }

// Every value other than 65001 is read as 1252, so callers check SupportedCodePage first.
void AppendFromCodePage(std::u16string &out, const std::string &bytes, int cp) {
  if (cp != 65001) {
    for (unsigned char c : bytes) out.push_back(c >= 0x80 && c < 0xA0 ? kCp1252High[c - 0x80] : char16_t(c));
    return;
  }
  // UTF-8; a malformed byte stands for itself, as a Latin-1 character.
  for (size_t i = 0; i < bytes.size();) {
    unsigned char c = bytes[i];
    // The number of continuation bytes the lead byte announces, or -1 when it cannot start a
    // character.
    int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    uint32_t cp32 = n == 0 ? c : n == 1 ? (c & 0x1F) : n == 2 ? (c & 0x0F) : (c & 0x07);
    bool ok = n >= 0 && i + n < bytes.size();
    for (int k = 1; ok && k <= n; ++k) {
      unsigned char d = bytes[i + k];
      if ((d & 0xC0) != 0x80) ok = false;
      cp32 = (cp32 << 6) | (d & 0x3F);
    }
    // Only the lead byte is consumed here; the bytes after it are tried again as starts of their
    // own.
    if (!ok || cp32 > 0x10FFFF) {
      out.push_back(c);
      ++i;
    } else {
      AppendCodePoint(out, cp32);
      i += n + 1;
    }
  }
}

std::string ToUtf8(const std::u16string &s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    uint32_t c = s[i];
    // An unpaired surrogate fails this test and is written as a three-byte sequence.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000)
      c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | (c >> 18));
      out += char(0x80 | ((c >> 12) & 0x3F));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

} // namespace rc
