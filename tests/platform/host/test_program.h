// A tiny program for running the hosts in-process: a top-level window "HostTestMain" (client area
// 200 x 150 at screen 50,40) with a child pad "HostTestPad" (id 100, at 10,10, 100 x 80) that takes
// the focus and the capture on a press. Painting fills the pad with kPadColour.
#pragma once

#include "host/host.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace hosttest {

inline constexpr int kPadId = 100;
inline constexpr COLORREF kPadColour = RGB(10, 120, 200);
inline constexpr int kProgramResult = 7; // what the program returns when it ends normally

struct ProgramHooks {
  // Runs after the window is shown, before the message loop.
  std::function<void(HWND main, HWND pad)> afterShow;
  bool ran = false;       // WinMain was entered
  bool destroyed = false; // the main window got WM_DESTROY
};
ProgramHooks &Hooks();

int WINAPI TestWinMain(HINSTANCE, HINSTANCE, LPSTR, int);

// A file in the temporary directory, unique to this process; removed by the fixture.
std::string TempPath(const std::string &name);
std::string WriteTemp(const std::string &name, const std::string &text);
std::vector<std::string> ReadLines(const std::string &path);

// A PNG file's pixels as 0x00RRGGBB; empty (0 x 0) when it cannot be read.
struct Picture {
  unsigned width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(unsigned x, unsigned y) const { return pixels[y * width + x]; }
};
Picture ReadPng(const std::string &path);

// Log lines with values that name objects of one run (device contexts, pointers) blanked, so
// two runs can be compared.
std::vector<std::string> Comparable(const std::vector<std::string> &lines);

} // namespace hosttest
