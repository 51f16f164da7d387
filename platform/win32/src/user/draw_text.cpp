// DrawTextA: lines, word breaks, alignment and the ampersand prefix, on top of the GDI text calls.
#include "windows.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Line {
  std::string text;
  std::vector<size_t> underlined; // positions of characters that followed a prefix ampersand
};

LONG Width(HDC hdc, const std::string &s, size_t from, size_t n) {
  SIZE sz{0, 0};
  if (n) GetTextExtentPoint32A(hdc, s.data() + from, int(n), &sz);
  return sz.cx;
}

// "&x" underlines x and "&&" is one ampersand; a lone ampersand at the end is dropped.
Line StripPrefix(const std::string &in, bool prefix) {
  Line l;
  if (!prefix) {
    l.text = in;
    return l;
  }
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '&') {
      l.text += in[i];
      continue;
    }
    if (i + 1 >= in.size()) break;
    ++i;
    if (in[i] != '&') l.underlined.push_back(l.text.size());
    l.text += in[i];
  }
  return l;
}

// Splits at line ends (unless single line) and, with word breaks, at spaces so that each line
// fits the width; a word wider than the width stays whole on its own line.
std::vector<Line> Layout(HDC hdc, const std::string &text, UINT fmt, LONG width) {
  std::vector<std::string> raw;
  if (fmt & DT_SINGLELINE) {
    raw.push_back(text);
  } else {
    std::string cur;
    for (size_t i = 0; i < text.size(); ++i) {
      char c = text[i];
      if (c == '\r' || c == '\n') {
        raw.push_back(cur);
        cur.clear();
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      } else {
        cur += c;
      }
    }
    raw.push_back(cur);
  }
  bool prefix = !(fmt & DT_NOPREFIX);
  std::vector<Line> out;
  for (const std::string &r : raw) {
    Line whole = StripPrefix(r, prefix);
    if (!(fmt & DT_WORDBREAK) || (fmt & DT_SINGLELINE) || Width(hdc, whole.text, 0, whole.text.size()) <= width) {
      out.push_back(std::move(whole));
      continue;
    }
    const std::string &t = whole.text;
    size_t start = 0;
    while (start < t.size()) {
      size_t end = start, lastFit = std::string::npos;
      while (end < t.size()) {
        size_t next = t.find(' ', end);
        if (next == std::string::npos) next = t.size();
        if (Width(hdc, t, start, next - start) > width && lastFit != std::string::npos) break;
        lastFit = next;
        end = next + (next < t.size() ? 1 : 0);
        if (next == t.size()) break;
      }
      size_t stop = lastFit == std::string::npos ? t.size() : lastFit;
      Line l;
      l.text = t.substr(start, stop - start);
      for (size_t u : whole.underlined)
        if (u >= start && u < stop) l.underlined.push_back(u - start);
      out.push_back(std::move(l));
      start = stop;
      while (start < t.size() && t[start] == ' ') ++start;
    }
  }
  return out;
}

} // namespace

extern "C" {

// Returns the height of the text; with DT_CALCRECT it sizes the rectangle to the text and draws
// nothing. The text is clipped to the rectangle unless DT_NOCLIP is given.
int WINAPI DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format) {
  if (!lprc || !lpchText || cchText < -1) return 0;
  TEXTMETRICA tm{};
  if (!GetTextMetricsA(hdc, &tm)) return 0;
  std::string text(lpchText, cchText == -1 ? std::strlen(lpchText) : size_t(cchText));
  RECT r = *lprc;
  std::vector<Line> lines = Layout(hdc, text, format, r.right - r.left);
  LONG lineH = tm.tmHeight, total = lineH * LONG(lines.size());

  if (format & DT_CALCRECT) {
    LONG w = 0;
    for (const Line &l : lines) w = std::max(w, Width(hdc, l.text, 0, l.text.size()));
    lprc->right = lprc->left + w;
    lprc->bottom = lprc->top + total;
    return total;
  }

  LONG y = r.top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER)
      y = r.top + (r.bottom - r.top - lineH) / 2;
    else if (format & DT_BOTTOM)
      y = r.bottom - lineH;
  }
  UINT prevAlign = SetTextAlign(hdc, TA_LEFT | TA_TOP);
  UINT clip = (format & DT_NOCLIP) ? 0 : ETO_CLIPPED;
  HBRUSH ink = nullptr;
  for (const Line &l : lines) {
    LONG w = Width(hdc, l.text, 0, l.text.size());
    LONG x = r.left;
    if (format & DT_CENTER)
      x = r.left + (r.right - r.left - w) / 2;
    else if (format & DT_RIGHT)
      x = r.right - w;
    ExtTextOutA(hdc, x, y, clip, &r, l.text.data(), UINT(l.text.size()), nullptr);
    for (size_t u : l.underlined) {
      if (!ink) ink = CreateSolidBrush(GetTextColor(hdc));
      LONG ux = x + Width(hdc, l.text, 0, u);
      RECT line{ux, y + tm.tmAscent + 1, ux + Width(hdc, l.text, u, 1), y + tm.tmAscent + 2};
      if (clip) {
        line.left = std::max(line.left, r.left);
        line.right = std::min(line.right, r.right);
        if (line.top < r.top || line.bottom > r.bottom || line.right <= line.left) continue;
      }
      FillRect(hdc, &line, ink);
    }
    y += lineH;
  }
  if (ink) DeleteObject(ink);
  SetTextAlign(hdc, prevAlign);
  return total;
}

} // extern "C"
