/*
 * Starts the demo as a child process, waits for it with a time limit and turns its exit and error
 * output into a result. The other half prepares input and reads output: the script writer builds
 * command text while predicting how many input events it will cause, and the counts reader parses
 * the lines the demo writes back. The prediction depends on the last pointer position, so commands
 * must be added in the order they will run.
 */
#include "demo_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace hardening {

DemoResult RunDemo(const std::vector<std::string>& args, const EnvChanges& env, int timeoutSeconds,
                   const std::vector<std::string>& prefix)
{
	DemoResult result;
	std::string errFile = fs::temp_directory_path() / ("kolvane-demo-err-" + std::to_string(getpid()));
	std::vector<std::string> argv = prefix;
	argv.push_back(KOLVANE_DEMO);
	argv.insert(argv.end(), args.begin(), args.end());
	std::vector<char*> cargv;
	// The pointers refer to the strings in argv, so argv must not change from here until execv.
	// The null at the end is what execv needs to find the end of the list.
	for (std::string& a : argv)
		cargv.push_back(a.data());
	cargv.push_back(nullptr);

	pid_t pid = fork();
	if (pid < 0)
		return result;
	if (pid == 0)
	{
		// Set before the loop so that an entry in env can still replace or remove it.
		setenv("KOLVANE_HEADLESS", "1", 1);
		for (const auto& [name, value] : env)
		{
			if (value)
				setenv(name.c_str(), value->c_str(), 1);
			else
				unsetenv(name.c_str());
		}
		int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
		int null = open("/dev/null", O_RDWR);
		// The child leaves by _exit, which skips the exit handlers and stdio buffers copied from
		// the parent. The parent sees 126 when a file could not be opened and 127 when execv
		// failed.
		if (err < 0 || null < 0)
			_exit(126);
		dup2(null, 0);
		dup2(null, 1);
		dup2(err, 2);
		execv(cargv[0], cargv.data());
		_exit(127);
	}
	auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
	int status = 0;
	while (waitpid(pid, &status, WNOHANG) == 0)
	{
		if (std::chrono::steady_clock::now() > deadline)
		{
			kill(pid, SIGKILL);
			// This blocking wait reaps the killed child and fills status. Without it status would
			// still be 0 and read as a normal exit; with it a killed run gives 128 + 9 = 137.
			waitpid(pid, &status, 0);
			result.timedOut = true;
			break;
		}
		std::this_thread::sleep_for(std::chrono::milliseconds(10));
	}
	result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
	std::ifstream in(errFile);
	std::stringstream text;
	text << in.rdbuf();
	result.errors = text.str();
	fs::remove(errFile);
	return result;
}

std::vector<Counts> ReadCounts(const std::string& file)
{
	std::vector<Counts> out;
	std::ifstream in(file);
	for (std::string line; std::getline(in, line);)
	{
		std::istringstream words(line);
		Counts c;
		std::string name;
		long long value;
		// A line "events 12 icons 3" gives two entries. Reading stops at the first pair that does
		// not parse, and an empty line still adds an empty map, so the result has one entry per
		// line.
		while (words >> name >> value)
			c[name] = value;
		out.push_back(c);
	}
	return out;
}

Counts LiveObjects(const Counts& c)
{
	Counts live = c;
	live.erase("events");
	live.erase("rss_kb");
	live.erase("heap_kb");
	return live;
}

std::string ScratchDir(const std::string& name)
{
	fs::path dir = fs::temp_directory_path() / ("kolvane-hardening-" + std::to_string(getpid())) / name;
	fs::remove_all(dir);
	fs::create_directories(dir);
	return dir.string();
}

void WriteText(const std::string& path, const std::string& text)
{
	std::ofstream(path) << text;
}

void ScriptWriter::Pointer(const char* cmd, int id, int x, int y, int buttons)
{
	Line(std::string(cmd) + " " + std::to_string(id) + " " + std::to_string(x) + " " + std::to_string(y));
	// The host moves the pointer first when it is somewhere else, or always for "move".
	bool moved = id != lastId_ || x != lastX_ || y != lastY_;
	// A click (buttons 2) at a new place counts 3 events, and a second click there counts 2. A
	// "move" counts 1 even when the position is unchanged.
	events_ += buttons + ((moved || std::string(cmd) == "move") ? 1 : 0);
	lastId_ = id, lastX_ = x, lastY_ = y;
}

void ScriptWriter::Wheel(int id, int delta, int x, int y)
{
	Line("wheel " + std::to_string(id) + " " + std::to_string(delta) + " " + std::to_string(x) + " " +
	     std::to_string(y));
	events_ += 1 + ((id != lastId_ || x != lastX_ || y != lastY_) ? 1 : 0);
	lastId_ = id, lastX_ = x, lastY_ = y;
}

void ScriptWriter::OpenAboutBox()
{
	Line("syscommand " + std::to_string(kShowInfo));
}

void ScriptWriter::DragRound(int id, int cx, int cy, int radius, int turns, int steps)
{
	Down(id, cx, cy - radius);
	// With 36 steps, i = 9 is a quarter turn and lands at (cx + radius, cy). The last step is back
	// at the top, so Up adds no extra move: three turns make 108 moves and 1 event for Up, besides
	// those of Down.
	for (int i = 1; i <= turns * steps; ++i)
	{
		double a = 2 * M_PI * i / steps;
		Move(id, cx + int(std::lround(radius * std::sin(a))), cy - int(std::lround(radius * std::cos(a))));
	}
	Up(id, cx, cy - radius);
}

} // namespace hardening
