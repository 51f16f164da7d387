// The demo program end to end, through its own entry: scripted input as a person's, watched
// through the messages it posts and the pictures it leaves.
#include "demo_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>

namespace fs = std::filesystem;
using namespace demotest;

namespace {

const char kDialog[] = "#32770";
const char kAngle[] = "msctls_trackbar32#1002";
const char kTuner[] = "msctls_trackbar32#1001";

enum Code
{
	LineUp = 0,
	LineDown = 1,
	PageUp = 2,
	PageDown = 3,
	EndTrack = 8
};

// A WM_HSCROLL a dial posted to the dialog.
struct Scroll
{
	std::string from;
	int code;
	int pos;
	bool operator==(const Scroll&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Scroll& s)
{
	return os << "{" << s.from << " code " << s.code << " pos " << s.pos << "}";
}

std::vector<Scroll> Scrolls(const Session& run)
{
	std::vector<Scroll> out;
	for (size_t i : Find(run.log, "posted", kDialog, "WM_HSCROLL"))
		out.push_back({run.log[i].lParam, int(run.log[i].wParam & 0xFFFF), int(int16_t(run.log[i].wParam >> 16))});
	return out;
}

// The scrolls without the key releases' end-of-track notes.
std::vector<Scroll> Steps(const Session& run)
{
	std::vector<Scroll> out;
	for (const Scroll& s : Scrolls(run))
		if (s.code != EndTrack)
			out.push_back(s);
	return out;
}

std::string Keys(const std::string& name, int n)
{
	std::string s;
	for (int i = 0; i < n; ++i)
		s += "key " + name + "\n";
	return s;
}

// Where a child of the main dialog lies in a picture of the dialog's whole window, from the sizes
// and places the log reports: the client area sits in the frame with equal borders left, right
// and below, the caption above.
struct Box
{
	int left = 0, top = 0, right = 0, bottom = 0;
	bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

std::pair<int, int> Pair(const std::string& lParam)
{
	unsigned long v = std::stoul(lParam, nullptr, 16);
	return {int(int16_t(v & 0xFFFF)), int(int16_t(v >> 16))};
}

Box ChildBox(const Session& run, const Picture& pic, const std::string& child)
{
	auto first = [&](const std::string& target, const char* msg) {
		std::vector<size_t> at = Find(run.log, "sent", target, msg);
		return at.empty() ? std::pair<int, int>{0, 0} : Pair(run.log[at.front()].lParam);
	};
	auto [cw, ch] = first(kDialog, "WM_SIZE");
	auto [x, y] = first(child, "WM_MOVE");
	auto [w, h] = first(child, "WM_SIZE");
	int border = (pic.width - cw) / 2, top = pic.height - ch - border;
	return {border + x, top + y, border + x + w, top + y + h};
}

// The box around every pixel that differs between two pictures of the same size.
std::optional<Box> Changed(const Picture& a, const Picture& b)
{
	std::optional<Box> box;
	for (int y = 0; y < a.height; ++y)
		for (int x = 0; x < a.width; ++x)
		{
			if (a.At(x, y) == b.At(x, y))
				continue;
			if (!box)
				box = Box{x, y, x + 1, y + 1};
			box->left = std::min(box->left, x), box->top = std::min(box->top, y);
			box->right = std::max(box->right, x + 1), box->bottom = std::max(box->bottom, y + 1);
		}
	return box;
}

size_t Count(const Picture& p, uint32_t rgb)
{
	return size_t(std::count(p.rgb.begin(), p.rgb.end(), rgb));
}

TEST(DemoProgram, FirstShowsTheAngleAt42AndTheTunerAt948)
{
	// A step from the first show tells where each dial stood: the angle dial has the focus.
	std::string dir = Scratch("first-show");
	Session run = RunDemo(dir, "key VK_RIGHT\nkey VK_TAB\nkey VK_LEFT\n");
	ASSERT_EQ(run.status, 0) << run.errors;
	EXPECT_EQ(Scrolls(run),
	          (std::vector<Scroll>{
				  {kAngle, LineDown, 43}, {kAngle, EndTrack, 43}, {kTuner, LineUp, 947}, {kTuner, EndTrack, 947}}));
}

TEST(DemoProgram, InitDialogSendsBothIconsThenSetsEachRangeBeforeItsPosition)
{
	// From the exchange's positions on (42, and 948 that the set-up range clamps), what the dialog
	// and the trackbars are sent: the icon big and small, then each dial's range without a redraw
	// (its two ends one by one) and its position with one.
	std::string dir = Scratch("set-up");
	Session run = RunDemo(dir, "");
	ASSERT_EQ(run.status, 0) << run.errors;
	std::vector<std::string> got;
	std::string icon;
	for (const LogLine& l : run.log)
	{
		bool setUp = l.message == "WM_SETICON" || l.message.rfind("TBM_SET", 0) == 0;
		if (!setUp || (got.empty() && !(l.message == "TBM_SETPOS" && l.wParam == 1)))
			continue;
		if (l.message == "WM_SETICON" && icon.empty())
			icon = l.lParam;
		got.push_back(l.text);
	}
	EXPECT_NE(icon, "0x0");
	const std::vector<std::string> kExpected = {
		"sent msctls_trackbar32#1002 TBM_SETPOS 0x00000001 0x2A",
		"sent msctls_trackbar32#1001 TBM_SETPOS 0x00000001 0x3B4",
		"sent #32770 WM_SETICON 0x00000001 " + icon,                         // ICON_BIG
		"sent #32770 WM_SETICON 0x00000000 " + icon,                         // ICON_SMALL
		"sent msctls_trackbar32#1002 TBM_SETRANGEMIN 0x00000000 0xFFFFFF4D", // -179
		"sent msctls_trackbar32#1002 TBM_SETRANGEMAX 0x00000000 0xB4",       // 180
		"sent msctls_trackbar32#1002 TBM_SETPOS 0x00000001 0x2A",            // 42
		"sent msctls_trackbar32#1001 TBM_SETRANGEMIN 0x00000000 0x36B",      // 875
		"sent msctls_trackbar32#1001 TBM_SETRANGEMAX 0x00000000 0x438",      // 1080
		"sent msctls_trackbar32#1001 TBM_SETPOS 0x00000001 0x3B4",           // 948
	};
	EXPECT_EQ(got, kExpected);
}

TEST(DemoProgram, TunerShowsSpiceRadioAt948LikeAt1020AndAFrequencyAt947)
{
	// The tuner's label in the picture: the same station name at 948 and 1020, and a frequency one
	// step below. The label is the only blue drawn inside the tuner.
	std::string dir = Scratch("tuner-label");
	Session run = RunDemo(dir, "key VK_TAB\nshot at948.png\nkey VK_LEFT\nshot at947.png\nkey VK_RIGHT\n" +
	                               Keys("VK_NEXT", 7) + Keys("VK_RIGHT", 2) + "shot at1020.png\n");
	ASSERT_EQ(run.status, 0) << run.errors;
	ASSERT_FALSE(Steps(run).empty());
	EXPECT_EQ(Steps(run).back(), (Scroll{kTuner, LineDown, 1020}));

	Picture at948 = ReadPicture(dir + "/at948.png"), at947 = ReadPicture(dir + "/at947.png"),
			at1020 = ReadPicture(dir + "/at1020.png");
	ASSERT_GT(at948.width, 0);
	Box tuner = ChildBox(run, at948, kTuner);
	std::optional<Box> label;
	for (int y = tuner.top; y < tuner.bottom; ++y)
		for (int x = tuner.left; x < tuner.right; ++x)
			if (at948.At(x, y) == 0x0000FF)
			{
				if (!label)
					label = Box{x, y, x + 1, y + 1};
				label->left = std::min(label->left, x), label->top = std::min(label->top, y);
				label->right = std::max(label->right, x + 1), label->bottom = std::max(label->bottom, y + 1);
			}
	ASSERT_TRUE(label) << "no label drawn in the tuner";
	int same1020 = 0, same947 = 0, total = 0;
	for (int y = label->top; y < label->bottom; ++y)
		for (int x = label->left; x < label->right; ++x, ++total)
		{
			same1020 += at948.At(x, y) == at1020.At(x, y);
			same947 += at948.At(x, y) == at947.At(x, y);
		}
	EXPECT_EQ(same1020, total) << "the label at 1020 differs from the one at 948";
	EXPECT_LT(same947, total * 9 / 10) << "the label at 947 is much the same as the one at 948";
}

TEST(DemoProgram, TheScreenshotOptionPicturesTheDialogAsItFirstShows)
{
	// The same picture as a shot before any input, and the whole window: frame, caption and all.
	std::string dir = Scratch("screenshot");
	Session run = RunDemo(dir, "shot start.png\n", {}, {"--screenshot", "option.png"});
	ASSERT_EQ(run.status, 0) << run.errors;
	Picture option = ReadPicture(dir + "/option.png"), start = ReadPicture(dir + "/start.png");
	ASSERT_GT(option.width, 0);
	EXPECT_EQ(option.width, start.width);
	EXPECT_EQ(option.rgb, start.rgb);
	std::vector<size_t> size = Find(run.log, "sent", kDialog, "WM_SIZE");
	ASSERT_FALSE(size.empty());
	auto [cw, ch] = Pair(run.log[size[0]].lParam);
	EXPECT_GT(option.width, cw);
	EXPECT_GT(option.height, ch);
}

// A top-level window's rectangle on the screen, from the last place and size the log reports for
// it before log line `before` (or the end) and after line `after`, and its picture, which is the
// whole window: equal borders left, right and below, the caption above.
Box WindowOnScreen(const Session& run, const Picture& pic, size_t after, size_t before)
{
	auto last = [&](const char* msg) {
		std::pair<int, int> v{0, 0};
		for (size_t i : Find(run.log, "sent", kDialog, msg))
			if (i > after && i < before)
				v = Pair(run.log[i].lParam);
		return v;
	};
	auto [cx, cy] = last("WM_MOVE"); // the client area's top-left on the screen
	auto [cw, ch] = last("WM_SIZE");
	int border = (pic.width - cw) / 2, top = pic.height - ch - border;
	return {cx - border, cy - top, cx - border + pic.width, cy - top + pic.height};
}

std::ostream& operator<<(std::ostream& os, const Box& b)
{
	return os << "{" << b.left << ", " << b.top << ", " << b.right << ", " << b.bottom << "}";
}

// The middle of `b` within half a pixel of the middle of `area`.
testing::AssertionResult CentredOn(const Box& b, const Box& area)
{
	if (std::abs(b.left + b.right - area.left - area.right) <= 1 &&
	    std::abs(b.top + b.bottom - area.top - area.bottom) <= 1)
		return testing::AssertionSuccess();
	return testing::AssertionFailure() << b << " is not centred on " << area;
}

TEST(DemoProgram, TheMainDialogAppearsCentredOnTheScreenAndTheAboutBoxOnTheMainDialog)
{
	// Both templates place their dialog at 0, 0 and leave the place to the framework. The screen
	// is the platform's 1024 x 768, all of it work area. Dragged by its caption first, the main
	// dialog has the about box follow it: the box belongs to the main dialog.
	struct Case
	{
		const char* name;
		std::string before; // the script before the about box opens
		int moved;          // how far the main dialog was dragged left and up
	};
	const Case kCases[] = {
		{"as it first shows", "", 0},
		{"dragged", "down 0 50 -9\nmove 0 0 -59\nup 0 50 -9\n", 50},
	};
	for (const Case& c : kCases)
	{
		SCOPED_TRACE(c.name);
		std::string dir = Scratch("placement");
		Session run = RunDemo(dir, c.before + "shot main.png\nsyscommand 16\nshot about.png\nkey VK_ESCAPE\n");
		ASSERT_EQ(run.status, 0) << run.errors;
		std::vector<size_t> opened;
		for (size_t i : Find(run.log, "posted", kDialog, "WM_SYSCOMMAND"))
			if (run.log[i].wParam == 0x10)
				opened.push_back(i);
		ASSERT_EQ(opened.size(), 1u);
		Picture mainPic = ReadPicture(dir + "/main.png"), aboutPic = ReadPicture(dir + "/about.png");
		ASSERT_GT(mainPic.width, 0);
		ASSERT_GT(aboutPic.width, 0);
		Box main = WindowOnScreen(run, mainPic, 0, opened[0]);
		Box about = WindowOnScreen(run, aboutPic, opened[0], run.log.size());
		Box undragged{main.left + c.moved, main.top + c.moved, main.right + c.moved, main.bottom + c.moved};
		EXPECT_TRUE(CentredOn(undragged, Box{0, 0, 1024, 768}));
		EXPECT_TRUE(CentredOn(about, main));
	}
}

TEST(DemoProgram, OnlySystemCommands0x10To0x1FOpenTheAboutBox)
{
	// One session: commands around the range first (they leave the dialog as it is), then each
	// command of the range, closing the box it opened. The about box is the second dialog built.
	const unsigned kOthers[] = {0x0000, 0x000F, 0x0020, 0x0110, 0x1010, 0xFFEF};
	std::string script;
	for (unsigned n : kOthers)
		script += "syscommand " + std::to_string(n) + "\n";
	for (unsigned n = 0x10; n <= 0x1F; ++n)
		script += "syscommand " + std::to_string(n) + "\nkey VK_ESCAPE\n";
	std::string dir = Scratch("syscommands");
	Session run = RunDemo(dir, script);
	ASSERT_EQ(run.status, 0) << run.errors;

	// For each command the script posted, how many dialogs were built before the next one.
	std::vector<size_t> commands = Find(run.log, "posted", kDialog, "WM_SYSCOMMAND");
	std::vector<size_t> inits = Find(run.log, "sent", kDialog, "WM_INITDIALOG");
	std::map<unsigned long long, int> opened;
	for (size_t c = 0; c < commands.size(); ++c)
	{
		size_t end = c + 1 < commands.size() ? commands[c + 1] : run.log.size();
		opened[run.log[commands[c]].wParam] +=
			int(std::count_if(inits.begin(), inits.end(), [&](size_t i) { return i > commands[c] && i < end; }));
	}
	for (unsigned n : kOthers)
		EXPECT_EQ(opened[n], 0) << std::hex << "0x" << n;
	for (unsigned n = 0x10; n <= 0x1F; ++n)
		EXPECT_EQ(opened[n], 1) << std::hex << "0x" << n;
}

// The system commands posted to the dialog while the key `vk` was down (from its press to its
// release, or to the end).
std::vector<unsigned long long> CommandsWhileDown(const Session& run, unsigned vk)
{
	std::vector<unsigned long long> out;
	bool down = false;
	for (const LogLine& l : run.log)
	{
		if (l.kind != "posted")
			continue;
		bool press = l.message == "WM_KEYDOWN" || l.message == "WM_SYSKEYDOWN";
		bool release = l.message == "WM_KEYUP" || l.message == "WM_SYSKEYUP";
		if ((press || release) && l.wParam == vk)
		{
			if (release && down)
				break;
			down = press;
		}
		else if (down && l.target == kDialog && l.message == "WM_SYSCOMMAND")
		{
			out.push_back(l.wParam);
		}
	}
	return out;
}

TEST(DemoProgram, SystemMenuAccessKeysChooseTheirEntriesFromTheKeyboard)
{
	// Alt+Space opens the system menu; a letter pressed then, with Alt still held or released,
	// chooses the entry whose access key it is at once: O the about box, C Close.
	const std::string kAltSpace = "keydown VK_MENU\nkey VK_SPACE\n";
	enum
	{
		O = 0x4F,
		C = 0x43,
		Q = 0x51
	};
	struct Case
	{
		const char* name;
		std::string script;
		unsigned letter;
		std::vector<unsigned long long> chosen;
		size_t dialogsBuilt; // the main dialog, and the about box if it opened
	};
	const Case kCases[] = {
		{"O after Alt is released", kAltSpace + "keyup VK_MENU\nkey 0x4F\nkey VK_ESCAPE\n", O, {0x10}, 2},
		{"O with Alt held", kAltSpace + "key 0x4F\nkeyup VK_MENU\nkey VK_ESCAPE\n", O, {0x10}, 2},
		{"C", kAltSpace + "keyup VK_MENU\nkey 0x43\n", C, {0xF060}, 1},
		{"a letter of no entry", kAltSpace + "keyup VK_MENU\nkey 0x51\nkey VK_ESCAPE\n", Q, {}, 1},
	};
	for (const Case& c : kCases)
	{
		SCOPED_TRACE(c.name);
		std::string dir = Scratch("access-keys");
		Session run = RunDemo(dir, c.script);
		ASSERT_EQ(run.status, 0) << run.errors;
		EXPECT_EQ(CommandsWhileDown(run, c.letter), c.chosen);
		EXPECT_EQ(Find(run.log, "sent", kDialog, "WM_INITDIALOG").size(), c.dialogsBuilt);
	}
}

TEST(DemoProgram, AKeyOnTheFocusedDialPostsOneScrollToTheDialogAndChangesNothingElse)
{
	std::string dir = Scratch("key-on-dial");
	Session run = RunDemo(dir, "shot before.png\nkeydown VK_RIGHT\nshot after.png\nkeyup VK_RIGHT\n");
	ASSERT_EQ(run.status, 0) << run.errors;

	// From the key press to its release, only the angle dial is spoken to, and the dialog gets
	// the one notification.
	std::vector<size_t> down = Find(run.log, "posted", kAngle, "WM_KEYDOWN");
	std::vector<size_t> up = Find(run.log, "posted", kAngle, "WM_KEYUP");
	ASSERT_EQ(down.size(), 1u);
	ASSERT_EQ(up.size(), 1u);
	for (size_t i = down[0]; i < up[0]; ++i)
	{
		const LogLine& l = run.log[i];
		if (l.target == kDialog)
			EXPECT_EQ(l.text, "posted #32770 WM_HSCROLL 0x002B0001 msctls_trackbar32#1002");
		else
			EXPECT_EQ(l.target, kAngle) << l.text;
	}
	EXPECT_EQ(Scrolls(run), (std::vector<Scroll>{{kAngle, LineDown, 43}, {kAngle, EndTrack, 43}}));

	// On the screen, only the angle dial changed.
	Picture before = ReadPicture(dir + "/before.png"), after = ReadPicture(dir + "/after.png");
	ASSERT_GT(before.width, 0);
	ASSERT_EQ(before.width, after.width);
	Box dial = ChildBox(run, before, kAngle);
	std::optional<Box> changed = Changed(before, after);
	ASSERT_TRUE(changed) << "the dial did not change on the screen";
	EXPECT_TRUE(dial.Contains(changed->left, changed->top) && dial.Contains(changed->right - 1, changed->bottom - 1))
		<< "changed " << changed->left << "," << changed->top << ".." << changed->right << "," << changed->bottom
		<< " outside the dial " << dial.left << "," << dial.top << ".." << dial.right << "," << dial.bottom;
}

TEST(DemoProgram, PointerOnTheTunerTurnsItInsideItsRoundShapeOnly)
{
	// The tuner's window is 119 x 119 with the minimum straight down: its top is the middle of the
	// range, its right a quarter further. Its corners lie outside the round shape and reach the
	// dialog instead.
	enum
	{
		ThumbPosition = 4,
		ThumbTrack = 5
	};
	struct Case
	{
		const char* name;
		const char* script;
		std::vector<Scroll> scrolls;
		size_t pressesOnTheTuner;
	};
	const Case kCases[] = {
		{"drag from the top to the right",
	     "down 1001 59 20\nmove 1001 100 59\nup 1001 100 59\n",
	     {{kTuner, ThumbTrack, 978}, {kTuner, ThumbTrack, 1029}, {kTuner, ThumbPosition, 1029}},
	     1},
		{"a second click where the first left it changes nothing",
	     "click 1001 30 30\nclick 1001 30 30\n",
	     {{kTuner, ThumbTrack, 952}, {kTuner, ThumbPosition, 952}},
	     2},
		{"click in a corner", "click 1001 2 2\nclick 1001 116 116\n", {}, 0},
	};
	for (const Case& c : kCases)
	{
		SCOPED_TRACE(c.name);
		std::string dir = Scratch("tuner-pointer");
		Session run = RunDemo(dir, c.script);
		ASSERT_EQ(run.status, 0) << run.errors;
		EXPECT_EQ(Scrolls(run), c.scrolls);
		EXPECT_EQ(Find(run.log, "posted", kTuner, "WM_LBUTTONDOWN").size(), c.pressesOnTheTuner);
	}
}

TEST(DemoProgram, LeftOnTheTunerAt875GivesTheTopOfItsRange)
{
	// 948 - 7 pages - 3 lines is the bottom of the range; one more line wraps round.
	std::string dir = Scratch("tuner-wrap");
	Session run = RunDemo(dir, "key VK_TAB\n" + Keys("VK_PRIOR", 7) + Keys("VK_LEFT", 4));
	ASSERT_EQ(run.status, 0) << run.errors;
	std::vector<Scroll> steps = Steps(run);
	ASSERT_EQ(steps.size(), 11u);
	EXPECT_EQ(steps[6], (Scroll{kTuner, PageUp, 878}));
	EXPECT_EQ(steps[9], (Scroll{kTuner, LineUp, 875}));
	EXPECT_EQ(steps[10], (Scroll{kTuner, LineUp, 1080}));
}

TEST(DemoProgram, OkAndCancelEndTheProgramAlikeWithNothingKept)
{
	// Each session moves the angle dial and ends; each next one starts at 42 again, and the program
	// leaves no file behind, where it runs or at home.
	struct Way
	{
		const char* name;
		const char* command;
		bool saves;            // OK reads the positions back before the dialog ends
		const char* delivered; // how the dialog's WM_COMMAND comes: closing posts Cancel
	};
	const Way kWays[] = {
		{"Enter", "key VK_RETURN", true, "sent"},
		{"OK button", "click 1 10 10", true, "sent"},
		{"Escape", "key VK_ESCAPE", false, "sent"},
		{"close command", "syscommand 61536", false, "posted"},
	};
	std::string home = Scratch("home");
	for (const Way& way : kWays)
	{
		SCOPED_TRACE(way.name);
		std::string dir = Scratch("end");
		Session run = RunDemo(dir, std::string("key VK_RIGHT\n") + way.command + "\n", {{"HOME", home}});
		EXPECT_EQ(run.status, 0) << run.errors;
		EXPECT_EQ(run.errors, "");
		ASSERT_FALSE(Steps(run).empty());
		EXPECT_EQ(Steps(run).front(), (Scroll{kAngle, LineDown, 43}));

		// The program ended of itself: the host never had to close it.
		std::vector<size_t> closes;
		for (size_t i : Find(run.log, "posted", kDialog, "WM_SYSCOMMAND"))
			if (run.log[i].wParam == 0xF060)
				closes.push_back(i);
		EXPECT_EQ(closes.size(), std::string(way.command).rfind("syscommand", 0) == 0 ? 1u : 0u);
		std::vector<size_t> command = Find(run.log, way.delivered, kDialog, "WM_COMMAND");
		std::vector<size_t> destroy = Find(run.log, "sent", kDialog, "WM_DESTROY");
		ASSERT_EQ(command.size(), 1u);
		ASSERT_EQ(destroy.size(), 1u);
		EXPECT_EQ(run.log[command[0]].wParam, way.saves ? 1u : 2u);
		size_t reads = 0;
		for (size_t i = command[0]; i < destroy[0]; ++i)
			reads += run.log[i].message == "TBM_GETPOS";
		EXPECT_EQ(reads, way.saves ? 2u : 0u);

		std::set<std::string> files;
		for (const auto& e : fs::directory_iterator(dir))
			files.insert(e.path().filename().string());
		EXPECT_EQ(files, (std::set<std::string>{"session.script", "messages.log", "stderr.txt"}));
		EXPECT_TRUE(fs::is_empty(home));
	}
}

// The text of control 1003 in the about box's template.
std::string TemplateLinkText()
{
	std::ifstream rc(KOLVANE_DEMO_RC);
	std::string line;
	static const std::regex kLink(R"rx(^\s*LTEXT\s+"([^"]*)",\s*IDC_WEB_LINK\b)rx");
	std::smatch m;
	while (std::getline(rc, line))
		if (std::regex_search(line, m, kLink))
			return m[1];
	return "";
}

TEST(DemoAboutBox, TheLinkOpensTheTemplateTextAndEachOpeningStartsUnvisited)
{
	// The opener records what it was given and succeeds. Focus off the link shows the visited
	// colour; the next box starts as the first did.
	std::string dir = Scratch("about-link");
	std::string opener = dir + "/opener.sh";
	std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> " << dir << "/opened.txt\n";
	fs::permissions(opener, fs::perms::owner_all);
	const char kOpen[] = "syscommand 16\n";
	Session run = RunDemo(dir,
	                      std::string(kOpen) + "shot first.png\nclick 1003 5 5\nkey VK_TAB\nshot visited.png\n" +
	                          "key VK_ESCAPE\n" + kOpen + "shot second.png\nkey VK_ESCAPE\n",
	                      {{"KOLVANE_OPENER", opener}});
	ASSERT_EQ(run.status, 0) << run.errors;

	std::string target = TemplateLinkText();
	ASSERT_FALSE(target.empty());
	std::ifstream opened(dir + "/opened.txt");
	std::string got((std::istreambuf_iterator<char>(opened)), {});
	EXPECT_EQ(got, target + "\n") << "the link opens the template's text, once";

	const uint32_t kBlue = 0x0000FF, kPurple = 0x800080;
	Picture first = ReadPicture(dir + "/first.png"), visited = ReadPicture(dir + "/visited.png"),
			second = ReadPicture(dir + "/second.png");
	ASSERT_GT(first.width, 0);
	EXPECT_GT(Count(first, kBlue), 0u);
	EXPECT_EQ(Count(first, kPurple), 0u);
	EXPECT_GT(Count(visited, kPurple), 0u);
	EXPECT_EQ(second.rgb, first.rgb) << "the second box does not start as the first";
}

TEST(DemoAboutBox, EachWayOfClosingItEndsItAndLeavesTheMainDialogAsItWas)
{
	// The close box lies at the right of the caption: from a first look at the box, its client
	// width; the box is 16 pixels wide, 2 in from the 3-pixel frame, and the caption is the 18
	// pixels above the client area.
	std::string probe = Scratch("about-size");
	Session look = RunDemo(probe, "syscommand 16\nkey VK_ESCAPE\n");
	ASSERT_EQ(look.status, 0) << look.errors;
	std::vector<size_t> sizes = Find(look.log, "sent", kDialog, "WM_SIZE");
	ASSERT_GE(sizes.size(), 2u);
	int clientWidth = Pair(look.log[sizes.back()].lParam).first;
	std::string closeBox = "click 0 " + std::to_string(clientWidth - 10) + " -9";

	struct Way
	{
		const char* name;
		std::string script;
		unsigned long long command; // what the box ends with: IDOK or IDCANCEL
		const char* delivered;      // how that comes: closing posts Cancel
	};
	const Way kWays[] = {
		{"Enter", "key VK_RETURN", 1, "sent"},
		{"OK button", "click 1 10 10", 1, "sent"},
		{"Escape", "key VK_ESCAPE", 2, "sent"},
		{"close box", closeBox, 2, "posted"},
		{"Alt+F4", "keydown VK_MENU\nkey VK_F4\nkeyup VK_MENU", 2, "posted"},
	};
	for (const Way& way : kWays)
	{
		SCOPED_TRACE(way.name);
		std::string dir = Scratch("about-close");
		Session run = RunDemo(dir, "shot before.png\nsyscommand 16\n" + way.script + "\nshot after.png\n");
		ASSERT_EQ(run.status, 0) << run.errors;
		std::vector<size_t> inits = Find(run.log, "sent", kDialog, "WM_INITDIALOG");
		std::vector<size_t> destroys = Find(run.log, "sent", kDialog, "WM_DESTROY");
		ASSERT_EQ(inits.size(), 2u);
		ASSERT_EQ(destroys.size(), 2u);
		// The box's own end, before the host closes the main dialog after the script.
		std::vector<size_t> commands = Find(run.log, way.delivered, kDialog, "WM_COMMAND");
		ASSERT_FALSE(commands.empty());
		EXPECT_GT(commands[0], inits[1]);
		EXPECT_LT(commands[0], destroys[0]);
		EXPECT_EQ(run.log[commands[0]].wParam, way.command);
		EXPECT_TRUE(Scrolls(run).empty());
		Picture before = ReadPicture(dir + "/before.png"), after = ReadPicture(dir + "/after.png");
		ASSERT_GT(before.width, 0);
		EXPECT_EQ(after.rgb, before.rgb);
	}
}

TEST(DemoAboutBox, ClosingItGivesTheKeysBackToTheDialThatHadThem)
{
	// Tab moves the focus to the tuner; after the box the next arrow turns the tuner again.
	struct Way
	{
		const char* name;
		const char* close;
	};
	const Way kWays[] = {{"Escape", "key VK_ESCAPE"}, {"OK button", "click 1 10 10"}};
	for (const Way& way : kWays)
	{
		SCOPED_TRACE(way.name);
		std::string dir = Scratch("about-focus");
		Session run = RunDemo(dir, std::string("key VK_TAB\nsyscommand 16\n") + way.close + "\nkey VK_RIGHT\n");
		ASSERT_EQ(run.status, 0) << run.errors;
		ASSERT_EQ(Find(run.log, "sent", kDialog, "WM_INITDIALOG").size(), 2u);
		EXPECT_EQ(Scrolls(run), (std::vector<Scroll>{{kTuner, LineDown, 949}, {kTuner, EndTrack, 949}}));
	}
}

TEST(DemoAboutBox, AfterTheLinksErrorBoxTheSpaceBarReachesTheLinkAgain)
{
	// The opener cannot be started: a click on the link shows the error box; Enter closes it, and
	// the space bar, which only the focused link answers, shows it again.
	std::string dir = Scratch("error-box-focus");
	Session run = RunDemo(dir,
	                      "syscommand 16\nclick 1003 5 5\nkey VK_RETURN\nkey VK_SPACE\nkey VK_RETURN\n"
	                      "key VK_ESCAPE\n",
	                      {{"KOLVANE_OPENER", dir + "/no-such-opener"}});
	ASSERT_EQ(run.status, 0) << run.errors;
	std::vector<size_t> inits = Find(run.log, "sent", kDialog, "WM_INITDIALOG");
	ASSERT_EQ(inits.size(), 4u) << "the main dialog, the about box and two error boxes";
	std::vector<size_t> space;
	for (size_t i : Find(run.log, "posted", "Static#1003", "WM_KEYDOWN"))
		if (run.log[i].wParam == 0x20)
			space.push_back(i);
	ASSERT_EQ(space.size(), 1u) << "the space bar did not reach the link";
	EXPECT_GT(space[0], inits[2]);
	EXPECT_LT(space[0], inits[3]);
}

} // namespace
