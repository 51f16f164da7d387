// Message maps and subclassing, watched from outside: the recorder sits in front of the window's
// original procedure, so it sees exactly the messages that reach that procedure; handlers leave
// marks in the same list.
#include "mfc_fixture.h"
#include "msg_recorder.h"

#include <commctrl.h>

#include <string>

namespace {

using mfctest::MfcTest;
using msgrec::ExpectedMessage;
using msgrec::kLParam;
using msgrec::kWParam;

// Sends messages to wrapped windows and checks which handler gets them, with what arguments, and
// whether they go on to the original procedure. SetUp puts the recorder on the child before a test
// subclasses it, so AfxWndProc ends up outermost and the recorder sees only what the message maps
// let through. Handlers are methods of window objects and do not know the fixture, so they reach
// its recorder through g_rec and leave their marks in the same ordered list. Tests that compare a
// sequence clear the list first, so that just their own messages are in it.
msgrec::MessageRecorder *g_rec = nullptr;

class CBaseWnd : public CWnd {
public:
  // Does not call Default, so a WM_SIZE ends here and the original procedure must not see it.
  afx_msg void OnSize(UINT nType, int cx, int cy) { g_rec->Mark(WM_SIZE, "base"); }
  // Hidden by the derived class's entry for the same message; its mark would show up if the maps
  // were searched from the base upwards.
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) { g_rec->Mark(WM_KEYDOWN, "base"); }
  afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
    g_rec->Mark(WM_KEYUP, "base");
    // Default hands the message being handled, with its parameters unchanged, to the procedure
    // that was there before subclassing.
    Default();
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
  ON_WM_SIZE()
  ON_WM_KEYDOWN()
  ON_WM_KEYUP()
END_MESSAGE_MAP()

class CDerivedWnd : public CBaseWnd {
public:
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    g_rec->Mark(WM_KEYDOWN, "derived");
    Default();
  }
  void PreSubclassWindow() override {
    ++nPreSubclass;
    // Records the procedure and the map entry as they are during the hook, because both could look
    // different once SubclassWindow has returned.
    procDuringPreSubclass = (WNDPROC)GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC);
    permanentDuringPreSubclass = CWnd::FromHandlePermanent(m_hWnd);
  }
  int nPreSubclass = 0;
  WNDPROC procDuringPreSubclass = nullptr;
  CWnd *permanentDuringPreSubclass = nullptr;
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()

struct MessageMapTest : MfcTest {
  msgrec::MessageRecorder rec;
  HWND top = nullptr, child = nullptr;
  void SetUp() override {
    MfcTest::SetUp();
    g_rec = &rec;
    top = mfctest::Top();
    child = mfctest::Child(top, "MfcPlain", "child", {10, 10, 60, 40}, 7);
    rec.Watch(child, "orig");
    // Drops what was recorded while the windows were being set up.
    rec.Clear();
  }
  void TearDown() override {
    // The window objects are locals of the test bodies and are gone by now, so no handler is left
    // that would use the pointer.
    g_rec = nullptr;
    MfcTest::TearDown();
  }
};

TEST_F(MessageMapTest, MostDerivedHandlerThenBaseMapsThenOriginalProcedure) {
  CDerivedWnd wnd;
  ASSERT_TRUE(wnd.SubclassWindow(child));
  // Subclassing may itself cause messages, which do not belong to the sequence below.
  rec.Clear();

  SendMessageA(child, WM_KEYDOWN, VK_LEFT, 1);       // derived handler, which chains to Default
  SendMessageA(child, WM_SIZE, 0, MAKELPARAM(5, 6)); // only the base map names it; no Default
  SendMessageA(child, WM_KEYUP, VK_LEFT, 2);         // base handler, then Default
  SendMessageA(child, WM_USER + 1, 3, 4);            // in no map: straight to the original procedure

  // One list holds marks and messages, so it proves the order too: the derived mark comes before
  // the original procedure's entry. WM_SIZE has no "orig" row because its handler never calls
  // Default.
  static const ExpectedMessage kSeq[] = {
      {WM_KEYDOWN, 0, 0, 0, "derived"},
      {WM_KEYDOWN, kWParam | kLParam, VK_LEFT, 1, "orig"},
      {WM_SIZE, 0, 0, 0, "base"},
      {WM_KEYUP, 0, 0, 0, "base"},
      {WM_KEYUP, kWParam | kLParam, VK_LEFT, 2, "orig"},
      {WM_USER + 1, kWParam | kLParam, 3, 4, "orig"},
  };
  EXPECT_TRUE(rec.Matches(kSeq));
}

TEST_F(MessageMapTest, SubclassingKeepsTheOriginalProcedureAndUnsubclassingRestoresIt) {
  // This is the procedure in place after the recorder was put on, and it is the one unsubclassing
  // has to bring back.
  WNDPROC original = (WNDPROC)GetWindowLongPtrA(child, GWLP_WNDPROC);
  CDerivedWnd wnd;
  ASSERT_TRUE(wnd.SubclassWindow(child));

  // PreSubclassWindow ran once, with the object attached and the window not yet rerouted.
  EXPECT_EQ(wnd.nPreSubclass, 1);
  EXPECT_EQ(wnd.procDuringPreSubclass, original);
  EXPECT_EQ(wnd.permanentDuringPreSubclass, &wnd);
  EXPECT_EQ((WNDPROC)GetWindowLongPtrA(child, GWLP_WNDPROC), AfxWndProc);
  EXPECT_EQ(CWnd::FromHandlePermanent(child), &wnd);
  EXPECT_EQ(CWnd::FromHandle(child), &wnd);

  // A window can belong to one object only.
  CDerivedWnd other;
  EXPECT_FALSE(other.SubclassWindow(child));
  // If the refused object kept the handle, its destructor would destroy a window that belongs to
  // wnd.
  EXPECT_EQ(other.m_hWnd, nullptr);
  EXPECT_EQ(CWnd::FromHandlePermanent(child), &wnd);

  // Gives the handle back and leaves wnd without a window, so its destructor does not destroy the
  // child.
  EXPECT_EQ(wnd.UnsubclassWindow(), child);
  EXPECT_EQ((WNDPROC)GetWindowLongPtrA(child, GWLP_WNDPROC), original);
  EXPECT_EQ(CWnd::FromHandlePermanent(child), nullptr);
  rec.Clear();
  SendMessageA(child, WM_KEYDOWN, VK_RIGHT, 0);
  // No "derived" row: the object is out of the path, although it still exists.
  static const ExpectedMessage kSeq[] = {{WM_KEYDOWN, kWParam, VK_RIGHT, 0, "orig"}};
  EXPECT_TRUE(rec.Matches(kSeq));
}

TEST_F(MessageMapTest, DestroyedWindowLetsGoOfItsObject) {
  CDerivedWnd wnd;
  ASSERT_TRUE(wnd.SubclassWindow(child));
  // Destroyed through the plain API, not through the object, which must still drop its handle;
  // otherwise it would be left with one that names no window.
  DestroyWindow(child);
  EXPECT_EQ(wnd.m_hWnd, nullptr);
  EXPECT_EQ(CWnd::FromHandlePermanent(child), nullptr);
}

TEST_F(MessageMapTest, ObjectGoingOutOfScopeDestroysItsWindow) {
  {
    CDerivedWnd wnd;
    ASSERT_TRUE(wnd.SubclassWindow(child));
  }
  EXPECT_FALSE(IsWindow(child));
}

TEST_F(MessageMapTest, BadHandlesAreRefused) {
  CDerivedWnd wnd;
  EXPECT_FALSE(wnd.SubclassWindow(nullptr));
  // A handle that was valid once: it is not null, so a null check alone would let it pass.
  HWND gone = mfctest::Child(top, "MfcPlain", "gone", {0, 0, 5, 5}, 8);
  DestroyWindow(gone);
  EXPECT_FALSE(wnd.SubclassWindow(gone));
  // Both refusals come before the hook, so a derived class never sees PreSubclassWindow without a
  // usable window.
  EXPECT_EQ(wnd.nPreSubclass, 0);
  EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);
}

TEST_F(MessageMapTest, TemporaryWrappersAreSharedAndFreedAtIdleWithoutTheirWindow) {
  // The child is not subclassed here, so no permanent object exists and FromHandle makes a
  // temporary one. It does not enter the permanent map, as the lookup below shows.
  CWnd *pTemp = CWnd::FromHandle(child);
  ASSERT_NE(pTemp, nullptr);
  EXPECT_EQ(pTemp->m_hWnd, child);
  EXPECT_EQ(CWnd::FromHandle(child), pTemp);
  EXPECT_EQ(CWnd::FromHandlePermanent(child), nullptr);
  AfxLockTempMaps();
  // Frees the temporaries; pTemp must not be used after this.
  AfxUnlockTempMaps(TRUE);
  EXPECT_TRUE(IsWindow(child)); // freeing the wrapper left the window alone
}

// Each handler shows the arguments it was given; the table gives the message as it is sent.
class CArgsWnd : public CWnd {
public:
  std::string seen;
  afx_msg void OnSize(UINT nType, int cx, int cy) { seen = Fmt("OnSize %u %d %d", nType, cx, cy); }
  // The casts are needed because the members of a point are long, while %d reads an int.
  afx_msg void OnMouseMove(UINT nFlags, CPoint pt) { seen = Fmt("OnMouseMove %u %d %d", nFlags, (int)pt.x, (int)pt.y); }
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    seen = Fmt("OnKeyDown %u %u %u", nChar, nRepCnt, nFlags);
  }
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    seen = Fmt("OnMouseWheel %u %d %d %d", nFlags, zDelta, (int)pt.x, (int)pt.y);
    // A value that a default result is unlikely to match, so getting 5 back from SendMessage shows
    // that the handler's return value is the message's result.
    return 5;
  }
  afx_msg BOOL OnSetCursor(CWnd *pWnd, UINT nHitTest, UINT message) {
    // "self" means that the handle in wParam was turned into the permanent object, not into a
    // temporary wrapper for the same window.
    seen = Fmt("OnSetCursor %s %d %u", pWnd == this ? "self" : "other", (int)nHitTest, message);
    return TRUE;
  }
  afx_msg UINT OnNcHitTest(CPoint pt) {
    seen = Fmt("OnNcHitTest %d %d", (int)pt.x, (int)pt.y);
    // HTTRANSPARENT is -1, which becomes 0xFFFFFFFF as a UINT. Widened without its sign to a
    // 64-bit LRESULT it would be 4294967295, so the map has to restore the sign.
    return (UINT)HTTRANSPARENT;
  }
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar *pScrollBar) {
    // Only the address is compared. The object behind it is this CArgsWnd, so the pointer must not
    // be used as a scroll bar.
    seen = Fmt("OnHScroll %u %u %s", nSBCode, nPos, (CWnd *)pScrollBar == this ? "self" : "other");
  }
  afx_msg void OnSysCommand(UINT nID, LPARAM lParam) { seen = Fmt("OnSysCommand %X %ld", nID, (long)lParam); }
  afx_msg void OnSetFocus(CWnd *pOldWnd) { seen = Fmt("OnSetFocus %s", pOldWnd == nullptr ? "null" : "wnd"); }
  afx_msg void OnCaptureChanged(CWnd *pWnd) { seen = Fmt("OnCaptureChanged %s", pWnd == this ? "self" : "other"); }
  afx_msg HCURSOR OnQueryDragIcon() {
    seen = "OnQueryDragIcon";
    // Not a real cursor; it is only compared as the message's result.
    return (HCURSOR)(INT_PTR)0x1234;
  }
  DECLARE_MESSAGE_MAP()

private:
  // The arguments go straight to snprintf, so their types must match the format. Text beyond 127
  // characters is cut off.
  template <class... A> static std::string Fmt(const char *f, A... a) {
    char buf[128];
    snprintf(buf, sizeof buf, f, a...);
    return buf;
  }
};

BEGIN_MESSAGE_MAP(CArgsWnd, CWnd)
  ON_WM_SIZE()
  ON_WM_MOUSEMOVE()
  ON_WM_KEYDOWN()
  ON_WM_MOUSEWHEEL()
  ON_WM_SETCURSOR()
  ON_WM_NCHITTEST()
  ON_WM_HSCROLL()
  ON_WM_SYSCOMMAND()
  ON_WM_SETFOCUS()
  ON_WM_CAPTURECHANGED()
  ON_WM_QUERYDRAGICON()
END_MESSAGE_MAP()

constexpr LPARAM kSelf = -1; // stands for the window's own handle

// One message as it is sent, the text the handler should leave and the result SendMessage should
// give. A parameter equal to kSelf is replaced by the child's handle in the loop, because the
// handle is not known when the static table is written.
struct ArgsCase {
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
  const char *seen;
  LRESULT result;
};

TEST_F(MessageMapTest, HandlersGetTheArgumentsTheirSignaturesName) {
  // The numbers follow from splitting the parameters. In WM_KEYDOWN, 0x01490003 has low word 3,
  // the repeat count, and high word 0x0149, which is 329, the flags. Mouse coordinates are signed
  // words, so -5 and -7 stay negative, while the scroll position is unsigned: -179 arrives as
  // 65536 - 179 = 65357.
  static const ArgsCase kCases[] = {
      {WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(640, 480), "OnSize 2 640 480", 0},
      {WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-5, -7), "OnMouseMove 1 -5 -7", 0},
      {WM_KEYDOWN, VK_PRIOR, 0x01490003, "OnKeyDown 33 3 329", 0},
      {WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, -120), MAKELPARAM(300, -20), "OnMouseWheel 4 -120 300 -20", 5},
      {WM_SETCURSOR, (WPARAM)kSelf, MAKELPARAM(HTERROR, WM_LBUTTONDOWN), "OnSetCursor self -2 513", 1},
      // Negative hit-test codes keep their sign in the message's result.
      {WM_NCHITTEST, 0, MAKELPARAM(-3, 700), "OnNcHitTest -3 700", HTTRANSPARENT},
      // The position is the high word as it stands: 0xFF4D for a position of -179.
      {WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, -179), kSelf, "OnHScroll 5 65357 self", 0},
      {WM_SYSCOMMAND, SC_CLOSE, 77, "OnSysCommand F060 77", 0},
      {WM_SETFOCUS, 0, 0, "OnSetFocus null", 0},
      {WM_CAPTURECHANGED, 0, kSelf, "OnCaptureChanged self", 0},
      {WM_QUERYDRAGICON, 0, 0, "OnQueryDragIcon", 0x1234},
  };
  CArgsWnd wnd;
  ASSERT_TRUE(wnd.SubclassWindow(child));
  for (const ArgsCase &c : kCases) {
    SCOPED_TRACE(c.seen);
    // Cleared for each case, so a message that no handler took leaves an empty string and not the
    // text of the case before.
    wnd.seen.clear();
    WPARAM w = c.wParam == (WPARAM)kSelf ? (WPARAM)child : c.wParam;
    LPARAM l = c.lParam == kSelf ? (LPARAM)child : c.lParam;
    EXPECT_EQ(SendMessageA(child, c.msg, w, l), c.result);
    EXPECT_EQ(wnd.seen, c.seen);
  }
}

// A command goes to the ON_COMMAND entry for its identifier, in the class's map or a base's.
class CCommandWnd : public CWnd {
public:
  // Counters rather than flags, so that a command delivered twice would be noticed.
  int nOk = 0, nOther = 0;
  afx_msg void OnOk() { ++nOk; }
  afx_msg void OnOther() { ++nOther; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CCommandWnd, CWnd)
  ON_COMMAND(IDOK, OnOk)
  ON_COMMAND(500, OnOther)
END_MESSAGE_MAP()

TEST_F(MessageMapTest, CommandsReachTheirEntriesAndOthersTheOriginalProcedure) {
  CCommandWnd wnd;
  ASSERT_TRUE(wnd.SubclassWindow(child));
  rec.Clear();
  SendMessageA(child, WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);          // menu command
  SendMessageA(child, WM_COMMAND, MAKEWPARAM(500, 1), 0);           // accelerator
  // A non-null lParam marks a control's notification, and the high word is then its code. Code 1
  // is not the plain command code 0, so the entry for 500 does not match, although the accelerator
  // above with the same wParam did.
  SendMessageA(child, WM_COMMAND, MAKEWPARAM(500, 1), (LPARAM)top); // a control's code 1: no entry
  SendMessageA(child, WM_COMMAND, MAKEWPARAM(501, 0), 0);           // no entry
  EXPECT_EQ(wnd.nOk, 1);
  EXPECT_EQ(wnd.nOther, 1);
  // The two handled commands are absent because their entries consumed them. The rows compare
  // wParam alone: the first message was sent with a window handle in lParam, which the 0 here does
  // not contradict.
  static const ExpectedMessage kSeq[] = {
      {WM_COMMAND, kWParam, MAKEWPARAM(500, 1), 0, "orig"},
      {WM_COMMAND, kWParam, MAKEWPARAM(501, 0), 0, "orig"},
  };
  EXPECT_TRUE(rec.Matches(kSeq));
}

// Needs no fixture, because class information belongs to the class and the slider never gets a
// window.
TEST(RuntimeClass, IsKindOfFollowsTheDeclaredBases) {
  CSliderCtrl slider;
  EXPECT_TRUE(slider.IsKindOf(RUNTIME_CLASS(CSliderCtrl)));
  EXPECT_TRUE(slider.IsKindOf(RUNTIME_CLASS(CWnd)));
  EXPECT_TRUE(slider.IsKindOf(RUNTIME_CLASS(CObject)));
  // CStatic is derived from CWnd as well, but a sibling is not a base.
  EXPECT_FALSE(slider.IsKindOf(RUNTIME_CLASS(CStatic)));
  EXPECT_FALSE(slider.IsKindOf(nullptr));
  EXPECT_STREQ(slider.GetRuntimeClass()->m_lpszClassName, "CSliderCtrl");
  // Descriptors are compared by address, which works because each class has a single one.
  EXPECT_EQ(slider.GetRuntimeClass()->m_pBaseClass, RUNTIME_CLASS(CWnd));
  // 0xFFFF is the schema of a class that is declared without serialisation.
  EXPECT_EQ(slider.GetRuntimeClass()->m_wSchema, 0xFFFFu);
}

} // namespace
