// Menus: objects and their queries, the system menu with appended entries, and the pop-up a
// person uses, whose choice arrives as WM_SYSCOMMAND.
#include "controls_fixture.h"
#include "w32/gdi_internal.h"
#include "w32/menu_internal.h"

#include <string>
#include <vector>

namespace {

std::string ItemText(HMENU m, int pos) {
  char buf[64] = {};
  GetMenuStringA(m, UINT(pos), buf, sizeof buf, MF_BYPOSITION);
  return buf;
}

TEST(Menu, ItemsAndQueries) {
  HMENU m = CreatePopupMenu();
  ASSERT_TRUE(AppendMenuA(m, MF_STRING, 100, "&Open"));
  ASSERT_TRUE(AppendMenuA(m, MF_SEPARATOR, 0, nullptr));
  ASSERT_TRUE(AppendMenuA(m, MF_STRING | MF_GRAYED, 101,
                          "Inf&o \xFC"
                          "ber..."));
  EXPECT_EQ(GetMenuItemCount(m), 3);
  EXPECT_EQ(GetMenuItemID(m, 0), 100u);
  EXPECT_EQ(GetMenuItemID(m, 1), 0u); // a separator, which can never be chosen
  EXPECT_EQ(GetMenuState(m, 1, MF_BYPOSITION), UINT(MF_SEPARATOR | MF_GRAYED | MF_DISABLED));
  EXPECT_EQ(GetMenuItemID(m, 3), UINT(-1));
  EXPECT_EQ(ItemText(m, 2), "Inf&o \xFC"
                            "ber...");
  EXPECT_EQ(GetMenuState(m, 101, MF_BYCOMMAND) & MF_GRAYED, UINT(MF_GRAYED));

  // Copies stop at the buffer: cchMax - 1 characters and a terminator.
  char small[4] = {'x', 'x', 'x', 'x'};
  EXPECT_EQ(GetMenuStringA(m, 100, small, sizeof small, MF_BYCOMMAND), 3);
  EXPECT_STREQ(small, "&Op");
  EXPECT_EQ(GetMenuStringA(m, 100, nullptr, 0, MF_BYCOMMAND), 5);

  EXPECT_TRUE(DestroyMenu(m));
  // A destroyed handle is refused everywhere.
  EXPECT_FALSE(DestroyMenu(m));
  EXPECT_FALSE(AppendMenuA(m, MF_STRING, 1, "x"));
  EXPECT_EQ(GetMenuItemCount(m), -1);
  EXPECT_EQ(GetMenuStringA(m, 0, small, sizeof small, MF_BYPOSITION), 0);
}

struct SystemMenu : ::testing::Test {
  msgrec::MessageRecorder rec;
  HWND w = nullptr;
  void SetUp() override {
    w = rec.CreateParent("parent", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, {100, 100, 400, 300});
    ASSERT_TRUE(w);
    SetFocus(w);
  }
  // Opens the window's system menu from the keyboard and closes it again with Escape.
  static void OpenAndClose(HWND h) {
    PostMessageA(h, WM_KEYDOWN, VK_ESCAPE, 0);
    w32::ShowSystemMenu(h, POINT{110, 120}, true);
  }
  // The WM_SYSCOMMANDs the pop-up posted, taken from the queue without carrying them out.
  std::vector<MSG> TakeSysCommands() {
    std::vector<MSG> out;
    MSG m;
    while (PeekMessageA(&m, w, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE)) out.push_back(m);
    return out;
  }
};

TEST_F(SystemMenu, StandardEntriesThenAppendedOnes) {
  HMENU m = GetSystemMenu(w, FALSE);
  ASSERT_TRUE(m);
  EXPECT_EQ(GetSystemMenu(w, FALSE), m); // the window keeps its copy
  const UINT standard[] = {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, 0, SC_CLOSE};
  ASSERT_EQ(GetMenuItemCount(m), 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(GetMenuItemID(m, i), standard[i]);
  EXPECT_EQ(ItemText(m, 6), "&Close\tAlt+F4");
  // Until it opens every entry is enabled; Close is the default.
  const UINT states[] = {0, 0, 0, 0, 0, MF_SEPARATOR | MF_GRAYED | MF_DISABLED, MFS_DEFAULT};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(GetMenuState(m, UINT(i), MF_BYPOSITION), states[i]) << i;

  AppendMenuA(m, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(m, MF_STRING, 0x0010,
              "Inf&o \xFC"
              "ber KolvaneCtrlDemo...");
  ASSERT_EQ(GetMenuItemCount(m), 9);
  EXPECT_EQ(GetMenuItemID(m, 7), 0u);
  EXPECT_EQ(GetMenuItemID(m, 8), 0x10u);
  EXPECT_EQ(ItemText(m, 8), "Inf&o \xFC"
                            "ber KolvaneCtrlDemo...");

  EXPECT_EQ(GetSystemMenu(w, TRUE), nullptr); // revert: the standard menu again
  EXPECT_EQ(GetMenuItemCount(GetSystemMenu(w, FALSE)), 7);

  HWND plain = rec.CreateParent("plain", WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
  EXPECT_EQ(GetSystemMenu(plain, FALSE), nullptr);
}

// Entries that do not apply to the window as it is are greyed as the menu opens, and stay so.
TEST_F(SystemMenu, GreysWhatDoesNotApply) {
  const struct {
    DWORD style;
    std::vector<UINT> enabled;
  } cases[] = {
      {WS_POPUP | WS_CAPTION | WS_SYSMENU, {SC_MOVE, SC_CLOSE}},
      {WS_OVERLAPPEDWINDOW, {SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE}},
      {WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, {SC_MOVE, SC_MINIMIZE, SC_CLOSE}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.style);
    HWND h = rec.CreateParent("other", c.style, {0, 0, 200, 100});
    HMENU m = GetSystemMenu(h, FALSE);
    ASSERT_TRUE(m);
    OpenAndClose(h);
    std::vector<UINT> enabled;
    for (int i = 0; i < GetMenuItemCount(m); ++i) {
      UINT id = GetMenuItemID(m, i);
      if (id && !(GetMenuState(m, UINT(i), MF_BYPOSITION) & MF_GRAYED)) enabled.push_back(id);
    }
    EXPECT_EQ(enabled, c.enabled);
    DestroyWindow(h);
  }
}

// Choosing by keyboard: the menu opens with its first entry highlighted, the arrows move through
// the entries (skipping separators, wrapping), Enter chooses, the access key chooses at once,
// Escape chooses nothing.
TEST_F(SystemMenu, ChosenEntryArrivesAsSysCommand) {
  HMENU m = GetSystemMenu(w, FALSE);
  AppendMenuA(m, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(m, MF_STRING, 0x0010,
              "Inf&o \xFC"
              "ber KolvaneCtrlDemo...");
  struct Case {
    const char *name;
    std::vector<UINT> keys;
    char ch;
    std::vector<WPARAM> expected;
  } cases[] = {
      {"up wraps to the last entry", {VK_UP, VK_RETURN}, 0, {0x10}},
      {"down from the first", {VK_DOWN, VK_RETURN}, 0, {SC_MOVE}},
      {"up over the separator", {VK_UP, VK_UP, VK_RETURN}, 0, {SC_CLOSE}},
      {"access key", {}, 'o', {0x10}},
      {"access key of Close", {}, 'C', {SC_CLOSE}},
      {"greyed entries are not chosen", {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, 0, {}},
      {"escape", {VK_DOWN, VK_ESCAPE}, 0, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    for (UINT vk : c.keys) PostMessageA(w, WM_KEYDOWN, vk, 0);
    if (c.ch) PostMessageA(w, WM_CHAR, WPARAM(c.ch), 0);
    PostMessageA(w, WM_KEYDOWN, VK_ESCAPE, 0); // closes a menu the keys left open
    w32::ShowSystemMenu(w, POINT{110, 120}, true);
    std::vector<WPARAM> got;
    for (const MSG &m : TakeSysCommands()) got.push_back(m.wParam);
    EXPECT_EQ(got, c.expected);
    for (MSG m; PeekMessageA(&m, w, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE);) {
    }
  }
}

// By mouse, as a person who looks where the pop-up is: a press and release on its last entry
// chooses it, and lParam carries the pointer's screen position.
void CALLBACK ClickLastEntry(HWND hwnd, UINT, UINT_PTR id, DWORD) {
  for (HWND top : w32::TopLevelWindows()) {
    char cls[16] = {};
    GetClassNameA(top, cls, sizeof cls);
    if (std::string(cls) != "#32768") continue;
    KillTimer(hwnd, id);
    RECT r;
    GetWindowRect(top, &r);
    for (auto kind : {w32::InputEvent::MouseMove, w32::InputEvent::ButtonDown, w32::InputEvent::ButtonUp}) {
      w32::InputEvent e;
      e.kind = kind;
      e.screen = POINT{(r.left + r.right) / 2, r.bottom - 6};
      w32::PostInputEvent(e);
    }
  }
}

TEST_F(SystemMenu, ClickChoosesAnEntry) {
  HMENU m = GetSystemMenu(w, FALSE);
  AppendMenuA(m, MF_STRING, 0x0010, "About");
  SetTimer(w, 1, 10, ClickLastEntry);
  w32::ShowSystemMenu(w, POINT{110, 120}, false);
  KillTimer(w, 1);
  std::vector<MSG> got = TakeSysCommands();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].wParam, 0x10u);
  POINT p;
  GetCursorPos(&p);
  EXPECT_EQ(got[0].lParam, MAKELPARAM(p.x, p.y));
}

// A press outside the pop-up closes it and chooses nothing.
void CALLBACK ClickOutside(HWND hwnd, UINT, UINT_PTR id, DWORD) {
  KillTimer(hwnd, id);
  w32::InputEvent e;
  e.kind = w32::InputEvent::ButtonDown;
  e.screen = POINT{5, 5};
  w32::PostInputEvent(e);
}

TEST_F(SystemMenu, PressOutsideClosesIt) {
  SetTimer(w, 1, 10, ClickOutside);
  w32::ShowSystemMenu(w, POINT{110, 120}, false);
  EXPECT_TRUE(TakeSysCommands().empty());
}

// While it is open the highlighted entry reads MF_HILITE: the first one when the keyboard opened
// the menu, none when the mouse did; closing takes the highlight away.
UINT g_firstWhileOpen = 0;
void CALLBACK ReadFirstThenEscape(HWND hwnd, UINT, UINT_PTR id, DWORD) {
  KillTimer(hwnd, id);
  g_firstWhileOpen = GetMenuState(GetSystemMenu(hwnd, FALSE), 0, MF_BYPOSITION);
  PostMessageA(hwnd, WM_KEYDOWN, VK_ESCAPE, 0);
}

TEST_F(SystemMenu, TheKeyboardOpensItWithTheFirstEntryHighlighted) {
  for (bool byKeyboard : {true, false}) {
    SCOPED_TRACE(byKeyboard ? "keyboard" : "mouse");
    g_firstWhileOpen = 0;
    SetTimer(w, 1, 10, ReadFirstThenEscape);
    w32::ShowSystemMenu(w, POINT{110, 120}, byKeyboard);
    EXPECT_EQ(g_firstWhileOpen, byKeyboard ? UINT(MF_GRAYED | MF_HILITE) : UINT(MF_GRAYED)); // Restore
    EXPECT_EQ(GetMenuState(GetSystemMenu(w, FALSE), 0, MF_BYPOSITION), UINT(MF_GRAYED));
  }
}

// Pixels of the menu's text colour in `text` drawn at the top left of a white bitmap.
size_t InkOf(const char *text, UINT format, bool bold) {
  LOGFONTA lf{};
  GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
  lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  HFONT font = CreateFontIndirectA(&lf);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, 200, 40);
  HGDIOBJ oldBmp = SelectObject(dc, bmp), oldFont = SelectObject(dc, font);
  RECT r{0, 0, 200, 40};
  FillRect(dc, &r, HBRUSH(GetStockObject(WHITE_BRUSH)));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_MENUTEXT));
  DrawTextA(dc, text, -1, &r, DT_SINGLELINE | format);
  size_t ink = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 200; ++x) ink += GetPixel(dc, x, y) == GetSysColor(COLOR_MENUTEXT);
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBmp);
  DeleteObject(bmp);
  DeleteObject(font);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return ink;
}

// The ink of each line of menu-coloured text inside the open pop-up's frame, top to bottom.
std::vector<size_t> g_lines;
void CALLBACK ReadLinesThenEscape(HWND hwnd, UINT, UINT_PTR id, DWORD) {
  KillTimer(hwnd, id);
  for (HWND top : w32::TopLevelWindows()) {
    char cls[16] = {};
    GetClassNameA(top, cls, sizeof cls);
    const w32::SurfaceView *s = w32::TopLevelSurface(top);
    if (std::string(cls) != "#32768" || !s) continue;
    const int kFrame = 4; // the raised edge is partly in the text colour
    int lastInk = -100;
    for (int y = kFrame; y < s->height - kFrame; ++y) {
      size_t row = 0;
      for (int x = kFrame; x < s->width - kFrame; ++x)
        row += w32::ColorFromPixel(s->Row(y)[x] & 0xFFFFFF) == GetSysColor(COLOR_MENUTEXT);
      if (!row) continue;
      if (y - lastInk > 3) g_lines.push_back(0); // an access key's underline may sit apart
      g_lines.back() += row;
      lastInk = y;
    }
  }
  PostMessageA(hwnd, WM_KEYDOWN, VK_ESCAPE, 0);
}

// The default entry, Close, is drawn bold: its ink is that of its two parts drawn in the bold menu
// font; an ordinary entry's (Move, the only other one enabled here) is that of its text drawn plain.
TEST_F(SystemMenu, TheDefaultEntryCloseIsDrawnBold) {
  g_lines.clear();
  size_t fonts = w32::gdi::GetLiveCounts().fonts;
  SetTimer(w, 1, 10, ReadLinesThenEscape);
  w32::ShowSystemMenu(w, POINT{110, 120}, false);
  EXPECT_EQ(w32::gdi::GetLiveCounts().fonts, fonts); // the bold font went with the pop-up
  ASSERT_EQ(g_lines.size(), 2u);
  EXPECT_EQ(g_lines[0], InkOf("&Move", 0, false));
  size_t bold = InkOf("&Close", 0, true) + InkOf("Alt+F4", DT_NOPREFIX, true);
  EXPECT_EQ(g_lines[1], bold);
  EXPECT_NE(bold, InkOf("&Close", 0, false) + InkOf("Alt+F4", DT_NOPREFIX, false));
}

} // namespace
