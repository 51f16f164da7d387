// Whole demo sessions, watched from outside: what is alive before and after, what valgrind finds,
// and what the program does when its environment lacks a display or fonts.
#include "demo_process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace hardening;

namespace {

// The session of the leak check: the about box opened and closed `aboutBoxes` times, both dials
// dragged round three times, every key a dial handles pressed on each, the wheel turned both ways.
ScriptWriter LeakSession(const std::string& counts, int aboutBoxes)
{
	ScriptWriter s;
	s.Line("counts " + counts);
	for (int i = 0; i < aboutBoxes; ++i)
	{
		s.OpenAboutBox();
		s.Key("VK_ESCAPE");
		if (i == 0)
			s.Line("counts " + counts);
	}
	for (const DialSpot& d : {kAngleDial, kTunerDial})
	{
		s.DragRound(d.id, d.cx, d.cy, d.radius, 3);
		for (const char* key : {"VK_LEFT", "VK_RIGHT", "VK_UP", "VK_DOWN", "VK_PRIOR", "VK_NEXT", "VK_HOME", "VK_END"})
			s.Key(key);
		for (int delta : {120, 120, -120, -360})
			s.Wheel(d.id, delta, d.cx, d.cy);
	}
	s.Line("counts " + counts);
	return s;
}

} // namespace

// Objects alive when the dialog first shows are alive again at the end; only what the program
// keeps for its whole life (the shared hand cursor, loaded with the first about box) is added.
TEST(DemoSession, HundredAboutBoxesDragsKeysAndWheelLeaveTheLiveObjectsAsTheyWere)
{
	std::string dir = ScratchDir("leak");
	std::string counts = dir + "/counts.txt", script = dir + "/session.txt";
	ScriptWriter s = LeakSession(counts, 100);
	WriteText(script, s.Text());
	DemoResult r = RunDemo({"--headless", "--script", script});
	ASSERT_FALSE(r.timedOut);
	ASSERT_EQ(r.status, 0) << r.errors;
	std::vector<Counts> c = ReadCounts(counts);
	ASSERT_EQ(c.size(), 3u);
	const Counts &start = c[0], &afterFirstBox = c[1], &end = c[2];
	EXPECT_EQ(end.at("events"), s.Events());
	EXPECT_EQ(LiveObjects(end), LiveObjects(afterFirstBox));
	Counts startWithCursor = LiveObjects(start);
	EXPECT_LE(end.at("icons") - start.at("icons"), 1);
	startWithCursor["icons"] = end.at("icons");
	EXPECT_EQ(LiveObjects(end), startWithCursor);
}

#ifdef KOLVANE_VALGRIND
// The same session under valgrind's memcheck: nothing definitely lost, and no invalid access (any
// memcheck error makes the run fail).
TEST(DemoSession, ValgrindFindsNothingDefinitelyLost)
{
#if defined(__SANITIZE_ADDRESS__)
	GTEST_SKIP() << "valgrind does not run sanitizer builds";
#endif
	std::string dir = ScratchDir("valgrind");
	std::string counts = dir + "/counts.txt", script = dir + "/session.txt", log = dir + "/memcheck.txt";
	WriteText(script, LeakSession(counts, 100).Text());
	DemoResult r = RunDemo({"--headless", "--script", script}, {}, 600,
	                       {KOLVANE_VALGRIND, "--quiet", "--leak-check=full", "--show-leak-kinds=definite",
	                        "--errors-for-leak-kinds=definite", "--error-exitcode=99", "--log-file=" + log});
	ASSERT_FALSE(r.timedOut);
	std::ifstream in(log);
	std::string report((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	EXPECT_TRUE(fs::exists(log)) << "valgrind did not run: " << r.errors;
	EXPECT_EQ(r.status, 0) << report << r.errors;
	EXPECT_EQ(ReadCounts(counts).size(), 3u);
}
#endif

// Without a display and without the headless option the program says so and runs headless.
TEST(DemoEnvironment, WithoutADisplayItRunsHeadlessAndSaysSo)
{
	std::string dir = ScratchDir("nodisplay");
	std::string shot = dir + "/shot.png";
	DemoResult r = RunDemo({"--screenshot", shot}, {{"KOLVANE_HEADLESS", std::nullopt},
	                                                {"DISPLAY", std::nullopt},
	                                                {"WAYLAND_DISPLAY", std::nullopt},
	                                                {"SDL_VIDEODRIVER", std::nullopt}});
	ASSERT_FALSE(r.timedOut);
	EXPECT_EQ(r.status, 0) << r.errors;
	EXPECT_NE(r.errors.find("no display found; running headless"), std::string::npos) << r.errors;
	EXPECT_GT(fs::exists(shot) ? fs::file_size(shot) : 0, 100u);
}

// Fontconfig with no fonts at all, and no bitmap fonts: every face falls back, text draws nothing,
// and the program still shows its dialog, opens the about box and ends normally.
TEST(DemoEnvironment, WithoutAnyFontTheProgramStillRunsAndEnds)
{
	std::string dir = ScratchDir("nofonts");
	std::string conf = dir + "/fonts.conf", script = dir + "/s.txt", counts = dir + "/counts.txt";
	WriteText(conf, "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
	                "  <dir>" +
	                    dir + "/empty</dir>\n  <cachedir>" + dir + "/cache</cachedir>\n</fontconfig>\n");
	fs::create_directories(dir + "/empty");
	ScriptWriter s;
	s.OpenAboutBox();
	s.Line("shot " + dir + "/about.png");
	s.Key("VK_ESCAPE");
	s.DragRound(kAngleDial.id, kAngleDial.cx, kAngleDial.cy, kAngleDial.radius, 1);
	s.Line("counts " + counts);
	WriteText(script, s.Text());
	DemoResult r = RunDemo({"--headless", "--script", script, "--screenshot", dir + "/main.png"},
	                       {{"FONTCONFIG_FILE", conf}, {"KOLVANE_WINE_FONTS", dir + "/empty"}});
	ASSERT_FALSE(r.timedOut);
	EXPECT_EQ(r.status, 0) << r.errors;
	EXPECT_TRUE(fs::exists(dir + "/about.png"));
	EXPECT_TRUE(fs::exists(dir + "/main.png"));
	EXPECT_EQ(ReadCounts(counts).size(), 1u);
}

// A bad creation-fault setting is refused with a clear message and the run goes on unharmed.
TEST(DemoEnvironment, ABadFaultSettingIsNamedAndIgnored)
{
	std::string dir = ScratchDir("badfault");
	DemoResult r = RunDemo({"--headless", "--screenshot", dir + "/shot.png"}, {{"KOLVANE_FAIL_GDI", "pen:2"}});
	EXPECT_EQ(r.status, 0) << r.errors;
	EXPECT_NE(r.errors.find("KOLVANE_FAIL_GDI: bad item 'pen:2'"), std::string::npos) << r.errors;
}

// Each early creation of each kind fails in turn in a whole run of the program: it paints, opens
// the about box and ends normally every time.
TEST(DemoFaults, AnyOfTheFirstCreationsFailingLeavesTheProgramRunning)
{
	std::string dir = ScratchDir("faults");
	std::string script = dir + "/s.txt";
	ScriptWriter s;
	s.Click(kAngleDial.id, kAngleDial.cx + kAngleDial.radius, kAngleDial.cy);
	s.Key("VK_LEFT");
	s.OpenAboutBox();
	s.Key("VK_ESCAPE");
	s.Wheel(kTunerDial.id, 120, kTunerDial.cx, kTunerDial.cy);
	WriteText(script, s.Text());
	for (const char* kind : {"font", "brush", "bitmap", "region"})
	{
		for (int n = 1; n <= 12; ++n)
		{
			std::string setting = std::string(kind) + ":" + std::to_string(n);
			std::string shot = dir + "/" + kind + std::to_string(n) + ".png";
			DemoResult r =
				RunDemo({"--headless", "--script", script, "--screenshot", shot}, {{"KOLVANE_FAIL_GDI", setting}});
			EXPECT_FALSE(r.timedOut) << setting;
			EXPECT_EQ(r.status, 0) << setting << "\n" << r.errors;
			EXPECT_TRUE(fs::exists(shot)) << setting;
		}
	}
}
