// The launcher against a registry the test fills and an opener the test provides.
#include "hyperlink.h"

#include <shellapi.h>

#include "recorded_start.h"
#include "w32/launch_hooks.h"
#include "w32/registry.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>

using test::RecordedStart;
using test::RecorderPath;

namespace {

using Args = std::vector<std::string>;
const char kTarget[] = "http://example.org/a b";

class Launch : public ::testing::Test
{
protected:
	void SetUp() override
	{
		w32::ResetRegistry();
		missingOpener_ = rec_.Folder() + "/no-opener";
		setenv("KOLVANE_OPENER", missingOpener_.c_str(), 1); // the shell fails with 2
	}
	void TearDown() override
	{
		w32::SetShellExecuteHook(nullptr);
		w32::SetWinExecHook(nullptr);
		unsetenv("KOLVANE_OPENER");
		w32::ResetRegistry();
	}
	static void Register(const char* path, const std::string& value)
	{
		ASSERT_EQ(RegSetValueA(HKEY_CLASSES_ROOT, path, REG_SZ, value.c_str(), 0), ERROR_SUCCESS);
	}
	static void RegisterCommand(const std::string& command)
	{
		Register(".htm", "kolvanetest");
		Register("kolvanetest\\shell\\open\\command", command);
	}
	static std::string Recorder() { return std::string("\"") + RecorderPath() + "\""; }

	RecordedStart rec_;
	std::string missingOpener_;
};

TEST_F(Launch, ShellSuccessIsReturnedAndTheRegistryIsNotUsed)
{
	setenv("KOLVANE_OPENER", RecorderPath(), 1);
	RegisterCommand("/no/such/program \"%1\"");
	EXPECT_GT(CHyperLink::LaunchTarget(kTarget, SW_SHOW), 32);
	auto args = rec_.Args();
	ASSERT_TRUE(args);
	EXPECT_EQ(*args, Args{kTarget});
}

// The shell's result, read as an unsigned number, means opened above 32; only then is the
// registered command not run.
TEST_F(Launch, TheShellsResultAboveThirtyTwoUnsignedIsReturnedAndOtherwiseTheFallbackRuns)
{
	RegisterCommand(Recorder() + " \"%1\"");
	std::vector<std::string> run;
	std::vector<int> shown; // the show commands the shell and WinExec were given
	w32::SetWinExecHook([&](const char* line, UINT showCmd) -> UINT {
		run.push_back(line);
		shown.push_back(int(showCmd));
		return 77;
	});
	struct Case
	{
		INT_PTR shell;
		bool fallback;
		int result;
	} cases[] = {
		{33, false, 33}, {32, true, 77}, {0, true, 77}, {-1, false, -1}, {INT_MIN, false, INT_MIN},
	};
	for (const Case& c : cases)
	{
		run.clear();
		shown.clear();
		w32::SetShellExecuteHook([&](const char*, int showCmd) {
			shown.push_back(showCmd);
			return c.shell;
		});
		EXPECT_EQ(CHyperLink::LaunchTarget(kTarget, SW_SHOWMINIMIZED), c.result) << c.shell;
		EXPECT_EQ(run.size(), c.fallback ? 1u : 0u) << c.shell;
		EXPECT_EQ(shown, std::vector<int>(c.fallback ? 2 : 1, SW_SHOWMINIMIZED)) << c.shell;
	}
}

// How the registered command is cut at its placeholder and the target appended as one argument.
TEST_F(Launch, FallbackCutsTheCommandAtThePlaceholderAndAppendsTheTargetAsOneArgument)
{
	struct Case
	{
		std::string command;
		Args args;
	} cases[] = {
		{Recorder() + " \"%1\"", {kTarget}},
		{Recorder() + " --first %1 --after", {"--first", kTarget}},
		{Recorder() + " %1 --mid \"%1\" --end", {"%1", "--mid", kTarget}},
		{Recorder() + " --flag", {"--flag", kTarget}},
	};
	for (const Case& c : cases)
	{
		RecordedStart rec;
		RegisterCommand(c.command);
		EXPECT_GT(CHyperLink::LaunchTarget(kTarget, SW_SHOW), 32) << c.command;
		auto args = rec.Args();
		ASSERT_TRUE(args) << c.command;
		EXPECT_EQ(*args, c.args) << c.command;
	}
}

// Blanks, quotes and backslashes in the target add no argument and lose no character: the started
// program reads back exactly the target.
TEST_F(Launch, TheRegisteredProgramGetsTheTargetAsExactlyOneArgument)
{
	RegisterCommand(Recorder() + " \"%1\"");
	const char* targets[] = {
		"http://example.org/a b -x --y",
		"a\"b",
		"x\" -evil \"y",
		"a\\\"b",
		"dir\\",
		"dir\\\\",
		"a b\\",
		"\"quoted\"",
		"\\\\server\\share\\page.htm",
		"tab\there",
		"caf\xe9 a-b",
		"",
	};
	for (const char* target : targets)
	{
		RecordedStart rec;
		EXPECT_GT(CHyperLink::LaunchTarget(target, SW_SHOW), 32) << target;
		auto args = rec.Args();
		ASSERT_TRUE(args) << target;
		EXPECT_EQ(*args, Args{target}) << target;
	}
}

// Where the target could not arrive as exactly one argument of a registered program, or would be
// run as the program itself, the association is of no use: the shell's code is reported and
// nothing is run. A registered command whose program part ends inside quotes would make the
// target's own quotes close and open them again.
TEST_F(Launch, ACommandWithoutAProgramPartOrATargetReadAsAnOptionIsNoUsableAssociation)
{
	std::vector<std::string> run;
	w32::SetShellExecuteHook([](const char*, int) { return INT_PTR(SE_ERR_ASSOCINCOMPLETE); });
	w32::SetWinExecHook([&](const char* line, UINT) -> UINT {
		run.push_back(line);
		return 77;
	});
	struct Case
	{
		std::string command, target;
	} cases[] = {
		{"", kTarget},
		{" \t ", kTarget},
		{"\"%1\"", kTarget},
		{"%1 --new-window", kTarget},
		{"  \"%1\" --x", kTarget},
		{Recorder() + " \"%1\"", "-x"},
		{Recorder() + " \"%1\"", "--help http://example.org/"},
		{Recorder() + " \"--url=%1\"", kTarget},
		{Recorder() + " \"a \"%1\" b\"", kTarget},
		{"\"" + std::string(RecorderPath()) + " \"%1\"", kTarget},
	};
	for (const Case& c : cases)
	{
		RegisterCommand(c.command);
		EXPECT_EQ(CHyperLink::LaunchTarget(c.target.c_str(), SW_SHOW), SE_ERR_ASSOCINCOMPLETE)
			<< c.command << " | " << c.target;
		EXPECT_TRUE(run.empty()) << c.command << " | " << c.target << " ran " << (run.empty() ? "" : run[0]);
		run.clear();
	}
	// The same rules leave a usable command usable: quotes closed in the program name and in an
	// argument, an escaped quote, a target with a dash inside.
	struct Usable
	{
		std::string command, target;
	} usable[] = {
		{Recorder() + " \"%1\"", "a-b"},
		{Recorder() + " \"--x=a b\" %1", kTarget},
		{Recorder() + " --q=\\\" \"%1\"", kTarget},
		{Recorder() + " \"say \"\"hi\"\"\" %1", kTarget},
	};
	for (const Usable& c : usable)
	{
		RegisterCommand(c.command);
		EXPECT_EQ(CHyperLink::LaunchTarget(c.target.c_str(), SW_SHOW), 77) << c.command << " | " << c.target;
		EXPECT_EQ(run.size(), 1u) << c.command << " | " << c.target;
		run.clear();
	}
}

// Every way the association can be missing or unusable reports the shell's own code.
TEST_F(Launch, WithoutAUsableAssociationTheShellsCodeIsReported)
{
	const std::string longValue(300, 'c');
	struct Case
	{
		const char* name;
		void (*fill)(const std::string&);
	} cases[] = {
		{"no .htm key", [](const std::string&) {}},
		{"class without command", [](const std::string&) { Register(".htm", "kolvanetest"); }},
		{"class name too long", [](const std::string& v) { Register(".htm", v); }},
		{"command too long",
	     [](const std::string& v) {
			 Register(".htm", "kolvanetest");
			 Register("kolvanetest\\shell\\open\\command", "\"" + std::string(RecorderPath()) + "\" " + v);
		 }},
		{"command not a string",
	     [](const std::string&) {
			 Register(".htm", "kolvanetest");
			 HKEY key;
			 DWORD number = 1;
			 RegCreateKeyExA(HKEY_CLASSES_ROOT, "kolvanetest\\shell\\open\\command", 0, nullptr, 0, KEY_ALL_ACCESS,
		                     nullptr, &key, nullptr);
			 RegSetValueExA(key, nullptr, 0, REG_DWORD, reinterpret_cast<BYTE*>(&number), sizeof number);
			 RegCloseKey(key);
		 }},
	};
	for (const Case& c : cases)
	{
		w32::ResetRegistry();
		c.fill(longValue);
		EXPECT_EQ(CHyperLink::LaunchTarget(kTarget, SW_SHOW), 2) << c.name;
	}
	EXPECT_EQ(CHyperLink::LaunchTarget(nullptr, SW_SHOW), 2); // no target at all
	EXPECT_FALSE(rec_.Ran());

	setenv("KOLVANE_OPENER", RecorderPath(), 1);
	setenv("RECORD_ARGS_EXIT", "3", 1); // an opener that finds no program
	w32::ResetRegistry();
	EXPECT_EQ(CHyperLink::LaunchTarget(kTarget, SW_SHOW), 31);
}

TEST_F(Launch, AFailingRegisteredProgramReportsWinExecsCode)
{
	RegisterCommand("/no/such/folder/browser \"%1\"");
	EXPECT_EQ(CHyperLink::LaunchTarget(kTarget, SW_SHOW), 3);
}

// 259 characters of command and a 600-character target: more than the fixed command buffer holds.
TEST_F(Launch, ALongTargetAfterALongCommandIsPassedWhole)
{
	std::string command = Recorder() + " --pad=";
	command += std::string(259 - command.size(), 'p');
	ASSERT_EQ(command.size(), 259u);
	RegisterCommand(command);
	std::string target = "http://example.org/" + std::string(600, 't');
	EXPECT_GT(CHyperLink::LaunchTarget(target.c_str(), SW_SHOW), 32);
	auto args = rec_.Args();
	ASSERT_TRUE(args);
	EXPECT_EQ(*args, (Args{command.substr(Recorder().size() + 1), target}));
}

TEST_F(Launch, ShellMetacharactersInTheTargetAreNeverRun)
{
	RegisterCommand(Recorder() + " \"%1\"");
	std::string canary = rec_.Folder() + "/ran";
	std::string target = "x;touch " + canary + ";|touch " + canary + "|$(touch " + canary + ")`touch " + canary +
	                     "`&&touch " + canary + ">" + canary;
	EXPECT_GT(CHyperLink::LaunchTarget(target.c_str(), SW_SHOW), 32);
	auto args = rec_.Args();
	ASSERT_TRUE(args);
	EXPECT_EQ(*args, Args{target});
	EXPECT_FALSE(std::filesystem::exists(canary));
}

TEST(QueryDefaultValue, MayReadIntoTheBufferHoldingItsPath)
{
	w32::ResetRegistry();
	ASSERT_EQ(RegSetValueA(HKEY_CLASSES_ROOT, "kolvanetest\\shell\\open\\command", REG_SZ, "prog \"%1\"", 0),
	          ERROR_SUCCESS);
	TCHAR buffer[2 * MAX_PATH] = "kolvanetest\\shell\\open\\command";
	EXPECT_EQ(CHyperLink::QueryDefaultValue(HKEY_CLASSES_ROOT, buffer, buffer), ERROR_SUCCESS);
	EXPECT_STREQ(buffer, "prog \"%1\"");
	EXPECT_EQ(CHyperLink::QueryDefaultValue(HKEY_CLASSES_ROOT, "missing", buffer), ERROR_FILE_NOT_FOUND);
	EXPECT_STREQ(buffer, "prog \"%1\""); // untouched
	w32::ResetRegistry();
}

} // namespace
