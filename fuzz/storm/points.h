// Points chosen around a rectangle: its centre, its edges and the pixels either side of them,
// near it, far from it, anywhere 16 bits reach, and straight in line with its centre (where the
// angle mappings meet a zero difference).
#pragma once

#include "byte_reader.h"

#include <windows.h>

namespace storm {

inline POINT PointAround(ByteReader &in, const RECT &r) {
  LONG cx = r.left + (r.right - r.left) / 2, cy = r.top + (r.bottom - r.top) / 2;
  auto edge = [&](LONG lo, LONG hi) {
    const LONG kEdges[] = {lo - 1, lo, lo + 1, lo + (hi - lo) / 2, hi - 2, hi - 1, hi};
    return kEdges[in.Pick(7)];
  };
  switch (in.Pick(6)) {
  case 0: return POINT{cx, cy};
  case 1: {
    LONG x = edge(r.left, r.right);
    return POINT{x, edge(r.top, r.bottom)};
  }
  case 2: {
    LONG dx = int8_t(in.Byte());
    return POINT{cx + dx, cy + int8_t(in.Byte())};
  }
  case 3: {
    LONG dx = int8_t(in.Byte()) * 64;
    return POINT{cx + dx, cy + int8_t(in.Byte()) * 64};
  }
  case 4: {
    LONG x = in.I16();
    return POINT{x, in.I16()};
  }
  default: {
    LONG d = int8_t(in.Byte());
    return in.Bool() ? POINT{cx, cy + d} : POINT{cx + d, cy};
  }
  }
}

} // namespace storm
