// The GDI object kinds behind the handles, and their tables.
#pragma once

#include "gdi/recycled.h"
#include "w32/handle_table.h"
#include "w32/region.h"
#include "w32/surface.h"
#include "win32/gdi.h"

#include <memory>
#include <optional>
#include <vector>

namespace w32::gdi {

class FontFace; // the rasteriser side of a font (font_face.cpp)

// What every selectable object shares: stock objects are never deleted or counted, and an object
// selected into a DC (or into one of its saved states) cannot be deleted.
struct ObjectBase {
  bool stock = false;
  int selections = 0;
};

struct Bitmap : ObjectBase, Recycled<Bitmap> {
  int width = 0, height = 0;
  int bitsPixel = 32; // 1 (black and white only) or 32
  std::vector<uint32_t> storage;
  size_t offset = 0;          // first pixel inside storage (keeps equal-size buffers from aliasing)
  HDC selectedInto = nullptr; // a bitmap lives in at most one memory DC
  SurfaceView View() { return SurfaceView{storage.data() + offset, width, height, ptrdiff_t(width)}; }
};

struct Brush : ObjectBase {
  UINT style = BS_SOLID;
  COLORREF color = 0;
};

struct Pen : ObjectBase {
  UINT style = PS_SOLID;
  int width = 1;
  COLORREF color = 0;
};

struct Font : ObjectBase {
  LOGFONTA lf{};
  std::shared_ptr<FontFace> face; // realised on first use
  bool realised = false;
};

struct RegionObject : Recycled<RegionObject> {
  Region region;
};

HandleTable<Bitmap> &Bitmaps();
HandleTable<Brush> &Brushes();
HandleTable<Pen> &Pens();
HandleTable<Font> &Fonts();
HandleTable<RegionObject> &Regions();
// Deletes a region object, keeping its storage for the next region made (region_api.cpp).
bool DeleteRegionObject(HGDIOBJ h);

Bitmap *GetBitmap(HBITMAP h);
Brush *GetBrush(HBRUSH h);
Pen *GetPen(HPEN h);
Font *GetFont(HFONT h);

// The stock 1x1 black-and-white bitmap that every new memory DC starts with.
HBITMAP DefaultBitmap();
// What a new bitmap's pixels are: black, or whatever its storage held (fresh storage is black;
// storage of a deleted bitmap of the same size keeps that bitmap's pixels, the program's own).
enum class BitmapContent { Black, Any };
// Makes a bitmap; nullptr for sizes that are not positive or too large to hold.
HBITMAP NewBitmap(int width, int height, int bitsPixel, BitmapContent content = BitmapContent::Black);

// Counts one more or one fewer selection of an object (any kind; unknown handles are ignored).
void AddSelection(HGDIOBJ h);
void DropSelection(HGDIOBJ h);

} // namespace w32::gdi
