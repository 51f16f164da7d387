/*
 * Draws a dial through plain GDI calls into an off-screen bitmap, then copies it to the target in
 * one blit. The painter keeps its brushes and font from one paint to the next, but makes the
 * buffer, its DC and the thumb's region anew each time. A MemoryTarget can supply the DC that is
 * painted to.
 */
#include "gdi_paint.h"

#include "ShadedCircle.h"

namespace bench {

MemoryTarget::MemoryTarget(int width, int height) {
  dc_ = ::CreateCompatibleDC(nullptr);
  bitmap_ = ::CreateBitmap(width, height, 1, 32, nullptr);
  // The previous bitmap is kept because one still selected into a DC cannot be deleted; the
  // destructor puts it back first.
  old_ = ::SelectObject(dc_, bitmap_);
}

MemoryTarget::~MemoryTarget() {
  ::SelectObject(dc_, old_);
  ::DeleteObject(bitmap_);
  ::DeleteDC(dc_);
}

GdiDialPainter::GdiDialPainter(int side) : side_(side) {
  face_ = ::CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
  thumb_ = ::CreateSolidBrush(RGB(255, 0, 0));
  LOGFONTA lf{};
  // A negative height asks for the character height, without internal leading.
  lf.lfHeight = -11;
  lf.lfWeight = FW_BOLD;
  lstrcpyA(lf.lfFaceName, "MS Sans Serif");
  font_ = ::CreateFontIndirectA(&lf);
}

GdiDialPainter::~GdiDialPainter() {
  ::DeleteObject(face_);
  ::DeleteObject(thumb_);
  ::DeleteObject(font_);
}

namespace {
void Circle(HDC dc, int x, int y, int radius, int upperLeft, int lowerRight) {
  for (const ShadedPixel &px : *CachedShadedCircle(radius, ::GetSysColor(upperLeft), ::GetSysColor(lowerRight)))
    ::SetPixelV(dc, x + px.dx, y + px.dy, px.cr);
}
} // namespace

void GdiDialPainter::Paint(HDC target) {
  const int t = 7;
  const int cx = side_ / 2, cy = side_ / 2, R = side_ / 2 - t - 1;
  HDC dc = ::CreateCompatibleDC(target);
  // Made from the target: dc still holds its initial monochrome bitmap and would yield a
  // monochrome buffer.
  HBITMAP buffer = ::CreateCompatibleBitmap(target, side_, side_);
  HGDIOBJ oldBitmap = ::SelectObject(dc, buffer);
  ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
  ::SelectObject(dc, ::GetStockObject(NULL_PEN));
  RECT client{0, 0, side_, side_};
  ::SetBkColor(dc, ::GetSysColor(COLOR_BTNFACE));
  ::ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &client, nullptr, 0, nullptr);

  Circle(dc, cx, cy, R, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT);
  Circle(dc, cx, cy, R - 1, COLOR_BTNSHADOW, COLOR_3DLIGHT);
  int tx = cx + R - 1, ty = cy; // thumb at a quarter turn
  // For a side of 128, R is 56, f is 53 and tx is 119, so the thumb's outer circle of radius 6
  // spans columns 113 to 125.
  int f = R - 3;
  HGDIOBJ oldBrush = ::SelectObject(dc, face_);
  ::Ellipse(dc, cx - f + 1, cy - f + 1, cx + f + 1, cy + f + 1);
  ::SelectObject(dc, oldBrush);
  // Light and dark trade places against the outer ring, so the face looks raised inside a sunken
  // rim.
  Circle(dc, cx, cy, f, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW);
  Circle(dc, cx, cy, f - 1, COLOR_3DLIGHT, COLOR_BTNSHADOW);
  RECT rcThumb{tx - t + 2, ty - t + 2, tx + t, ty + t};
  HRGN thumb = ::CreateEllipticRgnIndirect(&rcThumb);
  ::FillRgn(dc, thumb, thumb_);
  ::DeleteObject(thumb);
  Circle(dc, tx, ty, t - 1, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW);
  Circle(dc, tx, ty, t - 2, COLOR_3DLIGHT, COLOR_BTNSHADOW);

  // The degree sign is one byte here, hence the length of 4 below.
  const char label[] = "123\xB0";
  HGDIOBJ oldFont = ::SelectObject(dc, font_);
  SIZE size{0, 0};
  ::GetTextExtentPoint32A(dc, label, 4, &size);
  COLORREF oldText = ::SetTextColor(dc, RGB(0, 0, 0));
  ::SetBkMode(dc, TRANSPARENT);
  ::TextOutA(dc, cx - size.cx / 2, cy - size.cy / 2, label, 4);
  ::SelectObject(dc, oldFont);
  ::SetTextColor(dc, oldText);

  ::BitBlt(target, 0, 0, side_, side_, dc, 0, 0, SRCCOPY);
  ::SelectObject(dc, oldBitmap);
  ::DeleteObject(buffer);
  ::DeleteDC(dc);
}

} // namespace bench
