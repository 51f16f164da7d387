/*
 * Reads and checks scale factors, picks one from a screen's density, and enlarges pictures by
 * repeating each pixel.
 */
#include "scale.h"

#include <algorithm>
#include <cmath>

namespace host {

std::optional<int> ParseScale(const std::string &text) {
  // Comparing one character works only while both limits are single digits.
  if (text.size() != 1 || text[0] < '0' + kMinScale || text[0] > '0' + kMaxScale) return std::nullopt;
  return text[0] - '0';
}

std::string ScaleError(const std::string &source, const std::string &text) {
  return source + " must be a whole number from " + std::to_string(kMinScale) + " to " + std::to_string(kMaxScale) +
         ", not '" + text + "'";
}

int ScaleForDpi(float dpi) {
  // Negated so that NaN, which fails every comparison, also ends here.
  if (!(dpi > 0)) return 1;
  // An eighth of a step below each multiple of 96 still counts: screens sold as 2x are often a
  // little under 192 dpi.
  double steps = std::floor(double(dpi) / 96.0 + 0.125);
  // Clamping before the cast keeps a huge density from overflowing int. 180 dpi gives 1.875 +
  // 0.125 = 2, while 179 still gives 1.
  return int(std::clamp(steps, double(kMinScale), double(kMaxScale)));
}

w32::SurfaceView ScaleUp(const w32::SurfaceView &view, int factor, std::vector<uint32_t> &pixels) {
  if (!view.Valid() || factor < 1) return {};
  const int width = view.width * factor, height = view.height * factor;
  pixels.resize(size_t(width) * size_t(height));
  w32::SurfaceView out{pixels.data(), width, height, width};
  for (int y = 0; y < view.height; ++y) {
    const uint32_t *src = view.Row(y);
    uint32_t *first = out.Row(y * factor);
    for (int x = 0; x < view.width; ++x) std::fill_n(first + x * factor, factor, src[x]);
    // The remaining factor - 1 rows of the square repeat the finished first one.
    for (int k = 1; k < factor; ++k) std::copy_n(first, width, out.Row(y * factor + k));
  }
  return out;
}

} // namespace host
