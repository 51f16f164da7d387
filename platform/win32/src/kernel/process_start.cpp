/*
 * Starts host programs with fork and exec, finds them on PATH and collects their exit status or
 * output. StartProgram records a started child in g_running, guarded by g_mutex, and WaitForExit
 * takes it out once it has ended. Children nobody waits for are reaped by a later StartProgram.
 * RunForOutput joins both calls around a pipe, with one time limit for reading and waiting.
 */
#include "w32/process_start.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace w32 {
namespace {

std::mutex g_mutex;
std::set<pid_t> g_running; // started and not yet reaped

// A child killed by a signal reads as 128 plus the signal number, as in a shell: signal 9 gives
// 137.
int StatusOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

// Reaps the children that have ended; called at every start, so none lingers for long.
void ReapEnded() {
  std::lock_guard lock(g_mutex);
  for (auto it = g_running.begin(); it != g_running.end();) {
    int status;
    pid_t r = waitpid(*it, &status, WNOHANG);
    // Zero means still running. An ended child and a failed waitpid both leave the set, and erase
    // hands back the next iterator.
    it = (r == 0) ? std::next(it) : g_running.erase(it);
  }
}

bool IsExecutableFile(const std::string &path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

} // namespace

std::string FindOnPath(const std::string &name) {
  if (name.empty() || name.find('/') != std::string::npos) return "";
  const char *path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t begin = 0;
  for (;;) {
    size_t end = dirs.find(':', begin);
    std::string dir = dirs.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    // An empty field, as in "/bin::/usr/bin", is skipped, not read as the current directory.
    if (!dir.empty()) {
      std::string candidate = dir + "/" + name;
      if (IsExecutableFile(candidate)) return candidate;
    }
    if (end == std::string::npos) return "";
    begin = end + 1;
  }
}

StartedProgram StartProgram(const std::vector<std::string> &argv, int stdoutFd) {
  ReapEnded();
  if (argv.empty() || argv[0].empty()) return {-1, ENOENT};
  // Everything the child needs is made before fork: after it, only async-signal-safe calls.
  std::vector<char *> args;
  // The pointers borrow the strings of argv, which stay alive through the fork and exec.
  for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
  args.push_back(nullptr);

  int report[2]; // the child writes its exec errno here; close-on-exec makes success read as EOF
  if (pipe2(report, O_CLOEXEC) != 0) return {-1, errno};
  pid_t pid = fork();
  if (pid < 0) {
    int e = errno;
    close(report[0]);
    close(report[1]);
    return {-1, e};
  }
  if (pid == 0) {
    int in = open("/dev/null", O_RDONLY);
    if (in >= 0) dup2(in, 0);
    if (stdoutFd >= 0) dup2(stdoutFd, 1);
    execve(args[0], args.data(), environ);
    int e = errno;
    ssize_t w = write(report[1], &e, sizeof e);
    (void)w;
    // Unlike exit, _exit runs no exit handlers and flushes no stdio buffers copied from the
    // parent.
    _exit(127);
  }
  // The parent's write end must go before the read, or a successful exec would never show up as
  // EOF.
  close(report[1]);
  int childError = 0;
  ssize_t got;
  do {
    got = read(report[0], &childError, sizeof childError);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  if (got == ssize_t(sizeof childError)) {
    int status;
    waitpid(pid, &status, 0); // it exits at once after the report
    return {-1, childError ? childError : ENOEXEC};
  }
  std::lock_guard lock(g_mutex);
  g_running.insert(pid);
  return {pid, 0};
}

std::optional<int> WaitForExit(pid_t pid, int timeoutMs) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    int status;
    pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid || (r < 0 && errno != EINTR)) {
      std::lock_guard lock(g_mutex);
      g_running.erase(pid);
      if (r == pid) return StatusOf(status);
      return std::nullopt; // reaped elsewhere: its status is unknown
    }
    // A timeout leaves the child running and still in g_running, so a later start can reap it.
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

std::optional<std::string> RunForOutput(const std::vector<std::string> &argv, int timeoutMs) {
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
  StartedProgram p = StartProgram(argv, out[1]);
  // Only the child may hold the write end now; with this copy open, read would never return 0.
  close(out[1]);
  if (p.pid < 0) {
    close(out[0]);
    return std::nullopt;
  }
  // Read until the child closes its end or the time is up.
  std::string text;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // Without O_NONBLOCK a silent child would block read and the deadline would never be looked at.
  fcntl(out[0], F_SETFL, O_NONBLOCK);
  for (;;) {
    char buf[4096];
    ssize_t n = read(out[0], buf, sizeof buf);
    if (n > 0) {
      text.append(buf, size_t(n));
      continue;
    }
    if (n == 0) break;
    if (errno != EAGAIN && errno != EINTR) break;
    if (std::chrono::steady_clock::now() >= deadline) {
      close(out[0]);
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  close(out[0]);
  // The wait gets what is left of the same time limit. At 0 WaitForExit still polls once, so a
  // child that has already ended is not missed.
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  std::optional<int> status = WaitForExit(p.pid, int(std::max<long long>(0, left.count())));
  if (!status || *status != 0) return std::nullopt;
  return text;
}

} // namespace w32
