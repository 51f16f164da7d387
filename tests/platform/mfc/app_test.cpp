// The application object and the framework's start-up, seen from the calls the framework makes
// on a test application and from the message box it shows.
#include "mfc_fixture.h"

#include "fixture_ids.h"

#include <string>
#include <vector>

namespace {

using mfctest::MfcTest;

class CTestApp : public CWinApp {
public:
  explicit CTestApp(LPCTSTR lpszName = NULL) : CWinApp(lpszName) {}
  std::vector<std::string> calls;
  BOOL bInit = FALSE;
  BOOL InitApplication() override {
    calls.push_back("InitApplication");
    return TRUE;
  }
  BOOL InitInstance() override {
    calls.push_back("InitInstance");
    return bInit;
  }
  int ExitInstance() override {
    calls.push_back("ExitInstance");
    return 3;
  }
  int Run() override {
    calls.push_back("Run");
    return 9;
  }
};

struct AppTest : MfcTest {};

TEST_F(AppTest, InitInstanceRunsOnceAndFalseEndsWithExitInstance) {
  CTestApp app;
  EXPECT_EQ(AfxGetApp(), &app);
  EXPECT_EQ(AfxWinMain(GetModuleHandleA(NULL), NULL, (LPSTR) "", SW_SHOW), 3);
  const std::vector<std::string> kCalls = {"InitApplication", "InitInstance", "ExitInstance"};
  EXPECT_EQ(app.calls, kCalls);
  EXPECT_EQ(app.m_hInstance, GetModuleHandleA(NULL));
}

TEST_F(AppTest, TrueFromInitInstanceRunsTheMessageLoop) {
  CTestApp app;
  app.bInit = TRUE;
  EXPECT_EQ(AfxWinMain(GetModuleHandleA(NULL), NULL, (LPSTR) "", SW_SHOW), 9);
  const std::vector<std::string> kCalls = {"InitApplication", "InitInstance", "Run"};
  EXPECT_EQ(app.calls, kCalls);
}

TEST_F(AppTest, ApplicationRegistersItselfUntilItGoes) {
  {
    CTestApp app;
    EXPECT_EQ(AfxGetApp(), &app);
  }
  EXPECT_EQ(AfxGetApp(), nullptr);
  EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

TEST_F(AppTest, NameIsTheProgramFileWithoutFolderAndExtension) {
  CTestApp app;
  AfxWinInit(GetModuleHandleA(NULL), NULL, (LPSTR) "", SW_SHOW);
  EXPECT_STREQ(app.m_pszExeName, "mfc_tests");
  EXPECT_STREQ(app.m_pszAppName, "mfc_tests"); // no title string among the resources
  EXPECT_STREQ(AfxGetAppName(), "mfc_tests");
}

TEST_F(AppTest, ResourcesAreFoundInTheProgramsModule) {
  CTestApp app;
  AfxWinInit(GetModuleHandleA(NULL), NULL, (LPSTR) "", SW_SHOW);
  HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCE(IDD_FIXTURE), RT_DIALOG);
  EXPECT_EQ(hInst, AfxGetResourceHandle());
  EXPECT_NE(FindResourceA(hInst, MAKEINTRESOURCE(IDD_FIXTURE), RT_DIALOG), nullptr);
  EXPECT_TRUE(app.Enable3dControls());
}

// The box is inspected from a timer of its owner that runs inside the box's own loop, then
// closed with the Escape key as a person would.
struct Seen {
  std::string caption;
  HWND owner = nullptr;
  bool hasCancel = false, hasIcon = false; // what the type asks for: MB_OKCANCEL, MB_ICONEXCLAMATION
  bool done = false;
};
Seen g_seen;
HWND g_main = nullptr;

void CALLBACK Inspect(HWND, UINT, UINT_PTR, DWORD) {
  HWND box = GetActiveWindow();
  if (g_seen.done || box == nullptr || box == g_main) return;
  g_seen.done = true;
  char buf[128] = "";
  GetWindowTextA(box, buf, sizeof buf);
  g_seen.caption = buf;
  g_seen.owner = GetWindow(box, GW_OWNER);
  g_seen.hasCancel = GetDlgItem(box, IDCANCEL) != nullptr;
  for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    char cls[16] = "";
    GetClassNameA(c, cls, sizeof cls);
    g_seen.hasIcon |= lstrcmpiA(cls, "Static") == 0 && (GetWindowLongA(c, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
  }
  mfctest::PressKey(VK_ESCAPE);
}

TEST_F(AppTest, MessageBoxHasTheTypeAskedForIsCaptionedWithTheApplicationsTitleAndOwnedByTheMainWindow) {
  g_seen = Seen{};
  CTestApp app("Kolvane Test");
  g_main = mfctest::Top();
  CWnd mainWnd;
  ASSERT_TRUE(mainWnd.Attach(g_main));
  app.m_pMainWnd = &mainWnd;
  SetActiveWindow(g_main);
  SetTimer(g_main, 1, 10, Inspect);
  EXPECT_EQ(AfxMessageBox("Kaputt", MB_OKCANCEL | MB_ICONEXCLAMATION), IDCANCEL);
  KillTimer(g_main, 1);
  EXPECT_TRUE(g_seen.done);
  EXPECT_EQ(g_seen.caption, "Kolvane Test");
  EXPECT_EQ(g_seen.owner, g_main);
  EXPECT_TRUE(g_seen.hasCancel);
  EXPECT_TRUE(g_seen.hasIcon);
  app.m_pMainWnd = NULL;
  mainWnd.Detach();
}

class CHelpApp : public CWinApp {
public:
  int nHelp = 0;
  afx_msg void OnHelpCommand() { ++nHelp; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CHelpApp, CWinApp)
  ON_COMMAND(ID_HELP, OnHelpCommand)
END_MESSAGE_MAP()

// A command that no entry of the dialog takes reaches the application's map; one the dialog
// takes does not.
TEST_F(AppTest, DialogCommandsGoOnToTheApplication) {
  CHelpApp app;
  struct CProbeDlg : CDialog {
    CProbeDlg() : CDialog(IDD_FIXTURE) {}
    BOOL OnInitDialog() override {
      CDialog::OnInitDialog();
      SendMessage(WM_COMMAND, ID_HELP);
      SendMessage(WM_COMMAND, IDCANCEL);
      return TRUE;
    }
  } probe;
  EXPECT_EQ(probe.DoModal(), IDCANCEL);
  EXPECT_EQ(app.nHelp, 1);
}

} // namespace
