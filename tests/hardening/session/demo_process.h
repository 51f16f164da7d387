// Runs the demo program as a person's session would, headless, from a generated input script,
// and reads back what it reports: its exit status, its error output and its live-object counts.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hardening {

struct DemoResult
{
	int status = -1; // exit status, 128 + signal when killed, -1 when it could not start
	bool timedOut = false;
	std::string errors; // standard error
};

// Environment changes: a value sets the variable, nullopt removes it.
using EnvChanges = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Runs `prefix` (e.g. valgrind and its options) followed by the demo with `args`, with
// KOLVANE_HEADLESS=1 unless `env` says otherwise, for at most `timeoutSeconds`.
DemoResult RunDemo(const std::vector<std::string>& args, const EnvChanges& env = {}, int timeoutSeconds = 120,
                   const std::vector<std::string>& prefix = {});

// One line written by the script command "counts FILE": name -> value.
using Counts = std::map<std::string, long long>;
std::vector<Counts> ReadCounts(const std::string& file);

// The live-object entries of a counts line (all but the event count, the resident size and the heap).
Counts LiveObjects(const Counts& c);

// A scratch folder of the test, made empty.
std::string ScratchDir(const std::string& name);
void WriteText(const std::string& path, const std::string& text);

// A script writer that counts the input events its commands make, as the host posts them.
class ScriptWriter
{
public:
	void Line(const std::string& line) { text_ += line + "\n"; }
	void Down(int id, int x, int y) { Pointer("down", id, x, y, 1); }
	void Move(int id, int x, int y) { Pointer("move", id, x, y, 0); }
	void Up(int id, int x, int y) { Pointer("up", id, x, y, 1); }
	void Click(int id, int x, int y) { Pointer("click", id, x, y, 2); }
	void Wheel(int id, int delta, int x, int y);
	void Key(const std::string& name) { Line("key " + name), events_ += 2; }
	// Opens the about box from the system menu.
	void OpenAboutBox();
	// Drags round a dial `turns` times, starting and ending straight up of its centre.
	void DragRound(int id, int cx, int cy, int radius, int turns, int steps = 36);
	const std::string& Text() const { return text_; }
	long long Events() const { return events_; }

private:
	void Pointer(const char* cmd, int id, int x, int y, int buttons);
	std::string text_;
	long long events_ = 0;
	int lastId_ = -1, lastX_ = 0, lastY_ = 0;
};

// The two dials of the main dialog, with a centre and a radius well inside their round windows.
struct DialSpot
{
	int id, cx, cy, radius;
};
const DialSpot kAngleDial = {1002, 38, 35, 18};
const DialSpot kTunerDial = {1001, 58, 58, 30};
constexpr unsigned long kShowInfo = 0x10; // the system-menu command of the about box

} // namespace hardening
