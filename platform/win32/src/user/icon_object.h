// Icon and cursor objects behind HICON/HCURSOR handles, shared by the icon and cursor files.
#pragma once

#include "win32/types.h"

#include <cstdint>
#include <vector>

namespace w32::icon {

// The standard sizes of this platform (SM_CXICON, SM_CXCURSOR).
constexpr int kIconSize = 32;
constexpr int kCursorSize = 32;

struct Icon {
  int width = 0, height = 0;
  POINT hotspot{0, 0};
  bool isIcon = true;
  bool shared = false; // loaded from resources: one handle for every load, never destroyed by callers
  bool stock = false;  // built in; lives as long as the process
  HMODULE module = nullptr;
  std::vector<uint32_t> color; // 0x00RRGGBB, row-major from the top
  std::vector<uint8_t> mask;   // 1 where the screen shows through (AND mask)
  std::vector<uint8_t> alpha;  // per pixel, when the image carried an alpha channel
};

Icon *Get(HICON h); // nullptr for a null, stale or non-icon handle
HICON Add(Icon icon);

// Reads a device-independent image (BITMAPINFOHEADER, colour bits, AND mask) as icon and cursor
// resources hold them; false for a malformed or unsupported one.
bool ParseDib(const unsigned char *data, size_t size, Icon &out);

// Shared icons and cursors from resources, one handle per module, kind and name.
HICON LoadShared(HINSTANCE module, LPCSTR name, bool cursor);

// A picture drawn as text: '.' transparent, '~' inverted screen, 'K' black, 'W' white, 'R' red,
// 'Y' yellow, 'B' blue, 'G' grey, 'D' dark grey; rows shorter than `width` end transparent.
Icon FromPicture(const char *const *rows, int width, int height, POINT hotspot, bool isIcon);

} // namespace w32::icon
