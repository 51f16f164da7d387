// The reflected colour query, seen in the pixels a static control leaves on the screen: the
// parent's WM_CTLCOLORSTATIC for a child reaches the child's CtlColor, whose brush and text
// colour the control paints with.
#include "mfc_fixture.h"

namespace {

using mfctest::MfcTest;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class CColouredText : public CStatic {
public:
  BOOL bAnswer = TRUE;
  UINT nCtlColorSeen = 99;
  CBrush m_brush{kRed};
  afx_msg HBRUSH CtlColor(CDC *pDC, UINT nCtlColor) {
    nCtlColorSeen = nCtlColor;
    if (!bAnswer) return NULL;
    pDC->SetTextColor(kBlue);
    pDC->SetBkMode(TRANSPARENT);
    return (HBRUSH)m_brush.m_hObject;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CColouredText, CStatic)
  ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

struct Pixels {
  int red = 0, blue = 0;
};

// Counts the pixels of the two colours in the control's client area.
Pixels Count(HWND ctl) {
  RECT r;
  GetClientRect(ctl, &r);
  Pixels p;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      COLORREF c = mfctest::WindowPixel(ctl, x, y);
      p.red += c == kRed;
      p.blue += c == kBlue;
    }
  return p;
}

struct CtlColorTest : MfcTest {
  HWND top = nullptr, text = nullptr;
  CWnd parent;
  const RECT rcText = {10, 10, 110, 40};
  void SetUp() override {
    MfcTest::SetUp();
    top = mfctest::Top();
    text = mfctest::Child(top, "STATIC", "WWWW", rcText, 5);
    ASSERT_TRUE(parent.SubclassWindow(top));
  }
  void TearDown() override {
    parent.DestroyWindow();
    MfcTest::TearDown();
  }
  Pixels Paint() {
    RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return Count(text);
  }
};

TEST_F(CtlColorTest, ChildsBrushAndTextColourAreUsedForPainting) {
  CColouredText ctl;
  ASSERT_TRUE(ctl.SubclassWindow(text));
  Pixels p = Paint();
  EXPECT_EQ(ctl.nCtlColorSeen, (UINT)CTLCOLOR_STATIC);
  EXPECT_GT(p.blue, 0);                                // the text
  EXPECT_GT(p.red, (rcText.right - rcText.left) * 10); // the background
  EXPECT_EQ(mfctest::WindowPixel(text, rcText.right - rcText.left - 2, rcText.bottom - rcText.top - 2), kRed);
}

TEST_F(CtlColorTest, NullBrushLeavesTheQueryToTheParent) {
  CColouredText ctl;
  ctl.bAnswer = FALSE;
  ASSERT_TRUE(ctl.SubclassWindow(text));
  Pixels p = Paint();
  EXPECT_EQ(ctl.nCtlColorSeen, (UINT)CTLCOLOR_STATIC);
  EXPECT_EQ(p.red, 0);
  EXPECT_EQ(p.blue, 0);
}

TEST_F(CtlColorTest, ChildWithoutTheEntryIsPaintedAsTheParentSays) {
  CStatic ctl;
  ASSERT_TRUE(ctl.SubclassWindow(text));
  Pixels p = Paint();
  EXPECT_EQ(p.red, 0);
  EXPECT_EQ(p.blue, 0);
  EXPECT_EQ(mfctest::WindowPixel(text, rcText.right - rcText.left - 2, rcText.bottom - rcText.top - 2),
            GetSysColor(COLOR_BTNFACE));
}

} // namespace
