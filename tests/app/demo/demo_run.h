// Runs the demo program headless with an input script and reads back what it leaves: its exit
// status, its message log and its pictures.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace demotest {

struct LogLine
{
	std::string kind;    // "sent" or "posted"
	std::string target;  // "#32770", "msctls_trackbar32#1002", ...
	std::string message; // "WM_HSCROLL", ...
	unsigned long long wParam = 0;
	std::string lParam; // as written: a number, or the window it names
	std::string text;   // the line without its sequence number
};

struct Session
{
	int status = -1;          // exit status; 128 + signal when killed
	std::string errors;       // standard error
	std::vector<LogLine> log; // every message, in order
};

// A folder of its own for one test, made empty.
std::string Scratch(const std::string& name);

// Runs the program in `dir` with `script` (one command a line; FILE arguments relative to `dir`
// work, since the program runs there) and the message log, plus `env` settings and further
// host options.
Session RunDemo(const std::string& dir, const std::string& script,
                const std::vector<std::pair<std::string, std::string>>& env = {},
                const std::vector<std::string>& options = {});

// An 8-bit RGB picture as 0xRRGGBB per pixel.
struct Picture
{
	int width = 0, height = 0;
	std::vector<uint32_t> rgb;
	uint32_t At(int x, int y) const { return rgb[size_t(y) * width + x]; }
};
Picture ReadPicture(const std::string& path); // empty when it cannot be read

// The indexes of the log lines that match `kind`, `target` and `message`.
std::vector<size_t> Find(const std::vector<LogLine>& log, const std::string& kind, const std::string& target,
                         const std::string& message);

} // namespace demotest
