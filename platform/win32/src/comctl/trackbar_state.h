// The values a trackbar keeps and the rules that change them, apart from any window.
#pragma once

#include "win32/types.h"

namespace w32::comctl {

struct TrackbarState {
  LONG min = 0, max = 100, pos = 0;
  LONG line = 1, page = 20;

  // Positions are clamped into [min, max]: up to the minimum, then down to the maximum. So with a
  // range stored inverted (min above max, which is kept as given) the maximum wins.
  LONG Clamp(LONG p) const {
    if (p < min) p = min;
    if (p > max) p = max;
    return p;
  }
  void SetPos(LONG p) { pos = Clamp(p); }
  // A range change moves a position outside the new range to the nearer end.
  void SetMin(LONG m) {
    min = m;
    pos = Clamp(pos);
  }
  void SetMax(LONG m) {
    max = m;
    pos = Clamp(pos);
  }
  LONG SetLine(LONG s) {
    LONG old = line;
    line = s;
    return old;
  }
  LONG SetPage(LONG s) {
    LONG old = page;
    page = s;
    return old;
  }

  // The position after a scroll code of the keyboard, the wheel or a click on the channel
  // (TB_LINEUP ... TB_BOTTOM); steps saturate rather than overflow.
  LONG After(UINT code) const;
};

} // namespace w32::comctl
