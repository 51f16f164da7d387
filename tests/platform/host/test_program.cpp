/*
 * Supplies a small Win32 program that runs inside the test process, and helpers for the files a
 * run reads or leaves behind. TestWinMain creates the windows, calls the afterShow hook and then
 * pumps messages until the main window is destroyed. Hooks() is the state shared by test and
 * program: the hook must be set before the run, and the flags are read after it.
 */
#include "test_program.h"

#include <png.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <unistd.h>

namespace hosttest {

// One object serves the whole process and keeps its values between runs until a caller overwrites
// them.
ProgramHooks &Hooks() {
  static ProgramHooks hooks;
  return hooks;
}

namespace {

LRESULT CALLBACK PadProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
  case WM_PAINT: {
    PAINTSTRUCT ps;
    // BeginPaint also marks the area as painted; without it WM_PAINT would keep coming.
    HDC dc = BeginPaint(hwnd, &ps);
    RECT r;
    GetClientRect(hwnd, &r);
    HBRUSH b = CreateSolidBrush(kPadColour);
    FillRect(dc, &r, b);
    DeleteObject(b);
    EndPaint(hwnd, &ps);
    return 0;
  }
  case WM_LBUTTONDOWN:
    SetFocus(hwnd);
    // With the capture held, the release reaches the pad even when the pointer has left it.
    SetCapture(hwnd);
    return 0;
  case WM_LBUTTONUP: ReleaseCapture(); return 0;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK MainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_DESTROY) {
    Hooks().destroyed = true;
    // The value travels as the wParam of WM_QUIT and becomes TestWinMain's return value.
    PostQuitMessage(kProgramResult);
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

} // namespace

int WINAPI TestWinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  Hooks().ran = true;
  // Window classes outlast a run, and registering the same name again would fail, so later runs
  // skip this step.
  static bool registered = false;
  if (!registered) {
    WNDCLASSA pad{};
    pad.lpfnWndProc = PadProc;
    pad.hInstance = instance;
    pad.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    pad.lpszClassName = "HostTestPad";
    WNDCLASSA main{};
    main.lpfnWndProc = MainProc;
    main.hInstance = instance;
    main.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    main.lpszClassName = "HostTestMain";
    if (!RegisterClassA(&pad) || !RegisterClassA(&main)) return 1;
    registered = true;
  }
  // This is the client area, 250 - 50 = 200 by 190 - 40 = 150; the adjustment grows it outwards by
  // the frame and caption.
  RECT frame{50, 40, 250, 190};
  AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
  HWND main = CreateWindowExA(0, "HostTestMain", "Host test", WS_OVERLAPPEDWINDOW, frame.left, frame.top,
                              frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
  if (!main) return 1;
  HWND pad = CreateWindowExA(0, "HostTestPad", "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 80, main, (HMENU)(INT_PTR)kPadId,
                             instance, nullptr);
  ShowWindow(main, show);
  UpdateWindow(main);
  if (Hooks().afterShow) Hooks().afterShow(main, pad);
  MSG msg;
  // GetMessageA returns 0 for WM_QUIT and -1 on an error; both end the loop.
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return int(msg.wParam);
}

std::string TempPath(const std::string &name) {
  return (std::filesystem::temp_directory_path() / ("kolvane-host-" + std::to_string(getpid()) + "-" + name)).string();
}

std::string WriteTemp(const std::string &name, const std::string &text) {
  std::string path = TempPath(name);
  // The temporary stream closes at the end of the statement, so the file is complete on return.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::vector<std::string> ReadLines(const std::string &path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

Picture ReadPng(const std::string &path) {
  Picture p;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // The header must be read first, since the buffer size depends on the image's dimensions and
  // chosen format.
  if (!png_image_begin_read_from_file(&image, path.c_str())) return p;
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return p;
  p.width = image.width;
  p.height = image.height;
  // Three bytes make one pixel: 10, 120, 200 becomes 0x0A78C8.
  for (size_t i = 0; i < rgb.size(); i += 3)
    p.pixels.push_back(uint32_t(rgb[i]) << 16 | uint32_t(rgb[i + 1]) << 8 | rgb[i + 2]);
  return p;
}

std::vector<std::string> Comparable(const std::vector<std::string> &lines) {
  // Anything wider than 32 bits is a handle or a pointer of this run.
  static const std::regex kWide("0x[0-9A-F]{9,}");
  std::vector<std::string> out;
  for (const std::string &l : lines) out.push_back(std::regex_replace(l, kWide, "0xWIDE"));
  return out;
}

} // namespace hosttest
