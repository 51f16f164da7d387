/*
 * Points a recorder program at a file in a new temporary folder through the environment, which
 * started programs inherit, then waits for that file and splits it back into arguments.
 */
#include "recorded_start.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace test {

RecordedStart::RecordedStart() {
  char tmpl[] = "/tmp/kolvane-start-XXXXXX";
  dir_ = mkdtemp(tmpl);
  file_ = dir_ + "/args";
  setenv("RECORD_ARGS_FILE", file_.c_str(), 1);
}

RecordedStart::~RecordedStart() {
  unsetenv("RECORD_ARGS_FILE");
  unsetenv("RECORD_ARGS_EXIT");
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(dir_, ec);
}

bool RecordedStart::Ran() const { return std::filesystem::exists(file_); }

std::optional<std::vector<std::string>> RecordedStart::Args() const {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The recorder renames its finished file into place, so once the file exists it is complete.
  while (!Ran()) {
    if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::ifstream in(file_, std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> args;
  size_t begin = 0;
  // Each argument ends in a NUL, so empty ones survive: "a\0\0b\0" gives "a", "" and "b".
  for (size_t end; (end = all.find('\0', begin)) != std::string::npos; begin = end + 1)
    args.push_back(all.substr(begin, end - begin));
  return args;
}

} // namespace test
