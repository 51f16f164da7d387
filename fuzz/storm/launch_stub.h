// While alive, nothing is ever started: the shell answers every opening with a result of the
// storm's choosing, and the registered program fails as if it were not there.
#pragma once

namespace storm {

class LaunchStub {
public:
  LaunchStub();
  ~LaunchStub();
  LaunchStub(const LaunchStub &) = delete;
  LaunchStub &operator=(const LaunchStub &) = delete;

  // Above 32: opened; else the shell's error code.
  void SetResult(int result) { result_ = result; }

private:
  int result_ = 42;
};

} // namespace storm
