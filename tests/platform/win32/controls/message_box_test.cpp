// MessageBoxA: a modal dialog of the platform's own, looked at from a timer of its owner that
// runs inside the box's loop.
#include "controls_fixture.h"
#include "template_builder.h"

#include <string>
#include <vector>

namespace {

struct Seen {
  bool ownerEnabled = true;
  std::string caption;
  std::vector<std::string> texts;
  HICON icon = nullptr;
  int textHeight = 0;
  bool done = false;
};
Seen g_seen;
HWND g_owner = nullptr;

std::string TextOf(HWND h) {
  char buf[512] = {};
  GetWindowTextA(h, buf, sizeof buf);
  return buf;
}

// Looks at the box once it is up, then presses Enter on its OK button, as a person would.
void CALLBACK Inspect(HWND, UINT, UINT_PTR id, DWORD) {
  HWND box = GetActiveWindow();
  if (g_seen.done || !box || box == g_owner) return;
  g_seen.done = true;
  g_seen.ownerEnabled = g_owner ? IsWindowEnabled(g_owner) : true;
  g_seen.caption = TextOf(box);
  for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    g_seen.texts.push_back(TextOf(c));
    if (HICON i = HICON(SendMessageA(c, STM_GETICON, 0, 0))) g_seen.icon = i;
    if (GetDlgCtrlID(c) == 0xFFFF) {
      RECT r;
      GetClientRect(c, &r);
      g_seen.textHeight = r.bottom;
    }
  }
  w32::InputEvent e;
  e.kind = w32::InputEvent::KeyDown;
  e.vk = VK_RETURN;
  w32::PostInputEvent(e);
}

struct MessageBoxTest : ::testing::Test {
  msgrec::MessageRecorder rec;
  void SetUp() override {
    g_seen = Seen{};
    g_owner = rec.CreateParent("parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 500, 400});
    SetTimer(g_owner, 1, 10, Inspect);
  }
  void TearDown() override { KillTimer(g_owner, 1); }
};

TEST_F(MessageBoxTest, IsModalAndReturnsIdok) {
  size_t windows = w32::LiveWindowCount();
  EXPECT_EQ(MessageBoxA(g_owner, "Cannot open the link.", "KolvaneCtrlDemo", MB_OK | MB_ICONEXCLAMATION), IDOK);
  ASSERT_TRUE(g_seen.done);
  EXPECT_FALSE(g_seen.ownerEnabled);
  EXPECT_TRUE(IsWindowEnabled(g_owner));
  EXPECT_EQ(g_seen.caption, "KolvaneCtrlDemo");
  EXPECT_EQ(g_seen.texts, (std::vector<std::string>{"", "Cannot open the link.", "OK"}));
  EXPECT_EQ(g_seen.icon, LoadIconA(nullptr, IDI_EXCLAMATION));
  EXPECT_EQ(w32::LiveWindowCount(), windows);
}

TEST_F(MessageBoxTest, NoCaptionMeansErrorAndLineFeedsBreakLines) {
  EXPECT_EQ(MessageBoxA(g_owner, "one", nullptr, MB_OK), IDOK);
  int oneLine = g_seen.textHeight;
  EXPECT_EQ(g_seen.caption, "Error");
  EXPECT_EQ(g_seen.icon, nullptr);
  g_seen = Seen{};
  EXPECT_EQ(MessageBoxA(g_owner, "one\ntwo\nthree", nullptr, MB_OK), IDOK);
  EXPECT_GE(g_seen.textHeight, 3 * oneLine - 2);
}

TEST_F(MessageBoxTest, WithoutOwnerStillModal) {
  g_owner = nullptr;
  HWND timerWindow = rec.CreateParent("timer", WS_POPUP, {0, 0, 10, 10});
  SetTimer(timerWindow, 1, 10, Inspect);
  EXPECT_EQ(MessageBoxA(nullptr, "text", "caption", MB_OK), IDOK);
  EXPECT_TRUE(g_seen.done);
  KillTimer(timerWindow, 1);
}

// The buttons as "id" or "id(default)" in their order, the focused control's id and DM_GETDEFID's
// answer, read once the box is up; then Enter, as a person would press it.
struct SeenButtons {
  std::string buttons;
  int focus = 0;
  LRESULT defId = -1;
};
SeenButtons g_buttons;
void CALLBACK InspectButtons(HWND, UINT, UINT_PTR, DWORD) {
  HWND box = GetActiveWindow();
  if (g_seen.done || !box || box == g_owner) return;
  g_seen.done = true;
  for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    char cls[16] = {};
    GetClassNameA(c, cls, sizeof cls);
    if (std::string(cls) != "Button") continue;
    bool def = (GetWindowLongA(c, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    g_buttons.buttons +=
        (g_buttons.buttons.empty() ? "" : " ") + std::to_string(GetDlgCtrlID(c)) + (def ? "(default)" : "");
  }
  g_buttons.focus = GetDlgCtrlID(GetFocus());
  g_buttons.defId = SendMessageA(box, DM_GETDEFID, 0, 0);
  w32::InputEvent e;
  e.kind = w32::InputEvent::KeyDown;
  e.vk = VK_RETURN;
  w32::PostInputEvent(e);
}

// MB_DEFBUTTONn makes the n-th button the default, with the focus, so Enter answers it; naming a
// button the box does not have leaves no default, the focus on the first button, and Enter OK.
TEST_F(MessageBoxTest, DefButtonPicksTheDefaultAndTheFocus) {
  const struct {
    UINT type;
    const char *buttons;
    int focusAndAnswer;
    LRESULT defId;
  } kCases[] = {
      {MB_YESNO, "6(default) 7", IDYES, MAKELRESULT(IDYES, DC_HASDEFID)},
      {MB_OKCANCEL | MB_DEFBUTTON2, "1 2(default)", IDCANCEL, MAKELRESULT(IDCANCEL, DC_HASDEFID)},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, "3 4(default) 5", IDRETRY, MAKELRESULT(IDRETRY, DC_HASDEFID)},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, "6 7 2(default)", IDCANCEL, MAKELRESULT(IDCANCEL, DC_HASDEFID)},
      {MB_OK | MB_DEFBUTTON2, "1", IDOK, 0},
  };
  KillTimer(g_owner, 1);
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.buttons);
    g_seen = Seen{};
    g_buttons = SeenButtons{};
    SetTimer(g_owner, 2, 10, InspectButtons);
    EXPECT_EQ(MessageBoxA(g_owner, "text", "caption", c.type), c.focusAndAnswer);
    KillTimer(g_owner, 2);
    EXPECT_EQ(g_buttons.buttons, c.buttons);
    EXPECT_EQ(g_buttons.focus, c.focusAndAnswer);
    EXPECT_EQ(g_buttons.defId, c.defId);
  }
}

// Closing the box gives the focus back to the control of the owner dialog that had it.
TEST_F(MessageBoxTest, TheOwnerDialogsFocusComesBackAfterTheBox) {
  test::DialogDef def;
  def.style |= WS_VISIBLE;
  def.items.push_back({WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 5, 5, 40, 14, 11, "Button", "First"});
  def.items.push_back({WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 50, 5, 40, 14, 12, "Button", "Second"});
  test::TemplateBytes t(def);
  HWND dialog = CreateDialogIndirectParamA(nullptr, t.get(), nullptr, nullptr, 0);
  ASSERT_TRUE(dialog);
  HWND second = GetDlgItem(dialog, 12);
  SetFocus(second);
  ASSERT_EQ(GetFocus(), second);
  KillTimer(g_owner, 1);
  g_owner = dialog;
  SetTimer(dialog, 1, 10, Inspect);
  EXPECT_EQ(MessageBoxA(dialog, "text", "caption", MB_OK), IDOK);
  KillTimer(dialog, 1);
  EXPECT_EQ(GetActiveWindow(), dialog);
  EXPECT_EQ(GetFocus(), second);
  DestroyWindow(dialog);
}

} // namespace
