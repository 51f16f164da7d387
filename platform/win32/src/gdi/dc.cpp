// Device contexts: memory and window DCs, selection, saved states and device capabilities.
#include "gdi/dc.h"
#include "w32/gdi_internal.h"

#include <cstdint>
#include <utility>

namespace w32::gdi {

HandleTable<Dc> &Dcs() {
  static HandleTable<Dc> t(HandleTag::DC);
  return t;
}

LastDc g_lastDc;

namespace {
// GetDc answers from this cache without asking the table, so it must be emptied before a DC goes,
// or the old handle would still find it.
void ForgetCachedDc() { g_lastDc = LastDc{}; }

// Every reference a state holds counts as a selection, so nothing it names can be deleted.
void RefState(const DcState &s) {
  AddSelection(s.pen);
  AddSelection(s.brush);
  AddSelection(s.font);
  AddSelection(s.bitmap);
}
// Undoes one RefState. The bitmap's owner is cleared only at a count of zero, because a saved
// state of the same DC may still hold the bitmap.
void UnrefState(const DcState &s) {
  DropSelection(s.pen);
  DropSelection(s.brush);
  DropSelection(s.font);
  if (Bitmap *b = GetBitmap(s.bitmap)) {
    DropSelection(s.bitmap);
    if (b->selections == 0) b->selectedInto = nullptr;
  }
}

// The bitmap stays null here; CreateCompatibleDC adds one for memory DCs.
void InitDefaults(DcState &s) {
  s.pen = (HPEN)GetStockObject(BLACK_PEN);
  s.brush = (HBRUSH)GetStockObject(WHITE_BRUSH);
  s.font = (HFONT)GetStockObject(SYSTEM_FONT);
}

// The clip storage of deleted DCs, for the next ones: the DCs of a paint then allocate no bands.
constexpr size_t kSpareClips = 8;
std::vector<Region> &SpareClips() {
  static std::vector<Region> *spares = [] { // never destroyed: DCs may go during exit
    auto *v = new std::vector<Region>;
    v->reserve(kSpareClips);
    return v;
  }();
  return *spares;
}
// The region is emptied before it is kept, so the next DC starts with nothing of the old clip.
// Beyond kSpareClips it is left to die with its DC.
void KeepClip(Region &r) {
  auto &spares = SpareClips();
  if (spares.size() >= kSpareClips) return;
  r.SetRect(RECT{});
  spares.push_back(std::move(r));
}
void TakeClip(Region &r) {
  auto &spares = SpareClips();
  if (spares.empty()) return;
  r = std::move(spares.back());
  spares.pop_back();
}

std::unique_ptr<Dc> NewDc() {
  auto dc = std::make_unique<Dc>();
  TakeClip(dc->baseClip);
  TakeClip(dc->clip);
  return dc;
}

// Takes the references for everything the state names, so the state must be filled in before this
// call. The table owns the DC afterwards.
HDC AddDc(std::unique_ptr<Dc> dc) {
  RefState(dc->st);
  dc->UpdateClip();
  return ToHandle<HDC>(Dcs().Add(std::move(dc)));
}

// SaveDC took references for each saved state, so those are dropped along with the current ones.
// The clips are moved out before Remove, after which dc must not be used.
void DestroyDc(HDC h, Dc &dc) {
  UnrefState(dc.st);
  for (const DcState &s : dc.saved) UnrefState(s);
  ForgetCachedDc();
  KeepClip(dc.baseClip);
  KeepClip(dc.clip);
  Dcs().Remove(h);
}

} // namespace

Dc *LookUpDc(HDC h) {
  Dc *dc = Dcs().Get(h);
  if (dc) g_lastDc = LastDc{h, dc, dc->fast};
  return dc;
}

// Must run after a change to the surface, base clip, user clip or device origin. The user clip is
// shifted as a copy: with deviceOrigin (100, 50), a clip from (0, 0) to (20, 10) covers surface
// pixels (100, 50) to (120, 60).
void Dc::UpdateClip() {
  clip = baseClip;
  if (st.hasUserClip) {
    Region user = st.userClip;
    user.Offset(deviceOrigin.x, deviceOrigin.y);
    clip = clip.Intersect(user);
  }
  // The box and the rectangle flag come before UpdateFast, since ComputeFast reads both.
  clipBox = clip.Box();
  clipIsRect = clip.Empty() || clip.SingleRect();
  UpdateFast();
}

Dc::PixelFast Dc::ComputeFast() const {
  PixelFast f;
  if (!clipIsRect || !surface.Valid() || mono) return f;
  int64_t left = clipBox.left - OffX(), top = clipBox.top - OffY();
  if (left < INT32_MIN || left > INT32_MAX || top < INT32_MIN || top > INT32_MAX) return f;
  // Kept unsigned so that one compare of uint32_t(x) - left against width can reject both sides:
  // with left 0, x = -1 becomes 4294967295.
  f.left = uint32_t(int32_t(left));
  f.top = uint32_t(int32_t(top));
  f.width = uint32_t(clipBox.right - clipBox.left);
  f.height = uint32_t(clipBox.bottom - clipBox.top);
  f.stride = surface.stride;
  // Offsets may be negative; unsigned arithmetic wraps, and At wraps back when it adds the pixel.
  // With offsets (100, 50) and a stride of 800, the origin is 40100 pixels, or 160400 bytes, past
  // the first.
  f.origin =
      reinterpret_cast<uintptr_t>(surface.pixels) + uintptr_t(OffY() * surface.stride + OffX()) * sizeof(uint32_t);
  f.ok = true;
  return f;
}

// The cache holds its own copy of the fast path, so a change of origin must reach it too, or
// cached lookups would go on using the old address.
void Dc::UpdateFast() {
  fast = ComputeFast();
  if (g_lastDc.dc == this) g_lastDc.fast = fast;
}

uint32_t Dc::MonoPixel(COLORREF c) {
  // Black and white: a colour becomes whichever of the two is nearer in brightness.
  unsigned lum = GetRValue(c) * 30u + GetGValue(c) * 59u + GetBValue(c) * 11u;
  // The weights add up to 100, so white is 25500 and the threshold is half of that. Pure green
  // gives 15045 and turns white; pure red gives 7650 and turns black.
  return lum >= 12750u ? 0xFFFFFF : 0;
}

void AttachBitmapSurface(Dc &dc, HBITMAP bmp) {
  Bitmap *b = GetBitmap(bmp);
  dc.surface = b ? b->View() : SurfaceView{};
  // Set before UpdateClip, because ComputeFast refuses the fast path to mono surfaces.
  dc.mono = b && b->bitsPixel == 1;
  dc.baseClip.SetRect(RECT{0, 0, dc.surface.width, dc.surface.height});
  dc.UpdateClip();
}

// The clip is in surface pixels, like baseClip. The state names no bitmap, and SelectObject
// refuses one because memory is false.
HDC CreateWindowDC(HWND hwnd, const SurfaceView &surface, POINT origin, const Region &clip) {
  auto dc = NewDc();
  dc->memory = false;
  dc->hwnd = hwnd;
  dc->surface = surface;
  dc->deviceOrigin = origin;
  // Never beyond the surface, whatever the window manager asks.
  RECT box = clip.Box();
  if (!surface.Valid())
    dc->baseClip.SetRect(RECT{});
  else if (box.left >= 0 && box.top >= 0 && box.right <= surface.width && box.bottom <= surface.height)
    dc->baseClip = clip; // inside already, as the window manager's clips are
  else
    dc->baseClip = clip.Intersect(Region::FromRect(RECT{0, 0, surface.width, surface.height}));
  InitDefaults(dc->st);
  return AddDc(std::move(dc));
}

void DeleteWindowDC(HDC h) {
  Dc *dc = GetDc(h);
  if (dc && !dc->memory) DestroyDc(h, *dc);
}

} // namespace w32::gdi

using namespace w32;
using namespace w32::gdi;

extern "C" {

// hdc is only checked for validity; none of its attributes are taken over.
HDC WINAPI CreateCompatibleDC(HDC hdc) {
  if (hdc && !GetDc(hdc)) return nullptr;
  auto dc = NewDc();
  InitDefaults(dc->st);
  dc->st.bitmap = DefaultBitmap();
  AttachBitmapSurface(*dc, dc->st.bitmap);
  return AddDc(std::move(dc));
}

// Window DCs are given back with ReleaseDC or EndPaint, not deleted.
BOOL WINAPI DeleteDC(HDC hdc) {
  Dc *dc = GetDc(hdc);
  if (!dc || !dc->memory) return FALSE;
  DestroyDc(hdc, *dc);
  return TRUE;
}

HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h) {
  Dc *dc = GetDc(hdc);
  if (!dc) return nullptr;
  // The new object is counted before the old one is dropped, so selecting the same object again
  // never brings its count to zero.
  auto swap = [](auto &slot, auto h) -> HGDIOBJ {
    HGDIOBJ prev = slot;
    AddSelection(h);
    DropSelection(prev);
    slot = h;
    return prev;
  };
  switch (TagOf(h)) {
  case HandleTag::Pen: return GetPen((HPEN)h) ? swap(dc->st.pen, (HPEN)h) : nullptr;
  case HandleTag::Brush: return GetBrush((HBRUSH)h) ? swap(dc->st.brush, (HBRUSH)h) : nullptr;
  case HandleTag::Font: return GetFont((HFONT)h) ? swap(dc->st.font, (HFONT)h) : nullptr;
  case HandleTag::Bitmap: {
    Bitmap *b = GetBitmap((HBITMAP)h);
    // Bitmaps go into memory DCs only, and into one at a time.
    if (!b || !dc->memory) return nullptr;
    // Stock bitmaps are exempt and have no owner recorded, so several DCs can hold one at once.
    if (!b->stock && b->selectedInto && b->selectedInto != hdc) return nullptr;
    HBITMAP prev = dc->st.bitmap;
    AddSelection(h);
    if (!b->stock) b->selectedInto = hdc;
    dc->st.bitmap = (HBITMAP)h;
    if (Bitmap *pb = GetBitmap(prev)) {
      DropSelection(prev);
      // After SaveDC the saved state still counts the old bitmap, so it keeps its owner and other
      // DCs are refused it until that state goes.
      if (pb->selections == 0) pb->selectedInto = nullptr;
    }
    AttachBitmapSurface(*dc, (HBITMAP)h);
    return prev;
  }
  // A region is copied, not held, so the answer is the kind of the resulting clip instead of a
  // previous handle.
  case HandleTag::Region: {
    int r = SelectClipRgn(hdc, (HRGN)h);
    return r == ERROR ? HGDI_ERROR : (HGDIOBJ)(intptr_t)r;
  }
  default: return nullptr;
  }
}

int WINAPI SaveDC(HDC hdc) {
  Dc *dc = GetDc(hdc);
  if (!dc) return 0;
  dc->saved.push_back(dc->st);
  // The saved copy and the current state now each hold their own references.
  RefState(dc->st);
  return int(dc->saved.size());
}

// A positive level restores that SaveDC result; a negative one counts back from the latest.
BOOL WINAPI RestoreDC(HDC hdc, int nSavedDC) {
  Dc *dc = GetDc(hdc);
  if (!dc) return FALSE;
  int n = int(dc->saved.size());
  // With three saved states, 3 and -1 both give index 2, the latest, and 1 gives index 0.
  int k = nSavedDC < 0 ? n + nSavedDC : nSavedDC - 1;
  if (nSavedDC == 0 || k < 0 || k >= n) return FALSE;
  UnrefState(dc->st);
  // State k is left out: its references pass to the current state below. Later states are
  // discarded, so theirs are dropped.
  for (int i = k + 1; i < n; ++i) UnrefState(dc->saved[size_t(i)]);
  dc->st = dc->saved[size_t(k)];
  // Level k goes as well, so a saved level can be restored only once.
  dc->saved.resize(size_t(k));
  if (dc->memory) {
    if (Bitmap *b = GetBitmap(dc->st.bitmap); b && !b->stock) b->selectedInto = hdc;
    AttachBitmapSurface(*dc, dc->st.bitmap);
  } else {
    // The restored state may bring other origins and another user clip; the memory branch gets the
    // same refresh through AttachBitmapSurface.
    dc->UpdateClip();
  }
  return TRUE;
}

// The stand-in display: 32 bits per pixel at 96 dots per inch.
int WINAPI GetDeviceCaps(HDC hdc, int index) {
  if (!GetDc(hdc)) return 0;
  switch (index) {
  case TECHNOLOGY: return DT_RASDISPLAY;
  case HORZRES: return 1024;
  case VERTRES: return 768;
  // Millimetres that agree with the resolution: 1024 / 96 * 25.4 is about 271, and 768 / 96 * 25.4
  // about 203.
  case HORZSIZE: return 271;
  case VERTSIZE: return 203;
  case BITSPIXEL: return 32;
  case PLANES: return 1;
  case NUMCOLORS: return -1;
  case RASTERCAPS: return RC_BITBLT | RC_BITMAP64 | RC_STRETCHBLT;
  case LOGPIXELSX:
  case LOGPIXELSY: return 96;
  case SIZEPALETTE: return 0;
  default: return 0;
  }
}

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color) {
  Dc *dc = GetDc(hdc);
  if (!dc) return CLR_INVALID;
  COLORREF prev = dc->st.textColor;
  // The top byte is dropped, so 0x02112233 is kept as 0x00112233 and a stored colour can never
  // equal CLR_INVALID.
  dc->st.textColor = color & 0x00FFFFFF;
  return prev;
}
COLORREF WINAPI GetTextColor(HDC hdc) {
  Dc *dc = GetDc(hdc);
  return dc ? dc->st.textColor : CLR_INVALID;
}
COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color) {
  Dc *dc = GetDc(hdc);
  if (!dc) return CLR_INVALID;
  COLORREF prev = dc->st.bkColor;
  dc->st.bkColor = color & 0x00FFFFFF;
  return prev;
}
COLORREF WINAPI GetBkColor(HDC hdc) {
  Dc *dc = GetDc(hdc);
  return dc ? dc->st.bkColor : CLR_INVALID;
}
int WINAPI SetBkMode(HDC hdc, int mode) {
  Dc *dc = GetDc(hdc);
  // Neither mode is 0, so 0 can stand for failure; an unknown mode leaves the setting alone.
  if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  int prev = dc->st.bkMode;
  dc->st.bkMode = mode;
  return prev;
}
int WINAPI GetBkMode(HDC hdc) {
  Dc *dc = GetDc(hdc);
  return dc ? dc->st.bkMode : 0;
}
UINT WINAPI SetTextAlign(HDC hdc, UINT align) {
  Dc *dc = GetDc(hdc);
  // Failure cannot be 0 here, since 0 is TA_LEFT | TA_TOP, the default alignment.
  if (!dc) return GDI_ERROR;
  UINT prev = dc->st.textAlign;
  dc->st.textAlign = align;
  return prev;
}
UINT WINAPI GetTextAlign(HDC hdc) {
  Dc *dc = GetDc(hdc);
  return dc ? dc->st.textAlign : GDI_ERROR;
}

} // extern "C"
