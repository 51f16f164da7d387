// The launch-error box: its exact text per code, its caption, its single OK button and its icon.
#include "hyperlink.h"

#include "link_host.h"

#include <gtest/gtest.h>

namespace {

TEST(LaunchError, EachCodeShowsItsTextUnderTheHeading)
{
	// The last four codes have no text of their own and expect the fallback with the number in
	// signed decimal. The smallest int is written as a subtraction because 2147483648 does not fit
	// an int literal.
	struct Case
	{
		int code;
		const char* text;
	} cases[] = {
		{0, "The operating system is out\nof memory or resources."},
		{2, "The specified file was not found."},
		{3, "The specified path was not found."},
		{5, "The operating system denied\naccess to the specified file."},
		{8, "There was not enough memory to complete the operation."},
		{11, "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."},
		{26, "A sharing violation occurred. "},
		{27, "The filename association is\nincomplete or invalid."},
		{28, "The DDE transaction could not\nbe completed because the request timed out."},
		{29, "The DDE transaction failed."},
		{30, "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed."},
		{31, "There is no application associated\nwith the given filename extension."},
		{32, "The specified dynamic-link library was not found."},
		{14, "Unknown Error (14) occurred."},
		{1, "Unknown Error (1) occurred."},
		{-7, "Unknown Error (-7) occurred."},
		{-2147483647 - 1, "Unknown Error (-2147483648) occurred."},
	};
	// One host serves all the cases. Its boxes are cleared before each call but its beeps are not,
	// so the check after the loop covers every code.
	linktest::LinkHost host;
	for (const Case& c : cases)
	{
		host.boxes.clear();
		CHyperLink::ShowLaunchError(c.code);
		// This has to stop the test on failure, since the lines below read boxes[0], which does
		// not exist when no box was shown.
		ASSERT_EQ(host.boxes.size(), 1u) << c.code;
		EXPECT_EQ(host.boxes[0].text, std::string("Can't open link:\n\n") + c.text) << c.code;
		EXPECT_EQ(host.boxes[0].caption, "Kolvane Link Test") << c.code;
		EXPECT_EQ(host.boxes[0].buttons, std::vector<std::string>{"OK"}) << c.code;
		// Comparing handles works because loading a system icon with a null instance gives a
		// shared handle, which also must not be destroyed.
		EXPECT_EQ(host.boxes[0].icon, LoadIconA(nullptr, IDI_EXCLAMATION)) << c.code;
	}
	EXPECT_TRUE(host.beeps.empty()); // the caller beeps, not the report
}

} // namespace
