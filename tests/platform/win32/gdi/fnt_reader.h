// A small reader of Windows .fon files (an NE executable whose FONT resources are FNT fonts of
// version 2 or 3), written from the published format for the tests: the expected metrics, widths
// and glyph pixels come from the font file itself, not from the font mapper under test.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fnt {

struct Font {
  size_t offset = 0; // where its FNT header begins in the file
  int points = 0, vertRes = 0, horizRes = 0;
  int ascent = 0, internalLeading = 0, externalLeading = 0;
  int weight = 0, charset = 0, pixelHeight = 0, pitchAndFamily = 0;
  int avgWidth = 0, maxWidth = 0;
  int firstChar = 0, lastChar = 0, defaultChar = 0, breakChar = 0;
  std::string face;
  std::vector<int> widths;                      // per character from firstChar to lastChar
  std::vector<std::vector<std::string>> glyphs; // per character: pixelHeight rows of '#' and '.'

  int Width(int ch) const {
    return ch >= firstChar && ch <= lastChar ? widths[size_t(ch - firstChar)] : Width(firstChar + defaultChar);
  }
  const std::vector<std::string> &Glyph(int ch) const {
    return ch >= firstChar && ch <= lastChar ? glyphs[size_t(ch - firstChar)] : Glyph(firstChar + defaultChar);
  }
};

class Reader {
public:
  explicit Reader(const std::vector<uint8_t> &d) : d_(d) {}
  unsigned U8(size_t at) const { return at < d_.size() ? d_[at] : 0; }
  unsigned U16(size_t at) const { return U8(at) | U8(at + 1) << 8; }
  unsigned U32(size_t at) const { return U16(at) | U16(at + 2) << 16; }
  size_t Size() const { return d_.size(); }

private:
  const std::vector<uint8_t> &d_;
};

// Header fields at their offsets in the FNT header; the character table follows the header, with
// 4-byte entries (width, 16-bit offset) in version 2 and 6-byte ones (width, 32-bit offset) in 3.
inline Font ReadFnt(const Reader &r, size_t at) {
  Font f;
  f.offset = at;
  const unsigned version = r.U16(at);
  f.points = int(r.U16(at + 68));
  f.vertRes = int(r.U16(at + 70));
  f.horizRes = int(r.U16(at + 72));
  f.ascent = int(r.U16(at + 74));
  f.internalLeading = int(r.U16(at + 76));
  f.externalLeading = int(r.U16(at + 78));
  f.weight = int(r.U16(at + 83));
  f.charset = int(r.U8(at + 85));
  f.pixelHeight = int(r.U16(at + 88));
  f.pitchAndFamily = int(r.U8(at + 90));
  f.avgWidth = int(r.U16(at + 91));
  f.maxWidth = int(r.U16(at + 93));
  f.firstChar = int(r.U8(at + 95));
  f.lastChar = int(r.U8(at + 96));
  f.defaultChar = int(r.U8(at + 97));
  f.breakChar = int(r.U8(at + 98));
  for (size_t p = at + r.U32(at + 105); r.U8(p); ++p) f.face += char(r.U8(p));
  const size_t table = at + (version == 0x300 ? 148 : 118), entry = version == 0x300 ? 6 : 4;
  for (int c = f.firstChar; c <= f.lastChar; ++c) {
    const size_t e = table + size_t(c - f.firstChar) * entry;
    const int width = int(r.U16(e));
    const size_t bits = at + (version == 0x300 ? r.U32(e + 2) : r.U16(e + 2));
    // The bitmap is stored in columns of 8 pixels, each column pixelHeight bytes from the top.
    std::vector<std::string> rows(size_t(f.pixelHeight), std::string(size_t(width), '.'));
    for (int y = 0; y < f.pixelHeight; ++y)
      for (int x = 0; x < width; ++x)
        if (r.U8(bits + size_t(x / 8) * size_t(f.pixelHeight) + size_t(y)) & (0x80 >> (x % 8)))
          rows[size_t(y)][size_t(x)] = '#';
    f.widths.push_back(width);
    f.glyphs.push_back(std::move(rows));
  }
  return f;
}

// The fonts of a .fon file in resource order; empty when the file is missing or not one.
inline std::vector<Font> ReadFon(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Reader r(data);
  std::vector<Font> fonts;
  if (r.U16(0) != 0x5A4D) return fonts; // "MZ"
  const size_t ne = r.U32(0x3C);
  if (r.U16(ne) != 0x454E) return fonts; // "NE"
  // The resource table: an alignment shift, then per type its id, count, 4 reserved bytes and
  // 12-byte entries whose first two words are the offset and length in alignment units.
  size_t p = ne + r.U16(ne + 0x24);
  const unsigned shift = r.U16(p);
  p += 2;
  while (unsigned type = r.U16(p)) {
    const unsigned count = r.U16(p + 2);
    p += 8;
    for (unsigned i = 0; i < count; ++i, p += 12)
      if (type == 0x8008) fonts.push_back(ReadFnt(r, size_t(r.U16(p)) << shift));
    if (p >= r.Size()) break;
  }
  return fonts;
}

} // namespace fnt
