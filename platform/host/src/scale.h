// Whole-factor scaling for high-density screens: the desktop shows each program pixel as a square
// of factor x factor pixels, so pictures go up and pointer positions come back down.
#pragma once

#include "w32/surface.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

inline constexpr int kMinScale = 1, kMaxScale = 4;

// "1" to "4"; nullopt for anything else (blanks, signs, "2.0", "02" included).
std::optional<int> ParseScale(const std::string &text);
// The message for a value ParseScale refused, `source` naming where it came from.
std::string ScaleError(const std::string &source, const std::string &text);

// The factor a screen of `dpi` dots per inch asks for: 96 dpi is 1, about 192 and above 2, and so
// on up to 4. An unknown density (0, negative, not a number) is 1.
int ScaleForDpi(float dpi);

// A desktop offset from a window's corner as a program offset: floor division, so the pixels left
// of or above the window (negative offsets, seen during a capture) stay outside it.
inline int ToProgram(int desktopOffset, int factor) {
  return desktopOffset >= 0 ? desktopOffset / factor : -((-desktopOffset + factor - 1) / factor);
}

// The view scaled up by `factor`, nearest neighbour, in `pixels`; the returned view points into them.
w32::SurfaceView ScaleUp(const w32::SurfaceView &view, int factor, std::vector<uint32_t> &pixels);

} // namespace host
