// kolvane-icon: writes an .ico or .cur file from a picture drawn as text, so that the images of
// stand-in programs are kept as readable source.
//
//   kolvane-icon picture.txt out.cur|out.ico
//
// Picture file: '#' starts a comment line;
//   kind icon|cursor
//   color <char> <RRGGBB> | transparent | invert
//   hotspot <x> <y>                 (cursors; applies to the images that follow)
//   image <width> <height> <bpp>    (1, 4 or 8 bits) followed by the rows of the image;
//                                   short rows and missing rows are transparent, and the
//                                   next statement ends the rows.
// Errors are reported as `file:line: message`.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Rows run top down and may be fewer than height or shorter than width; EncodeImage fills the
// gaps.
struct Image {
  int width = 0, height = 0, bpp = 0, hotX = 0, hotY = 0;
  std::vector<std::string> rows;
};

// rgb has a meaning for Solid alone; the other kinds are expressed through the AND mask.
struct Color {
  enum Kind { Solid, Transparent, Invert } kind = Solid;
  uint32_t rgb = 0;
};

// A line of 0 means the thrower knows no line, and main then reports the last line it read.
struct Fail {
  int line;
  std::string message;
};

// Low byte first, with bits above the sixteenth dropped; Put32 relies on both to write its halves.
void Put16(std::vector<uint8_t> &b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t> &b, uint32_t v) {
  Put16(b, v);
  Put16(b, v >> 16);
}

// BITMAPINFOHEADER, palette, colour bits and AND mask, rows bottom-up as in every DIB.
std::vector<uint8_t> EncodeImage(const Image &img, const std::map<char, Color> &colors) {
  // Palette: black first (transparent pixels are black with the mask set), then the colours in
  // the order of their characters, white added for inverted pixels.
  std::vector<uint32_t> palette{0x000000};
  // Equal colours share one palette entry, so a repeated colour does not count twice against the
  // limit below.
  std::map<char, int> index;
  auto indexOf = [&](uint32_t rgb) {
    for (size_t i = 0; i < palette.size(); ++i)
      if (palette[i] == rgb) return int(i);
    palette.push_back(rgb);
    return int(palette.size() - 1);
  };
  for (auto &[ch, c] : colors)
    index[ch] = c.kind == Color::Solid ? indexOf(c.rgb) : c.kind == Color::Invert ? indexOf(0xFFFFFF) : 0;
  // Every declared colour counts here, even one this image does not use. Black holds entry 0, so a
  // 1-bit image has room for one other colour.
  size_t maxColors = size_t(1) << img.bpp;
  if (palette.size() > maxColors) throw Fail{0, "more colours than " + std::to_string(img.bpp) + " bits hold"};
  // The header below gives 0 as its number of colours used, which tells readers to expect the full
  // table of 2^bpp entries.
  palette.resize(maxColors, 0);

  // DIB rows are padded to whole 4-byte units: 20 pixels of 4 bits are 80 bits, (80 + 31) / 32 = 3
  // units, 12 bytes.
  int xorStride = ((img.width * img.bpp + 31) / 32) * 4;
  int andStride = ((img.width + 31) / 32) * 4;
  std::vector<uint8_t> xorBits(size_t(xorStride) * img.height), andBits(size_t(andStride) * img.height);
  for (int y = 0; y < img.height; ++y) {
    int row = img.height - 1 - y;
    for (int x = 0; x < img.width; ++x) {
      // Past the end of a short or missing row the character is '\0', which finds no colour and so
      // becomes index 0 with its mask bit set.
      char ch = y < int(img.rows.size()) && x < int(img.rows[y].size()) ? img.rows[y][x] : '\0';
      auto it = colors.find(ch);
      // A set mask bit keeps the screen pixel and XORs the colour onto it: black leaves it as it
      // is, white inverts it.
      bool masked = it == colors.end() || it->second.kind != Color::Solid;
      int idx = it == colors.end() ? 0 : index[ch];
      if (masked) andBits[size_t(row) * andStride + x / 8] |= uint8_t(0x80 >> (x % 8));
      // The leftmost pixel takes the highest bits of a byte. With 4 bits, x = 3 gives bit 12: byte
      // 1, shift 8 - 4 - 4 = 0, the low half.
      int bit = x * img.bpp;
      uint8_t &byte = xorBits[size_t(row) * xorStride + bit / 8];
      byte |= uint8_t(idx << (8 - img.bpp - bit % 8));
    }
  }
  std::vector<uint8_t> out;
  Put32(out, 40);
  Put32(out, uint32_t(img.width));
  // The height is doubled because the header covers the colour rows and the mask rows together.
  Put32(out, uint32_t(img.height * 2));
  Put16(out, 1);
  Put16(out, uint32_t(img.bpp));
  Put32(out, 0);
  Put32(out, uint32_t(xorBits.size() + andBits.size()));
  for (int i = 0; i < 4; ++i) Put32(out, 0);
  // Palette entries are stored as blue, green, red and a zero byte.
  for (uint32_t rgb : palette) {
    out.push_back(uint8_t(rgb));
    out.push_back(uint8_t(rgb >> 8));
    out.push_back(uint8_t(rgb >> 16));
    out.push_back(0);
  }
  out.insert(out.end(), xorBits.begin(), xorBits.end());
  out.insert(out.end(), andBits.begin(), andBits.end());
  return out;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    std::cerr << "usage: kolvane-icon picture.txt out.ico|out.cur\n";
    return 2;
  }
  std::string inPath = argv[1];
  std::ifstream in(inPath);
  if (!in) {
    std::cerr << inPath << ":0: cannot open file\n";
    return 1;
  }
  bool cursor = false;
  std::map<char, Color> colors;
  std::vector<Image> images;
  // hotX and hotY carry over from image to image; rowsLeft is how many rows the latest image may
  // still take.
  int hotX = 0, hotY = 0, lineNo = 0, rowsLeft = 0;
  std::string line;
  try {
    while (std::getline(in, line)) {
      ++lineNo;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::string first = line.substr(0, line.find(' '));
      bool statement = first == "kind" || first == "color" || first == "hotspot" || first == "image";
      // Blank lines and lines starting with '#' do not use up a row, even in the middle of an
      // image.
      if (rowsLeft > 0 && !line.empty() && line[0] != '#' && !statement) {
        Image &img = images.back();
        if (int(line.size()) > img.width) throw Fail{lineNo, "row wider than the image"};
        // A colour must be declared before the first row using it, but encoding waits for the end
        // of the file, so a later redeclaration recolours earlier images too.
        for (char ch : line)
          if (!colors.count(ch)) throw Fail{lineNo, std::string("colour '") + ch + "' not declared"};
        img.rows.push_back(line);
        --rowsLeft;
        continue;
      }
      std::istringstream ss(line);
      std::string word;
      if (!(ss >> word) || word[0] == '#') continue;
      if (word == "kind") {
        std::string k;
        ss >> k;
        if (k != "icon" && k != "cursor") throw Fail{lineNo, "kind is icon or cursor"};
        cursor = k == "cursor";
      } else if (word == "color") {
        std::string ch, value;
        if (!(ss >> ch >> value) || ch.size() != 1) throw Fail{lineNo, "color needs a character and a value"};
        Color c;
        if (value == "transparent")
          c.kind = Color::Transparent;
        else if (value == "invert")
          c.kind = Color::Invert;
        else {
          size_t used = 0;
          try {
            c.rgb = uint32_t(std::stoul(value, &used, 16));
          } catch (...) {
            used = 0;
          }
          // stoul stops quietly at the first character that is not a hex digit: "12G456" gives
          // used = 2, which is not 6, and is refused.
          if (used != value.size() || value.size() != 6) throw Fail{lineNo, "colour value is RRGGBB"};
        }
        colors[ch[0]] = c;
      } else if (word == "hotspot") {
        if (!(ss >> hotX >> hotY)) throw Fail{lineNo, "hotspot needs x and y"};
      } else if (word == "image") {
        Image img;
        if (!(ss >> img.width >> img.height >> img.bpp)) throw Fail{lineNo, "image needs width, height and bits"};
        if (img.width < 1 || img.width > 256 || img.height < 1 || img.height > 256)
          throw Fail{lineNo, "image size 1 to 256"};
        if (img.bpp != 1 && img.bpp != 4 && img.bpp != 8) throw Fail{lineNo, "bits are 1, 4 or 8"};
        // The check uses the hot spot in force now: after "hotspot 20 20" a 16 x 16 image fails
        // unless a smaller one is set first.
        if (hotX < 0 || hotY < 0 || hotX >= img.width || hotY >= img.height)
          throw Fail{lineNo, "hot spot outside the image"};
        img.hotX = hotX;
        img.hotY = hotY;
        images.push_back(img);
        rowsLeft = img.height;
      } else if (rowsLeft == 0) {
        throw Fail{lineNo, "unknown statement '" + word + "'"};
      }
    }
    if (images.empty()) throw Fail{lineNo, "no image"};

    // All images are encoded before anything is written, since the directory needs their sizes; a
    // bad picture also leaves an existing output file untouched.
    std::vector<std::vector<uint8_t>> encoded;
    for (const Image &img : images) encoded.push_back(EncodeImage(img, colors));
    std::vector<uint8_t> file;
    Put16(file, 0);
    Put16(file, cursor ? 2 : 1);
    Put16(file, uint32_t(images.size()));
    // Image data starts after the 6-byte header and 16 bytes per directory entry, so at 38 for two
    // images.
    uint32_t offset = uint32_t(6 + 16 * images.size());
    for (size_t i = 0; i < images.size(); ++i) {
      const Image &img = images[i];
      // A side of 256 wraps to 0, which the format reads as 256.
      file.push_back(uint8_t(img.width & 0xFF));
      file.push_back(uint8_t(img.height & 0xFF));
      // 8-bit images give 0, as 256 does not fit the byte.
      file.push_back(uint8_t(img.bpp < 8 ? 1 << img.bpp : 0));
      file.push_back(0);
      // The same two fields hold the hot spot in a cursor, and the planes and bit depth in an
      // icon.
      Put16(file, cursor ? uint32_t(img.hotX) : 1);
      Put16(file, cursor ? uint32_t(img.hotY) : uint32_t(img.bpp));
      Put32(file, uint32_t(encoded[i].size()));
      Put32(file, offset);
      offset += uint32_t(encoded[i].size());
    }
    for (auto &e : encoded) file.insert(file.end(), e.begin(), e.end());
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(file.data()), std::streamsize(file.size()));
    if (!out) {
      std::cerr << argv[2] << ":0: cannot write file\n";
      return 1;
    }
  } catch (const Fail &f) {
    std::cerr << inPath << ":" << (f.line ? f.line : lineNo) << ": " << f.message << "\n";
    return 1;
  }
  return 0;
}
