// The message log: every message sent or posted to any window, one line each:
//   SEQ KIND TARGET MESSAGE WPARAM LPARAM
// A sent WM_SETTEXT ends with the text, quoted: "Volume: 63 %" ("\x" and two hex digits for a
// byte outside printable ASCII, a backslash before a quote or a backslash).
#pragma once

#include "win32/types.h"
#include <cstdio>
#include <string>

namespace host {

// The symbolic name of a message for a window of class `className` ("WM_PAINT", "TBM_SETPOS"),
// or nullptr when the platform has none. Messages from WM_USER on mean different things per class.
const char *MessageName(UINT msg, const char *className);

// "CLASS#ID" for a child window, "CLASS" for a top-level one, "0x0" for no window.
std::string WindowTarget(HWND hwnd);

// One log line without its newline.
std::string FormatMessageLine(unsigned long long seq, bool posted, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Installs itself as the platform's message observer while alive, writing to `out`.
class MessageLog {
public:
  explicit MessageLog(std::FILE *out);
  ~MessageLog();
  MessageLog(const MessageLog &) = delete;
  MessageLog &operator=(const MessageLog &) = delete;

  // Writes out what is buffered, so that someone following the file sees every line so far.
  void Flush();

private:
  std::FILE *out_;
  unsigned long long seq_ = 0;
};

} // namespace host
