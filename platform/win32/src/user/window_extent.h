// Where a window may be: positions from -32768 to 32767 and sizes from 0 to 32767, the limits the
// real system keeps windows to. No edge of a window, nor its sum with its ancestors' origins, can
// then overflow.
#pragma once

#include <algorithm>

namespace w32::user {

inline void ClampWindowPlace(int &x, int &y, int &cx, int &cy) {
  x = std::clamp(x, -32768, 32767);
  y = std::clamp(y, -32768, 32767);
  cx = std::clamp(cx, 0, 32767);
  cy = std::clamp(cy, 0, 32767);
}

} // namespace w32::user
