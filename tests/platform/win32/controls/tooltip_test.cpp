// The tooltip as the hyperlink uses it: one tool with a rectangle and a text, mouse messages
// relayed by the framework, the pop-up shown after the pointer rests and hidden again.
#include "controls_fixture.h"

#include <string>

namespace {

struct Tooltip : ::testing::Test {
  msgrec::MessageRecorder rec;
  HWND parent = nullptr, tool = nullptr, tip = nullptr;
  void SetUp() override {
    parent = rec.CreateParent("parent", WS_POPUP | WS_VISIBLE, {100, 100, 500, 300});
    tool = CreateWindowExA(0, "Static", "link", WS_CHILD | WS_VISIBLE | SS_NOTIFY, 20, 20, 100, 20, parent, nullptr,
                           nullptr, nullptr);
    tip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, tool, nullptr, nullptr, nullptr);
    ASSERT_TRUE(tool && tip);
  }
  void TearDown() override {
    if (IsWindow(tip)) DestroyWindow(tip);
  }
  BOOL Add(const char *text, RECT r, UINT cbSize = sizeof(TTTOOLINFOA)) {
    TTTOOLINFOA ti{};
    ti.cbSize = cbSize;
    ti.hwnd = tool;
    ti.uId = 1;
    ti.rect = r;
    ti.lpszText = const_cast<char *>(text);
    return BOOL(SendMessageA(tip, TTM_ADDTOOLA, 0, LPARAM(&ti)));
  }
  // Input as a person makes it; every message is relayed before it is dispatched, as the
  // framework's pre-translation does.
  void Input(w32::InputEvent::Kind kind, POINT screen) {
    w32::InputEvent e;
    e.kind = kind;
    e.screen = screen;
    w32::PostInputEvent(e);
  }
  void PumpRelaying(DWORD ms) {
    DWORD start = GetTickCount();
    MSG m;
    do {
      while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        SendMessageA(tip, TTM_RELAYEVENT, 0, LPARAM(&m));
        DispatchMessageA(&m);
      }
      Sleep(5);
    } while (GetTickCount() - start < ms);
  }
};

TEST_F(Tooltip, ToolInfoOfEitherSizeIsTakenAndTooSmallRefused) {
  EXPECT_TRUE(Add("a", {0, 0, 10, 10}));
  EXPECT_TRUE(Add("b", {0, 0, 10, 10}, TTTOOLINFOA_V1_SIZE)); // same window and id: replaces
  EXPECT_FALSE(Add("c", {0, 0, 10, 10}, 8));
  EXPECT_FALSE(SendMessageA(tip, TTM_ADDTOOLA, 0, 0));
  EXPECT_EQ(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
}

TEST_F(Tooltip, ShowsAfterRestingAndHidesOnPressAndOnLeaving) {
  ASSERT_TRUE(Add("http://example.org/", {0, 0, 100, 20}));
  POINT inside{100 + 20 + 30, 100 + 20 + 10}, outside{100 + 300, 100 + 150};

  Input(w32::InputEvent::MouseMove, inside);
  PumpRelaying(100);
  EXPECT_FALSE(IsWindowVisible(tip)); // not before the delay
  PumpRelaying(800);
  ASSERT_TRUE(IsWindowVisible(tip));
  RECT r;
  GetWindowRect(tip, &r);
  EXPECT_GE(r.left, inside.x - 2);
  EXPECT_LE(r.left, inside.x + 40);
  EXPECT_GT(r.top, inside.y);
  EXPECT_LE(r.top, inside.y + 40);
  EXPECT_GT(r.right - r.left, 60); // sized to the text
  HDC dc = GetDC(tip);
  HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, oldFont);
  ReleaseDC(tip, dc);
  EXPECT_GT(r.bottom - r.top, tm.tmHeight); // a whole line high

  // Its colours are the info colours: background inside the frame.
  const w32::SurfaceView *px = w32::TopLevelSurface(tip);
  ASSERT_TRUE(px);
  EXPECT_EQ(w32::ColorFromPixel(px->Row(2)[2]) & 0xFFFFFF, GetSysColor(COLOR_INFOBK));

  Input(w32::InputEvent::ButtonDown, inside);
  Input(w32::InputEvent::ButtonUp, inside);
  PumpRelaying(50);
  EXPECT_FALSE(IsWindowVisible(tip));
  PumpRelaying(800);
  EXPECT_FALSE(IsWindowVisible(tip)); // not again until the pointer has left the tool

  Input(w32::InputEvent::MouseMove, outside);
  PumpRelaying(200);
  Input(w32::InputEvent::MouseMove, inside);
  PumpRelaying(900);
  EXPECT_TRUE(IsWindowVisible(tip));
  Input(w32::InputEvent::MouseMove, outside); // the tool sees no more moves; the tip notices
  PumpRelaying(400);
  EXPECT_FALSE(IsWindowVisible(tip));
}

} // namespace
