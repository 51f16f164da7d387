// Font objects, text measurement and text output. Strings are Windows-1252 bytes; they become
// Unicode only when a glyph is looked up.
#include "gdi/font_face.h"
#include "gdi/raster.h"
#include "w32/gdi_internal.h"

#include <algorithm>
#include <cstring>

using namespace w32;
using namespace w32::gdi;

namespace {

FontFace *FaceOf(Font &f) {
  if (!f.realised) {
    f.face = MapFont(f.lf);
    f.realised = true;
  }
  return f.face.get();
}

// With no font file at all text still measures (a plain cell per character) and draws nothing.
struct Measure {
  FontFace *face = nullptr;
  FaceMetrics m;
  int Height() const { return m.ascent + m.descent; }
  int Advance(uint8_t c) const { return face ? face->Get(c).advance : m.aveCharWidth; }
};

Measure MeasureOf(Font *f) {
  Measure r;
  if (f) r.face = FaceOf(*f);
  if (r.face) {
    r.m = r.face->Metrics();
  } else {
    LONG h = f && f->lf.lfHeight ? f->lf.lfHeight : -12;
    int em = int(h < 0 ? -int64_t(h) : int64_t(h) * 4 / 5);
    if (em > 2048) em = 2048;
    r.m.ascent = em;
    r.m.descent = em / 4;
    r.m.aveCharWidth = r.m.maxCharWidth = em / 2 > 0 ? em / 2 : 1;
  }
  return r;
}

int64_t ExtentOf(const Measure &ms, const char *s, size_t n) {
  int64_t w = 0;
  for (size_t i = 0; i < n; ++i) w += ms.Advance(uint8_t(s[i]));
  return w;
}

// Ink of the string with its cell's top-left at surface point (sx, sy), clipped.
void DrawInk(Dc &dc, const Measure &ms, const LOGFONTA &lf, int64_t sx, int64_t sy, const char *s, size_t n,
             const INT *dx, uint32_t px) {
  int64_t pen = sx, base = sy + ms.m.ascent;
  for (size_t i = 0; i < n; ++i) {
    uint8_t c = uint8_t(s[i]);
    int adv = ms.Advance(c);
    if (ms.face) {
      const Glyph &g = ms.face->Get(c);
      // Only the glyph's rows and columns inside the clip box are looked at: most of a glyph of
      // a huge font lies outside it.
      int64_t gx = pen + g.left, gy = base - g.top;
      int64_t y0 = std::max<int64_t>(0, dc.clipBox.top - gy), y1 = std::min<int64_t>(g.height, dc.clipBox.bottom - gy);
      int64_t x0 = std::max<int64_t>(0, dc.clipBox.left - gx), x1 = std::min<int64_t>(g.width, dc.clipBox.right - gx);
      // Each run of ink along a row is one span through the clip.
      for (int64_t y = y0; y < y1; ++y)
        g.ForEachRun(int(y), int(x0), int(x1),
                     [&](int from, int to) { FillRowSurface(dc, LONG(gy + y), LONG(gx + from), LONG(gx + to), px); });
    }
    pen += dx ? dx[i] : adv;
  }
  if (!ms.face) return;
  auto line = [&](int64_t top, int thick) {
    FillRectSurface(dc, RECT{ClampLong(sx), ClampLong(top), ClampLong(pen), ClampLong(top + thick)}, px);
  };
  if (lf.lfUnderline) line(base + ms.m.underlineOffset, ms.m.underlineThickness);
  if (lf.lfStrikeOut) line(base - ms.m.strikeOffset, ms.m.underlineThickness);
}

// Shared by TextOutA and ExtTextOutA. (x, y) is logical, placed by the text alignment.
BOOL Output(HDC hdc, int x, int y, UINT options, const RECT *rect, const char *s, size_t n, const INT *dx) {
  Dc *dc = GetDc(hdc);
  if (!dc || (n && !s)) return FALSE;
  Font *font = GetFont(dc->st.font);
  Measure ms = MeasureOf(font);
  uint32_t bk = dc->Pixel(dc->st.bkColor), fg = dc->Pixel(dc->st.textColor);
  if ((options & ETO_OPAQUE) && rect) FillRectLogical(*dc, *rect, bk);
  if (!n) return TRUE;

  int64_t width = 0;
  if (dx)
    for (size_t i = 0; i < n; ++i) width += dx[i];
  else
    width = ExtentOf(ms, s, n);
  int64_t lx = x, ly = y;
  UINT align = dc->st.textAlign;
  if ((align & TA_CENTER) == TA_CENTER)
    lx -= width / 2;
  else if (align & TA_RIGHT)
    lx -= width;
  if ((align & TA_BASELINE) == TA_BASELINE)
    ly -= ms.m.ascent;
  else if (align & TA_BOTTOM)
    ly -= ms.Height();

  // ETO_CLIPPED: the rectangle narrows the clip for this call only.
  Region savedClip;
  RECT savedBox = dc->clipBox;
  bool savedIsRect = dc->clipIsRect, narrowed = false;
  if ((options & ETO_CLIPPED) && rect) {
    savedClip = dc->clip;
    dc->clip = dc->clip.Intersect(Region::FromRect(ToSurface(*dc, *rect)));
    dc->clipBox = dc->clip.Box();
    dc->clipIsRect = dc->clip.Empty() || dc->clip.SingleRect();
    narrowed = true;
  }
  int64_t sx = lx + dc->OffX(), sy = ly + dc->OffY();
  if (dc->st.bkMode == OPAQUE)
    FillRectSurface(*dc, RECT{ClampLong(sx), ClampLong(sy), ClampLong(sx + width), ClampLong(sy + ms.Height())}, bk);
  DrawInk(*dc, ms, font ? font->lf : LOGFONTA{}, sx, sy, s, n, dx, fg);
  if (narrowed) {
    dc->clip = std::move(savedClip);
    dc->clipBox = savedBox;
    dc->clipIsRect = savedIsRect;
  }
  return TRUE;
}

} // namespace

extern "C" {

HFONT WINAPI CreateFontIndirectA(CONST LOGFONTA *lplf) {
  if (!lplf || CreationFails(CreationKind::Font)) return nullptr;
  auto f = std::make_unique<Font>();
  f->lf = *lplf;
  f->lf.lfFaceName[LF_FACESIZE - 1] = 0;
  return ToHandle<HFONT>(Fonts().Add(std::move(f)));
}

// The size of the string's cells: the sum of their advances by the font's height. An empty
// string measures 0 x 0, so a window fitted to an empty text has no height either.
BOOL WINAPI GetTextExtentPoint32A(HDC hdc, LPCSTR lpString, int c, LPSIZE psizl) {
  Dc *dc = GetDc(hdc);
  if (!dc || !psizl || c < 0 || (c && !lpString)) return FALSE;
  Measure ms = MeasureOf(GetFont(dc->st.font));
  psizl->cx = ClampLong(ExtentOf(ms, lpString, size_t(c)));
  psizl->cy = c ? ms.Height() : 0;
  return TRUE;
}

BOOL WINAPI GetTextMetricsA(HDC hdc, LPTEXTMETRICA lptm) {
  Dc *dc = GetDc(hdc);
  if (!dc || !lptm) return FALSE;
  Font *f = GetFont(dc->st.font);
  Measure ms = MeasureOf(f);
  TEXTMETRICA tm{};
  tm.tmHeight = ms.Height();
  tm.tmAscent = ms.m.ascent;
  tm.tmDescent = ms.m.descent;
  tm.tmInternalLeading = ms.m.internalLeading;
  tm.tmExternalLeading = ms.m.externalLeading;
  tm.tmAveCharWidth = ms.m.aveCharWidth;
  tm.tmMaxCharWidth = ms.m.maxCharWidth;
  tm.tmWeight = ms.m.weight ? ms.m.weight : f && f->lf.lfWeight ? f->lf.lfWeight : FW_NORMAL;
  tm.tmOverhang = ms.m.overhang;
  tm.tmDigitizedAspectX = ms.m.aspectX;
  tm.tmDigitizedAspectY = ms.m.aspectY;
  tm.tmFirstChar = ms.m.firstChar;
  tm.tmLastChar = ms.m.lastChar;
  tm.tmDefaultChar = ms.m.defaultChar;
  tm.tmBreakChar = ms.m.breakChar;
  tm.tmItalic = f ? f->lf.lfItalic : 0;
  tm.tmUnderlined = f ? f->lf.lfUnderline : 0;
  tm.tmStruckOut = f ? f->lf.lfStrikeOut : 0;
  // As on the real platform, the "fixed pitch" bit set means a variable-pitch font; a bitmap font
  // has neither the vector nor the TrueType bit.
  tm.tmPitchAndFamily = ms.m.pitchAndFamily;
  tm.tmCharSet = ms.m.charset >= 0 ? BYTE(ms.m.charset) : f ? f->lf.lfCharSet : ANSI_CHARSET;
  *lptm = tm;
  return TRUE;
}

// The cell is filled with the background colour in OPAQUE mode; only ink is drawn in TRANSPARENT.
BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR lpString, int c) {
  if (c < 0) return FALSE;
  return Output(hdc, x, y, 0, nullptr, lpString, size_t(c), nullptr);
}

// ETO_OPAQUE fills the rectangle with the background colour first (also with no text at all).
BOOL WINAPI ExtTextOutA(HDC hdc, int x, int y, UINT options, CONST RECT *lprect, LPCSTR lpString, UINT c,
                        CONST INT *lpDx) {
  if (c > 0x7FFFFFFFu) return FALSE;
  return Output(hdc, x, y, options, lprect, lpString, c, lpDx);
}

} // extern "C"
