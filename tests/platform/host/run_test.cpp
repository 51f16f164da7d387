// Running tiny programs through the hosts, watched from outside: the message log, the pictures,
// the exit status and what reaches standard error.
#include "host/host.h"
#include "host/message_log.h"
#include "test_program.h"
#include "w32/host_backend.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>

namespace {

using namespace hosttest;

class HostRun : public ::testing::Test {
protected:
  // The hooks live outside the fixture. Without a fresh set, a later run could call an `afterShow`
  // that refers to local variables of a test that has ended.
  void SetUp() override { Hooks() = ProgramHooks{}; }
  void TearDown() override {
    // A path is noted before its file exists, and the same one can be noted twice when a test
    // loops over cases. Removing a file that is not there is no error, so both are harmless.
    for (const std::string &p : made_) std::filesystem::remove(p);
  }
  std::string Temp(const std::string &name) {
    made_.push_back(TempPath(name));
    return made_.back();
  }
  std::string Script(const std::string &name, const std::string &text) {
    made_.push_back(WriteTemp(name, text));
    return made_.back();
  }
  static host::Options Headless() {
    host::Options o;
    o.headless = true;
    return o;
  }

private:
  std::vector<std::string> made_;
};

// The log lines without their sequence numbers.
std::vector<std::string> Bodies(const std::vector<std::string> &lines) {
  std::vector<std::string> out;
  // "12 sent X" becomes "sent X". A line without a space stays whole, because npos + 1 wraps round
  // to 0.
  for (const std::string &l : lines) out.push_back(l.substr(l.find(' ') + 1));
  return out;
}

bool Has(const std::vector<std::string> &bodies, const std::string &body) {
  return std::find(bodies.begin(), bodies.end(), body) != bodies.end();
}

bool HasPrefix(const std::vector<std::string> &bodies, const std::string &prefix) {
  return std::any_of(bodies.begin(), bodies.end(), [&](const std::string &b) { return b.rfind(prefix, 0) == 0; });
}

TEST_F(HostRun, LogHasOneLinePerMessageInTheFixedFormat) {
  // One posted and one sent message with known values. TB_THUMBTRACK is 5 and goes in the low
  // word, 42 is 0x2A in the high word, which gives the 0x002A0005 looked for below. WM_USER + 1
  // has no name for the pad's class, so it must appear as 0x0401.
  Hooks().afterShow = [](HWND main, HWND pad) {
    PostMessageA(main, WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, 42), (LPARAM)pad);
    SendMessageA(pad, WM_USER + 1, 0xFFFFFFFF, -1);
  };
  host::Options o = Headless();
  o.logMessages = Temp("format.log");
  EXPECT_EQ(host::Run(o, TestWinMain), kProgramResult);

  auto lines = ReadLines(o.logMessages);
  ASSERT_FALSE(lines.empty());
  // The fields are sequence number, sent or posted, window, message name or four hex digits,
  // wParam with at least eight hex digits, and lParam as one word, which may be a number or a
  // window such as HostTestPad#100.
  static const std::regex kLine(R"(^(\d+) (sent|posted) (\S+) (WM_\w+|0x[0-9A-F]{4}) 0x[0-9A-F]{8,} (\S+)$)");
  for (size_t i = 0; i < lines.size(); ++i) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[i], m, kLine)) << lines[i];
    EXPECT_EQ(m[1].str(), std::to_string(i + 1)) << "sequence numbers count from 1";
  }
  auto bodies = Bodies(lines);
  EXPECT_TRUE(Has(bodies, "posted HostTestMain WM_HSCROLL 0x002A0005 HostTestPad#100"));
  EXPECT_TRUE(Has(bodies, "sent HostTestPad#100 0x0401 0xFFFFFFFF 0xFFFFFFFF"));
  EXPECT_TRUE(Has(bodies, "sent HostTestMain WM_SHOWWINDOW 0x00000001 0x0"));
  // The headless run ends the way a person's close box would.
  EXPECT_TRUE(Has(bodies, "posted HostTestMain WM_SYSCOMMAND 0x0000F060 0x0"));
  EXPECT_TRUE(Has(bodies, "sent HostTestMain WM_CLOSE 0x00000000 0x0"));
  EXPECT_TRUE(Hooks().destroyed);
}

// A person at the screen: one input event each time the queue goes idle, then the close box.
class PersonBackend : public w32::SilentHost {
public:
  explicit PersonBackend(std::deque<w32::InputEvent> events) : events_(std::move(events)) {}
  // Giving one event per wait lets the program finish with each before the next arrives, as with a
  // real person. Once the events are used up, every further wait asks the active window to close,
  // so the message loop can end; with no active window nothing is posted.
  void WaitForInput(int) override {
    if (!events_.empty()) {
      w32::PostInputEvent(events_.front());
      events_.pop_front();
    } else if (HWND active = w32::ActiveTopLevel()) {
      PostMessageA(active, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
  }

private:
  std::deque<w32::InputEvent> events_;
};

w32::InputEvent Mouse(w32::InputEvent::Kind kind, int x, int y, int wheel = 0) {
  w32::InputEvent e;
  e.kind = kind;
  e.screen = {x, y};
  e.wheelDelta = wheel;
  return e;
}
w32::InputEvent Key(w32::InputEvent::Kind kind, UINT vk) {
  w32::InputEvent e;
  e.kind = kind;
  e.vk = vk;
  return e;
}

TEST_F(HostRun, ScriptGivesTheSameMessagesAsAPersonsInput) {
  host::Options o = Headless();
  // Script positions count from the client area of the control with the given id, and id 0 means
  // the main window itself.
  o.script = Script("same.script", "move 100 5 5\n"
                                   "click 100 20 30   # on the pad\n"
                                   "key VK_SPACE\n"
                                   "wheel 100 120 40 50\n"
                                   "down 0 150 100\n"
                                   "up 0 150 100\n");
  o.logMessages = Temp("scripted.log");
  ASSERT_EQ(host::Run(o, TestWinMain), kProgramResult);
  auto scripted = ReadLines(o.logMessages);

  // The same input by hand, in screen coordinates: the main client area starts at (50,40) and
  // the pad 10 pixels into it.
  using K = w32::InputEvent;
  // The pad's client area starts at (60,50) on the screen, so the script's 5,5 is 65,55 here, and
  // 20,30 is 80,80. A click, a wheel turn or a press is preceded by a move to its place; the final
  // release is at the same point and needs none. The last press is in the main window: 50 + 150
  // and 40 + 100 give 200,140.
  PersonBackend person({Mouse(K::MouseMove, 65, 55), Mouse(K::MouseMove, 80, 80), Mouse(K::ButtonDown, 80, 80),
                        Mouse(K::ButtonUp, 80, 80), Key(K::KeyDown, VK_SPACE), Key(K::KeyUp, VK_SPACE),
                        Mouse(K::MouseMove, 100, 100), Mouse(K::Wheel, 100, 100, 120), Mouse(K::MouseMove, 200, 140),
                        Mouse(K::ButtonDown, 200, 140), Mouse(K::ButtonUp, 200, 140)});
  std::string byHandPath = Temp("by-hand.log");
  {
    // Declared before the log, so it is closed after the log is destroyed. The block ends before
    // the file is read back, as lines still in the stream's buffer would otherwise be missing.
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> f(std::fopen(byHandPath.c_str(), "w"), &std::fclose);
    ASSERT_TRUE(f);
    w32::SetHostBackend(&person);
    host::MessageLog log(f.get());
    char empty[] = "";
    EXPECT_EQ(TestWinMain(GetModuleHandleA(nullptr), nullptr, empty, SW_SHOWNORMAL), kProgramResult);
    // The backend is a local object of this test, so it must not stay installed once the test is
    // over.
    w32::SetHostBackend(nullptr);
  }
  auto byHand = ReadLines(byHandPath);
  EXPECT_EQ(Comparable(scripted), Comparable(byHand));

  // And the input did arrive where it was aimed.
  auto bodies = Bodies(scripted);
  // The position has y in the high word and x in the low one: 30 is 0x1E and 20 is 0x14.
  EXPECT_TRUE(Has(bodies, "posted HostTestPad#100 WM_LBUTTONDOWN 0x00000001 0x1E0014"));
  EXPECT_TRUE(HasPrefix(bodies, "posted HostTestPad#100 WM_KEYDOWN 0x00000020 "));
  // The wheel's 120 is 0x78 in the high word. Unlike the button messages, this one carries screen
  // coordinates, so the position is 100,100 and not the script's 40,50.
  EXPECT_TRUE(Has(bodies, "posted HostTestPad#100 WM_MOUSEWHEEL 0x00780000 0x640064"));
  EXPECT_TRUE(Has(bodies, "posted HostTestMain WM_LBUTTONDOWN 0x00000001 0x640096"));
}

TEST_F(HostRun, BadScriptLineStopsBeforeTheProgramWithStatus2) {
  host::Options o = Headless();
  // The first line is valid and the second is not: the whole script has to be read before the
  // program starts, or the first command would already have run.
  o.script = Script("bad.script", "move 0 1 1\njump 1 2 3\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(host::Run(o, TestWinMain), host::kExitScriptError);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), o.script + ":2: unknown command 'jump'\n");
  EXPECT_FALSE(Hooks().ran);
}

TEST_F(HostRun, FailingScriptStepEndsTheProgramThroughItsOwnPathsWithStatus2) {
  struct Case {
    const char *script;
    const char *error; // after "PATH:"
  } cases[] = {
      {"move 0 1 1\nclick 999 1 1\nkey VK_SPACE\n", "2: no control with id 999 in the active window\n"},
      {"syscommand 0xF060\nkey VK_SPACE\n", "2: the program ended before this command\n"},
  };
  for (const Case &c : cases) {
    // SetUp runs once for the whole test, so without this the `destroyed` of the first case would
    // satisfy the check of the second.
    Hooks() = ProgramHooks{};
    host::Options o = Headless();
    o.script = Script("fail.script", c.script);
    testing::internal::CaptureStderr();
    EXPECT_EQ(host::Run(o, TestWinMain), host::kExitScriptError) << c.script;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), o.script + ":" + c.error);
    EXPECT_TRUE(Hooks().destroyed) << c.script;
  }
}

TEST_F(HostRun, ScreenshotsShowTheActiveWindowAndTheDesktop) {
  RECT window{}, padOnScreen{};
  // The rectangles have to be taken while the windows exist, since both are gone when Run returns.
  Hooks().afterShow = [&](HWND main, HWND pad) {
    GetWindowRect(main, &window);
    GetWindowRect(pad, &padOnScreen);
  };
  host::Options o = Headless();
  o.screenshot = Temp("window.png");
  o.screenshotAll = Temp("desktop.png");
  std::string inScript = Temp("in-script.png");
  o.script = Script("shot.script", "shot " + inScript + "\n");
  ASSERT_EQ(host::Run(o, TestWinMain), kProgramResult);

  Picture shot = ReadPng(o.screenshot);
  ASSERT_EQ(shot.width, unsigned(window.right - window.left));
  ASSERT_EQ(shot.height, unsigned(window.bottom - window.top));
  // The picture starts at the window's outer corner, frame and caption included, so the pad's
  // place is the difference of the two screen rectangles.
  const unsigned padX = unsigned(padOnScreen.left - window.left), padY = unsigned(padOnScreen.top - window.top);
  const uint32_t padPixel = w32::PixelFromColor(kPadColour);
  EXPECT_EQ(shot.At(padX, padY), padPixel);
  // The pad is 100 x 80, so +99 and +79 is its last pixel. With the first pixel and the one left
  // of it, this pins down place and size.
  EXPECT_EQ(shot.At(padX + 99, padY + 79), padPixel);
  EXPECT_NE(shot.At(padX - 1, padY), padPixel);
  EXPECT_EQ(ReadPng(inScript).pixels, shot.pixels); // the same picture from the script command

  Picture desktop = ReadPng(o.screenshotAll);
  // The desktop picture has a margin of 16 pixels on each side, which adds 32 to both sizes and
  // moves the pad by 16 in the check below.
  ASSERT_EQ(desktop.width, shot.width + 32);
  ASSERT_EQ(desktop.height, shot.height + 32);
  EXPECT_EQ(desktop.At(0, 0), 0x008080u);
  EXPECT_EQ(desktop.At(16 + padX, 16 + padY), padPixel);
}

TEST_F(HostRun, ScaledShotIsTheActiveWindowAsTheScreenShowsIt) {
  // Headless, the factor is the one asked for; without one, the program's own size.
  struct Case {
    int scale; // 0: not asked
    unsigned factor;
  } cases[] = {{3, 3}, {0, 1}};
  for (const Case &c : cases) {
    Hooks() = ProgramHooks{};
    host::Options o = Headless();
    o.scale = c.scale;
    std::string plain = Temp("plain.png"), scaled = Temp("scaled.png");
    o.script = Script("scaled.script", "shot " + plain + "\nshotscaled " + scaled + "\n");
    ASSERT_EQ(host::Run(o, TestWinMain), kProgramResult);
    Picture small = ReadPng(plain), big = ReadPng(scaled);
    ASSERT_EQ(big.width, small.width * c.factor) << c.scale;
    ASSERT_EQ(big.height, small.height * c.factor) << c.scale;
    // Each program pixel must fill a square of `factor` by `factor`: at 3, columns 0 to 2 of the
    // big picture all compare with column 0 of the small one. Counting the differences gives one
    // failure message instead of one for each pixel.
    size_t wrong = 0;
    for (unsigned y = 0; y < big.height; ++y)
      for (unsigned x = 0; x < big.width; ++x) wrong += big.At(x, y) != small.At(x / c.factor, y / c.factor);
    EXPECT_EQ(wrong, 0u) << c.scale;
  }
}

TEST_F(HostRun, ScaleFromTheEnvironmentIsCheckedBeforeTheProgramRuns) {
  struct Case {
    const char *value;
    int status;
    const char *error;
  } cases[] = {
      {"9", host::kExitScriptError, "KOLVANE_SCALE must be a whole number from 1 to 4, not '9'\n"},
      {"two", host::kExitScriptError, "KOLVANE_SCALE must be a whole number from 1 to 4, not 'two'\n"},
      {"", kProgramResult, ""}, // empty is not set
      {"4", kProgramResult, ""},
  };
  for (const Case &c : cases) {
    Hooks() = ProgramHooks{};
    setenv("KOLVANE_SCALE", c.value, 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(host::Run(Headless(), TestWinMain), c.status) << c.value;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.error);
    // A refused value must stop the run before WinMain is reached, and an accepted one must let it
    // through.
    EXPECT_EQ(Hooks().ran, c.status == kProgramResult) << c.value;
  }
  // --scale wins over the environment, even over a bad value there.
  setenv("KOLVANE_SCALE", "9", 1);
  host::Options o = Headless();
  o.scale = 2;
  EXPECT_EQ(host::Run(o, TestWinMain), kProgramResult);
  // The environment belongs to the whole process, so a 9 left here would make later runs without a
  // scale of their own fail. The checks above are EXPECT and not ASSERT, so a failed one does not
  // skip this line.
  unsetenv("KOLVANE_SCALE");
}

TEST_F(HostRun, BeepsAreCounted) {
  Hooks().afterShow = [](HWND, HWND) { MessageBeep(MB_OK); };
  // The counter is not reset for a run, so only the difference is compared.
  unsigned before = host::BeepCount();
  EXPECT_EQ(host::Run(Headless(), TestWinMain), kProgramResult);
  EXPECT_EQ(host::BeepCount(), before + 1);
}

// A program that, on a key, reads what of the message log is on disk at that moment.
std::string g_liveLogPath, g_logOnDiskAtKey;

// A window procedure is a plain function and cannot capture anything, so the path and the result
// pass through globals. It opens the file afresh, apart from the stream the log writes to, and
// therefore sees only what has already been flushed.
LRESULT CALLBACK LiveLogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_KEYDOWN) {
    std::ifstream in(g_liveLogPath, std::ios::binary);
    g_logOnDiskAtKey.assign(std::istreambuf_iterator<char>(in), {});
  }
  if (msg == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// A program of one window of class `name` answered by `proc`, until its message loop ends.
int RunOneWindow(HINSTANCE instance, int show, const char *name, WNDPROC proc) {
  WNDCLASSA c{};
  c.lpfnWndProc = proc;
  c.hInstance = instance;
  c.lpszClassName = name;
  RegisterClassA(&c);
  HWND hwnd = CreateWindowExA(0, name, "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, instance, nullptr);
  ShowWindow(hwnd, show);
  // WM_QUIT makes GetMessageA return 0 and an error makes it return -1; the test for more than 0
  // ends the loop on both.
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
  return 0;
}

int WINAPI LiveLogWinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  return RunOneWindow(instance, show, "HostTestLive", LiveLogProc);
}

TEST_F(HostRun, LogIsOnDiskWheneverTheProgramWaitsForInput) {
  // The key arrives after a wait for input: every line logged before it is on disk by then,
  // and nothing is cut in the middle.
  host::Options o = Headless();
  // The host and the window procedure must use the same file, so one assignment sets both paths.
  o.logMessages = g_liveLogPath = Temp("live.log");
  o.script = Script("live.script", "key VK_F5\n");
  // If the key never arrives this word stays, and the comparison at the end fails instead of
  // matching by chance.
  g_logOnDiskAtKey = "unread";
  ASSERT_EQ(host::Run(o, LiveLogWinMain), 0);

  std::vector<std::string> all = ReadLines(o.logMessages);
  std::string before;
  for (const std::string &line : all) {
    // The key's own line is logged when the message is posted, after the wait, so it and what
    // follows are not expected on disk yet.
    if (line.find(" posted HostTestLive WM_KEYDOWN ") != std::string::npos) break;
    before += line + "\n";
  }
  // If the key were the first line of the log, an empty read would match and prove nothing.
  ASSERT_NE(before.size(), 0u);
  EXPECT_EQ(g_logOnDiskAtKey, before);
}

LRESULT CALLBACK StubbornProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Both messages have to be swallowed: the default handling of SC_CLOSE sends WM_CLOSE, and that
  // of WM_CLOSE destroys the window. As it is, no WM_QUIT is ever posted and the message loop goes
  // on.
  if (msg == WM_SYSCOMMAND || msg == WM_CLOSE) return 0; // refuses to close
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

int WINAPI StubbornWinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  return RunOneWindow(instance, show, "HostTestStubborn", StubbornProc);
}

TEST(HostRunDeathTest, ProgramThatWillNotCloseIsGivenUpWithStatus3) {
  // The host is expected to end the whole process here, so the run needs a child process of its
  // own. In the "threadsafe" style that child starts the test binary anew instead of going on from
  // a fork of this one.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  host::Options o;
  o.headless = true;
  EXPECT_EXIT(host::Run(o, StubbornWinMain), testing::ExitedWithCode(host::kExitCloseFailed),
              "did not end when asked to close");
}

} // namespace
