// The SDL host on a real X display with no window manager, watched from outside as a person at
// the screen would: the X window's pixels, the desktop's keyboard focus, and the message log of
// the demo driven by xdotool.
#include "test_program.h"
#include "x_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

using namespace hosttest;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Where the demo's dialog is as the program sees it: its window on the 1024 x 768 screen, and two
// points on the angle dial in window coordinates.
constexpr int kWindowX = 376, kWindowY = 287, kWindowW = 272, kWindowH = 195;
struct Point {
  int x, y;
};
constexpr Point kIcon{9, 10};                         // the caption icon
constexpr Point kDialPoints[] = {{82, 86}, {67, 70}}; // right of and above the angle dial's centre

class Desktop : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    if (!XDisplay::XvfbInstalled()) return;
    std::string error;
    // Room for the dialog at scale 2 where the program puts it.
    display_ = new XDisplay(2048, 1536, error);
    if (!error.empty()) {
      delete display_;
      display_ = nullptr;
      error_ = error;
    }
  }
  static void TearDownTestSuite() {
    delete display_;
    display_ = nullptr;
  }
  void SetUp() override {
    if (!XDisplay::XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
    ASSERT_TRUE(display_) << error_;
    ASSERT_TRUE(Tool({"xdotool", "version"})) << "xdotool is not installed (scripts/setup installs it)";
    dir_ = fs::temp_directory_path() / ("kolvane-desktop-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    // The pointer away from every window, so that only the test's input reaches the program.
    ASSERT_TRUE(Tool({"xdotool", "mousemove", "0", "0"}));
  }
  void TearDown() override {
    demo_ = Child();
    fs::remove_all(dir_);
  }

  std::optional<std::string> Tool(const std::vector<std::string> &argv) { return display_->Tool(argv); }
  std::string File(const std::string &name) const { return (dir_ / name).string(); }

  // The demo in a real window, with its message log.
  void StartDemo(std::vector<std::string> args, const std::string &log) {
    std::vector<std::string> argv{KOLVANE_DEMO, "--log-messages", File(log)};
    argv.insert(argv.end(), args.begin(), args.end());
    // The test runner's KOLVANE_HEADLESS=1 would keep the program off the display. Built with the
    // sanitizers, the leak check is left to the headless suites: SDL's X11 video and renderer
    // leave 1272 bytes behind at the end of any program that shows a window, however small.
    const char *asan = std::getenv("ASAN_OPTIONS");
    demo_ = display_->Start(argv,
                            {{"KOLVANE_HEADLESS", std::nullopt},
                             {"KOLVANE_SCALE", std::nullopt},
                             {"ASAN_OPTIONS", std::string(asan ? asan : "") + ":detect_leaks=0"}},
                            File("demo.out"), File("demo.err"));
    ASSERT_TRUE(demo_.Running());
  }
  void EndDemo() {
    auto status = demo_.Wait(60s);
    ASSERT_TRUE(status) << "the demo did not end";
    EXPECT_EQ(*status, 0);
    EXPECT_EQ(Slurp(File("demo.err")), "");
  }

  // The X window that shows the dialog, once it is on the screen.
  std::string DialogWindow() {
    std::string id;
    WaitFor([&] {
      auto out = Tool({"xdotool", "search", "--onlyvisible", "--name", "^KolvaneCtrlDemo$"});
      if (!out || out->empty()) return false;
      id = out->substr(0, out->find('\n'));
      return true;
    });
    return id;
  }
  // The window's place and size on the screen, as "X Y W H".
  std::string Geometry(const std::string &window) {
    auto out = Tool({"xwininfo", "-id", window});
    if (!out) return "";
    auto field = [&](const std::string &name) {
      size_t at = out->find(name);
      return at == std::string::npos ? std::string("?") : std::to_string(std::atoi(out->c_str() + at + name.size()));
    };
    return field("Absolute upper-left X:") + " " + field("Absolute upper-left Y:") + " " + field("Width:") + " " +
           field("Height:");
  }
  bool HasFocus(const std::string &window) {
    auto out = Tool({"xdotool", "getwindowfocus"});
    return out && out->substr(0, out->find('\n')) == window;
  }
  bool LogHas(const std::string &log, const std::string &text) {
    return Slurp(File(log)).find(text) != std::string::npos;
  }
  // The end of a log, for the message of a failed wait.
  std::string Tail(const std::string &log) {
    std::vector<std::string> lines = ReadLines(File(log));
    std::string out = "\nthe program said: " + Slurp(File("demo.err")) + "\nthe log ends:\n";
    for (size_t i = lines.size() > 40 ? lines.size() - 40 : 0; i < lines.size(); ++i) out += lines[i] + "\n";
    return out;
  }
  void Click(Point onScreen) {
    ASSERT_TRUE(Tool({"xdotool", "mousemove", std::to_string(onScreen.x), std::to_string(onScreen.y), "click", "1"}));
  }

  static std::string Slurp(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  static XDisplay *display_;
  static std::string error_;
  fs::path dir_;
  Child demo_;
};

XDisplay *Desktop::display_ = nullptr;
std::string Desktop::error_;

// The log lines without their sequence numbers, run-specific values blanked.
std::vector<std::string> Bodies(const std::vector<std::string> &lines) {
  std::vector<std::string> out;
  for (const std::string &l : Comparable(lines)) out.push_back(l.substr(l.find(' ') + 1));
  return out;
}

TEST_F(Desktop, WindowAtScale2IsTheProgramsPictureDoubled) {
  Child headless = display_->Start({KOLVANE_DEMO, "--headless", "--screenshot", File("scale1.png")}, {}, File("h.out"),
                                   File("h.err"));
  ASSERT_EQ(headless.Wait(60s), 0);
  Picture small = ReadPng(File("scale1.png"));
  ASSERT_EQ(small.width, unsigned(kWindowW));
  ASSERT_EQ(small.height, unsigned(kWindowH));

  StartDemo({"--scale", "2"}, "scaled.log");
  std::string window = DialogWindow();
  ASSERT_FALSE(window.empty()) << "no dialog window on the screen";
  // On the screen at twice the place the program gave it, twice as large.
  EXPECT_EQ(Geometry(window), std::to_string(2 * kWindowX) + " " + std::to_string(2 * kWindowY) + " " +
                                  std::to_string(2 * kWindowW) + " " + std::to_string(2 * kWindowH));

  // Each program pixel a square of four: waited for, as the first frame may still be coming.
  Picture big;
  size_t wrong = 0;
  bool doubled = WaitFor([&] {
    if (!Tool({"import", "-window", window, "PNG24:" + File("scaled.png")})) return false;
    big = ReadPng(File("scaled.png"));
    if (big.width != 2 * small.width || big.height != 2 * small.height) return false;
    wrong = 0;
    for (unsigned y = 0; y < big.height; ++y)
      for (unsigned x = 0; x < big.width; ++x) wrong += big.At(x, y) != small.At(x / 2, y / 2);
    return wrong == 0;
  });
  EXPECT_TRUE(doubled) << big.width << " x " << big.height << " picture, " << wrong << " pixels not doubled";
}

TEST_F(Desktop, ScriptAtScale2GivesTheSameMessageLogAsAtScale1) {
  // A drag round the angle dial, a click on the tuner, keys and the wheel, then the close box.
  std::ofstream(File("drag.script")) << "down 1002 60 20\nmove 1002 70 60\nmove 1002 10 60\nup 1002 10 60\n"
                                        "click 1001 100 30\nkey VK_LEFT\nkey VK_NEXT\nwheel 1001 -120 60 60\n"
                                        "key VK_TAB\nkey VK_RIGHT\nsyscommand 0xF060\n";
  std::vector<std::string> logs[2];
  for (int scale : {1, 2}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    std::string log = "script" + std::to_string(scale) + ".log";
    StartDemo({"--scale", std::to_string(scale), "--script", File("drag.script")}, log);
    EndDemo();
    logs[scale - 1] = Bodies(ReadLines(File(log)));
  }
  for (const char *dial : {" msctls_trackbar32#1002", " msctls_trackbar32#1001"})
    EXPECT_TRUE(std::any_of(logs[0].begin(), logs[0].end(),
                            [&](const std::string &l) {
                              return l.rfind("posted #32770 WM_HSCROLL ", 0) == 0 && l.find(dial) != std::string::npos;
                            }))
        << "the input did not turn" << dial;
  EXPECT_EQ(logs[1], logs[0]);
}

// Presses, releases and what the dials made of them.
std::vector<std::string> PointerResults(const std::vector<std::string> &lines) {
  std::vector<std::string> out;
  for (const std::string &l : Bodies(lines))
    if (l.rfind("posted ", 0) == 0 &&
        (l.find(" WM_LBUTTON") != std::string::npos || l.find(" WM_HSCROLL") != std::string::npos))
      out.push_back(l);
  return out;
}

TEST_F(Desktop, PointerOnAWindowAtScale2ReachesTheProgramPixelItShows) {
  // At scale 1 the desktop's pixels are the program's: that run says where each press lands.
  // At scale 2 both desktop pixels of a program pixel, the first and the last of its square,
  // must land there too.
  struct Run {
    int scale, within;
  } runs[] = {{1, 0}, {2, 0}, {2, 1}};
  std::vector<std::string> results[3];
  for (size_t i = 0; i < std::size(runs); ++i) {
    const Run &r = runs[i];
    SCOPED_TRACE("scale " + std::to_string(r.scale) + ", desktop pixel +" + std::to_string(r.within));
    std::string log = "pointer" + std::to_string(i) + ".log";
    StartDemo({"--scale", std::to_string(r.scale)}, log);
    std::string window = DialogWindow();
    ASSERT_FALSE(window.empty());
    const int ox = kWindowX * r.scale, oy = kWindowY * r.scale;
    for (Point p : kDialPoints) Click({ox + p.x * r.scale + r.within, oy + p.y * r.scale + r.within});
    ASSERT_TRUE(WaitFor([&] { return PointerResults(ReadLines(File(log))).size() >= 4; }))
        << "the presses did not reach the program";
    ASSERT_TRUE(Tool({"xdotool", "key", "Escape"})); // the dialog's Cancel ends the demo
    EndDemo();
    results[i] = PointerResults(ReadLines(File(log)));
  }
  ASSERT_FALSE(results[0].empty());
  // The dial's client area starts 32, 50 into the window (its WM_MOVE at 29, 29 in the dialog's
  // client area, which is 3, 21 into the window): the first press is 50, 36 into it.
  EXPECT_EQ(results[0][0], "posted msctls_trackbar32#1002 WM_LBUTTONDOWN 0x00000001 0x240032");
  EXPECT_EQ(results[1], results[0]);
  EXPECT_EQ(results[2], results[0]);
}

// Without a window manager the system menu takes the desktop's keyboard when it shows; when it
// closes, the keyboard must come back to the dialog, or keys stop reaching the program.
TEST_F(Desktop, ArrowKeyTurnsTheDialAfterTheSystemMenuIsClosedWithEscape) {
  struct Case {
    const char *open; // "alt+space", or "icon" for a click on the caption icon
    int scale;
  } cases[] = {{"alt+space", 1}, {"icon", 1}, {"icon", 2}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.open) + " at scale " + std::to_string(c.scale));
    std::string log = std::string(c.open) + std::to_string(c.scale) + ".log";
    StartDemo({"--scale", std::to_string(c.scale)}, log);
    std::string window = DialogWindow();
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(WaitFor([&] { return HasFocus(window); })) << "the dialog never had the keyboard";

    if (std::string(c.open) == "icon")
      Click({(kWindowX + kIcon.x) * c.scale, (kWindowY + kIcon.y) * c.scale});
    else
      ASSERT_TRUE(Tool({"xdotool", "key", c.open}));
    ASSERT_TRUE(WaitFor([&] { return LogHas(log, " #32768 WM_ERASEBKGND "); })) << "no system menu";
    ASSERT_TRUE(Tool({"xdotool", "key", "Escape"}));
    ASSERT_TRUE(WaitFor([&] { return LogHas(log, " #32768 WM_NCDESTROY "); })) << "the menu did not close";

    ASSERT_TRUE(WaitFor([&] { return HasFocus(window); }))
        << "the keyboard did not come back to the dialog" << Tail(log);
    ASSERT_TRUE(Tool({"xdotool", "key", "Right"}));
    ASSERT_TRUE(WaitFor([&] { return LogHas(log, "posted #32770 WM_HSCROLL 0x002B0001 msctls_trackbar32#1002"); }, 10s))
        << "the arrow key did not turn the dial from 42 to 43" << Tail(log);
    ASSERT_TRUE(Tool({"xdotool", "key", "Escape"}));
    EndDemo();
  }
}

} // namespace
