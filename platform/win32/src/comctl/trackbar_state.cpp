/*
 * Works out a trackbar's default page and the position a scroll code leads to, in 64 bits so that
 * extreme ranges and steps cannot overflow.
 */
#include "comctl/trackbar_state.h"
#include "commctrl.h"

#include <cstdint>

namespace w32::comctl {

LONG TrackbarState::DefaultPage() const {
  LONG fifth = LONG((int64_t(max) - min) / 5); // any two LONGs: the fifth fits in a LONG
  return fifth != 0 ? fifth : 1;
}

LONG TrackbarState::After(UINT code) const {
  int64_t p = pos;
  switch (code) {
  case TB_LINEUP: p -= line; break;
  case TB_LINEDOWN: p += line; break;
  case TB_PAGEUP: p -= page; break;
  case TB_PAGEDOWN: p += page; break;
  case TB_TOP: return Clamp(min);
  case TB_BOTTOM: return Clamp(max);
  default: return pos;
  }
  if (p < INT32_MIN) p = INT32_MIN;
  if (p > INT32_MAX) p = INT32_MAX;
  return Clamp(LONG(p));
}

} // namespace w32::comctl
