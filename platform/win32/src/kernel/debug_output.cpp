#include <windows.h>

#include <cstdio>

// There is no debugger to receive the text; it goes to the standard error stream.
extern "C" void WINAPI OutputDebugStringA(LPCSTR lpOutputString) {
  if (lpOutputString) std::fputs(lpOutputString, stderr);
}
