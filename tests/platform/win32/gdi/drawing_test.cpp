// Fills, clipping, single pixels, shapes and transfers, checked pixel by pixel.
#include "canvas.h"
#include "w32/gdi_internal.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);

struct Selected {
  HDC dc;
  HGDIOBJ obj, prev;
  Selected(HDC d, HGDIOBJ o) : dc(d), obj(o), prev(SelectObject(d, o)) {}
  ~Selected() {
    SelectObject(dc, prev);
    DeleteObject(obj);
  }
};

TEST(Clipping, ClipBoxFollowsBitmapOriginAndClipRegions) {
  Canvas c(20, 10);
  RECT box;
  EXPECT_EQ(GetClipBox(c.dc, &box), SIMPLEREGION);
  EXPECT_EQ(RectText(box), RectText(RECT{0, 0, 20, 10}));
  SetWindowOrgEx(c.dc, 5, 2, nullptr); // logical = device + origin
  GetClipBox(c.dc, &box);
  EXPECT_EQ(RectText(box), RectText(RECT{5, 2, 25, 12}));
  EXPECT_EQ(IntersectClipRect(c.dc, 10, 4, 100, 100), SIMPLEREGION);
  GetClipBox(c.dc, &box);
  EXPECT_EQ(RectText(box), RectText(RECT{10, 4, 25, 12}));
  HRGN two = CreateRectRgn(0, 0, 2, 2), other = CreateRectRgn(6, 6, 8, 8);
  CombineRgn(two, two, other, RGN_OR);
  EXPECT_EQ(SelectClipRgn(c.dc, two), COMPLEXREGION); // device coordinates, replaces the old clip
  GetClipBox(c.dc, &box);
  EXPECT_EQ(RectText(box), RectText(RECT{5, 2, 13, 10}));
  EXPECT_EQ(SelectClipRgn(c.dc, nullptr), SIMPLEREGION);
  EXPECT_EQ(IntersectClipRect(c.dc, 0, 0, 1, 1), NULLREGION);
  EXPECT_EQ(GetClipBox(c.dc, &box), NULLREGION);
  DeleteObject(two);
  DeleteObject(other);
}

TEST(Clipping, NothingIsWrittenOutsideClipOrBitmap) {
  Canvas c(6, 6);
  IntersectClipRect(c.dc, 1, 1, 3, 3);
  const std::vector<COLORREF> before = c.Pixels();
  for (POINT p : {POINT{0, 0}, POINT{3, 1}, POINT{1, 3}, POINT{-1, -1}, POINT{6, 6}, POINT{100000, -100000},
                  POINT{0x7FFFFFFF, 0x7FFFFFFF}}) {
    EXPECT_FALSE(SetPixelV(c.dc, p.x, p.y, kRed)) << p.x << "," << p.y;
    EXPECT_EQ(SetPixel(c.dc, p.x, p.y, kRed), CLR_INVALID);
    EXPECT_EQ(GetPixel(c.dc, p.x, p.y), CLR_INVALID);
  }
  EXPECT_EQ(c.Pixels(), before);
  EXPECT_TRUE(SetPixelV(c.dc, 2, 2, kRed));
  EXPECT_EQ(GetPixel(c.dc, 2, 2), kRed);
  // Fills of every kind stop at the clip, also from extreme coordinates.
  {
    Selected br(c.dc, CreateSolidBrush(kBlue));
    PatBlt(c.dc, -0x7FFFFFF0, -5, 0x7FFFFFFF, 0x7FFFFFFF, PATCOPY);
  }
  EXPECT_EQ(c.Picture(RECT{0, 0, 6, 6}, kBlue),
            (std::vector<std::string>{"......", ".##...", ".##...", "......", "......", "......"}));
}

TEST(Clipping, ComplexClipLimitsSinglePixels) {
  Canvas c(4, 1);
  HRGN a = CreateRectRgn(0, 0, 1, 1), b = CreateRectRgn(2, 0, 3, 1);
  CombineRgn(a, a, b, RGN_OR);
  SelectClipRgn(c.dc, a);
  for (int x = 0; x < 4; ++x) SetPixelV(c.dc, x, 0, kRed);
  EXPECT_EQ(c.Picture(RECT{0, 0, 4, 1}, kRed), (std::vector<std::string>{"#.#."}));
  DeleteObject(a);
  DeleteObject(b);
}

TEST(Fills, PatBltRasterOperations) {
  struct Case {
    DWORD rop;
    COLORREF dst, brush, expected;
  };
  const Case cases[] = {
      {PATCOPY, RGB(1, 2, 3), RGB(10, 20, 30), RGB(10, 20, 30)},
      {PATINVERT, RGB(0xF0, 0x0F, 0xFF), RGB(0xFF, 0xFF, 0x00), RGB(0x0F, 0xF0, 0xFF)},
      {DSTINVERT, RGB(0, 0x80, 0xFF), RGB(9, 9, 9), RGB(0xFF, 0x7F, 0)},
      {BLACKNESS, RGB(7, 7, 7), RGB(9, 9, 9), RGB(0, 0, 0)},
      {WHITENESS, RGB(7, 7, 7), RGB(9, 9, 9), RGB(255, 255, 255)},
  };
  for (const Case &k : cases) {
    Canvas c(3, 3, k.dst);
    Selected br(c.dc, CreateSolidBrush(k.brush));
    EXPECT_TRUE(PatBlt(c.dc, 2, 2, -2, -2, k.rop)); // negative extents reach back from the corner
    EXPECT_EQ(c.At(0, 0), k.dst) << std::hex << k.rop;
    EXPECT_EQ(c.At(1, 1), k.expected) << std::hex << k.rop;
    EXPECT_EQ(c.At(2, 2), k.expected) << std::hex << k.rop;
  }
  Canvas c(2, 2);
  EXPECT_FALSE(PatBlt(c.dc, 0, 0, 2, 2, SRCCOPY)); // needs a source
}

// A negative width covers x + w + 1 to x, a negative height y + h + 1 to y.
TEST(Fills, PatBltNegativeExtentsKeepTheirCorner) {
  struct Case {
    int x, y, w, h;
    std::vector<std::string> picture;
  };
  const Case cases[] = {
      {3, 2, -2, -2, {".....", "..##.", "..##.", "....."}},
      {1, 0, 3, -1, {".###.", ".....", ".....", "....."}},
      {4, 3, -1, 1, {".....", ".....", ".....", "....#"}},
      {0, 1, -2, 2, {".....", "#....", "#....", "....."}}, // column -1 is off the bitmap
      {2, 2, 0, -2, {".....", ".....", ".....", "....."}},
  };
  for (const Case &k : cases) {
    Canvas c(5, 4);
    Selected br(c.dc, CreateSolidBrush(kRed));
    EXPECT_TRUE(PatBlt(c.dc, k.x, k.y, k.w, k.h, PATCOPY));
    EXPECT_EQ(c.Picture(RECT{0, 0, 5, 4}, kRed), k.picture) << k.x << "," << k.y << " " << k.w << " x " << k.h;
  }
}

TEST(Fills, ExtTextOutOpaqueFillsItsRectangleInBackgroundColour) {
  Canvas c(6, 4);
  SetBkColor(c.dc, kBlue);
  SetWindowOrgEx(c.dc, 1, 0, nullptr);
  RECT r{2, 1, 5, 3};
  EXPECT_TRUE(ExtTextOutA(c.dc, 0, 0, ETO_OPAQUE, &r, "", 0, nullptr));
  EXPECT_EQ(c.Picture(RECT{0, 0, 6, 4}, kBlue), (std::vector<std::string>{"......", ".###..", ".###..", "......"}));
}

TEST(Shapes, EllipseWithAPenCoversTheRegionOfItsBoxGrownByOne) {
  const RECT boxes[] = {{1, 1, 4, 4}, {1, 1, 5, 5}, {0, 0, 7, 4}, {2, 1, 12, 9}, {0, 0, 16, 16}, {1, 0, 4, 17}};
  for (const RECT &b : boxes) {
    Canvas c(18, 18);
    Selected pen(c.dc, CreatePen(PS_SOLID, 1, kRed));
    Selected br(c.dc, CreateSolidBrush(kBlue));
    EXPECT_TRUE(Ellipse(c.dc, b.left, b.top, b.right, b.bottom));
    HRGN rgn = CreateEllipticRgn(b.left, b.top, b.right + 1, b.bottom + 1);
    for (int y = 0; y < 18; ++y)
      for (int x = 0; x < 18; ++x)
        EXPECT_EQ(c.At(x, y) != kWhite, bool(PtInRegion(rgn, x, y))) << RectText(b) << " at " << x << "," << y;
    DeleteObject(rgn);
  }
}

// The pen draws the walked outline ('p'), the brush what it encloses ('b'); boxes under three
// pixels either way are all pen, a single pixel nothing.
TEST(Shapes, EllipsePenOutlineAndBrushInside) {
  const struct {
    RECT box;
    std::vector<std::string> picture;
  } kCases[] = {
      {{0, 0, 1, 1}, {"."}},
      {{0, 0, 4, 2}, {"pppp", "pppp"}},
      {{0, 0, 5, 5}, {".ppp.", "pbbbp", "pbbbp", "pbbbp", ".ppp."}},
      {{0, 0, 9, 9},
       {"...ppp...", ".ppbbbpp.", ".pbbbbbp.", "pbbbbbbbp", "pbbbbbbbp", "pbbbbbbbp", ".pbbbbbp.", ".ppbbbpp.",
        "...ppp..."}},
      {{0, 0, 3, 8}, {"...", ".p.", "pbp", "pbp", "pbp", "pbp", ".p.", "..."}}, // the tips stay empty
  };
  for (const auto &k : kCases) {
    Canvas c(k.box.right, k.box.bottom);
    Selected pen(c.dc, CreatePen(PS_SOLID, 1, kRed));
    Selected br(c.dc, CreateSolidBrush(kBlue));
    Ellipse(c.dc, k.box.left, k.box.top, k.box.right, k.box.bottom);
    std::vector<std::string> red = c.Picture(k.box, kRed, 'p'), blue = c.Picture(k.box, kBlue, 'b');
    for (size_t y = 0; y < red.size(); ++y)
      for (size_t x = 0; x < red[y].size(); ++x)
        if (blue[y][x] == 'b') red[y][x] = 'b';
    EXPECT_EQ(red, k.picture) << RectText(k.box);
  }
}

TEST(Shapes, EllipseWithoutPenFillsAsWithOne) {
  // The dial face: radius f = 37 around (50, 50) is drawn as Ellipse(cx-f+1, cy-f+1, cx+f+1, cy+f+1)
  // with the null pen; it covers the whole box, symmetric around (50.5, 50.5).
  Canvas c(101, 101), withPen(101, 101);
  SelectObject(c.dc, GetStockObject(NULL_PEN));
  Selected br(c.dc, CreateSolidBrush(kBlue));
  Ellipse(c.dc, 50 - 36, 50 - 36, 50 + 38, 50 + 38);
  Selected pen(withPen.dc, CreatePen(PS_SOLID, 1, kRed));
  Selected br2(withPen.dc, CreateSolidBrush(kBlue));
  Ellipse(withPen.dc, 50 - 36, 50 - 36, 50 + 38, 50 + 38);
  RECT ink = c.InkBox(kWhite);
  EXPECT_EQ(RectText(ink), RectText(RECT{14, 14, 88, 88}));
  for (int d = 0; d <= 36; ++d) {
    EXPECT_EQ(c.At(50 - d, 30), c.At(51 + d, 30)) << d;
    EXPECT_EQ(c.At(30, 50 - d), c.At(30, 51 + d)) << d;
  }
  for (int y = 0; y < 101; ++y)
    for (int x = 0; x < 101; ++x) ASSERT_EQ(c.At(x, y) == kBlue, withPen.At(x, y) != kWhite) << x << "," << y;
  SelectObject(c.dc, GetStockObject(BLACK_PEN));
}

// Ellipse rows are kept by box size and form: a box of the same size elsewhere (negative and odd
// corners included), drawn again after other sizes and forms have come and gone, gives the same
// pixels moved with it, in each of the three forms.
TEST(Shapes, SameSizedEllipsesAnywhereGiveTheSamePixels) {
  const SIZE kSizes[] = {{1, 1}, {2, 5}, {7, 7}, {12, 9}, {9, 12}, {31, 30}};
  const POINT kCorners[] = {{-3, 11}, {17, 2}, {5, -4}};
  enum Form { Pen, NoPen, Region };
  auto draw = [](Canvas &c, Form form, RECT b) {
    c.Fill(kWhite);
    HBRUSH blue = CreateSolidBrush(kBlue);
    if (form == Region) {
      HRGN r = CreateEllipticRgnIndirect(&b);
      FillRgn(c.dc, r, blue);
      DeleteObject(r);
    } else {
      HPEN pen = form == Pen ? CreatePen(PS_SOLID, 1, kRed) : (HPEN)GetStockObject(NULL_PEN);
      HGDIOBJ oldPen = SelectObject(c.dc, pen), oldBrush = SelectObject(c.dc, blue);
      Ellipse(c.dc, b.left, b.top, b.right, b.bottom);
      SelectObject(c.dc, oldPen);
      SelectObject(c.dc, oldBrush);
      if (form == Pen) DeleteObject(pen);
    }
    DeleteObject(blue);
  };
  auto picture = [](const Canvas &c, RECT b) {
    std::vector<std::string> rows;
    for (int y = b.top - 1; y <= b.bottom; ++y) {
      std::string s;
      for (int x = b.left - 1; x <= b.right; ++x) {
        COLORREF v = c.At(x + 8, y + 8); // the canvas origin sits at (-8, -8)
        s += v == kRed ? 'p' : v == kBlue ? 'b' : v == kWhite ? '.' : '?';
      }
      rows.push_back(s);
    }
    return rows;
  };
  Canvas c(80, 80);
  SetWindowOrgEx(c.dc, -8, -8, nullptr);
  // Ten other sizes push the sizes under test out of the rows kept.
  auto forget = [&] {
    for (int k = 0; k < 10; ++k) draw(c, Pen, RECT{0, 0, 40 + k, 41 + k});
  };
  const Form kForms[] = {Pen, NoPen, Region};
  for (const SIZE &sz : kSizes) {
    // Each form drawn fresh, at one place.
    std::vector<std::string> expected[3];
    RECT first{4, 4, 4 + sz.cx, 4 + sz.cy};
    for (Form form : kForms) {
      forget();
      draw(c, form, first);
      expected[form] = picture(c, first);
    }
    // Elsewhere, the forms one after the other, twice: each drawn while the others of its size
    // are kept.
    for (const POINT &at : kCorners) {
      forget();
      RECT moved{at.x, at.y, at.x + sz.cx, at.y + sz.cy};
      for (int round = 0; round < 2; ++round)
        for (Form form : kForms) {
          draw(c, form, moved);
          EXPECT_EQ(picture(c, moved), expected[form]) << int(form) << " " << RectText(moved);
        }
    }
  }
}

TEST(Shapes, RectangleFramesWithPenAndFillsWithBrush) {
  Canvas c(6, 5);
  {
    Selected pen(c.dc, CreatePen(PS_SOLID, 1, kRed));
    Selected br(c.dc, CreateSolidBrush(kBlue));
    Rectangle(c.dc, 0, 0, 5, 4);
  }
  EXPECT_EQ(c.Picture(RECT{0, 0, 6, 5}, kRed),
            (std::vector<std::string>{"#####.", "#...#.", "#...#.", "#####.", "......"}));
  EXPECT_EQ(c.Picture(RECT{0, 0, 6, 5}, kBlue),
            (std::vector<std::string>{"......", ".###..", ".###..", "......", "......"}));
  c.Fill(kWhite);
  SelectObject(c.dc, GetStockObject(NULL_PEN));
  SelectObject(c.dc, GetStockObject(BLACK_BRUSH));
  Rectangle(c.dc, 0, 0, 5, 4);
  EXPECT_EQ(c.Picture(RECT{0, 0, 6, 5}, RGB(0, 0, 0)),
            (std::vector<std::string>{"####..", "####..", "####..", "......", "......"}));
  SelectObject(c.dc, GetStockObject(NULL_BRUSH));
  c.Fill(kWhite);
  Rectangle(c.dc, 0, 0, 5, 4); // no pen, no brush: nothing
  EXPECT_EQ(c.InkBox(kWhite).right, 0);
}

// A thin pen frames every box but a 1 x 1 one, which it leaves blank; the brush fills inside.
TEST(Shapes, RectangleOfBoxesTooSmallForAnInside) {
  struct Case {
    RECT box;
    std::vector<std::string> picture; // 'p' pen, 'b' brush
  };
  const Case cases[] = {
      {{1, 1, 2, 2}, {"....", "....", "....", "...."}},
      {{2, 1, 1, 0}, {"....", "....", "....", "...."}}, // the same box given the other way round
      {{1, 1, 3, 3}, {"....", ".pp.", ".pp.", "...."}},
      {{1, 0, 2, 4}, {".p..", ".p..", ".p..", ".p.."}},
      {{0, 2, 3, 3}, {"....", "....", "ppp.", "...."}},
      {{0, 0, 3, 3}, {"ppp.", "pbp.", "ppp.", "...."}},
  };
  for (const Case &k : cases) {
    Canvas c(4, 4);
    Selected pen(c.dc, CreatePen(PS_SOLID, 1, kRed));
    Selected br(c.dc, CreateSolidBrush(kBlue));
    EXPECT_TRUE(Rectangle(c.dc, k.box.left, k.box.top, k.box.right, k.box.bottom));
    std::vector<std::string> got = c.Picture(RECT{0, 0, 4, 4}, kRed, 'p');
    std::vector<std::string> brush = c.Picture(RECT{0, 0, 4, 4}, kBlue, 'b');
    for (size_t y = 0; y < got.size(); ++y)
      for (size_t x = 0; x < got[y].size(); ++x)
        if (brush[y][x] == 'b') got[y][x] = 'b';
    EXPECT_EQ(got, k.picture) << RectText(k.box);
  }
}

TEST(FillRegion, UsesLogicalCoordinatesAndTheBrush) {
  Canvas c(6, 3);
  SetWindowOrgEx(c.dc, 10, 0, nullptr);
  HRGN r = CreateRectRgn(11, 1, 13, 2);
  HBRUSH br = CreateSolidBrush(kRed);
  EXPECT_TRUE(FillRgn(c.dc, r, br));
  EXPECT_EQ(c.Picture(RECT{0, 0, 6, 3}, kRed), (std::vector<std::string>{"......", ".##...", "......"}));
  EXPECT_TRUE(FillRgn(c.dc, r, (HBRUSH)GetStockObject(NULL_BRUSH)));
  DeleteObject(r);
  DeleteObject(br);
}

// The double-buffered paint: a buffer as large as the paint DC's clip box, its window origin at
// the box's corner, copied back with one BitBlt at the same logical point.
TEST(Transfers, DoubleBufferedPaintThroughAWindowDc) {
  // A 40x30 top-level surface; the client area starts at (4, 3); the update region is the client
  // rectangle (10, 5)-(30, 20).
  std::vector<uint32_t> pixels(40 * 30, 0x123456);
  w32::SurfaceView surface{pixels.data(), 40, 30, 40};
  w32::Region update = w32::Region::FromRect(RECT{14, 8, 34, 23});
  HDC paint = w32::gdi::CreateWindowDC(nullptr, surface, POINT{4, 3}, update);
  ASSERT_NE(paint, nullptr);
  EXPECT_EQ(GetObjectType(paint), DWORD(OBJ_DC));
  RECT area;
  ASSERT_EQ(GetClipBox(paint, &area), SIMPLEREGION);
  EXPECT_EQ(RectText(area), RectText(RECT{10, 5, 30, 20}));

  HDC mem = CreateCompatibleDC(paint);
  HBITMAP buf = CreateCompatibleBitmap(paint, area.right - area.left, area.bottom - area.top);
  BITMAP bm{};
  GetObjectA(buf, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  HGDIOBJ prev = SelectObject(mem, buf);
  SetWindowOrgEx(mem, area.left, area.top, nullptr);
  HBRUSH face = CreateSolidBrush(RGB(0xC0, 0xC0, 0xC0));
  HGDIOBJ oldBr = SelectObject(mem, face);
  PatBlt(mem, 0, 0, 40, 30, PATCOPY); // the whole client area, cut to the buffer
  SelectObject(mem, oldBr);
  SetPixelV(mem, 12, 6, kRed);
  SetPixelV(mem, 2, 2, kRed); // outside the buffer: dropped
  EXPECT_TRUE(BitBlt(paint, area.left, area.top, area.right - area.left, area.bottom - area.top, mem, area.left,
                     area.top, SRCCOPY));
  SelectObject(mem, prev);
  DeleteObject(buf);
  DeleteObject(face);
  DeleteDC(mem);
  EXPECT_FALSE(DeleteDC(paint)); // window DCs go back through the window manager
  w32::gdi::DeleteWindowDC(paint);
  EXPECT_EQ(GetObjectType(paint), 0u);

  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      uint32_t expected = 0x123456;
      if (x >= 14 && x < 34 && y >= 8 && y < 23) expected = (x == 16 && y == 9) ? 0xFF0000 : 0xC0C0C0;
      ASSERT_EQ(pixels[size_t(y) * 40 + size_t(x)], expected) << x << "," << y;
    }
}

TEST(Transfers, WindowDcNeverWritesOutsideItsSurfaceOrClip) {
  std::vector<uint32_t> pixels(8 * 8, 0);
  w32::SurfaceView surface{pixels.data(), 8, 8, 8};
  // A clip reaching past the surface is cut to it.
  HDC dc = w32::gdi::CreateWindowDC(nullptr, surface, POINT{2, 2}, w32::Region::FromRect(RECT{-5, -5, 50, 6}));
  HBRUSH br = CreateSolidBrush(kRed);
  HGDIOBJ old = SelectObject(dc, br);
  PatBlt(dc, -10, -10, 100, 100, PATCOPY);
  SelectObject(dc, old);
  DeleteObject(br);
  RECT box;
  GetClipBox(dc, &box);
  EXPECT_EQ(RectText(box), RectText(RECT{-2, -2, 6, 4}));
  w32::gdi::DeleteWindowDC(dc);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(pixels[size_t(y) * 8 + size_t(x)], y < 6 ? 0xFF0000u : 0u) << x << "," << y;
}

TEST(Transfers, MaskBlitsAsIconsUseThem) {
  // A 2x1 mask (black keeps the image, white keeps the screen) and a colour image.
  const BYTE maskBits[] = {0x40, 0}; // pixel 0 black, pixel 1 white; rows are WORD aligned
  HBITMAP mask = CreateBitmap(2, 1, 1, 1, maskBits);
  const uint32_t imageBits[] = {0xFF0000, 0x000000};
  HBITMAP image = CreateBitmap(2, 1, 1, 32, imageBits);
  Canvas screen(2, 1, kBlue);
  HDC mem = CreateCompatibleDC(screen.dc);
  HGDIOBJ old = SelectObject(mem, mask);
  BitBlt(screen.dc, 0, 0, 2, 1, mem, 0, 0, SRCAND);
  SelectObject(mem, image);
  BitBlt(screen.dc, 0, 0, 2, 1, mem, 0, 0, SRCINVERT);
  SelectObject(mem, old);
  EXPECT_EQ(screen.At(0, 0), kRed);
  EXPECT_EQ(screen.At(1, 0), kBlue);
  DeleteDC(mem);
  DeleteObject(mask);
  DeleteObject(image);
}

TEST(Transfers, OverlappingCopyWithinOneBitmap) {
  Canvas c(5, 1);
  for (int x = 0; x < 5; ++x) SetPixelV(c.dc, x, 0, RGB(x, 0, 0));
  BitBlt(c.dc, 1, 0, 4, 1, c.dc, 0, 0, SRCCOPY);
  for (int x = 1; x < 5; ++x) EXPECT_EQ(c.At(x, 0), RGB(x - 1, 0, 0)) << x;
  BitBlt(c.dc, 0, 0, 4, 1, c.dc, 1, 0, SRCCOPY);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(c.At(x, 0), RGB(x, 0, 0)) << x;
  EXPECT_FALSE(BitBlt(c.dc, 0, 0, 1, 1, nullptr, 0, 0, SRCCOPY));
}

} // namespace
