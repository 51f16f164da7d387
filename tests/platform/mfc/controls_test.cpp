// Trackbar and tooltip wrappers, seen from the messages (and their contents) that reach the
// controls.
#include "mfc_fixture.h"

#include <string>
#include <vector>

namespace {

using mfctest::MfcTest;

// Checks the tooltip, slider and menu wrappers by comparing what they report with what the
// underlying window or menu receives or holds. For the tooltip, TipSpy stands in front of the
// control's procedure, appends a SeenTool to g_tools for each TTM_ADDTOOLA and TTM_RELAYEVENT, and
// forwards through g_tipProc. SetUp empties g_tools because the list outlives the fixture. The
// slider test needs no spy: it sets values and reads them back.
struct SeenTool {
  UINT message;
  UINT uFlags;
  HWND hwnd;
  UINT_PTR uId;
  RECT rect;
  std::string text;
  const MSG *relayed;
};
std::vector<SeenTool> g_tools;
WNDPROC g_tipProc = nullptr;

// Sits in front of the tooltip and copies what each tool message carries.
LRESULT CALLBACK TipSpy(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == TTM_ADDTOOLA || m == TTM_RELAYEVENT) {
    SeenTool s = {m, 0, nullptr, 0, {}, "", nullptr};
    if (m == TTM_ADDTOOLA) {
      const TOOLINFO *ti = (const TOOLINFO *)l;
      s.uFlags = ti->uFlags;
      s.hwnd = ti->hwnd;
      s.uId = ti->uId;
      s.rect = ti->rect;
      // LPSTR_TEXTCALLBACK is a marker value, not the address of a string, so it is ruled out
      // before std::string reads from the pointer. It and null are both recorded as empty text.
      s.text = ti->lpszText != nullptr && ti->lpszText != LPSTR_TEXTCALLBACK ? ti->lpszText : "";
    } else {
      // Only the address is kept, for comparing with the caller's MSG; it must not be read once
      // that MSG is gone.
      s.relayed = (const MSG *)l;
    }
    g_tools.push_back(s);
  }
  return CallWindowProcA(g_tipProc, h, m, w, l);
}

struct ControlsTest : MfcTest {
  HWND top = nullptr;
  void SetUp() override {
    MfcTest::SetUp();
    g_tools.clear();
    top = mfctest::Top();
  }
};

TEST_F(ControlsTest, ToolsAreTheWindowItselfOrARectangleOfIt) {
  HWND text = mfctest::Child(top, "STATIC", "link", {10, 10, 90, 30}, 5);
  CStatic ctl;
  ASSERT_TRUE(ctl.SubclassWindow(text));
  CToolTipCtrl tip;
  ASSERT_TRUE(tip.Create(&ctl));
  EXPECT_EQ(CWnd::FromHandlePermanent(tip.m_hWnd), &tip);
  // The spy goes in after Create, so the count of three below covers just the two AddTool calls
  // and the relay.
  g_tipProc = (WNDPROC)SetWindowLongPtrA(tip.m_hWnd, GWLP_WNDPROC, (LONG_PTR)TipSpy);

  CRect rc(0, 0, 80, 20);
  EXPECT_TRUE(tip.AddTool(&ctl, "https://example.org/", &rc, 1));
  EXPECT_TRUE(tip.AddTool(&ctl, "whole"));
  // The client point (3, 4), shifted by the child's place at (10, 10), gives the 13, 14 in pt.
  MSG msg = {text, WM_MOUSEMOVE, 0, MAKELPARAM(3, 4), 0, {13, 14}};
  tip.RelayEvent(&msg);

  ASSERT_EQ(g_tools.size(), 3u);
  EXPECT_EQ(g_tools[0].uFlags, 0u);
  EXPECT_EQ(g_tools[0].hwnd, text);
  EXPECT_EQ(g_tools[0].uId, 1u);
  EXPECT_TRUE(EqualRect(&g_tools[0].rect, &rc));
  EXPECT_EQ(g_tools[0].text, "https://example.org/");
  EXPECT_EQ(g_tools[1].uFlags, (UINT)TTF_IDISHWND);
  EXPECT_EQ(g_tools[1].hwnd, top); // the tool's parent holds a window tool
  EXPECT_EQ(g_tools[1].uId, (UINT_PTR)text);
  EXPECT_EQ(g_tools[1].text, "whole");
  EXPECT_EQ(g_tools[2].message, (UINT)TTM_RELAYEVENT);
  EXPECT_EQ(g_tools[2].relayed, &msg);

  SetWindowLongPtrA(tip.m_hWnd, GWLP_WNDPROC, (LONG_PTR)g_tipProc);
  // The handle is saved because DestroyWindow clears m_hWnd, and the window itself is checked
  // afterwards.
  HWND hTip = tip.m_hWnd;
  tip.DestroyWindow();
  EXPECT_FALSE(IsWindow(hTip));
  EXPECT_EQ(tip.m_hWnd, nullptr);
}

TEST_F(ControlsTest, ToolsNeedAWindowOnBothSides) {
  CToolTipCtrl tip;
  CStatic none;
  EXPECT_FALSE(tip.AddTool(&none, "x")); // no tooltip window yet
  ASSERT_TRUE(tip.Create(NULL));
  // The tooltip now has a window, so this refusal comes from the tool's side.
  EXPECT_FALSE(tip.AddTool(NULL, "x"));
}

struct RangeCase {
  int nMin, nMax;
};

// The ends are set at full int width, each on its own.
TEST_F(ControlsTest, SliderRangeKeepsEndsBeyondSixteenBits) {
  // Squeezed into signed 16-bit halves, 40000 would come back as -25536 and 70000 as 4464. The
  // step from -179..180 to 875..1080 also sets a new minimum above the old maximum.
  static const RangeCase kCases[] = {{0, 359}, {-179, 180}, {875, 1080}, {-100000, 100000}, {40000, 70000}};
  HWND bar = mfctest::Child(top, TRACKBAR_CLASSA, "", {0, 0, 100, 30}, 9);
  CSliderCtrl slider;
  ASSERT_TRUE(slider.SubclassWindow(bar));
  for (const RangeCase &c : kCases) {
    SCOPED_TRACE(std::to_string(c.nMin) + ".." + std::to_string(c.nMax));
    slider.SetRange(c.nMin, c.nMax, FALSE);
    EXPECT_EQ(slider.GetRangeMin(), c.nMin);
    EXPECT_EQ(slider.GetRangeMax(), c.nMax);
    int nMin = 0, nMax = 0;
    slider.GetRange(nMin, nMax);
    EXPECT_EQ(nMin, c.nMin);
    EXPECT_EQ(nMax, c.nMax);
    // Five past the end must be clamped: for 0..359, 364 becomes 359.
    slider.SetPos(c.nMax + 5);
    EXPECT_EQ(slider.GetPos(), c.nMax);
  }
  slider.SetLineSize(3);
  slider.SetPageSize(30);
  EXPECT_EQ(slider.GetLineSize(), 3);
  EXPECT_EQ(slider.GetPageSize(), 30);
}

TEST_F(ControlsTest, SystemMenuWrapperAppendsToTheWindowsMenu) {
  HWND framed = CreateWindowExA(0, "MfcPlain", "framed", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 0, 0, 200, 100,
                                nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(framed, nullptr);
  CMenu *pMenu = CMenu::FromHandle(GetSystemMenu(framed, FALSE));
  ASSERT_NE(pMenu, nullptr);
  int nBefore = GetMenuItemCount(pMenu->m_hMenu);
  EXPECT_TRUE(pMenu->AppendMenu(MF_SEPARATOR));
  EXPECT_TRUE(pMenu->AppendMenu(MF_STRING, 0x10, "Inf&o"));
  EXPECT_EQ(GetMenuItemCount(pMenu->m_hMenu), nBefore + 2);
  // Positions count from zero, so the separator is at nBefore and the string item right after it.
  EXPECT_EQ(GetMenuItemID(pMenu->m_hMenu, nBefore + 1), 0x10u);
  EXPECT_EQ(CMenu::FromHandle(NULL), nullptr);
  AfxLockTempMaps();
  AfxUnlockTempMaps(TRUE); // the temporary wrapper goes, the menu stays
  EXPECT_TRUE(IsMenu(GetSystemMenu(framed, FALSE)));
  DestroyWindow(framed);
}

} // namespace
