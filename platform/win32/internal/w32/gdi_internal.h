// What the gdi module offers the rest of the platform beyond the Win32 calls.
#pragma once

#include "w32/region.h"
#include "w32/surface.h"
#include "win32/types.h"
#include <cstddef>

namespace w32::gdi {

// A DC that draws into a window's top-level surface: logical (0,0) of the window's client area
// (or of its whole window for GetWindowDC) sits at `origin` in surface pixels, and nothing outside
// `clip` (surface pixels) is ever written. The user module makes these for GetDC and BeginPaint.
HDC CreateWindowDC(HWND hwnd, const SurfaceView &surface, POINT origin, const Region &clip);
void DeleteWindowDC(HDC dc);

// Region objects behind HRGN handles.
Region *RegionFromHandle(HRGN rgn); // nullptr for a null, stale or non-region handle
HRGN CreateRegionHandle(const Region &r);

// Pixels of a bitmap object (for icons, cursors and screenshots); an invalid view for a bad handle.
SurfaceView BitmapPixels(HBITMAP bmp);

// A solid brush that behaves as a stock object: never deleted, not counted (system colour brushes).
HBRUSH CreateStockBrush(COLORREF color);

// Live GDI objects by kind, for leak checks (stock objects are not counted).
struct LiveCounts {
  size_t dcs = 0, bitmaps = 0, brushes = 0, pens = 0, fonts = 0, regions = 0;
  size_t Total() const { return dcs + bitmaps + brushes + pens + fonts + regions; }
};
LiveCounts GetLiveCounts();

// Fault injection for tests and test runs: the n-th creation of a kind from now on (1 = the next)
// returns NULL; 0 turns it off. Counted are the Win32 creation calls: CreateFontIndirectA;
// CreateSolidBrush; CreateBitmap and CreateCompatibleBitmap; CreateRectRgn and CreateEllipticRgn
// (and their Indirect forms). A program run takes KOLVANE_FAIL_GDI=font:3[,brush:1...] at start.
enum class CreationKind { Font, Brush, Bitmap, Region };
void SetCreationFaultInjection(CreationKind kind, unsigned n);
bool CreationFails(CreationKind kind); // counts one creation of the kind

} // namespace w32::gdi
