// A picture of all top-level windows as a person would see them on the screen.
#include "driver.h"
#include "user_api.h"

#include <algorithm>
#include <climits>

namespace host {
namespace {
constexpr uint32_t kDesktop = 0x008080; // the classic plain desktop colour (0x00RRGGBB)
constexpr int kMargin = 16;             // desktop shown around the windows
} // namespace

bool ComposeDesktop(std::vector<uint32_t> &pixels, w32::SurfaceView &view) {
  struct Placed {
    const w32::SurfaceView *surface;
    POINT at;
  };
  std::vector<Placed> placed;
  RECT box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (HWND hwnd : w32::TopLevelWindows()) { // bottom to top
    const w32::SurfaceView *s = w32::TopLevelSurface(hwnd);
    RECT r;
    if (!s || !s->Valid() || !IsWindowVisible(hwnd) || !GetWindowRect(hwnd, &r)) continue;
    placed.push_back({s, {r.left, r.top}});
    box.left = std::min<LONG>(box.left, r.left);
    box.top = std::min<LONG>(box.top, r.top);
    box.right = std::max<LONG>(box.right, r.left + s->width);
    box.bottom = std::max<LONG>(box.bottom, r.top + s->height);
  }
  if (placed.empty()) return false;
  const int width = int(box.right - box.left) + 2 * kMargin;
  const int height = int(box.bottom - box.top) + 2 * kMargin;
  pixels.assign(size_t(width) * size_t(height), kDesktop);
  view = {pixels.data(), width, height, width};
  for (const Placed &p : placed) {
    const int ox = int(p.at.x - box.left) + kMargin, oy = int(p.at.y - box.top) + kMargin;
    for (int y = 0; y < p.surface->height; ++y) std::copy_n(p.surface->Row(y), p.surface->width, view.Row(oy + y) + ox);
  }
  return true;
}

} // namespace host
