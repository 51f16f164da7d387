#include "host/message_log.h"
#include "user_api.h"
#include "w32/host_backend.h"

#include <cinttypes>

namespace host {
namespace {

// A value that the real (32-bit) platform would carry whole prints as 32 bits; wider ones, such as
// pointers, print in full rather than cut.
unsigned long long Printable(uint64_t v) {
  if (v <= 0xFFFFFFFFull) return v;
  if (int64_t(v) >= INT32_MIN && int64_t(v) < 0) return v & 0xFFFFFFFFull;
  return v;
}

// "text" in double quotes: a quote and a backslash escaped by a backslash, bytes outside printable
// ASCII as \xNN, so that a line stays one line.
std::string QuotedText(const char *text) {
  std::string out = "\"";
  for (const char *p = text; *p; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += char(c);
    } else if (c < 0x20 || c >= 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += char(c);
    }
  }
  return out + "\"";
}

std::string ClassOf(HWND hwnd) {
  char name[256] = "";
  GetClassNameA(hwnd, name, int(sizeof name));
  return name;
}

} // namespace

std::string WindowTarget(HWND hwnd) {
  if (!hwnd || !IsWindow(hwnd)) return "0x0";
  std::string target = ClassOf(hwnd);
  if (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD) target += "#" + std::to_string(GetDlgCtrlID(hwnd));
  return target;
}

std::string FormatMessageLine(unsigned long long seq, bool posted, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  std::string cls = hwnd && IsWindow(hwnd) ? ClassOf(hwnd) : std::string();
  char name[16];
  const char *known = MessageName(msg, cls.c_str());
  if (!known) {
    std::snprintf(name, sizeof name, "0x%04X", msg);
    known = name;
  }
  char wp[32], lp[32];
  std::snprintf(wp, sizeof wp, "0x%08llX", Printable(uint64_t(wParam)));
  std::string lparam;
  HWND asWindow = reinterpret_cast<HWND>(lParam);
  if (lParam != 0 && IsWindow(asWindow)) {
    lparam = WindowTarget(asWindow);
  } else {
    std::snprintf(lp, sizeof lp, "0x%llX", Printable(uint64_t(lParam)));
    lparam = lp;
  }
  std::string line = std::to_string(seq) + (posted ? " posted " : " sent ") + WindowTarget(hwnd) + " " + known + " " +
                     wp + " " + lparam;
  // What a text is set to, so that a log shows what a program wrote into its controls; only a sent
  // message's text is certain to be alive.
  if (msg == WM_SETTEXT && !posted && lParam != 0) line += " " + QuotedText(reinterpret_cast<const char *>(lParam));
  return line;
}

MessageLog::MessageLog(std::FILE *out) : out_(out) {
  w32::SetMessageObserver([this](bool posted, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    std::string line = FormatMessageLine(++seq_, posted, hwnd, msg, wParam, lParam);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out_);
  });
}

void MessageLog::Flush() { std::fflush(out_); }

MessageLog::~MessageLog() {
  w32::SetMessageObserver(nullptr);
  std::fflush(out_);
}

} // namespace host
