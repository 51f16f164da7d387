// DrawTextA: lines, word breaks, tabs, alignment and the ampersand prefix, on top of the GDI text
// calls.
#include "windows.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Line {
  std::string text;               // what the line's width is measured from
  size_t drawn = 0;               // how much of text is drawn and aligned
  std::vector<size_t> underlined; // positions of characters that followed a prefix ampersand
};

LONG Clamp(int64_t v) { return LONG(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// How a line is measured: with DT_EXPANDTABS a tab moves the pen to the next multiple of `tab`
// from the line's start.
struct Measure {
  HDC hdc;
  LONG tab = 0; // 0: tabs are characters like any other

  LONG Extent(const char *s, size_t n) const {
    SIZE sz{0, 0};
    if (n) GetTextExtentPoint32A(hdc, s, int(n), &sz);
    return sz.cx;
  }
  // Width of the first n characters of s.
  LONG Width(const std::string &s, size_t n) const {
    if (!tab) return Extent(s.data(), n);
    int64_t pen = 0;
    size_t from = 0;
    while (from < n) {
      size_t to = std::min(s.find('\t', from), n);
      pen += Extent(s.data() + from, to - from);
      if (to < n) pen = (pen / tab + 1) * tab;
      from = to + 1;
    }
    return Clamp(pen);
  }
};

// "&x" underlines x and "&&" is one ampersand; a lone ampersand at the end is a character.
Line StripPrefix(const std::string &in, bool prefix) {
  Line l;
  if (!prefix) {
    l.text = in;
  } else {
    for (size_t i = 0; i < in.size(); ++i) {
      if (in[i] != '&' || i + 1 >= in.size()) {
        l.text += in[i];
        continue;
      }
      ++i;
      if (in[i] != '&') l.underlined.push_back(l.text.size());
      l.text += in[i];
    }
  }
  l.drawn = l.text.size();
  return l;
}

// The next line of a word-broken text from `start`, which becomes the start of the one after.
// A line takes the characters that fit. When the next one is a space the line ends there;
// otherwise it goes back to its last space, which counts into its width but is not drawn. A word
// wider than the width stays whole on its own line.
Line BreakLine(const Measure &m, const Line &whole, size_t &start, LONG width) {
  const std::string &t = whole.text;
  std::string rest = t.substr(start);
  size_t lo = 0, hi = rest.size(); // the longest prefix that fits, by bisection
  while (lo < hi) {
    size_t mid = lo + (hi - lo + 1) / 2;
    if (m.Width(rest, mid) <= width)
      lo = mid;
    else
      hi = mid - 1;
  }
  size_t end = start + lo, measured = end, drawn = end, next = end;
  if (end < t.size() && t[end] != ' ') {
    size_t space = end > start + 1 ? t.rfind(' ', end - 1) : std::string::npos;
    if (space != std::string::npos && space > start) {
      drawn = space;
      measured = next = space + 1;
    } else {
      measured = drawn = next = std::min(t.find(' ', end), t.size());
    }
  }
  Line l;
  l.text = t.substr(start, measured - start);
  l.drawn = drawn - start;
  for (size_t u : whole.underlined)
    if (u >= start && u < drawn) l.underlined.push_back(u - start);
  start = next;
  while (start < t.size() && t[start] == ' ') ++start;
  return l;
}

// Splits at line ends (unless single line) and, with word breaks, so that each line fits the
// width.
std::vector<Line> Layout(const Measure &m, const std::string &text, UINT fmt, LONG width) {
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
    if (!(fmt & DT_WORDBREAK) || (fmt & DT_SINGLELINE) || m.Width(whole.text, whole.text.size()) <= width) {
      out.push_back(std::move(whole));
      continue;
    }
    size_t start = 0;
    while (start < whole.text.size()) out.push_back(BreakLine(m, whole, start, width));
  }
  return out;
}

// The drawn part of a line with its left edge at x, tab by tab when tabs are expanded.
void DrawLine(const Measure &m, const Line &l, int64_t x, LONG y, UINT clip, const RECT &r) {
  size_t from = 0;
  while (from < l.drawn) {
    size_t to = m.tab ? std::min(l.text.find('\t', from), l.drawn) : l.drawn;
    ExtTextOutA(m.hdc, Clamp(x + m.Width(l.text, from)), y, clip, &r, l.text.data() + from, UINT(to - from), nullptr);
    from = to + 1;
  }
}

} // namespace

extern "C" {

// Returns the height of the text, or with DT_VCENTER or DT_BOTTOM (single line) the offset of
// the text's bottom from the rectangle's top; a count of 0 draws nothing and returns 0. With
// DT_CALCRECT it sizes the rectangle to the text as it would be placed (its right to the widest
// line, its bottom to the text's bottom) and draws nothing. DT_EXPANDTABS puts a tab stop every
// eight average character widths from the rectangle's left. The text is clipped to the rectangle
// unless DT_NOCLIP is given.
int WINAPI DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format) {
  if (!lprc || !lpchText || cchText < -1 || cchText == 0) return 0;
  TEXTMETRICA tm{};
  if (!GetTextMetricsA(hdc, &tm)) return 0;
  Measure m{hdc, (format & DT_EXPANDTABS) ? 8 * tm.tmAveCharWidth : 0};
  if (m.tab < 0) m.tab = 0;
  std::string text(lpchText, cchText == -1 ? std::strlen(lpchText) : size_t(cchText));
  RECT r = *lprc;
  std::vector<Line> lines = Layout(m, text, format, Clamp(int64_t(r.right) - r.left));
  const int64_t lineH = tm.tmHeight, total = lineH * int64_t(lines.size());

  int64_t y = r.top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) {
      // An odd pixel left over goes above the text, as the Windows build places it under Wine.
      const int64_t spare = int64_t(r.bottom) - r.top - lineH;
      y = r.top + spare - spare / 2;
    } else if (format & DT_BOTTOM)
      y = r.bottom - lineH;
  }
  const int answer = Clamp(y - r.top + total);

  if (format & DT_CALCRECT) {
    LONG w = 0;
    for (const Line &l : lines) w = std::max(w, m.Width(l.text, l.text.size()));
    lprc->right = Clamp(int64_t(lprc->left) + w);
    lprc->bottom = Clamp(int64_t(lprc->top) + answer);
    return answer;
  }

  UINT prevAlign = SetTextAlign(hdc, TA_LEFT | TA_TOP);
  UINT clip = (format & DT_NOCLIP) ? 0 : ETO_CLIPPED;
  HBRUSH ink = nullptr;
  for (const Line &l : lines) {
    const int64_t w = m.Width(l.text, l.drawn);
    int64_t x = r.left;
    if (format & DT_CENTER)
      x = r.left + (int64_t(r.right) - r.left - w) / 2;
    else if (format & DT_RIGHT)
      x = r.right - w;
    if (y > INT32_MAX - lineH) break; // lines further down cannot be placed
    DrawLine(m, l, x, LONG(y), clip, r);
    for (size_t u : l.underlined) {
      if (!ink) ink = CreateSolidBrush(GetTextColor(hdc));
      int64_t ux = x + m.Width(l.text, u), uy = y + tm.tmAscent + 1;
      RECT line{Clamp(ux), Clamp(uy), Clamp(ux + m.Extent(l.text.data() + u, 1)), Clamp(uy + 1)};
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
  return answer;
}

} // extern "C"
