#include <windows.h>

#include <chrono>
#include <thread>

// Milliseconds of the monotonic clock, wrapping at 2^32 as the real counter does.
extern "C" DWORD WINAPI GetTickCount(void) {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
  return DWORD(uint64_t(ms.count()));
}

extern "C" void WINAPI Sleep(DWORD dwMilliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(dwMilliseconds));
}
