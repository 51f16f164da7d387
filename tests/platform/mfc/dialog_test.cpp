// Modal dialogs from a template, dialog data exchange and the pre-translation walk, seen from the
// trackbar's state, the dialog's result and the order of calls.
#include "mfc_fixture.h"

#include "fixture_ids.h"
#include "../win32/controls/template_builder.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using mfctest::MfcTest;

// Runs modal dialogs to their end and checks DoModal's result, the exchanged values, the cleared
// handles and the window's place. DoModal blocks, so tests that act inside a dialog hand it a
// lambda in onInit, called from OnInitDialog; it changes controls and then either ends the dialog
// or posts a message for the modal loop to fetch. CFixtureDlg exchanges one value with a trackbar,
// while its child controls record when they are attached and which messages pass them. g_calls
// collects the order of calls across these objects, so SetUp empties it.
std::vector<std::string> g_calls;

class CCountingSlider : public CSliderCtrl {
public:
  int nPreSubclass = 0;
  // Starts at -1, which differs from the expected 0, so a hook that never ran is not mistaken for
  // one that read position 0.
  int nPosAtPreSubclass = -1;
  void PreSubclassWindow() override {
    ++nPreSubclass;
    nPosAtPreSubclass = (int)SendMessage(TBM_GETPOS);
  }
};

class CWatchText : public CStatic {
public:
  BOOL bTakeIt = FALSE;
  // TRUE stops the walk: the dialog is not asked and the message is not dispatched. That happens
  // just for WM_APP with bTakeIt set; otherwise the message goes on to the parent and then to
  // OnApp.
  BOOL PreTranslateMessage(MSG *pMsg) override {
    if (pMsg->message == WM_APP) g_calls.push_back("text: pre-translate");
    return pMsg->message == WM_APP && bTakeIt;
  }
  afx_msg LRESULT OnApp(WPARAM, LPARAM) {
    g_calls.push_back("text: dispatched");
    // Posted rather than sent, so this handler returns before the dialog starts to close. The
    // cancel is also what ends the loop in the test that lets WM_APP through.
    GetParent()->PostMessage(WM_COMMAND, IDCANCEL);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CWatchText, CStatic)
  ON_MESSAGE(WM_APP, OnApp)
END_MESSAGE_MAP()

class CFixtureDlg : public CDialog {
public:
  CFixtureDlg() : CDialog(IDD_FIXTURE) {}
  CCountingSlider m_slider;
  CWatchText m_text;
  int m_nValue = 42;
  std::function<void(CFixtureDlg &)> onInit; // runs after the loading exchange

  // One function serves both directions, and pDX decides whether m_nValue goes to the trackbar or
  // comes back from it. The slider is attached before its value is exchanged, which is why
  // PreSubclassWindow still finds position 0 rather than 42.
  void DoDataExchange(CDataExchange *pDX) override {
    DDX_Control(pDX, IDC_FIXTURE_SLIDER, m_slider);
    DDX_Control(pDX, IDC_FIXTURE_TEXT, m_text);
    DDX_Slider(pDX, IDC_FIXTURE_SLIDER, m_nValue);
  }
  BOOL OnInitDialog() override {
    // The base call runs the loading exchange, so it has to come first: onInit uses m_slider and
    // m_text, which have no windows before that.
    CDialog::OnInitDialog();
    if (onInit) onInit(*this);
    return TRUE;
  }
  BOOL PreTranslateMessage(MSG *pMsg) override {
    if (pMsg->message == WM_APP) g_calls.push_back("dialog: pre-translate");
    // The override only notes the message; whether it is taken is left to the base class.
    return CDialog::PreTranslateMessage(pMsg);
  }
};

struct DialogTest : MfcTest {
  void SetUp() override {
    MfcTest::SetUp();
    g_calls.clear();
  }
};

TEST_F(DialogTest, LoadingAttachesOnceAndSetsTheTrackbarThenOkSavesAndEndsWithIdok) {
  CFixtureDlg dlg;
  int nPosAfterInit = -1;
  int nPreSubclassAfterAgain = -1;
  dlg.onInit = [&](CFixtureDlg &d) {
    nPosAfterInit = (int)d.m_slider.SendMessage(TBM_GETPOS);
    d.UpdateData(FALSE); // a second exchange: no second attaching
    nPreSubclassAfterAgain = d.m_slider.nPreSubclass;
    // Sent straight to the control, so m_nValue stays 42 until OK runs the saving exchange and
    // reads 77.
    d.m_slider.SendMessage(TBM_SETPOS, TRUE, 77);
    // The modal loop has not started yet; the posted command waits in the queue until it does.
    d.PostMessage(WM_COMMAND, IDOK);
  };
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_slider.nPreSubclass, 1);
  EXPECT_EQ(nPreSubclassAfterAgain, 1);
  EXPECT_EQ(dlg.m_slider.nPosAtPreSubclass, 0); // attached before the value was exchanged
  EXPECT_EQ(nPosAfterInit, 42);
  EXPECT_EQ(dlg.m_nValue, 77); // read back on OK
  EXPECT_EQ(dlg.m_hWnd, nullptr);
  EXPECT_EQ(dlg.m_slider.m_hWnd, nullptr); // its window went with the dialog
}

TEST_F(DialogTest, CancelEndsWithIdcancelAndSavesNothing) {
  CFixtureDlg dlg;
  dlg.onInit = [](CFixtureDlg &d) {
    // Moves the trackbar alone. Cancel runs no saving exchange, so the member keeps the 42 it was
    // loaded from.
    d.m_slider.SendMessage(TBM_SETPOS, TRUE, 13);
    d.PostMessage(WM_COMMAND, IDCANCEL);
  };
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.m_nValue, 42);
}

TEST_F(DialogTest, EndDialogDuringInitialisationSkipsTheLoop) {
  CFixtureDlg dlg;
  // 1234 is no button's identifier, so DoModal can only have got it from this call.
  dlg.onInit = [](CFixtureDlg &d) { d.EndDialog(1234); };
  EXPECT_EQ(dlg.DoModal(), 1234);
}

TEST_F(DialogTest, SavingReadsBackThePositionTheTrackbarClamped) {
  // Loading a value outside the trackbar's range leaves the clamped position, which saving reads.
  CFixtureDlg dlg;
  // Loading sends 1000 to a trackbar that stops at 100. The member still holds 1000 until
  // UpdateData(TRUE) replaces it with the control's 100.
  dlg.m_nValue = 1000;
  int nSaved = 0;
  dlg.onInit = [&](CFixtureDlg &d) {
    d.UpdateData(TRUE);
    nSaved = d.m_nValue;
    d.EndDialog(IDOK);
  };
  dlg.DoModal();
  EXPECT_EQ(nSaved, 100); // the trackbar's default range is 0..100
}

TEST_F(DialogTest, QuitEndsTheLoopWithMinusOneAndIsLeftForTheOuterLoop) {
  CFixtureDlg dlg;
  // The quit message waits in the queue and is met by the dialog's loop, which must give up
  // without swallowing it.
  dlg.onInit = [](CFixtureDlg &) { PostQuitMessage(5); };
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_EQ(dlg.m_hWnd, nullptr);
  MSG msg;
  // PM_REMOVE also clears the quit from the thread's queue, where it would end the next test's
  // modal loop. The exit code 5 shows that the message was passed on with its value.
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 5u);
}

// Something other than EndDialog destroys the window: the loop ends instead of waiting forever.
class CDoomedDlg : public CFixtureDlg {
public:
  // Destroys the window through the plain API, so no result is ever set by EndDialog and DoModal
  // has to report -1.
  afx_msg LRESULT OnApp(WPARAM, LPARAM) {
    ::DestroyWindow(m_hWnd);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CDoomedDlg, CFixtureDlg)
  ON_MESSAGE(WM_APP, OnApp)
END_MESSAGE_MAP()

TEST_F(DialogTest, WindowDestroyedUnderTheLoopEndsItWithMinusOne) {
  CDoomedDlg dlg;
  // Posted, so the window is destroyed while the loop runs and not during OnInitDialog.
  dlg.onInit = [](CFixtureDlg &d) { d.PostMessage(WM_APP); };
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_EQ(dlg.m_hWnd, nullptr);
  EXPECT_EQ(dlg.m_slider.m_hWnd, nullptr);
}

TEST_F(DialogTest, MissingItemFailsTheExchangeWithoutAttaching) {
  struct CBadDlg : CFixtureDlg {
    CSliderCtrl m_missing;
    BOOL bResult = TRUE;
    void DoDataExchange(CDataExchange *pDX) override {
      // The missing item comes ahead of the base class's exchange. If the failure did not stop the
      // function here, the base lines would attach m_slider and nPreSubclass would become 1.
      DDX_Control(pDX, 4711, m_missing);
      CFixtureDlg::DoDataExchange(pDX);
    }
  } dlg;
  // The lambda captures dlg because its parameter is a CFixtureDlg, which has no bResult. The
  // exchange has already failed once, in OnInitDialog, and the dialog still gets as far as this
  // call.
  dlg.onInit = [&dlg](CFixtureDlg &d) {
    dlg.bResult = d.UpdateData(FALSE);
    d.EndDialog(IDCANCEL);
  };
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_FALSE(dlg.bResult);
  EXPECT_EQ(dlg.m_slider.nPreSubclass, 0); // the exchange stopped at the missing item
}

TEST_F(DialogTest, MissingTemplateGivesMinusOne) {
  CDialog dlg(999u);
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST_F(DialogTest, OwnerIsDisabledWhileTheDialogRunsThenEnabledAndActive) {
  HWND owner = mfctest::Top();
  CWnd ownerWnd;
  ASSERT_TRUE(ownerWnd.Attach(owner));
  CFixtureDlg dlg;
  // Set directly, since CFixtureDlg's constructor passes on just the template identifier.
  dlg.m_pParentWnd = &ownerWnd;
  BOOL bEnabledDuring = TRUE;
  HWND hOwnerDuring = nullptr;
  dlg.onInit = [&](CFixtureDlg &d) {
    // Both facts hold only while the dialog is up, so they are noted here and checked after
    // DoModal returns. The owner is already disabled at this point.
    bEnabledDuring = IsWindowEnabled(owner);
    hOwnerDuring = GetWindow(d.m_hWnd, GW_OWNER);
    d.EndDialog(IDOK);
  };
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_FALSE(bEnabledDuring);
  EXPECT_EQ(hOwnerDuring, owner);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(GetActiveWindow(), owner); // the owner is active again
  // Without this, ownerWnd would still hold the owner's window when it goes out of scope and would
  // destroy it.
  ownerWnd.Detach();
}

// A modal dialog from a template in memory that notes where it is at the end of OnInitDialog and
// where it is once it runs (at a message it posts itself then).
class CPlacedDlg : public CDialog {
public:
  std::function<void(CPlacedDlg &)> onInit;
  CRect rectAtInit, rectRunning;
  CRect rectTemplate;     // the template's position, made pixels at init
  CPoint ptClientRunning; // the client area's top-left on the screen
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // Runs before the rectangle is noted, so a move made by the lambda is part of rectAtInit.
    if (onInit) onInit(*this);
    GetWindowRect(&rectAtInit);
    ::MapDialogRect(m_hWnd, &rectTemplate);
    PostMessage(WM_APP);
    return TRUE;
  }
  afx_msg LRESULT OnApp(WPARAM, LPARAM) {
    GetWindowRect(&rectRunning);
    // (0, 0) is the client area's own corner; ClientToScreen converts it in place.
    ptClientRunning = CPoint(0, 0);
    ClientToScreen(&ptClientRunning);
    EndDialog(IDOK);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CPlacedDlg, CDialog)
  ON_MESSAGE(WM_APP, OnApp)
END_MESSAGE_MAP()

std::pair<long, long> TopLeft(const RECT &r) { return {r.left, r.top}; }
std::pair<long, long> Size(const RECT &r) { return {r.right - r.left, r.bottom - r.top}; }

// The middle of `r` within half a pixel of the middle of `area`.
::testing::AssertionResult CentredIn(const RECT &r, const RECT &area) {
  // Sums of opposite edges are twice the middle, which avoids rounding in a division. For edges 10
  // and 110 against 0 and 121 the sums are 120 and 121: a difference of 1, half a pixel, still
  // passes.
  if (std::abs(r.left + r.right - area.left - area.right) <= 1 &&
      std::abs(r.top + r.bottom - area.top - area.bottom) <= 1)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom
                                       << "} is not centred in {" << area.left << ", " << area.top << ", " << area.right
                                       << ", " << area.bottom << "}";
}

TEST_F(DialogTest, ATemplateAtTheOriginLeavesThePlaceToTheFrameworkWhichCentresTheDialog) {
  // The owner, where there is one, is a frameless window off the middle of the work area, so that
  // centred on it and centred in the work area differ.
  RECT work;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
  // The places a case can expect. The Client values compare the client area's corner, because a
  // template position fixes the client area and not the outer frame; the others look at the whole
  // window.
  enum Where {
    InWorkArea,
    OnOwner,
    AtScreenOrigin,
    ClientAtOwnerOrigin,
    ClientAtTemplateFromOwner,
    AsAtInit,
    At37x41,
    AtRightEdge
  };
  struct Case {
    const char *name;
    int owner; // 0 none, 1 visible, 2 hidden, 3 half past the right edge of the work area
    DWORD style;
    short x, y;
    std::function<void(CPlacedDlg &)> onInit;
    Where where;
    bool classic = false; // DLGTEMPLATE rather than DLGTEMPLATEEX
  };
  // Declared ahead of the table because the last case's lambda captures it by reference. It is
  // null while the table is built and holds the current owner when the lambda runs.
  HWND owner = NULL;
  // Centring needs a template at 0, 0 without a positioning style. It goes by the owner if that is
  // visible, else by the work area. The last three cases meet this and still expect no centring:
  // moving or showing the dialog, or enabling its owner, in OnInitDialog leaves it where it is.
  const Case kCases[] = {
      {"no owner", 0, 0, 0, 0, nullptr, InWorkArea},
      {"no owner, WS_VISIBLE", 0, WS_VISIBLE, 0, 0, nullptr, InWorkArea},
      {"owned", 1, 0, 0, 0, nullptr, OnOwner},
      {"owned, WS_VISIBLE", 1, WS_VISIBLE, 0, 0, nullptr, OnOwner},
      {"owned, classic template", 1, 0, 0, 0, nullptr, OnOwner, true},
      {"hidden owner", 2, 0, 0, 0, nullptr, InWorkArea},
      {"owner past the edge", 3, 0, 0, 0, nullptr, AtRightEdge},
      {"DS_CENTER", 1, DS_CENTER, 0, 0, nullptr, InWorkArea},
      {"DS_ABSALIGN", 1, DS_ABSALIGN, 0, 0, nullptr, AtScreenOrigin},
      {"DS_CENTERMOUSE", 1, DS_CENTERMOUSE, 0, 0, nullptr, AsAtInit},
      {"template at 4, 0", 1, 0, 4, 0, nullptr, ClientAtTemplateFromOwner},
      {"template at 0, 2", 1, 0, 0, 2, nullptr, ClientAtTemplateFromOwner},
      {"moved in OnInitDialog", 1, 0, 0, 0, [](CPlacedDlg &d) { d.MoveWindow(37, 41, 120, 90); }, At37x41},
      {"shown in OnInitDialog", 1, 0, 0, 0, [](CPlacedDlg &d) { d.ShowWindow(SW_SHOWNA); }, ClientAtOwnerOrigin},
      {"owner enabled in OnInitDialog", 1, 0, 0, 0, [&owner](CPlacedDlg &) { ::EnableWindow(owner, TRUE); },
       ClientAtOwnerOrigin},
  };
  const int midX = (work.left + work.right) / 2;
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.name);
    // 280 wide with its middle 160 left of midX: in a work area 0..1920 wide, the owner spans
    // 660..940 around 800, not 960.
    RECT ownerRect = {midX - 300, work.top + 40, midX - 20, work.top + 240};
    // The owner's middle lies exactly on the right edge, so a dialog centred on it would hang half
    // outside. It is expected to be pushed back until its right side touches the edge, with its
    // vertical centring kept.
    if (c.owner == 3) ownerRect = {work.right - 100, work.top + 40, work.right + 100, work.top + 240};
    // WS_POPUP without a frame makes the owner's client corner equal its window corner, so
    // ownerRect can serve for both kinds of comparison.
    owner = c.owner ? mfctest::Top(ownerRect, WS_POPUP | (c.owner == 2 ? 0 : WS_VISIBLE)) : NULL;
    CWnd ownerWnd;
    if (owner) {
      ASSERT_TRUE(ownerWnd.Attach(owner));
    }
    test::DialogDef def;
    def.extended = !c.classic;
    def.style |= c.style;
    def.x = c.x, def.y = c.y;
    def.cx = 120, def.cy = 60;
    def.items = {{WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 35, 40, 50, 14, IDOK, "Button", "OK"}};
    test::TemplateBytes bytes(def);
    CPlacedDlg dlg;
    // An empty rectangle that carries only the position in dialog units; MapDialogRect scales it
    // when the dialog starts.
    dlg.rectTemplate = CRect(c.x, c.y, c.x, c.y);
    ASSERT_TRUE(dlg.InitModalIndirect(bytes.get(), owner ? &ownerWnd : NULL));
    dlg.onInit = c.onInit;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    const CRect &r = dlg.rectRunning;
    std::pair<long, long> client{dlg.ptClientRunning.x, dlg.ptClientRunning.y};
    switch (c.where) {
    case InWorkArea: EXPECT_TRUE(CentredIn(r, work)); break;
    case OnOwner: EXPECT_TRUE(CentredIn(r, ownerRect)); break;
    case AtScreenOrigin: EXPECT_EQ(TopLeft(r), TopLeft(RECT{0, 0, 0, 0})); break;
    case ClientAtOwnerOrigin: EXPECT_EQ(client, TopLeft(ownerRect)); break;
    case ClientAtTemplateFromOwner:
      EXPECT_EQ(client,
                TopLeft(RECT{ownerRect.left + dlg.rectTemplate.left, ownerRect.top + dlg.rectTemplate.top, 0, 0}));
      break;
    // This place depends on where the mouse is, so it is compared with the one noted at init
    // rather than with a computed one.
    case AsAtInit: EXPECT_EQ(TopLeft(r), TopLeft(dlg.rectAtInit)); break;
    case At37x41: EXPECT_EQ(TopLeft(r), TopLeft(RECT{37, 41, 0, 0})); break;
    case AtRightEdge:
      EXPECT_EQ(r.right, work.right);
      EXPECT_LE(std::abs(r.top + r.bottom - ownerRect.top - ownerRect.bottom), 1);
      break;
    }
    // In every case, placing the dialog may move it but not resize it.
    EXPECT_EQ(Size(r), Size(dlg.rectAtInit));
    if (owner) {
      // Detached first, so ownerWnd has no window left to destroy; the owner is then destroyed by
      // hand before the next case creates its own.
      ownerWnd.Detach();
      ::DestroyWindow(owner);
    }
  }
}

TEST_F(DialogTest, MessagesArePreTranslatedFromTheirWindowUpThroughTheParentsBeforeDispatch) {
  CFixtureDlg dlg;
  dlg.onInit = [](CFixtureDlg &d) { d.m_text.PostMessage(WM_APP); };
  // IDCANCEL comes from the text's OnApp, so the result itself shows that the message was
  // dispatched.
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  const std::vector<std::string> kOrder = {"text: pre-translate", "dialog: pre-translate", "text: dispatched"};
  EXPECT_EQ(g_calls, kOrder);
}

TEST_F(DialogTest, MessageTakenInPreTranslationIsNeitherPassedUpNorDispatched) {
  CFixtureDlg dlg;
  dlg.onInit = [](CFixtureDlg &d) {
    d.m_text.bTakeIt = TRUE;
    d.m_text.PostMessage(WM_APP);
    // The taken WM_APP never reaches OnApp, which would have posted the cancel, so the test posts
    // its own command to end the loop. Posted messages keep their order, so WM_APP is handled
    // first.
    d.PostMessage(WM_COMMAND, IDOK);
  };
  EXPECT_EQ(dlg.DoModal(), IDOK);
  const std::vector<std::string> kOrder = {"text: pre-translate"};
  EXPECT_EQ(g_calls, kOrder);
}

TEST_F(DialogTest, EscapeKeyGoesThroughTheDialogManagerToOnCancel) {
  CFixtureDlg dlg;
  dlg.onInit = [](CFixtureDlg &d) {
    // The key goes to the OK button, as it would with the focus there, and not to the dialog. The
    // result must still be IDCANCEL, although IDOK is the button's own command.
    HWND hOk = ::GetDlgItem(d.m_hWnd, IDOK);
    ::PostMessageA(hOk, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    ::PostMessageA(hOk, WM_KEYUP, VK_ESCAPE, (LPARAM)0xC0010001u);
  };
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

} // namespace
