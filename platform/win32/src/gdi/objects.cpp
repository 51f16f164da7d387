// Object tables, stock objects, selection, deletion and object queries.
#include "gdi/dc.h"
#include "gdi/objects.h"
#include "w32/gdi_internal.h"

#include <algorithm>
#include <cstring>

namespace w32::gdi {

// Holds the per-kind tables behind GDI handles and the calls that create, query and delete their
// objects. A handle's tag picks the table, and the table lookup then yields the object or null.
// Tables, stock objects and the default bitmap are function-local statics, built on first use.
// Stock entries are tallied as they are made, so that live counts can leave them out, while
// selection counts raised and dropped for DCs decide whether DeleteObject may remove an entry.
// Deleted bitmaps hand their pixel buffers to a small spare list that NewBitmap searches before it
// allocates.
HandleTable<Bitmap> &Bitmaps() {
  static HandleTable<Bitmap> t(HandleTag::Bitmap);
  return t;
}
HandleTable<Brush> &Brushes() {
  static HandleTable<Brush> t(HandleTag::Brush);
  return t;
}
HandleTable<Pen> &Pens() {
  static HandleTable<Pen> t(HandleTag::Pen);
  return t;
}
HandleTable<Font> &Fonts() {
  static HandleTable<Font> t(HandleTag::Font);
  return t;
}
HandleTable<RegionObject> &Regions() {
  static HandleTable<RegionObject> t(HandleTag::Region);
  return t;
}

Bitmap *GetBitmap(HBITMAP h) { return Bitmaps().Get(h); }
Brush *GetBrush(HBRUSH h) { return Brushes().Get(h); }
Pen *GetPen(HPEN h) { return Pens().Get(h); }
Font *GetFont(HFONT h) { return Fonts().Get(h); }

namespace {

// Entries marked stock, per table. Code that sets an object's stock flag must raise the matching
// count too, or GetLiveCounts reports the object as the program's own.
struct StockCounts {
  size_t bitmaps = 0, brushes = 0, pens = 0, fonts = 0;
};
StockCounts &Stocks() {
  static StockCounts s;
  return s;
}

// One past DEFAULT_GUI_FONT, index 17, the highest slot that StockTable fills.
constexpr int kStockSlots = 18;

HGDIOBJ MakeStockBrush(UINT style, COLORREF c) {
  auto b = std::make_unique<Brush>();
  b->stock = true;
  b->style = style;
  b->color = c;
  ++Stocks().brushes;
  return ToHandle<HGDIOBJ>(Brushes().Add(std::move(b)));
}
HGDIOBJ MakeStockPen(UINT style, COLORREF c) {
  auto p = std::make_unique<Pen>();
  p->stock = true;
  p->style = style;
  p->color = c;
  ++Stocks().pens;
  return ToHandle<HGDIOBJ>(Pens().Add(std::move(p)));
}
HGDIOBJ MakeStockFont(const char *face, LONG height, LONG weight, BYTE charset, BYTE pitch) {
  auto f = std::make_unique<Font>();
  f->stock = true;
  f->lf.lfHeight = height;
  f->lf.lfWeight = weight;
  f->lf.lfCharSet = charset;
  f->lf.lfPitchAndFamily = pitch;
  // Copies at most LF_FACESIZE - 1 characters; the last byte stays zero from the value-initialised
  // LOGFONTA, so a long name is cut but still terminated.
  std::strncpy(f->lf.lfFaceName, face, LF_FACESIZE - 1);
  ++Stocks().fonts;
  return ToHandle<HGDIOBJ>(Fonts().Add(std::move(f)));
}

// Built once on the first call, so a given index yields the same handle from then on. Slots
// without an assignment below stay null.
const std::vector<HGDIOBJ> &StockTable() {
  static const std::vector<HGDIOBJ> table = [] {
    std::vector<HGDIOBJ> t(kStockSlots, nullptr);
    t[WHITE_BRUSH] = MakeStockBrush(BS_SOLID, RGB(255, 255, 255));
    t[LTGRAY_BRUSH] = MakeStockBrush(BS_SOLID, RGB(192, 192, 192));
    t[GRAY_BRUSH] = MakeStockBrush(BS_SOLID, RGB(128, 128, 128));
    t[DKGRAY_BRUSH] = MakeStockBrush(BS_SOLID, RGB(64, 64, 64));
    t[BLACK_BRUSH] = MakeStockBrush(BS_SOLID, RGB(0, 0, 0));
    t[NULL_BRUSH] = MakeStockBrush(BS_NULL, 0);
    t[WHITE_PEN] = MakeStockPen(PS_SOLID, RGB(255, 255, 255));
    t[BLACK_PEN] = MakeStockPen(PS_SOLID, RGB(0, 0, 0));
    t[NULL_PEN] = MakeStockPen(PS_NULL, 0);
    // The faces, sizes and weights the real stock fonts report.
    t[ANSI_VAR_FONT] = MakeStockFont("MS Sans Serif", 12, FW_NORMAL, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS);
    t[SYSTEM_FONT] = MakeStockFont("System", 16, FW_BOLD, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS);
    // A negative height asks for a character height of 11, without internal leading; the positive
    // heights above are cell heights.
    t[DEFAULT_GUI_FONT] = MakeStockFont("MS Shell Dlg", -11, FW_NORMAL, DEFAULT_CHARSET, 0);
    return t;
  }();
  return table;
}

// Widens the typed pointer to the shared base; a null lookup stays null through the conversion.
template <class T> ObjectBase *BaseOf(HandleTable<T> &t, HGDIOBJ h) { return t.Get(h); }

// Finds the part shared by the four selectable kinds. Regions and DCs have no ObjectBase and give
// null, as does a handle its table does not know.
ObjectBase *SelectableObject(HGDIOBJ h) {
  switch (TagOf(h)) {
  case HandleTag::Bitmap: return BaseOf(Bitmaps(), h);
  case HandleTag::Brush: return BaseOf(Brushes(), h);
  case HandleTag::Pen: return BaseOf(Pens(), h);
  case HandleTag::Font: return BaseOf(Fonts(), h);
  default: return nullptr;
  }
}

} // namespace

// Made once and marked stock, so DeleteObject on it reports success and leaves it in place for the
// DCs that share it.
HBITMAP DefaultBitmap() {
  static HBITMAP bmp = [] {
    HBITMAP h = NewBitmap(1, 1, 1);
    Bitmaps().Get(h)->stock = true;
    ++Stocks().bitmaps;
    return h;
  }();
  return bmp;
}

namespace {
// Pixel storage of deleted bitmaps, kept for the next bitmap of the same size: an off-screen
// buffer made and deleted on every paint then costs no allocation. Bounded, so that a burst of
// big bitmaps does not stay resident.
struct SpareStorage {
  std::vector<uint32_t> pixels;
  // Travels with the buffer, because the usable pixel count is the buffer's size less this offset.
  size_t offset = 0;
};
constexpr size_t kSpareBuffers = 4;
// 16 MiB in total. Two 1920x1080 buffers of about 8.3 million bytes each fit; keeping a third
// drops the oldest.
constexpr size_t kSpareBytes = size_t(16) << 20;
std::vector<SpareStorage> &Spares() {
  static std::vector<SpareStorage> spares = [] {
    std::vector<SpareStorage> v;
    v.reserve(kSpareBuffers);
    return v;
  }();
  return spares;
}
size_t SpareBytes() {
  size_t n = 0;
  for (const SpareStorage &s : Spares()) n += s.pixels.size() * sizeof(uint32_t);
  return n;
}

// Moves the pixels out of the bitmap, which is left without storage, so the caller must remove
// that bitmap straight afterwards.
void KeepStorage(Bitmap &b) {
  auto &spares = Spares();
  size_t bytes = b.storage.size() * sizeof(uint32_t);
  // A buffer over the whole budget is turned away here; otherwise the loop below would empty the
  // list and the oversized buffer would still be kept.
  if (b.storage.empty() || bytes > kSpareBytes) return;
  // The oldest spare makes room for the newest, which is the likeliest to be asked for again.
  while (!spares.empty() && (spares.size() >= kSpareBuffers || SpareBytes() + bytes > kSpareBytes))
    spares.erase(spares.begin());
  spares.push_back(SpareStorage{std::move(b.storage), b.offset});
}

// Searches from the newest spare back and matches on pixel count, not shape: a 200x100 buffer also
// serves a 100x200 bitmap. The contents are left as they were, so the caller clears them if it
// needs black.
bool ReuseStorage(Bitmap &b, size_t pixels) {
  auto &spares = Spares();
  for (size_t i = spares.size(); i-- > 0;) {
    if (spares[i].pixels.size() - spares[i].offset != pixels) continue;
    b.storage = std::move(spares[i].pixels);
    b.offset = spares[i].offset;
    spares.erase(spares.begin() + ptrdiff_t(i));
    return true;
  }
  return false;
}
} // namespace

// Storage is one 32-bit unit per pixel even for black-and-white bitmaps. A depth other than 1
// becomes 32.
HBITMAP NewBitmap(int width, int height, int bitsPixel, BitmapContent content) {
  constexpr int64_t kMaxPixels = int64_t(1) << 26;
  // The product is taken in 64 bits so that it cannot overflow before the test. 8192x8192 is
  // exactly the limit and passes; 8192x8193 is refused.
  if (width <= 0 || height <= 0 || int64_t(width) * height > kMaxPixels) return nullptr;
  // Advances for fresh allocations only, since reused buffers keep their offset. A step of 136
  // pixels is 544 bytes, so starts run 0, 544 and so on to 3808 bytes, then repeat after eight.
  static unsigned serial = 0;
  auto b = std::make_unique<Bitmap>();
  b->width = width;
  b->height = height;
  b->bitsPixel = bitsPixel == 1 ? 1 : 32;
  size_t pixels = size_t(width) * size_t(height);
  if (ReuseStorage(*b, pixels)) {
    if (content == BitmapContent::Black) std::fill(b->storage.begin(), b->storage.end(), 0u);
  } else {
    // Stagger where each buffer starts, so equal-size bitmaps never share an address modulo 4 KiB.
    b->offset = size_t(serial++ % 8) * 136;
    b->storage.assign(b->offset + pixels, 0);
  }
  return ToHandle<HBITMAP>(Bitmaps().Add(std::move(b)));
}

void AddSelection(HGDIOBJ h) {
  if (ObjectBase *o = SelectableObject(h)) ++o->selections;
}
void DropSelection(HGDIOBJ h) {
  // Stops at zero, so an unmatched drop cannot make the count negative and cancel out a later
  // selection.
  if (ObjectBase *o = SelectableObject(h); o && o->selections > 0) --o->selections;
}

LiveCounts GetLiveCounts() {
  StockTable();
  DefaultBitmap();
  LiveCounts c;
  c.dcs = Dcs().Live();
  // The table's count includes stock entries, so they are taken off: six stock brushes and two of
  // the program's give 8 - 6 = 2. DCs and regions have no stock tally.
  c.bitmaps = Bitmaps().Live() - Stocks().bitmaps;
  c.brushes = Brushes().Live() - Stocks().brushes;
  c.pens = Pens().Live() - Stocks().pens;
  c.fonts = Fonts().Live() - Stocks().fonts;
  c.regions = Regions().Live();
  return c;
}

// The view points into the bitmap's own storage, so it must not outlive the bitmap: after deletion
// the same buffer may back another one. An unknown handle gives an empty view.
SurfaceView BitmapPixels(HBITMAP bmp) {
  Bitmap *b = GetBitmap(bmp);
  return b ? b->View() : SurfaceView{};
}

// Adds a new entry on each call, even for a repeated colour, and DeleteObject will not remove it,
// so callers should keep the handle.
HBRUSH CreateStockBrush(COLORREF color) { return (HBRUSH)MakeStockBrush(BS_SOLID, color & 0x00FFFFFF); }

} // namespace w32::gdi

using namespace w32;
using namespace w32::gdi;

extern "C" {

// Null for an index outside the table and for slots left empty, such as OEM_FIXED_FONT at 10.
HGDIOBJ WINAPI GetStockObject(int i) {
  const auto &t = StockTable();
  return i >= 0 && i < int(t.size()) ? t[size_t(i)] : nullptr;
}

HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
  if (CreationFails(CreationKind::Brush)) return nullptr;
  auto b = std::make_unique<Brush>();
  b->color = color & 0x00FFFFFF;
  return ToHandle<HBRUSH>(Brushes().Add(std::move(b)));
}

HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color) {
  // Dashed styles draw solid: nothing here draws dashed lines.
  if (iStyle < PS_SOLID || iStyle > PS_INSIDEFRAME) return nullptr;
  auto p = std::make_unique<Pen>();
  p->style = UINT(iStyle);
  // Zero and negative widths become one pixel, and GetObjectA then reports the adjusted width.
  p->width = cWidth < 1 ? 1 : cWidth;
  p->color = color & 0x00FFFFFF;
  return ToHandle<HPEN>(Pens().Add(std::move(p)));
}

HBITMAP WINAPI CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount, CONST VOID *lpBits) {
  if (nPlanes != 1 || (nBitCount != 1 && nBitCount != 32) || CreationFails(CreationKind::Bitmap)) return nullptr;
  HBITMAP h = NewBitmap(nWidth, nHeight, int(nBitCount));
  // Without initial bits the bitmap stays black, NewBitmap's default content.
  if (!h || !lpBits) return h;
  Bitmap *b = GetBitmap(h);
  SurfaceView v = b->View();
  const BYTE *src = static_cast<const BYTE *>(lpBits);
  for (int y = 0; y < nHeight; ++y) {
    uint32_t *row = v.Row(y);
    if (nBitCount == 1) {
      // Width 17 gives (17 + 15) / 16 * 2 = 4 bytes a row. The leftmost pixel is the highest bit:
      // x 10 reads byte 1, shifted right by 5.
      const BYTE *s = src + size_t(y) * ((size_t(nWidth) + 15) / 16 * 2); // rows are WORD aligned
      for (int x = 0; x < nWidth; ++x) row[x] = (s[x >> 3] >> (7 - (x & 7))) & 1 ? 0xFFFFFF : 0;
    } else {
      std::memcpy(row, src + size_t(y) * size_t(nWidth) * 4, size_t(nWidth) * 4);
    }
  }
  return h;
}

HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy) {
  Dc *dc = GetDc(hdc);
  if (!dc || cx < 0 || cy < 0 || CreationFails(CreationKind::Bitmap)) return nullptr;
  // A zero extent is not an error: it gives a 1x1 black-and-white bitmap whatever the DC's depth,
  // while negative extents fail above.
  if (cx == 0 || cy == 0) return NewBitmap(1, 1, 1);
  // A fresh memory DC holds its 1x1 black-and-white bitmap, so it makes black-and-white ones.
  // A colour one's pixels are the caller's to draw, as on the real system: it may hold an earlier
  // buffer's. Black-and-white ones stay black, so that they only ever hold black and white.
  int bits = dc->memory && dc->mono ? 1 : 32;
  return NewBitmap(cx, cy, bits, bits == 32 ? BitmapContent::Any : BitmapContent::Black);
}

// An object still selected into a DC (or kept by one of its saved states) is not deleted:
// DeleteObject fails and returns 0, and the object stays usable. Stock objects are never deleted,
// and DeleteObject on one succeeds doing nothing.
BOOL WINAPI DeleteObject(HGDIOBJ ho) {
  // Regions carry no stock flag or selection count, so they must branch off before the lookup
  // below, which would reject them.
  if (TagOf(ho) == HandleTag::Region) return DeleteRegionObject(ho);
  ObjectBase *o = SelectableObject(ho);
  if (!o) return FALSE;
  // Tested before the selection count, so a stock object reports success even while it is
  // selected.
  if (o->stock) return TRUE;
  if (o->selections > 0) return FALSE;
  switch (TagOf(ho)) {
  // The pixels are moved out while the bitmap is still in its table. The lookup cannot be null
  // here, because SelectableObject has just found the same handle.
  case HandleTag::Bitmap: KeepStorage(*GetBitmap((HBITMAP)ho)); return Bitmaps().Remove(ho);
  case HandleTag::Brush: return Brushes().Remove(ho);
  case HandleTag::Pen: return Pens().Remove(ho);
  case HandleTag::Font: return Fonts().Remove(ho);
  default: return FALSE;
  }
}

// The tag alone is not enough: the object must still be in its table, so a deleted object's handle
// gives 0.
DWORD WINAPI GetObjectType(HGDIOBJ h) {
  switch (TagOf(h)) {
  case HandleTag::DC:
    if (Dc *dc = GetDc((HDC)h)) return dc->memory ? OBJ_MEMDC : OBJ_DC;
    return 0;
  case HandleTag::Bitmap: return GetBitmap((HBITMAP)h) ? OBJ_BITMAP : 0;
  case HandleTag::Brush: return GetBrush((HBRUSH)h) ? OBJ_BRUSH : 0;
  case HandleTag::Pen: return GetPen((HPEN)h) ? OBJ_PEN : 0;
  case HandleTag::Font: return GetFont((HFONT)h) ? OBJ_FONT : 0;
  case HandleTag::Region: return Regions().Get(h) ? OBJ_REGION : 0;
  default: return 0;
  }
}

int WINAPI GetObjectA(HANDLE h, int c, LPVOID pv) {
  // A null buffer asks for the size needed. A short buffer fails unless partial copies are
  // allowed, as for fonts: 28 bytes of a LOGFONTA return the fields before the face name.
  auto give = [&](const void *data, int size, bool partial) -> int {
    if (!pv) return size;
    if (c < size && !partial) return 0;
    int n = c < size ? c : size;
    if (n <= 0) return 0;
    std::memcpy(pv, data, size_t(n));
    return n;
  };
  switch (TagOf(h)) {
  case HandleTag::Bitmap:
    if (Bitmap *b = GetBitmap((HBITMAP)h)) {
      BITMAP bm{};
      bm.bmWidth = b->width;
      bm.bmHeight = b->height;
      // The row size of the packed format CreateBitmap reads, not of the internal storage: width
      // 17 reports 4 bytes at one bit and 68 at 32.
      bm.bmWidthBytes = b->bitsPixel == 1 ? (b->width + 15) / 16 * 2 : b->width * 4;
      bm.bmPlanes = 1;
      bm.bmBitsPixel = WORD(b->bitsPixel);
      return give(&bm, sizeof bm, false);
    }
    return 0;
  case HandleTag::Brush:
    if (Brush *b = GetBrush((HBRUSH)h)) {
      LOGBRUSH lb{b->style, b->color, 0};
      return give(&lb, sizeof lb, false);
    }
    return 0;
  case HandleTag::Pen:
    if (Pen *p = GetPen((HPEN)h)) {
      LOGPEN lp{p->style, {p->width, 0}, p->color};
      return give(&lp, sizeof lp, false);
    }
    return 0;
  case HandleTag::Font:
    if (Font *f = GetFont((HFONT)h)) return give(&f->lf, sizeof f->lf, true);
    return 0;
  default: return 0;
  }
}

// Reads the DC's current state and leaves selection counts alone, so the returned handle does not
// keep its object from deletion once it is deselected.
HGDIOBJ WINAPI GetCurrentObject(HDC hdc, UINT type) {
  Dc *dc = GetDc(hdc);
  if (!dc) return nullptr;
  switch (type) {
  case OBJ_PEN: return dc->st.pen;
  case OBJ_BRUSH: return dc->st.brush;
  case OBJ_FONT: return dc->st.font;
  case OBJ_BITMAP: return dc->st.bitmap;
  default: return nullptr;
  }
}

} // extern "C"
