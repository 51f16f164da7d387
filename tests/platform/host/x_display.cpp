/*
 * Starts other programs for the tests and sees to it that they are ended and reaped. Programs are
 * launched through Spawn, which passes on arguments, an environment and the file actions that
 * arrange the new process's descriptors. A background process then belongs to a Child, which holds
 * the pid until the process has been waited for, while Tool waits for its own. Start and Tool need
 * an XDisplay whose constructor reported no error, because they hand its number to the program as
 * DISPLAY.
 */
#include "x_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <thread>

extern char **environ;

namespace hosttest {
namespace {

using Env = std::map<std::string, std::optional<std::string>>;

// The environment with `changes` made, as "NAME=VALUE" strings.
std::vector<std::string> Environment(const Env &changes) {
  std::vector<std::string> out;
  for (char **e = environ; *e; ++e) {
    std::string entry = *e;
    // Inherited entries that are to change are dropped here, so no name appears twice; one without
    // a new value simply stays out.
    if (!changes.count(entry.substr(0, entry.find('=')))) out.push_back(entry);
  }
  for (const auto &[name, value] : changes)
    if (value) out.push_back(name + "=" + *value);
  return out;
}

// The pointers borrow the strings' storage, so the strings must outlive them unchanged. The
// closing null marks the end of the list for posix_spawnp.
std::vector<char *> Pointers(std::vector<std::string> &strings) {
  std::vector<char *> out;
  for (std::string &s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// posix_spawnp with the file actions given; -1 when it failed.
pid_t Spawn(std::vector<std::string> argv, const Env &env, posix_spawn_file_actions_t *actions) {
  std::vector<std::string> envStrings = Environment(env);
  std::vector<char *> args = Pointers(argv), envp = Pointers(envStrings);
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0], actions, nullptr, args.data(), envp.data()) != 0) return -1;
  return pid;
}

} // namespace

bool WaitFor(const std::function<bool()> &condition, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // The condition is tested before the deadline, so it runs at least once even with a limit of
    // zero.
    if (condition()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

Child &Child::operator=(Child &&other) noexcept {
  if (this != &other) {
    // The process held so far is ended before the new one is taken over. Clearing the other pid
    // then leaves a single owner, so the process is not signalled twice.
    End();
    pid_ = other.pid_;
    status_ = other.status_;
    other.pid_ = -1;
  }
  return *this;
}

Child::~Child() { End(); }

std::optional<int> Child::Wait(std::chrono::milliseconds limit) {
  // Once reaped, the process cannot be waited for again, so later calls return the stored status.
  // A child that failed to start gives -1.
  if (pid_ <= 0) return status_;
  int raw = 0;
  // With WNOHANG, waitpid returns 0 while the process runs and its pid once it has ended and been
  // reaped.
  bool ended = WaitFor([&] { return waitpid(pid_, &raw, WNOHANG) == pid_; }, limit);
  if (!ended) return std::nullopt;
  pid_ = -1;
  status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return status_;
}

void Child::End() {
  // The guard matters: kill with pid -1 would signal every process the user may signal.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  if (!Wait(std::chrono::seconds(5))) {
    kill(pid_, SIGKILL);
    // SIGKILL cannot be caught, so this wait may block; it also removes the zombie.
    waitpid(pid_, nullptr, 0);
  }
  pid_ = -1;
}

bool XDisplay::XvfbInstalled() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }

XDisplay::XDisplay(int width, int height, std::string &error) {
  int fds[2];
  if (pipe(fds) != 0) {
    error = "no pipe for Xvfb";
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The server keeps only the write end, under the same descriptor number that is passed to
  // -displayfd.
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  // Without -noreset the server starts afresh whenever its last client leaves, pointer included.
  pid_t pid =
      Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"}, {},
            &actions);
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's copy closed, the read below sees end of file if the server dies, instead of
  // waiting out the timeout.
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    error = "cannot start Xvfb";
    return;
  }
  server_ = Child(pid);
  // The server writes its display number once it accepts connections.
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  // The number may arrive in pieces, so reading goes on until the newline. The 30 seconds apply to
  // each poll, not to the whole loop.
  while (number.find('\n') == std::string::npos && poll(&p, 1, 30000) == 1) {
    char buf[16];
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    number.append(buf, size_t(n));
  }
  close(fds[0]);
  if (number.find('\n') == std::string::npos) {
    error = "Xvfb did not say which display it took";
    // Assigning an empty Child ends the server that was started.
    server_ = Child();
    return;
  }
  // atoi stops at the newline: "99\n" gives 99, and Name() returns ":99".
  number_ = std::atoi(number.c_str());
}

XDisplay::~XDisplay() = default;

Child XDisplay::Start(const std::vector<std::string> &argv, const Env &env, const std::string &out,
                      const std::string &err) const {
  Env all = env;
  // Set after the copy, so this display wins over a DISPLAY in the caller's changes.
  all["DISPLAY"] = Name();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = Spawn(argv, all, &actions);
  posix_spawn_file_actions_destroy(&actions);
  // A failed start is not reported separately: the Child holds -1 and Running() is false.
  return Child(pid);
}

std::optional<std::string> XDisplay::Tool(const std::vector<std::string> &argv) const {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  pid_t pid = Spawn(argv, {{"DISPLAY", Name()}}, &actions);
  posix_spawn_file_actions_destroy(&actions);
  // As long as the parent held a write end, the read loop would never reach end of file.
  close(fds[1]);
  std::string out;
  char buf[4096];
  // The output is drained before waitpid, because a tool that fills the pipe would block and never
  // exit.
  for (ssize_t n; pid > 0 && (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, size_t(n));
  close(fds[0]);
  if (pid < 0) return std::nullopt;
  int raw = 0;
  waitpid(pid, &raw, 0);
  if (!WIFEXITED(raw) || WEXITSTATUS(raw) != 0) return std::nullopt;
  return out;
}

} // namespace hosttest
