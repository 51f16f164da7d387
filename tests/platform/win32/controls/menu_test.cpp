// Menus: objects and their queries, the system menu with appended entries, and the pop-up a
// person uses, whose choice arrives as WM_SYSCOMMAND.
#include "controls_fixture.h"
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
  ASSERT_TRUE(AppendMenuA(m, MF_STRING | MF_GRAYED, 101, "Inf&o \xFC" "ber..."));
  EXPECT_EQ(GetMenuItemCount(m), 3);
  EXPECT_EQ(GetMenuItemID(m, 0), 100u);
  EXPECT_EQ(GetMenuItemID(m, 1), 0u); // a separator
  EXPECT_EQ(GetMenuItemID(m, 3), UINT(-1));
  EXPECT_EQ(ItemText(m, 2), "Inf&o \xFC" "ber...");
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
  // Not applicable to a fixed-size window without boxes: greyed.
  EXPECT_TRUE(GetMenuState(m, SC_SIZE, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_FALSE(GetMenuState(m, SC_MOVE, MF_BYCOMMAND) & MF_GRAYED);

  AppendMenuA(m, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(m, MF_STRING, 0x0010, "Inf&o \xFC" "ber KolvaneCtrlDemo...");
  ASSERT_EQ(GetMenuItemCount(m), 9);
  EXPECT_EQ(GetMenuItemID(m, 7), 0u);
  EXPECT_EQ(GetMenuItemID(m, 8), 0x10u);
  EXPECT_EQ(ItemText(m, 8), "Inf&o \xFC" "ber KolvaneCtrlDemo...");

  EXPECT_EQ(GetSystemMenu(w, TRUE), nullptr); // revert: the standard menu again
  EXPECT_EQ(GetMenuItemCount(GetSystemMenu(w, FALSE)), 7);

  HWND plain = rec.CreateParent("plain", WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
  EXPECT_EQ(GetSystemMenu(plain, FALSE), nullptr);
}

// Entries that do not apply to the window as it is are greyed.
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
    std::vector<UINT> enabled;
    for (int i = 0; i < GetMenuItemCount(m); ++i) {
      UINT id = GetMenuItemID(m, i);
      if (id && !(GetMenuState(m, UINT(i), MF_BYPOSITION) & MF_GRAYED)) enabled.push_back(id);
    }
    EXPECT_EQ(enabled, c.enabled);
    DestroyWindow(h);
  }
}

// Choosing by keyboard: the arrows move through the entries (skipping separators, wrapping),
// Enter chooses, the access key chooses at once, Escape chooses nothing.
TEST_F(SystemMenu, ChosenEntryArrivesAsSysCommand) {
  HMENU m = GetSystemMenu(w, FALSE);
  AppendMenuA(m, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(m, MF_STRING, 0x0010, "Inf&o \xFC" "ber KolvaneCtrlDemo...");
  struct Case {
    const char *name;
    std::vector<UINT> keys;
    char ch;
    std::vector<WPARAM> expected;
  } cases[] = {
      {"up wraps to the last entry", {VK_UP, VK_RETURN}, 0, {0x10}},
      {"down from the top", {VK_DOWN, VK_DOWN, VK_RETURN}, 0, {SC_MOVE}},
      {"up over the separator", {VK_UP, VK_UP, VK_RETURN}, 0, {SC_CLOSE}},
      {"access key", {}, 'o', {0x10}},
      {"access key of Close", {}, 'C', {SC_CLOSE}},
      {"greyed entries are not chosen", {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN, VK_ESCAPE}, 0, {}},
      {"escape", {VK_DOWN, VK_ESCAPE}, 0, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    for (UINT vk : c.keys) PostMessageA(w, WM_KEYDOWN, vk, 0);
    if (c.ch) PostMessageA(w, WM_CHAR, WPARAM(c.ch), 0);
    w32::ShowSystemMenu(w, POINT{110, 120});
    std::vector<WPARAM> got;
    for (const MSG &m : TakeSysCommands()) got.push_back(m.wParam);
    EXPECT_EQ(got, c.expected);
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
  w32::ShowSystemMenu(w, POINT{110, 120});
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
  w32::ShowSystemMenu(w, POINT{110, 120});
  EXPECT_TRUE(TakeSysCommands().empty());
}

} // namespace
