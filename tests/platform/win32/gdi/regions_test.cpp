// Region algebra, hit testing and the ellipse pixel rule.
#include "canvas.h"
#include "w32/gdi_internal.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Samples PtInRegion at each whole point of the box, top row first, so a mismatch prints as a
// picture. The box's right and bottom are left out, as a region's own are. Points outside the
// region give '.', so the box may be larger than the region.
std::vector<std::string> RegionPicture(HRGN rgn, RECT box) {
  std::vector<std::string> rows;
  for (int y = box.top; y < box.bottom; ++y) {
    std::string s;
    for (int x = box.left; x < box.right; ++x) s += PtInRegion(rgn, x, y) ? '#' : '.';
    rows.push_back(s);
  }
  return rows;
}

TEST(Regions, CombineModesGiveTheExpectedPixels) {
  struct Case {
    int mode;
    // What CombineRgn answers: SIMPLEREGION when the result is one rectangle, COMPLEXREGION when
    // it takes several.
    int kind;
    std::vector<std::string> picture;
  };
  // a = {0,0,4,3}, b = {2,1,6,4}, seen over {0,0,6,4}.
  const Case cases[] = {
      {RGN_AND, SIMPLEREGION, {"......", "..##..", "..##..", "......"}},
      {RGN_OR, COMPLEXREGION, {"####..", "######", "######", "..####"}},
      {RGN_DIFF, COMPLEXREGION, {"####..", "##....", "##....", "......"}},
      {RGN_XOR, COMPLEXREGION, {"####..", "##..##", "##..##", "..####"}},
      {RGN_COPY, SIMPLEREGION, {"####..", "####..", "####..", "......"}},
  };
  for (const Case &c : cases) {
    // CombineRgn writes into an existing region, so d has to be created first, empty. The sources
    // share columns 2 and 3 of rows 1 and 2: RGN_AND keeps just that 2 by 2 block, and RGN_XOR is
    // the RGN_OR picture with the block cut out.
    HRGN a = CreateRectRgn(0, 0, 4, 3), b = CreateRectRgn(2, 1, 6, 4), d = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(d, a, b, c.mode), c.kind) << c.mode;
    EXPECT_EQ(RegionPicture(d, RECT{0, 0, 6, 4}), c.picture) << c.mode;
    DeleteObject(a);
    DeleteObject(b);
    DeleteObject(d);
  }
}

TEST(Regions, CombineIntoOneOfItsSourcesAndErrors) {
  HRGN a = CreateRectRgn(0, 0, 4, 4), b = CreateRectRgn(4, 0, 8, 4);
  EXPECT_EQ(CombineRgn(a, a, b, RGN_OR), SIMPLEREGION); // touching rectangles merge
  RECT box;
  EXPECT_EQ(GetRgnBox(a, &box), SIMPLEREGION);
  EXPECT_EQ(RectText(box), RectText(RECT{0, 0, 8, 4}));
  // The destination is also a source here. The merged {0,0,8,4} less {4,0,8,4} leaves {0,0,4,4}, a
  // single rectangle again.
  EXPECT_EQ(CombineRgn(a, a, b, RGN_DIFF), SIMPLEREGION);
  EXPECT_EQ(CombineRgn(a, a, b, 99), ERROR);
  EXPECT_EQ(CombineRgn(a, a, nullptr, RGN_AND), ERROR);
  // All three arguments are the same handle. A set xor itself is empty, and an empty region
  // reports a box of zeros.
  EXPECT_EQ(CombineRgn(a, a, a, RGN_XOR), NULLREGION);
  EXPECT_EQ(GetRgnBox(a, &box), NULLREGION);
  EXPECT_EQ(RectText(box), RectText(RECT{0, 0, 0, 0}));
  DeleteObject(a);
  DeleteObject(b);
}

TEST(Regions, EqualityIsBySetOfPixels) {
  // The same L shape built two ways has the same bands.
  HRGN l1 = CreateRectRgn(0, 0, 2, 4), tmp = CreateRectRgn(2, 2, 4, 4);
  // The left bar, columns 0 and 1 over four rows, gains the lower right quarter.
  CombineRgn(l1, l1, tmp, RGN_OR);
  HRGN l2 = CreateRectRgn(0, 0, 4, 4), cut = CreateRectRgn(2, 0, 4, 2);
  // This one starts as the full 4 by 4 square and loses its upper right quarter, which leaves the
  // same pixels.
  CombineRgn(l2, l2, cut, RGN_DIFF);
  EXPECT_TRUE(EqualRgn(l1, l2));
  // Equality takes position into account: one pixel sideways makes the same shape unequal, and
  // moving it back restores equality.
  OffsetRgn(l2, 1, 0);
  EXPECT_FALSE(EqualRgn(l1, l2));
  EXPECT_EQ(OffsetRgn(l2, -1, 0), COMPLEXREGION);
  EXPECT_TRUE(EqualRgn(l1, l2));
  EXPECT_EQ(OffsetRgn(l2, 0x7FFFFFFF, 0), ERROR); // would leave the coordinate range
  // The refused move must leave the region where it was, not partly shifted.
  EXPECT_TRUE(EqualRgn(l1, l2));
  for (HRGN h : {l1, l2, tmp, cut}) DeleteObject(h);
}

TEST(Regions, HitTestingHonoursExclusiveEdges) {
  // The call takes a pointer, and std::data gives one to a temporary array that lives until the
  // end of this statement.
  HRGN r = CreateRectRgnIndirect(std::data({RECT{10, 20, 30, 40}}));
  EXPECT_TRUE(PtInRegion(r, 10, 20));
  // (29, 39) is the last pixel inside, since right 30 and bottom 40 are themselves outside.
  EXPECT_TRUE(PtInRegion(r, 29, 39));
  EXPECT_FALSE(PtInRegion(r, 30, 20));
  EXPECT_FALSE(PtInRegion(r, 10, 40));
  EXPECT_FALSE(PtInRegion(r, 9, 25));
  DeleteObject(r);
  // Corners given in either order make the same rectangle.
  HRGN a = CreateRectRgn(30, 40, 10, 20), b = CreateRectRgn(10, 20, 30, 40);
  EXPECT_TRUE(EqualRgn(a, b));
  DeleteObject(a);
  DeleteObject(b);
}

// An elliptic region is the ellipse of its box less the last column and row; boxes under four
// pixels either way are that smaller box whole.
struct EllipseCase {
  // Serves both as the ellipse's box and as the area sampled for the picture, so the blank last
  // column and row show up in it.
  RECT box;
  std::vector<std::string> picture;
};
// For example, {0,0,5,3} shrinks to 4 by 2 and, being under four high, is filled whole. {0,0,4,4}
// is just large enough for the curve: a 3 by 3 ellipse, which is a plus sign. {0,0,1,4} shrinks to
// no width and has no pixels.
const EllipseCase kEllipses[] = {
    {{0, 0, 1, 1}, {"."}},
    {{0, 0, 2, 2}, {"#.", ".."}},
    {{0, 0, 3, 3}, {"##.", "##.", "..."}},
    {{0, 0, 4, 4}, {".#..", "###.", ".#..", "...."}},
    {{0, 0, 5, 3}, {"####.", "####.", "....."}},
    {{0, 0, 5, 5}, {".##..", "####.", "####.", ".##..", "....."}},
    {{0, 0, 8, 8}, {"..###...", ".#####..", "#######.", "#######.", "#######.", ".#####..", "..###...", "........"}},
    {{0, 0, 10, 10},
     {"...###....", ".#######..", ".#######..", "#########.", "#########.", "#########.", ".#######..", ".#######..",
      "...###....", ".........."}},
    {{0, 0, 1, 4}, {".", ".", ".", "."}},
    {{0, 0, 9, 2}, {"########.", "........."}},
    {{0, 0, 4, 6}, {".#..", "###.", "###.", "###.", ".#..", "...."}},
};

TEST(EllipticRegions, FollowThePixelRule) {
  for (const EllipseCase &c : kEllipses) {
    HRGN r = CreateEllipticRgnIndirect(&c.box);
    EXPECT_EQ(RegionPicture(r, c.box), c.picture) << RectText(c.box);
    // Nothing outside the box.
    RECT box;
    GetRgnBox(r, &box);
    // RegionPicture looks only inside the box, so ink to the left or right of it would show only
    // here. The cases without pixels report {0,0,0,0}, which passes because the boxes in the table
    // start at 0.
    EXPECT_GE(box.left, c.box.left);
    EXPECT_LE(box.right, c.box.right);
    DeleteObject(r);
  }
}

TEST(EllipticRegions, EmptyAndOversizedBoxes) {
  // A box without width still gives a valid handle, to an empty region, and it has to be deleted
  // like any other. A box that is too wide gives no handle at all.
  HRGN empty = CreateEllipticRgn(5, 5, 5, 9);
  RECT box;
  EXPECT_EQ(GetRgnBox(empty, &box), NULLREGION);
  DeleteObject(empty);
  EXPECT_EQ(CreateEllipticRgn(0, 0, 0x7FFFFFF0, 10), nullptr);
}

TEST(EllipticRegions, DialThumbBoxLosesItsLastColumnAndRow) {
  // Thumb radius 7 at (50, 50): box (45, 45)-(57, 57) covers 11 pixels across, around 50.
  HRGN r = CreateEllipticRgn(45, 45, 57, 57);
  RECT box;
  GetRgnBox(r, &box);
  EXPECT_EQ(RectText(box), RectText(RECT{45, 45, 56, 56}));
  // Offsets 0 to 5 reach the outermost pixels, 45 and 55, so the whole cross through the centre is
  // checked for mirror symmetry.
  for (int d = 0; d < 6; ++d) {
    EXPECT_EQ(PtInRegion(r, 50 - d, 50), PtInRegion(r, 50 + d, 50)) << d;
    EXPECT_EQ(PtInRegion(r, 50, 50 - d), PtInRegion(r, 50, 50 + d)) << d;
  }
  DeleteObject(r);
}

TEST(RegionSeam, HandlesWrapRegionsByCopy) {
  w32::Region shape = w32::Region::FromEllipse(RECT{0, 0, 6, 6});
  HRGN h = w32::gdi::CreateRegionHandle(shape);
  ASSERT_NE(w32::gdi::RegionFromHandle(h), nullptr);
  EXPECT_TRUE(*w32::gdi::RegionFromHandle(h) == shape);
  // Moving the region behind the handle must leave shape alone. If both shared their data, they
  // would still compare equal.
  OffsetRgn(h, 2, 0);
  EXPECT_FALSE(*w32::gdi::RegionFromHandle(h) == shape);
  DeleteObject(h);
  EXPECT_EQ(w32::gdi::RegionFromHandle(h), nullptr);
}

// Unions and differences with nothing or with a covering rectangle take a shortcut; their bands
// must be the ones the general sweep gives (built here the long way, row by row).
TEST(RegionSeam, UnionAndDifferenceWithNothingOrACoveringRectangle) {
  using w32::Region;
  // Adds one-pixel-high rectangles with Xor, so the wanted regions do not come from the Union and
  // Subtract under test. This equals a union only while the rectangles do not overlap, as pixels
  // covered twice would cancel out.
  auto rows = [](std::initializer_list<RECT> rs) {
    Region r;
    for (const RECT &q : rs)
      for (LONG y = q.top; y < q.bottom; ++y) r = r.Xor(Region::FromRect(RECT{q.left, y, q.right, y + 1}));
    return r;
  };
  Region ell = Region::FromEllipse(RECT{1, 1, 7, 7});
  Region cover = Region::FromRect(RECT{0, 0, 8, 8});
  // Two pixels wide in rows 0 and 1, four wide in rows 2 and 3. Its bounding box is {0,0,4,4},
  // though the shape does not fill it, so a union with that box must give the full square.
  Region lShape = rows({{0, 0, 2, 2}, {0, 2, 4, 4}});
  struct Case {
    const char *name;
    Region got, want;
  } cases[] = {
      {"nothing with a shape", Region().Union(ell), ell},
      {"a shape with nothing", ell.Union(Region()), ell},
      {"a shape under its cover", ell.Union(cover), cover},
      {"a cover over a shape", cover.Union(ell), cover},
      {"an L in its box", lShape.Union(Region::FromRect(RECT{0, 0, 4, 4})), rows({{0, 0, 4, 4}})},
      {"an L less nothing", lShape.Subtract(Region()), lShape},
      {"nothing less a shape", Region().Subtract(ell), Region()},
      {"a shape less its cover", ell.Subtract(cover), Region()},
      {"an L less a part", lShape.Subtract(Region::FromRect(RECT{0, 0, 2, 2})), rows({{0, 2, 4, 4}})},
  };
  for (const Case &c : cases) EXPECT_TRUE(c.got == c.want) << c.name;
}

// The bounding box is kept with the bands, not searched for: after every kind of change it must
// be the bound of the rectangles.
TEST(RegionSeam, KeptBoxIsTheBoundOfItsRectangles) {
  using w32::Region;
  // Works the bound out afresh from the rectangles. An empty region has no first rectangle to
  // start from and counts as all zeros, which is what Box() must then give.
  auto bound = [](const Region &r) {
    if (r.Rects().empty()) return RECT{0, 0, 0, 0};
    RECT b = r.Rects().front();
    for (const RECT &q : r.Rects())
      b = RECT{std::min(b.left, q.left), std::min(b.top, q.top), std::max(b.right, q.right),
               std::max(b.bottom, q.bottom)};
    return b;
  };
  Region ell = Region::FromEllipse(RECT{1, 1, 9, 7});
  Region bar = Region::FromRect(RECT{-3, 2, 20, 4});
  // Offset, SetRect and SetEllipse change a region in place, so they work on copies, and ell and
  // bar stay intact for the cases below.
  Region moved = ell;
  moved.Offset(5, -2);
  Region reset = ell;
  reset.SetRect(RECT{2, 2, 3, 9});
  Region emptied = ell;
  // Left equals right, so nothing remains, and the box kept from the ellipse must go back to
  // zeros.
  emptied.SetRect(RECT{4, 4, 4, 9});
  Region reshaped = bar;
  reshaped.SetEllipse(RECT{10, 10, 30, 14});
  const struct {
    const char *name;
    Region r;
  } cases[] = {
      {"ellipse", ell},
      {"rectangle", bar},
      {"nothing", Region()},
      {"moved", moved},
      {"set to a rectangle", reset},
      {"set to nothing", emptied},
      {"set to an ellipse", reshaped},
      {"and a rectangle", ell.Intersect(bar)},
      {"and a shape", ell.Intersect(moved)},
      {"and nothing", ell.Intersect(Region())},
      {"or", ell.Union(bar)},
      {"less", bar.Subtract(ell)},
      {"less itself", ell.Subtract(ell)},
      {"xor", ell.Xor(moved)},
  };
  // RECT has no equality operator, so the boxes are compared as text, which also makes a failure
  // readable.
  for (const auto &c : cases) EXPECT_EQ(RectText(c.r.Box()), RectText(bound(c.r))) << c.name;
}

} // namespace
