// Handles, stock objects, selection, deletion, saved states and live counts.
#include "canvas.h"
#include "w32/gdi_internal.h"

#include <gtest/gtest.h>

using w32::gdi::GetLiveCounts;
using w32::gdi::LiveCounts;

namespace {

// The tests below create GDI objects, misuse or select them, then ask the API again to see what
// survived. A refused call is followed by a query showing that the object it named is intact, and
// a selected object must leave its DC before its deletion can succeed. This helper compares the
// live counts kind by kind, so a leaked pen cannot be offset by a missing brush, as it could be in
// a single total.
void ExpectSameCounts(const LiveCounts &a, const LiveCounts &b) {
  EXPECT_EQ(a.dcs, b.dcs);
  EXPECT_EQ(a.bitmaps, b.bitmaps);
  EXPECT_EQ(a.brushes, b.brushes);
  EXPECT_EQ(a.pens, b.pens);
  EXPECT_EQ(a.fonts, b.fonts);
  EXPECT_EQ(a.regions, b.regions);
}

TEST(GdiHandles, StaleHandleIsRefusedAfterItsSlotIsReused) {
  HBRUSH old = CreateSolidBrush(RGB(1, 2, 3));
  ASSERT_TRUE(DeleteObject(old));
  HBRUSH fresh = CreateSolidBrush(RGB(4, 5, 6)); // takes the freed slot
  EXPECT_NE(old, fresh);
  EXPECT_EQ(GetObjectType(old), 0u);
  EXPECT_FALSE(DeleteObject(old));
  LOGBRUSH lb{};
  EXPECT_EQ(GetObjectA(old, sizeof lb, &lb), 0);
  Canvas c(4, 4);
  EXPECT_EQ(SelectObject(c.dc, old), nullptr);
  // Reading the new brush after the refused calls shows that deleting through the stale handle did
  // not reach the object now in that slot.
  EXPECT_EQ(GetObjectA(fresh, sizeof lb, &lb), int(sizeof lb));
  EXPECT_EQ(lb.lbColor, RGB(4, 5, 6));
  EXPECT_TRUE(DeleteObject(fresh));
}

TEST(GdiHandles, WrongTypedHandlesAreRefused) {
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HRGN rgn = CreateRectRgn(0, 0, 4, 4);
  RECT box;
  EXPECT_EQ(GetRgnBox((HRGN)pen, &box), ERROR);
  EXPECT_FALSE(PtInRegion((HRGN)pen, 1, 1));
  EXPECT_FALSE(DeleteDC((HDC)pen));
  EXPECT_EQ(GetPixel((HDC)rgn, 0, 0), CLR_INVALID);
  Canvas c(4, 4);
  EXPECT_FALSE(FillRgn(c.dc, rgn, (HBRUSH)pen));
  EXPECT_EQ(SelectClipRgn(c.dc, (HRGN)pen), ERROR);
  // The refused calls, DeleteDC on the pen among them, must leave both objects alive and of their
  // own kind.
  EXPECT_EQ(GetObjectType(pen), DWORD(OBJ_PEN));
  EXPECT_EQ(GetObjectType(rgn), DWORD(OBJ_REGION));
  EXPECT_EQ(GetObjectType(c.dc), DWORD(OBJ_MEMDC));
  DeleteObject(pen);
  DeleteObject(rgn);
}

TEST(GdiHandles, StockObjectsSurviveDeletion) {
  for (int i : {WHITE_BRUSH, BLACK_BRUSH, NULL_BRUSH, WHITE_PEN, BLACK_PEN, NULL_PEN, SYSTEM_FONT, ANSI_VAR_FONT,
                DEFAULT_GUI_FONT}) {
    HGDIOBJ h = GetStockObject(i);
    ASSERT_NE(h, nullptr) << i;
    // Deleting a stock object reports success but has no effect: the next two checks find the
    // handle still typed and still the one handed out.
    EXPECT_TRUE(DeleteObject(h)) << i;
    EXPECT_NE(GetObjectType(h), 0u) << i;
    EXPECT_EQ(GetStockObject(i), h) << i;
  }
  EXPECT_EQ(GetStockObject(HOLLOW_BRUSH), GetStockObject(NULL_BRUSH));
  EXPECT_EQ(GetStockObject(-1), nullptr);
  EXPECT_EQ(GetStockObject(1000), nullptr);
}

TEST(GdiHandles, DefaultGuiFontAnswersAsTheRealOne) {
  LOGFONTA lf{};
  ASSERT_EQ(GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf), int(sizeof lf));
  // A negative height is a character height: 8 points at 96 dpi is 8 * 96 / 72 = 10.67, rounded to
  // 11 pixels.
  EXPECT_EQ(lf.lfHeight, -11);
  EXPECT_EQ(lf.lfWeight, FW_NORMAL);
  EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
  EXPECT_STREQ(lf.lfFaceName, "MS Shell Dlg");
}

// The documented behaviour: a selected pen, brush or bitmap is not deleted and stays usable.
TEST(GdiSelection, DeletingASelectedObjectFailsAndKeepsIt) {
  Canvas c(4, 4);
  HBRUSH br = CreateSolidBrush(RGB(10, 20, 30));
  HGDIOBJ prev = SelectObject(c.dc, br);
  EXPECT_EQ(prev, GetStockObject(WHITE_BRUSH));
  EXPECT_FALSE(DeleteObject(br));
  EXPECT_FALSE(DeleteObject(c.bmp));
  // PATCOPY paints with the selected brush, so the pixel read next shows that the failed deletion
  // left the brush usable.
  EXPECT_TRUE(PatBlt(c.dc, 0, 0, 4, 4, PATCOPY));
  EXPECT_EQ(c.At(2, 2), RGB(10, 20, 30));
  // Selecting the previous brush releases this one, which is why the same DeleteObject call now
  // succeeds.
  EXPECT_EQ(SelectObject(c.dc, prev), br);
  EXPECT_TRUE(DeleteObject(br));
}

TEST(GdiSelection, BitmapGoesIntoOneDcAtATime) {
  Canvas a(4, 4);
  HDC other = CreateCompatibleDC(a.dc);
  // The canvas's own DC still holds the bitmap, so a second DC gets null.
  EXPECT_EQ(SelectObject(other, a.bmp), nullptr);
  DeleteDC(other);
}

TEST(GdiSelection, FreshMemoryDcMakesBlackAndWhiteBitmaps) {
  HDC mem = CreateCompatibleDC(nullptr);
  BITMAP bm{};
  ASSERT_EQ(GetObjectA(GetCurrentObject(mem, OBJ_BITMAP), sizeof bm, &bm), int(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 1);
  EXPECT_EQ(bm.bmHeight, 1);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  // The new bitmap takes its format from the one selected in the DC, here the 1 x 1 monochrome
  // default, not from the screen.
  HBITMAP mono = CreateCompatibleBitmap(mem, 10, 3);
  ASSERT_EQ(GetObjectA(mono, sizeof bm, &bm), int(sizeof bm));
  EXPECT_EQ(bm.bmBitsPixel, 1);
  // Ten pixels at 1 bit each need 10 bits, and rows are padded to 16-bit words, hence 2 bytes.
  EXPECT_EQ(bm.bmWidthBytes, 2);
  // Drawn colours come out black or white.
  HGDIOBJ old = SelectObject(mem, mono);
  // SetPixel returns the colour actually stored, so the light grey reads back as white and the
  // dark blue below as black.
  EXPECT_EQ(SetPixel(mem, 0, 0, RGB(200, 200, 200)), RGB(255, 255, 255));
  EXPECT_EQ(SetPixel(mem, 1, 0, RGB(40, 40, 90)), RGB(0, 0, 0));
  SelectObject(mem, old);
  DeleteObject(mono);
  DeleteDC(mem);
  EXPECT_EQ(CreateCompatibleBitmap(nullptr, 4, 4), nullptr);
  EXPECT_EQ(CreateBitmap(-1, 4, 1, 32, nullptr), nullptr);
  // Each side fits an int, but 2^20 x 2^20 pixels of 4 bytes come to 2^42 bytes, so the size has
  // to be worked out in more than 32 bits.
  EXPECT_EQ(CreateBitmap(1 << 20, 1 << 20, 1, 32, nullptr), nullptr);
}

TEST(GdiSelection, SaveAndRestorePutBackObjectsAndAttributes) {
  Canvas c(8, 8);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HGDIOBJ firstPen = GetCurrentObject(c.dc, OBJ_PEN);
  SetTextColor(c.dc, RGB(1, 1, 1));
  int level = SaveDC(c.dc);
  EXPECT_EQ(level, 1);
  SelectObject(c.dc, pen);
  SetTextColor(c.dc, RGB(2, 2, 2));
  SetWindowOrgEx(c.dc, 3, 3, nullptr);
  IntersectClipRect(c.dc, 0, 0, 1, 1);
  EXPECT_EQ(SaveDC(c.dc), 2);
  EXPECT_FALSE(DeleteObject(pen)); // held by the current and the saved state
  // A negative level counts back from the current state: with two saved, -2 returns to the first
  // and discards both, so the later RestoreDC has nothing left.
  EXPECT_TRUE(RestoreDC(c.dc, -2));
  EXPECT_EQ(GetCurrentObject(c.dc, OBJ_PEN), firstPen);
  EXPECT_EQ(GetTextColor(c.dc), RGB(1, 1, 1));
  RECT box;
  EXPECT_EQ(GetClipBox(c.dc, &box), SIMPLEREGION);
  // The clip box is in logical units, so this checks the origin as well as the clip: with the
  // origin still at 3, 3 the full bitmap would read 3, 3, 11, 11.
  EXPECT_EQ(RectText(box), RectText(RECT{0, 0, 8, 8}));
  EXPECT_FALSE(RestoreDC(c.dc, -1)); // nothing saved any more
  EXPECT_TRUE(DeleteObject(pen));
}

TEST(GdiLiveCounts, ReturnToBaselineAfterCreateSelectRestoreDelete) {
  Canvas warm(2, 2); // stock objects and tables exist before the baseline
  LiveCounts base = GetLiveCounts();
  {
    HDC mem = CreateCompatibleDC(warm.dc);
    HBITMAP bmp = CreateCompatibleBitmap(warm.dc, 16, 16);
    HBRUSH br = CreateSolidBrush(RGB(0, 128, 0));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    LOGFONTA lf{};
    lf.lfHeight = -12;
    strcpy(lf.lfFaceName, "MS Sans Serif");
    HFONT font = CreateFontIndirectA(&lf);
    HRGN rgn = CreateEllipticRgn(0, 0, 10, 10);
    LiveCounts during = GetLiveCounts();
    // Six objects: the DC, bitmap, brush, pen, font and region. The DC's default bitmap adds
    // nothing to the total.
    EXPECT_EQ(during.Total(), base.Total() + 6);
    EXPECT_EQ(during.fonts, base.fonts + 1);

    HGDIOBJ oldBmp = SelectObject(mem, bmp);
    // Saved after the bitmap went in, so RestoreDC releases the brush, pen, font and clip but
    // leaves the bitmap selected; it needs its own SelectObject before it can be deleted.
    int saved = SaveDC(mem);
    SelectObject(mem, br);
    SelectObject(mem, pen);
    SelectObject(mem, font);
    SelectClipRgn(mem, rgn);
    Ellipse(mem, 0, 0, 10, 10);
    TextOutA(mem, 0, 0, "Hi", 2);
    RestoreDC(mem, saved);
    SelectObject(mem, oldBmp);
    for (HGDIOBJ h : {(HGDIOBJ)bmp, (HGDIOBJ)br, (HGDIOBJ)pen, (HGDIOBJ)font, (HGDIOBJ)rgn})
      EXPECT_TRUE(DeleteObject(h));
    EXPECT_TRUE(DeleteDC(mem));
  }
  ExpectSameCounts(GetLiveCounts(), base);
}

TEST(GdiDeviceCaps, DisplayAnswersAsA96DpiTrueColourScreen) {
  Canvas c(1, 1);
  EXPECT_EQ(GetDeviceCaps(c.dc, BITSPIXEL), 32);
  EXPECT_EQ(GetDeviceCaps(c.dc, PLANES), 1);
  EXPECT_EQ(GetDeviceCaps(c.dc, LOGPIXELSX), 96);
  EXPECT_EQ(GetDeviceCaps(c.dc, LOGPIXELSY), 96);
  EXPECT_EQ(GetDeviceCaps(c.dc, TECHNOLOGY), DT_RASDISPLAY);
  EXPECT_EQ(GetDeviceCaps(nullptr, BITSPIXEL), 0);
}

} // namespace

// A deleted bitmap's storage serves the next one of its size; bitmaps that start black stay black.
TEST(GdiBitmaps, ReusedStorageStartsBlackWhereBlackIsPromised) {
  HDC mono = CreateCompatibleDC(nullptr);
  struct Case {
    const char *name;
    // A plain function pointer is enough because the lambdas capture nothing; the monochrome DC
    // reaches them as an argument.
    HBITMAP (*make)(HDC mono);
  } cases[] = {
      {"CreateBitmap without bits", [](HDC) { return CreateBitmap(7, 5, 1, 32, nullptr); }},
      {"black-and-white compatible", [](HDC m) { return CreateCompatibleBitmap(m, 7, 5); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    { Canvas painted(7, 5, RGB(255, 255, 255)); } // deleted, its storage kept
    // Made right after a white canvas of the same 7 x 5 size is gone, so pixels left over in
    // reused storage would show up as white in the loop below.
    HBITMAP b = c.make(mono);
    ASSERT_NE(b, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, b);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 7; ++x) ASSERT_EQ(GetPixel(dc, x, y), RGB(0, 0, 0)) << x << "," << y;
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(b);
  }
  DeleteDC(mono);
}
