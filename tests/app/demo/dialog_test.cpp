// The main dialog in-process, for what its messages do not show: the system menu it builds, the
// icon it paints while minimised, and the values it keeps while it runs.
#include <afxwin.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "DemoDlg.h"
#include "w32/host_backend.h"
#include "w32/surface.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// A host that, each time the dialog's modal loop waits for input, runs the test's next step on
// the active window; with no step left it closes that window as a person would.
class StepHost : public w32::HostBackend {
public:
  explicit StepHost(std::vector<std::function<void(HWND)>> steps) : steps_(std::move(steps)) { w32::SetHostBackend(this); }
  ~StepHost() override { w32::SetHostBackend(nullptr); }

  bool HasDisplay() const override { return false; }
  void WindowCreated(HWND, const RECT &) override {}
  void WindowDestroyed(HWND) override {}
  void WindowShown(HWND, bool) override {}
  void WindowMoved(HWND, const RECT &) override {}
  void Present(HWND, const w32::SurfaceView &, const RECT &) override {}
  void SetCursor(HCURSOR) override {}
  void Beep(UINT) override {}
  void WaitForInput(int timeoutMs) override {
    if (timeoutMs == 0) return; // a poll: nothing to hand over
    HWND active = w32::ActiveTopLevel();
    if (!active) return;
    if (next_ < steps_.size()) {
      steps_[next_++](active);
    } else if (++closes_ < 100) {
      PostMessageA(active, WM_SYSCOMMAND, SC_CLOSE, 0);
    } else {
      ADD_FAILURE() << "the dialog does not end";
      DestroyWindow(active);
    }
  }
  bool AllRun() const { return next_ == steps_.size(); }

private:
  std::vector<std::function<void(HWND)>> steps_;
  size_t next_ = 0;
  int closes_ = 0;
};

void FreeTemporaryWrappers() {
  AfxLockTempMaps();
  AfxUnlockTempMaps(TRUE);
}

TEST(DemoDialog, SystemMenuEndsWithASeparatorAndTheAboutEntry) {
  int count = 0, separators = 0;
  UINT lastId = 0, beforeLastState = 0;
  std::string lastText;
  bool hasClose = false;
  StepHost host({[&](HWND dlg) {
    HMENU menu = GetSystemMenu(dlg, FALSE);
    ASSERT_NE(menu, nullptr);
    count = GetMenuItemCount(menu);
    ASSERT_GE(count, 3);
    for (int i = 0; i < count; ++i) {
      separators += (GetMenuState(menu, i, MF_BYPOSITION) & MF_SEPARATOR) != 0;
      hasClose |= GetMenuItemID(menu, i) == SC_CLOSE;
    }
    beforeLastState = GetMenuState(menu, count - 2, MF_BYPOSITION);
    lastId = GetMenuItemID(menu, count - 1);
    char text[128] = "";
    GetMenuStringA(menu, count - 1, text, sizeof text, MF_BYPOSITION);
    lastText = text;
  }});
  CDemoDlg dlg;
  dlg.DoModal();
  FreeTemporaryWrappers();
  ASSERT_TRUE(host.AllRun());
  EXPECT_TRUE(hasClose) << "the system's own entries come first";
  EXPECT_TRUE(beforeLastState & MF_SEPARATOR);
  EXPECT_EQ(lastId, 0x0010u);
  EXPECT_EQ(lastText, "Inf&o \xFC" "ber KolvaneCtrlDemo...");
}

// The icon's pixels drawn at 0,0 over black and over white; where both agree the icon is opaque.
struct IconPixels {
  std::vector<COLORREF> onBlack, onWhite;
  int size = 0;
  bool Opaque(int x, int y) const { return onBlack[y * size + x] == onWhite[y * size + x]; }
  COLORREF At(int x, int y) const { return onBlack[y * size + x]; }
};

IconPixels RenderIcon(HICON icon, int size) {
  IconPixels p;
  p.size = size;
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, size, size);
  HGDIOBJ old = SelectObject(mem, bmp);
  for (int pass = 0; pass < 2; ++pass) {
    RECT all{0, 0, size, size};
    FillRect(mem, &all, HBRUSH(GetStockObject(pass ? WHITE_BRUSH : BLACK_BRUSH)));
    DrawIcon(mem, 0, 0, icon);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) (pass ? p.onWhite : p.onBlack).push_back(GetPixel(mem, x, y));
  }
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  return p;
}

TEST(DemoDialog, MinimisedItDrawsItsOwnIconCentredInTheIcon) {
  // x = (width - 32 + 1) / 2 and y = (36 - 32 + 1) / 2, truncated toward zero: 2, 2 in a 36 x 36
  // icon, and 0, not -1, across a minimised width of 30. Every opaque pixel of the program's icon
  // that falls inside the icon lands there. The window's own icon is taken away first, so the
  // default painting would draw none: what shows is the dialog's.
  struct Case {
    int width, x, y;
  };
  const Case kCases[] = {{36, 2, 2}, {30, 0, 2}};
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.width);
    MINIMIZEDMETRICS saved{sizeof(MINIMIZEDMETRICS), 0, 0, 0, 0}, metrics{};
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETMINIMIZEDMETRICS, sizeof metrics, &saved, 0));
    metrics = saved;
    metrics.iWidth = c.width;
    ASSERT_TRUE(SystemParametersInfoA(SPI_SETMINIMIZEDMETRICS, sizeof metrics, &metrics, 0));
    RECT client{};
    BOOL iconic = FALSE;
    int matched = 0, inside = 0, matchedOneFurther = 0;
    StepHost host({[&](HWND dlg) {
                     SendMessageA(dlg, WM_SETICON, ICON_BIG, 0);
                     ShowWindow(dlg, SW_MINIMIZE);
                   },
                   [&](HWND dlg) {
                     UpdateWindow(dlg);
                     iconic = IsIconic(dlg);
                     GetClientRect(dlg, &client);
                     HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_DEMO_ICON));
                     ASSERT_NE(icon, nullptr);
                     IconPixels ref = RenderIcon(icon, GetSystemMetrics(SM_CXICON));
                     const w32::SurfaceView *s = w32::TopLevelSurface(dlg);
                     ASSERT_NE(s, nullptr);
                     auto at = [&](int x, int y) { return w32::ColorFromPixel(s->Row(y)[x] & 0xFFFFFF); };
                     for (int y = 0; y < ref.size; ++y)
                       for (int x = 0; x < ref.size; ++x) {
                         int tx = x + c.x, ty = y + c.y;
                         if (!ref.Opaque(x, y) || tx + 1 >= s->width || ty + 1 >= s->height) continue;
                         ++inside;
                         matched += at(tx, ty) == ref.At(x, y);
                         matchedOneFurther += at(tx + 1, ty + 1) == ref.At(x, y);
                       }
                   }});
    CDemoDlg dlg;
    dlg.DoModal();
    FreeTemporaryWrappers();
    ASSERT_TRUE(SystemParametersInfoA(SPI_SETMINIMIZEDMETRICS, sizeof saved, &saved, 0));
    ASSERT_TRUE(host.AllRun());
    ASSERT_TRUE(iconic);
    ASSERT_EQ(client.right, c.width);
    ASSERT_EQ(client.bottom, 36);
    ASSERT_GT(inside, 100);
    EXPECT_EQ(matched, inside);
    EXPECT_LT(matchedOneFurther, inside);
  }
}

TEST(DemoDialog, WhileItRunsTheValuesStayAsTheyStartedAndOnlyOkReadsThePositionsBack) {
  struct Case {
    int endWith;
    int angle, tuner; // the fields after the dialog ended
  };
  const Case kCases[] = {{IDOK, 43, 948}, {IDCANCEL, 42, 948}};
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.endWith);
    int angleDuring = 0, tunerDuring = 0;
    CDemoDlg dlg;
    StepHost host({[&](HWND) {
                     w32::InputEvent key;
                     key.kind = w32::InputEvent::KeyDown;
                     key.vk = VK_RIGHT;
                     w32::PostInputEvent(key);
                     key.kind = w32::InputEvent::KeyUp;
                     w32::PostInputEvent(key);
                   },
                   [&](HWND d) {
                     angleDuring = dlg.m_nAngleValue;
                     tunerDuring = dlg.m_nTunerValue;
                     EXPECT_EQ(SendDlgItemMessageA(d, 1002, TBM_GETPOS, 0, 0), 43);
                     PostMessageA(d, WM_COMMAND, c.endWith, 0);
                   }});
    EXPECT_EQ(dlg.DoModal(), c.endWith);
    FreeTemporaryWrappers();
    EXPECT_EQ(angleDuring, 42);
    EXPECT_EQ(tunerDuring, 948);
    EXPECT_EQ(dlg.m_nAngleValue, c.angle);
    EXPECT_EQ(dlg.m_nTunerValue, c.tuner);
  }
}

} // namespace
