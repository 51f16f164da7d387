// Icons and cursors: the image nearest the standard size, shared and owned handles, and what
// DrawIcon leaves in a bitmap.
#include <windows.h>

#include "w32/gdi_internal.h"
#include "w32/host_backend.h"
#include "w32/resources.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kGreen = RGB(0, 255, 0);

// A 32-bit memory bitmap filled with green, selected into its own DC.
struct Canvas {
  // These initialisers run in declaration order, so the DC and the bitmap exist before
  // SelectObject uses them. Reordering the members would break that.
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bmp = CreateBitmap(80, 80, 1, 32, nullptr);
  HGDIOBJ old = SelectObject(dc, bmp);
  Canvas() {
    HBRUSH green = CreateSolidBrush(kGreen);
    HGDIOBJ ob = SelectObject(dc, green);
    // PATCOPY paints with the brush selected in the DC. The brush is deselected before it is
    // deleted, as GDI objects must not be deleted while selected.
    PatBlt(dc, 0, 0, 80, 80, PATCOPY);
    SelectObject(dc, ob);
    DeleteObject(green);
  }
  ~Canvas() {
    // The bitmap has to leave the DC before it can be deleted, so the original one goes back in
    // first.
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
  }
  COLORREF At(int x, int y) const { return GetPixel(dc, x, y); }
};

HICON AppIcon() { return LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(7)); }

} // namespace

TEST(LoadIcon, TakesTheImageNearestTheStandardSizeAndSharesIt) {
  HICON icon = AppIcon();
  ASSERT_NE(icon, nullptr);
  // A second load must give the same handle, since a shared icon is created once and then reused.
  EXPECT_EQ(AppIcon(), icon);
  w32::CursorImage img;
  ASSERT_TRUE(w32::GetCursorImage(icon, img));
  EXPECT_EQ(img.width, 32); // not the 16 listed first, nor the 48
  EXPECT_EQ(img.height, 32);
  EXPECT_EQ(img.argb[0], 0xFFFF0000u);
  EXPECT_NE(LoadIconA(nullptr, MAKEINTRESOURCEA(7)), icon); // NULL instance: system icons only
  EXPECT_EQ(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(8)), nullptr);
  EXPECT_NE(LoadIconA(nullptr, "NAMED"), icon);
  EXPECT_NE(LoadIconA(GetModuleHandleA(nullptr), "Named"), nullptr);
}

TEST(LoadIcon, CopiesAreOwnedAndCountedSharedOnesAreNot) {
  HICON shared = AppIcon();
  // Counted after the shared icon is loaded, so that loading it cannot shift the baseline.
  size_t before = w32::LiveIconCount();
  EXPECT_TRUE(DestroyIcon(shared)); // harmless on a shared icon
  EXPECT_EQ(AppIcon(), shared);
  HICON copy = CopyIcon(shared);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, shared);
  EXPECT_EQ(w32::LiveIconCount(), before + 1);
  EXPECT_TRUE(DestroyIcon(copy));
  EXPECT_EQ(w32::LiveIconCount(), before);
  // The first DestroyIcon ended the copy's handle, so a second one must fail and not lower the
  // count again.
  EXPECT_FALSE(DestroyIcon(copy)); // stale now
  EXPECT_EQ(CopyIcon(nullptr), nullptr);
}

TEST(StockIcons, SystemIconsAndCursorsExistAndAreNotCounted) {
  size_t before = w32::LiveIconCount();
  for (LPCSTR id : {IDI_APPLICATION, IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK}) {
    HICON icon = LoadIconA(nullptr, id);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(LoadIconA(nullptr, id), icon);
  }
  // The hot spot is the pixel that marks the pointer's position, for example the tip of the arrow
  // at (0, 0).
  struct {
    LPCSTR id;
    POINT hot;
  } cursors[] = {{IDC_ARROW, {0, 0}}, {IDC_HAND, {5, 0}}, {IDC_IBEAM, {3, 8}}, {IDC_WAIT, {5, 6}}};
  for (auto &c : cursors) {
    HCURSOR cur = LoadCursorA(nullptr, c.id);
    ASSERT_NE(cur, nullptr);
    w32::CursorImage img;
    ASSERT_TRUE(w32::GetCursorImage(cur, img));
    EXPECT_EQ(img.hotspot.x, c.hot.x);
    EXPECT_EQ(img.hotspot.y, c.hot.y);
    // Pixels are stored row by row, so (31, 31) is at 31 * width + 31, which is 1023 in an image
    // 32 wide.
    EXPECT_EQ(img.argb[size_t(31) * img.width + 31], 0u); // transparent corner
  }
  EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(1)), nullptr);
  EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCEA(1)), nullptr);
  EXPECT_EQ(w32::LiveIconCount(), before);
}

TEST(DrawIcon, MaskThenInvertOverTheBackground) {
  Canvas c;
  // Taken once the canvas holds its own DC and bitmap, so a difference afterwards comes from
  // DrawIcon alone.
  auto gdiBefore = w32::gdi::GetLiveCounts().Total();
  ASSERT_TRUE(DrawIcon(c.dc, 0, 0, AppIcon()));
  EXPECT_EQ(c.At(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(c.At(1, 1), RGB(255, 0, 0));
  // Here the mask keeps the background and the white image pixel is XORed onto it: 00FF00 ^ FFFFFF
  // = FF00FF.
  EXPECT_EQ(c.At(2, 0), RGB(255, 0, 255)); // inverted green
  EXPECT_EQ(c.At(3, 0), kGreen);           // transparent
  EXPECT_EQ(c.At(20, 20), kGreen);
  EXPECT_EQ(w32::gdi::GetLiveCounts().Total(), gdiBefore); // nothing leaked
}

TEST(DrawIcon, HonoursTheOriginTheClipAndTheSize) {
  {
    Canvas c;
    SetViewportOrgEx(c.dc, 5, 6, nullptr);
    ASSERT_TRUE(DrawIcon(c.dc, 0, 0, AppIcon()));
    // GetPixel also takes logical coordinates, so the origin goes back to zero before the device
    // pixels are read. Icon pixel (0, 0) landed on device pixel (5, 6).
    SetViewportOrgEx(c.dc, 0, 0, nullptr);
    EXPECT_EQ(c.At(5, 6), RGB(255, 0, 0));
    EXPECT_EQ(c.At(0, 0), kGreen);
  }
  {
    Canvas c;
    // The clip covers the single pixel (0, 0), so its neighbour must stay green although the icon
    // has a red pixel there.
    IntersectClipRect(c.dc, 0, 0, 1, 1);
    ASSERT_TRUE(DrawIcon(c.dc, 0, 0, AppIcon()));
    SelectClipRgn(c.dc, nullptr); // GetPixel reads only inside the clip
    EXPECT_EQ(c.At(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(c.At(1, 0), kGreen);
  }
  {
    Canvas c;
    // Drawing 32 pixels as 64 doubles each one: source pixel (1, 1) covers 2 to 3 both ways, the
    // inverting pixel (2, 0) covers x 4 to 5 and y 0 to 1, and the transparent (3, 0) starts at x
    // 6.
    ASSERT_TRUE(DrawIconEx(c.dc, 0, 0, AppIcon(), 64, 64, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(c.At(3, 3), RGB(255, 0, 0));
    EXPECT_EQ(c.At(4, 0), RGB(255, 0, 255));
    EXPECT_EQ(c.At(5, 1), RGB(255, 0, 255));
    EXPECT_EQ(c.At(6, 0), kGreen);
  }
  Canvas c;
  EXPECT_FALSE(DrawIcon(c.dc, 0, 0, nullptr));
  EXPECT_FALSE(DrawIcon(nullptr, 0, 0, AppIcon()));
}
