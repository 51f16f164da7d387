// The values a trackbar keeps and the rules that change them, apart from any window.
#pragma once

#include "win32/types.h"

namespace w32::comctl {

struct TrackbarState {
  LONG min = 0, max = 100, pos = 0;
  LONG line = 1, page = 20;
  bool pageSet = false; // TBM_SETPAGESIZE chose the page; until then it follows the range

  // Positions are clamped into [min, max]: up to the minimum, then down to the maximum. So with a
  // range stored inverted (min above max, which is kept as given) the maximum wins.
  LONG Clamp(LONG p) const {
    if (p < min) p = min;
    if (p > max) p = max;
    return p;
  }
  void SetPos(LONG p) { pos = Clamp(p); }
  // TBM_SETRANGE: both ends, then the position clamped as TBM_SETPOS clamps it.
  void SetRange(LONG lo, LONG hi) {
    min = lo;
    max = hi;
    RangeChanged();
    pos = Clamp(pos);
  }
  // TBM_SETRANGEMIN and TBM_SETRANGEMAX move a position outside the new range to the nearer end,
  // clamping the other way round: an inverted range leaves the position at the minimum.
  void SetMin(LONG m) {
    min = m;
    RangeChanged();
    pos = ClampMinWins(pos);
  }
  void SetMax(LONG m) {
    max = m;
    RangeChanged();
    pos = ClampMinWins(pos);
  }
  LONG SetLine(LONG s) {
    LONG old = line;
    line = s;
    return old;
  }
  // Answers the previous page size; -1 goes back to the default that follows the range.
  LONG SetPage(LONG s) {
    LONG old = page;
    pageSet = s != -1;
    page = pageSet ? s : DefaultPage();
    return old;
  }

  // The page size of a trackbar whose page was not set: a fifth of the range, (max - min) / 5,
  // and 1 where that is 0.
  LONG DefaultPage() const;

  // The position after a scroll code of the keyboard, the wheel or a click on the channel
  // (TB_LINEUP ... TB_BOTTOM); steps saturate rather than overflow.
  LONG After(UINT code) const;

private:
  void RangeChanged() {
    if (!pageSet) page = DefaultPage();
  }
  // Down to the maximum, then up to the minimum.
  LONG ClampMinWins(LONG p) const {
    if (p > max) p = max;
    if (p < min) p = min;
    return p;
  }
};

} // namespace w32::comctl
