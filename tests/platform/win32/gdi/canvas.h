// A memory DC with a 32-bit bitmap of its own, for pixel checks; frees both on destruction.
#pragma once

#include "w32/gdi_internal.h"
#include "windows.h"

#include <algorithm>
#include <string>
#include <vector>

struct Canvas {
  HDC dc = nullptr;
  HBITMAP bmp = nullptr;
  HGDIOBJ oldBmp = nullptr;
  int w, h;
  Canvas(int width, int height, COLORREF fill = RGB(255, 255, 255)) : w(width), h(height) {
    dc = CreateCompatibleDC(nullptr);
    bmp = CreateBitmap(w, h, 1, 32, nullptr);
    oldBmp = SelectObject(dc, bmp);
    Fill(fill);
  }
  ~Canvas() {
    SelectObject(dc, oldBmp);
    DeleteObject(bmp);
    DeleteDC(dc);
  }
  Canvas(const Canvas &) = delete;
  Canvas &operator=(const Canvas &) = delete;

  void Fill(COLORREF c) {
    HBRUSH b = CreateSolidBrush(c);
    HGDIOBJ old = SelectObject(dc, b);
    POINT org;
    SetWindowOrgEx(dc, 0, 0, &org);
    PatBlt(dc, 0, 0, w, h, PATCOPY);
    SetWindowOrgEx(dc, org.x, org.y, nullptr);
    SelectObject(dc, old);
    DeleteObject(b);
  }
  // Bitmap pixel, whatever the DC's origin and clip; CLR_INVALID outside the bitmap.
  COLORREF At(int x, int y) const {
    w32::SurfaceView v = w32::gdi::BitmapPixels(bmp);
    if (x < 0 || y < 0 || x >= v.width || y >= v.height) return CLR_INVALID;
    return w32::ColorFromPixel(v.Row(y)[x] & 0xFFFFFF);
  }
  // Pixels of a box as text: `on` where the pixel has colour c, '.' elsewhere.
  std::vector<std::string> Picture(RECT box, COLORREF c, char on = '#') const {
    std::vector<std::string> rows;
    for (int y = box.top; y < box.bottom; ++y) {
      std::string s;
      for (int x = box.left; x < box.right; ++x) s += At(x, y) == c ? on : '.';
      rows.push_back(s);
    }
    return rows;
  }
  // Bounding box of every pixel not of colour bg; empty when there is none.
  RECT InkBox(COLORREF bg) const {
    RECT r{w, h, 0, 0};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (At(x, y) != bg) {
          r.left = std::min<LONG>(r.left, x);
          r.top = std::min<LONG>(r.top, y);
          r.right = std::max<LONG>(r.right, x + 1);
          r.bottom = std::max<LONG>(r.bottom, y + 1);
        }
    if (r.right <= r.left) r = RECT{0, 0, 0, 0};
    return r;
  }
  std::vector<COLORREF> Pixels() const {
    std::vector<COLORREF> v;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) v.push_back(At(x, y));
    return v;
  }
};

inline std::string RectText(const RECT &r) {
  return "{" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + "}";
}
