// Runs the argument recorder as a started program and reads back what it was given.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace test {

// A fresh temporary folder per instance; RECORD_ARGS_FILE points into it while it lives.
class RecordedStart {
public:
  RecordedStart();
  ~RecordedStart();
  const std::string &Folder() const { return dir_; }
  // The arguments the recorder received, waiting up to a few seconds for it to write them; nullopt
  // when it never ran.
  std::optional<std::vector<std::string>> Args() const;
  // Whether the recorder has written (without waiting).
  bool Ran() const;

private:
  std::string dir_, file_;
};

inline const char *RecorderPath() { return KOLVANE_RECORD_ARGS; }

} // namespace test
