// The built-in icons (IDI_*): small pictures drawn in code, made on first use and kept for the
// life of the process.
#include "icon_object.h"

#include <windows.h>

#include <cmath>
#include <map>

namespace w32::icon {

// Draws icons in memory, from text rows or from shapes computed per pixel, and hands them out by
// id. StockIcon builds an icon on the first request for its id, adds it to the icon table and
// remembers the handle in a static map. The builders start with a wholly transparent mask and
// clear it where they paint, so whatever they skip lets the screen show through.
Icon FromPicture(const char *const *rows, int width, int height, POINT hotspot, bool isIcon) {
  Icon icon;
  icon.width = width;
  icon.height = height;
  icon.hotspot = hotspot;
  icon.isIcon = isIcon;
  icon.stock = true;
  icon.color.assign(size_t(width) * height, 0);
  icon.mask.assign(size_t(width) * height, 1);
  for (int y = 0; y < height && rows[y]; ++y) {
    for (int x = 0; x < width && rows[y][x]; ++x) {
      uint32_t rgb = 0;
      bool opaque = true;
      switch (rows[y][x]) {
      case 'K': rgb = 0x000000; break;
      case 'W': rgb = 0xFFFFFF; break;
      case 'R': rgb = 0xFF0000; break;
      case 'Y': rgb = 0xFFFF00; break;
      case 'B': rgb = 0x0000FF; break;
      case 'G': rgb = 0xC0C0C0; break;
      case 'D': rgb = 0x808080; break;
      // White colour under a set mask bit inverts the screen when the image is drawn with
      // SRCINVERT.
      case '~': rgb = 0xFFFFFF, opaque = false; break;
      default: opaque = false;
      }
      size_t p = size_t(y) * width + x;
      icon.color[p] = rgb;
      icon.mask[p] = opaque ? 0 : 1;
    }
  }
  return icon;
}

namespace {

// A 32 x 32 icon built from a disc or a triangle and a sign drawn in a 5 x 7 cell grid.
Icon Symbol(bool triangle, uint32_t face, uint32_t ink, const char *const sign[7]) {
  Icon icon;
  icon.width = icon.height = kIconSize;
  icon.hotspot = {kIconSize / 2, kIconSize / 2};
  icon.stock = true;
  icon.color.assign(kIconSize * kIconSize, 0);
  icon.mask.assign(kIconSize * kIconSize, 1);
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      // Measured from pixel centres, so columns 15 and 16 lie at -0.5 and +0.5 and the shape is
      // symmetric.
      double dx = x + 0.5 - 16, dy = y + 0.5 - 16;
      bool inside, edge;
      if (triangle) {
        // Row 2 gives 0.55 and so two pixels; row 30 gives 15.95, the full 32.
        double half = (y - 1) * 0.55; // apex at the top, base at the bottom
        inside = y >= 1 && y <= 30 && std::fabs(dx) <= half;
        edge = inside && (y == 30 || std::fabs(dx) > half - 1.5);
      } else {
        double r = std::sqrt(dx * dx + dy * dy);
        inside = r <= 15;
        edge = inside && r > 14;
      }
      if (!inside) continue;
      size_t p = size_t(y) * kIconSize + x;
      icon.mask[p] = 0;
      icon.color[p] = edge ? 0x000000 : face;
      int cx = (x - 11) / 2, cy = (y - (triangle ? 12 : 9)) / 2;
      // Each sign cell covers 2 x 2 pixels. The lower bounds are needed because division truncates
      // towards zero: x = 10 gives (10 - 11) / 2 = 0 and would otherwise count as column 0.
      if (x >= 11 && y >= (triangle ? 12 : 9) && cx < 5 && cy < 7 && sign[cy][cx] == '#') icon.color[p] = ink;
    }
  }
  return icon;
}

Icon Application() {
  static const char *const rows[] = {
      "",
      "",
      "",
      "",
      "..KKKKKKKKKKKKKKKKKKKKKKKKKKKK",
      "..KBBBBBBBBBBBBBBBBBBBBBBBBBBK",
      "..KBBBBBBBBBBBBBBBBBBBBBBBBBBK",
      "..KBBBBBBBBBBBBBBBBBBBBBBBBBBK",
      "..KKKKKKKKKKKKKKKKKKKKKKKKKKKK",
  };
  Icon icon = FromPicture(rows, kIconSize, 9, {16, 16}, true);
  // Rows are stored one after another at the same width, so growing the height only appends
  // transparent pixels: 288 become 1024.
  icon.height = kIconSize;
  icon.color.resize(kIconSize * kIconSize, 0);
  icon.mask.resize(kIconSize * kIconSize, 1);
  for (int y = 9; y < 28; ++y)
    for (int x = 2; x < 30; ++x) {
      size_t p = size_t(y) * kIconSize + x;
      icon.mask[p] = 0;
      icon.color[p] = (x == 2 || x == 29 || y == 27) ? 0x000000 : 0xFFFFFF;
    }
  return icon;
}

} // namespace

HICON StockIcon(WORD id) {
  static const char *const kCross[7] = {"#...#", ".#.#.", "..#..", "..#..", "..#..", ".#.#.", "#...#"};
  static const char *const kBang[7] = {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."};
  static const char *const kQuery[7] = {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."};
  static const char *const kInfo[7] = {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."};
  static std::map<WORD, HICON> made;
  // No check for a stale handle is needed, as DestroyIcon leaves stock icons in the table.
  if (auto it = made.find(id); it != made.end()) return it->second;
  Icon icon;
  switch (id) {
  case 32512: icon = Application(); break;                             // IDI_APPLICATION
  case 32513: icon = Symbol(false, 0xFF0000, 0xFFFFFF, kCross); break; // IDI_HAND
  case 32514: icon = Symbol(false, 0xFFFFFF, 0x0000FF, kQuery); break; // IDI_QUESTION
  case 32515: icon = Symbol(true, 0xFFFF00, 0x000000, kBang); break;   // IDI_EXCLAMATION
  case 32516: icon = Symbol(false, 0x0000FF, 0xFFFFFF, kInfo); break;  // IDI_ASTERISK
  // Unknown ids leave before anything is added or cached.
  default: return nullptr;
  }
  icon.stock = true;
  HICON h = Add(std::move(icon));
  made[id] = h;
  return h;
}

} // namespace w32::icon
