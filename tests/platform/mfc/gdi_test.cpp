// Device-context and GDI wrappers, seen from the GDI objects alive before and after and from the
// pixels they leave in a memory bitmap.
#include "mfc_fixture.h"

namespace {

using mfctest::MfcTest;
using w32::gdi::GetLiveCounts;

// Tests ownership by counting: live GDI objects are noted before an inner scope, wrappers are
// created inside it, and the counts are compared once the destructors have run. The counts are
// compared with the starting figures, so objects alive beforehand do not matter. The drawing tests
// paint through a wrapper, into a memory bitmap or a window, and read single pixels back. Handles
// a wrapper must not delete are detached before it goes.
struct GdiTest : MfcTest {};

TEST_F(GdiTest, WrappersDeleteWhatTheyOwnAndTemporariesNothing) {
  size_t brushes = GetLiveCounts().brushes;
  size_t fonts = GetLiveCounts().fonts;
  size_t regions = GetLiveCounts().regions;
  HBRUSH hKept = nullptr;
  {
    CBrush brush(RGB(1, 2, 3));
    CRgn rgn;
    ASSERT_TRUE(rgn.CreateEllipticRgn(0, 0, 10, 10));
    CFont font;
    LOGFONT lf = {};
    lf.lfHeight = -12;
    lstrcpyA(lf.lfFaceName, "MS Sans Serif");
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    EXPECT_EQ(GetLiveCounts().brushes, brushes + 1);
    EXPECT_EQ(GetLiveCounts().fonts, fonts + 1);
    EXPECT_EQ(GetLiveCounts().regions, regions + 1);

    CBrush kept(RGB(4, 5, 6));
    hKept = (HBRUSH)kept.Detach(); // no longer the wrapper's to delete
  }
  // Two brushes were made in the scope: the first went with its wrapper, the detached one remains
  // and is deleted by hand below.
  EXPECT_EQ(GetLiveCounts().brushes, brushes + 1);
  EXPECT_EQ(GetLiveCounts().fonts, fonts);
  EXPECT_EQ(GetLiveCounts().regions, regions);

  CBrush *pTemp = CBrush::FromHandle(hKept);
  ASSERT_NE(pTemp, nullptr);
  EXPECT_EQ(pTemp->m_hObject, hKept);
  // A second lookup finds the same temporary instead of making another.
  EXPECT_EQ(CBrush::FromHandle(hKept), pTemp);
  AfxLockTempMaps();
  // pTemp is freed here and must not be used afterwards; hKept stays valid.
  AfxUnlockTempMaps(TRUE);
  EXPECT_EQ(GetObjectType(hKept), (DWORD)OBJ_BRUSH); // the temporary freed, the brush alive
  EXPECT_TRUE(DeleteObject(hKept));
  EXPECT_EQ(GetLiveCounts().brushes, brushes);
}

TEST_F(GdiTest, AttachedObjectIsFoundByItsHandleAndCannotBeAttachedTwice) {
  CFont font;
  LOGFONT lf = {};
  lf.lfHeight = -11;
  ASSERT_TRUE(font.CreateFontIndirect(&lf));
  EXPECT_EQ(CFont::FromHandle((HFONT)font.m_hObject), &font);
  EXPECT_EQ(CGdiObject::FromHandle(font.m_hObject), &font);
  CFont other;
  EXPECT_FALSE(other.Attach(font.m_hObject));
  // The refused object must stay empty, or both destructors would delete the same font.
  EXPECT_EQ(other.m_hObject, nullptr);
  EXPECT_EQ(CFont::FromHandle(NULL), nullptr);
  LOGFONT back = {};
  EXPECT_GT(font.GetLogFont(&back), 0);
  EXPECT_EQ(back.lfHeight, -11);
}

TEST_F(GdiTest, SelectObjectReturnsThePreviousSelectionAndMemoryDcIsDeletedWithItsWrapper) {
  size_t dcs = GetLiveCounts().dcs;
  size_t bitmaps = GetLiveCounts().bitmaps;
  {
    CDC screen;
    // A DC from GetDC has to go back through ReleaseDC, so it is detached below before the
    // wrapper's destructor can delete it.
    screen.Attach(::GetDC(NULL));
    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(&screen));
    CBitmap bmp;
    ASSERT_TRUE(bmp.CreateCompatibleBitmap(&screen, 20, 10));
    HGDIOBJ hDefault = ::GetCurrentObject(mem.m_hDC, OBJ_BITMAP);

    CBitmap *pOld = mem.SelectObject(&bmp);
    ASSERT_NE(pOld, nullptr);
    EXPECT_EQ(pOld->m_hObject, hDefault);
    // Selecting the old bitmap back frees bmp for deletion. bmp is declared after mem and so
    // destroyed first, and a bitmap still selected into a DC cannot be deleted.
    EXPECT_EQ(mem.SelectObject(pOld), &bmp);

    CGdiObject *pOldBrush = mem.SelectStockObject(NULL_BRUSH);
    ASSERT_NE(pOldBrush, nullptr);
    EXPECT_EQ(mem.SelectObject(pOldBrush)->m_hObject, ::GetStockObject(NULL_BRUSH));
    ::ReleaseDC(NULL, screen.Detach());
  }
  EXPECT_EQ(GetLiveCounts().dcs, dcs);
  EXPECT_EQ(GetLiveCounts().bitmaps, bitmaps);
}

TEST_F(GdiTest, FillSolidRectPaintsTheRectangleAndKeepsTheBackgroundColour) {
  CDC screen;
  screen.Attach(::GetDC(NULL));
  CDC mem;
  ASSERT_TRUE(mem.CreateCompatibleDC(&screen));
  CBitmap bmp;
  ASSERT_TRUE(bmp.CreateCompatibleBitmap(&screen, 20, 10));
  CBitmap *pOld = mem.SelectObject(&bmp);
  mem.FillSolidRect(0, 0, 20, 10, RGB(0, 0, 0));
  mem.SetBkColor(RGB(9, 9, 9));

  // Covers x 2 to 5 and y 3 to 4, so (5, 4) is the last pixel inside.
  mem.FillSolidRect(CRect(2, 3, 6, 5), RGB(10, 200, 30));
  EXPECT_EQ(mem.GetPixel(2, 3), RGB(10, 200, 30));
  EXPECT_EQ(mem.GetPixel(5, 4), RGB(10, 200, 30));
  EXPECT_EQ(mem.GetPixel(6, 4), RGB(0, 0, 0)); // right and bottom edges are outside
  EXPECT_EQ(mem.GetPixel(5, 5), RGB(0, 0, 0));
  EXPECT_EQ(GetBkColor(mem.m_hDC), RGB(9, 9, 9));

  // Window origin: logical (100, 100) is the bitmap's (0, 0).
  mem.SetWindowOrg(100, 100);
  // With the origin at (100, 100), logical (101, 102) is device pixel (1, 2), which is read after
  // the origin is reset.
  EXPECT_TRUE(mem.SetPixelV(101, 102, RGB(1, 2, 3)));
  mem.SetWindowOrg(0, 0);
  EXPECT_EQ(mem.GetPixel(1, 2), RGB(1, 2, 3));

  mem.SelectObject(pOld);
  ::ReleaseDC(NULL, screen.Detach());
}

TEST_F(GdiTest, PaintDcBeginsAndEndsThePaintAndClientDcIsReleased) {
  HWND top = mfctest::Top({0, 0, 50, 40});
  CWnd wnd;
  ASSERT_TRUE(wnd.Attach(top));
  // Counted after the window exists, so just the two DC wrappers below can change the number.
  size_t dcs = GetLiveCounts().dcs;
  ::InvalidateRect(top, NULL, FALSE);
  {
    CPaintDC dc(&wnd);
    EXPECT_NE(dc.m_hDC, nullptr);
    EXPECT_EQ(dc.m_hAttribDC, dc.m_hDC);
    EXPECT_FALSE(dc.IsPrinting());
    CRect rcClip;
    dc.GetClipBox(&rcClip);
    // The whole client area was invalidated, so the clip box is all of it.
    EXPECT_EQ(rcClip, CRect(0, 0, 50, 40));
  }
  RECT rcUpdate;
  EXPECT_FALSE(::GetUpdateRect(top, &rcUpdate, FALSE)); // validated by the paint
  {
    CClientDC dc(&wnd);
    dc.FillSolidRect(0, 0, 5, 5, RGB(0, 128, 0));
  }
  EXPECT_EQ(mfctest::WindowPixel(top, 1, 1), RGB(0, 128, 0));
  EXPECT_EQ(GetLiveCounts().dcs, dcs);
  // Otherwise the destructor of wnd would destroy the window.
  wnd.Detach();
}

} // namespace
