// Windows are kept where the real system keeps them: positions within 16 bits, sizes from 0 to
// 32767, whether they are created there or moved there; no edge wraps round.
#include "user_fixture.h"

#include <climits>

namespace {

struct PlaceCase {
  int x, y, cx, cy;
  RECT expected; // in the parent's client coordinates
};

const PlaceCase kPlaces[] = {
    {10, 20, 100, 50, {10, 20, 110, 70}},
    {48, 0, INT_MAX, 10, {48, 0, 48 + 32767, 10}},
    {INT_MAX, INT_MIN, 5, 5, {32767, -32768, 32772, -32763}},
    {-40000, 0, -5, 70000, {-32768, 0, -32768, 32767}},
    {32767, 32767, 32767, 32767, {32767, 32767, 65534, 65534}},
};

RECT PlaceOf(HWND parent, HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT *>(&r), 2);
  return r;
}

TEST(WindowExtent, PositionsAndSizesAreKeptToTheirLimitsWhenCreatedOrMoved) {
  HWND top = usertest::Top({0, 0, 50, 50});
  for (const PlaceCase &c : kPlaces) {
    HWND created = CreateWindowExA(0, "Plain", "", WS_CHILD, c.x, c.y, c.cx, c.cy, top, nullptr, nullptr, nullptr);
    RECT r = PlaceOf(top, created);
    EXPECT_TRUE(EqualRect(&r, &c.expected)) << "created at " << c.x << ", " << c.y << ", " << c.cx << " x " << c.cy
                                            << ": " << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom;
    HWND moved = usertest::Child(top, {0, 0, 10, 10});
    SetWindowPos(moved, nullptr, c.x, c.y, c.cx, c.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    r = PlaceOf(top, moved);
    EXPECT_TRUE(EqualRect(&r, &c.expected)) << "moved to " << c.x << ", " << c.y << ", " << c.cx << " x " << c.cy
                                            << ": " << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom;
  }
  DestroyWindow(top);
}

} // namespace
