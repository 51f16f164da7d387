/*
 * Starts a program in a child process with a script file and collects what it leaves: a status,
 * its standard error and a parsed message log. A test first takes an emptied folder from Scratch,
 * passes it to RunDemo, then searches the log with Find or loads pictures from the folder with
 * ReadPicture. The folders share one parent, which lasts until the test process exits, so results
 * stay readable after a run.
 */
#include "demo_run.h"

#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace demotest {

namespace {

// The folder of this test process, removed when the process ends.
struct ProcessFolder
{
	fs::path path = fs::temp_directory_path() / ("kolvane-app-demo-" + std::to_string(getpid()));
	~ProcessFolder()
	{
		std::error_code ignored;
		fs::remove_all(path, ignored);
	}
};

} // namespace

std::string Scratch(const std::string& name)
{
	// Built on the first call and destroyed at normal process exit, which removes every test's
	// folder at once.
	static ProcessFolder folder;
	fs::path dir = folder.path / name;
	fs::remove_all(dir);
	fs::create_directories(dir);
	return dir.string();
}

namespace {

std::vector<LogLine> ReadLog(const std::string& path)
{
	std::vector<LogLine> log;
	std::ifstream in(path);
	std::string line;
	while (std::getline(in, line))
	{
		std::istringstream fields(line);
		std::string seq, wParam;
		LogLine l;
		fields >> seq >> l.kind >> l.target >> l.message >> wParam >> l.lParam;
		l.wParam = std::strtoull(wParam.c_str(), nullptr, 16);
		// Skips the number and one separator: for "12 posted #32770 ..." the text starts at index
		// 3. The min keeps an empty line from throwing.
		l.text = line.substr(std::min(line.size(), seq.size() + 1));
		log.push_back(l);
	}
	return log;
}

} // namespace

Session RunDemo(const std::string& dir, const std::string& script,
                const std::vector<std::pair<std::string, std::string>>& env, const std::vector<std::string>& options)
{
	Session run;
	std::string scriptFile = dir + "/session.script", logFile = dir + "/messages.log", errFile = dir + "/stderr.txt";
	std::ofstream(scriptFile) << script;
	pid_t pid = fork();
	if (pid < 0)
		return run;
	if (pid == 0)
	{
		// The files opened after this need `dir` to be absolute, as Scratch's is.
		if (chdir(dir.c_str()) != 0)
			_exit(126);
		setenv("KOLVANE_HEADLESS", "1", 1);
		// Applied last, so `env` can override the headless setting.
		for (const auto& [name, value] : env)
			setenv(name.c_str(), value.c_str(), 1);
		if (!std::freopen("/dev/null", "r", stdin) || !std::freopen("/dev/null", "w", stdout) ||
		    !std::freopen(errFile.c_str(), "w", stderr))
			_exit(126);
		std::vector<std::string> args = {KOLVANE_DEMO, "--headless", "--script", scriptFile, "--log-messages", logFile};
		args.insert(args.end(), options.begin(), options.end());
		std::vector<char*> argv;
		// The pointers refer into `args`, which must not change from here to execv.
		for (std::string& a : args)
			argv.push_back(a.data());
		argv.push_back(nullptr);
		execv(KOLVANE_DEMO, argv.data());
		// _exit skips static destructors; a plain exit could run ProcessFolder's in the child and
		// delete the parent's folder.
		_exit(127);
	}
	// A hung program fails its test instead of hanging the suite.
	auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
	int status = 0;
	while (waitpid(pid, &status, WNOHANG) == 0)
	{
		if (std::chrono::steady_clock::now() > deadline)
		{
			kill(pid, SIGKILL);
			waitpid(pid, &status, 0);
			break;
		}
		std::this_thread::sleep_for(std::chrono::milliseconds(2));
	}
	// A run killed at the deadline gives 128 + 9 = 137.
	run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
	std::ifstream err(errFile);
	run.errors.assign(std::istreambuf_iterator<char>(err), {});
	run.log = ReadLog(logFile);
	return run;
}

Picture ReadPicture(const std::string& path)
{
	Picture p;
	png_image image{};
	image.version = PNG_IMAGE_VERSION;
	if (!png_image_begin_read_from_file(&image, path.c_str()))
		return p;
	image.format = PNG_FORMAT_RGB;
	std::vector<unsigned char> bytes(PNG_IMAGE_SIZE(image));
	if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr))
		return p;
	// Set only after a full read, so a failure at either stage returns width 0.
	p.width = int(image.width);
	p.height = int(image.height);
	p.rgb.resize(size_t(p.width) * p.height);
	// Bytes 12 34 56 (hex) become 0x123456.
	for (size_t i = 0; i < p.rgb.size(); ++i)
		p.rgb[i] = uint32_t(bytes[3 * i]) << 16 | uint32_t(bytes[3 * i + 1]) << 8 | bytes[3 * i + 2];
	return p;
}

std::vector<size_t> Find(const std::vector<LogLine>& log, const std::string& kind, const std::string& target,
                         const std::string& message)
{
	// Ascending positions in `log`, so callers can compare them to check order.
	std::vector<size_t> found;
	for (size_t i = 0; i < log.size(); ++i)
		if (log[i].kind == kind && log[i].target == target && log[i].message == message)
			found.push_back(i);
	return found;
}

} // namespace demotest
