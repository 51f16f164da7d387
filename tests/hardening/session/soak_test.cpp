// A long scripted session over both dials and the about box: the live objects stay where they
// were after the first thousand events, and so, within 10 %, does the resident size.
#include "demo_process.h"

#include <gtest/gtest.h>

using namespace hardening;

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Under the sanitizer the run is slower and its freed memory is held back on purpose, so the
// resident size says nothing; a shorter run still checks the counts.
constexpr long long kEvents = 20000;
constexpr bool kCheckResidentSize = false;
#else
constexpr long long kEvents = 100000;
constexpr bool kCheckResidentSize = true;
#endif
constexpr long long kWarmUp = 1000;

// One round: a drag on each dial, keys and the wheel on each; every fifth round the about box.
void Round(ScriptWriter& s, int round)
{
	for (const DialSpot& d : {kAngleDial, kTunerDial})
	{
		s.DragRound(d.id, d.cx, d.cy, d.radius, 1, 12 + round % 7);
		for (const char* key : {"VK_LEFT", "VK_NEXT", "VK_UP", "VK_PRIOR"})
			s.Key(key);
		s.Wheel(d.id, round % 2 ? 120 : -240, d.cx + 2, d.cy + 3);
	}
	if (round % 5 == 0)
	{
		s.OpenAboutBox();
		s.Key("VK_ESCAPE");
	}
}

} // namespace

TEST(DemoSoak, LiveObjectsAndResidentSizeHoldOverAHundredThousandEvents)
{
	std::string dir = ScratchDir("soak");
	std::string counts = dir + "/counts.txt", script = dir + "/soak.txt";
	ScriptWriter s;
	bool warm = false;
	for (int round = 0; s.Events() < kEvents; ++round)
	{
		Round(s, round);
		if (!warm && s.Events() >= kWarmUp)
		{
			s.Line("counts " + counts);
			warm = true;
		}
	}
	s.Line("counts " + counts);
	WriteText(script, s.Text());

	DemoResult r = RunDemo({"--headless", "--script", script}, {}, 900);
	ASSERT_FALSE(r.timedOut);
	ASSERT_EQ(r.status, 0) << r.errors;
	std::vector<Counts> c = ReadCounts(counts);
	ASSERT_EQ(c.size(), 2u);
	EXPECT_GE(c[1].at("events"), kEvents);
	EXPECT_EQ(LiveObjects(c[1]), LiveObjects(c[0]));
	long long early = c[0].at("rss_kb"), late = c[1].at("rss_kb");
	long long heapEarly = c[0].at("heap_kb"), heapLate = c[1].at("heap_kb");
	std::printf(
		"soak: %lld events; resident %lld KB after %lld events, %lld KB at the end; heap in use %lld KB, %lld KB\n",
		c[1].at("events"), early, c[0].at("events"), late, heapEarly, heapLate);
	if (kCheckResidentSize)
	{
		EXPECT_LE(late, early + early / 10);
		EXPECT_GE(late, early - early / 10);
		EXPECT_LE(heapLate, heapEarly + heapEarly / 10);
	}
}
