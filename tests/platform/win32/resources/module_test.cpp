// Module files: the stand-in help program's hand cursor, copies that outlive the module, and
// malformed images refused without harm.
#include <windows.h>

#include "w32/host_backend.h"
#include "w32/resources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty vector, which
// the caller catches by checking the size.
std::vector<unsigned char> ReadBytes(const char *path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Low byte first, as resource files are little-endian: 0x1234 becomes 34 12.
void Put16(std::vector<unsigned char> &b, unsigned v) {
  b.push_back((unsigned char)v);
  b.push_back((unsigned char)(v >> 8));
}
void Put32(std::vector<unsigned char> &b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// A .res image of one icon group 1 whose only image (RT_ICON 1) holds `dib`.
std::vector<unsigned char> IconModule(const std::vector<unsigned char> &dib) {
  // A 32-bit .res file opens with an empty entry of 32 bytes: data size 0, header size 0x20 at
  // offset 4, then type and name, both ordinal 0 and marked by FFFF.
  std::vector<unsigned char> res(32, 0);
  res[4] = 0x20;
  res[8] = res[9] = res[12] = res[13] = 0xFF;
  // Each header is 32 bytes: 8 for the two sizes, 4 for the type, 4 for the name and 16 left zero.
  // The data size leaves out the padding that brings the next entry to a 4-byte boundary.
  auto entry = [&](unsigned type, const std::vector<unsigned char> &data) {
    Put32(res, uint32_t(data.size()));
    Put32(res, 32);
    Put16(res, 0xFFFF);
    Put16(res, type);
    Put16(res, 0xFFFF);
    Put16(res, 1);
    for (int i = 0; i < 16; ++i) res.push_back(0);
    res.insert(res.end(), data.begin(), data.end());
    while (res.size() % 4) res.push_back(0);
  };
  std::vector<unsigned char> group;
  // The group directory is a 6-byte head (reserved 0, type 1 for icons, one image) followed by a
  // 14-byte record of that image.
  Put16(group, 0);
  Put16(group, 1);
  Put16(group, 1);
  for (unsigned char b : {32, 32, 0, 0}) group.push_back(b);
  Put16(group, 1);
  Put16(group, 32);
  Put32(group, uint32_t(dib.size()));
  // This id ties the group to its image: it must equal the name that entry() gives the RT_ICON
  // resource, which is 1.
  Put16(group, 1);
  entry(3, dib);
  entry(14, group);
  return res;
}

// Builds a 40-byte BITMAPINFOHEADER and zero-fills up to `bytes`. `h2` is the height field of an
// icon DIB, twice the visible height because it counts the colour rows and the mask rows. A
// `bytes` below 40 would cut the header itself.
std::vector<unsigned char> Dib(int32_t w, int32_t h2, unsigned bpp, uint32_t clrUsed, size_t bytes) {
  std::vector<unsigned char> d;
  Put32(d, 40);
  Put32(d, uint32_t(w));
  Put32(d, uint32_t(h2));
  Put16(d, 1);
  Put16(d, bpp);
  Put32(d, 0);
  Put32(d, 0);
  Put32(d, 0);
  Put32(d, 0);
  Put32(d, clrUsed);
  Put32(d, 0);
  d.resize(bytes, 0);
  return d;
}

} // namespace

TEST(Modules, HandCursorOfTheHelpProgramOutlivesItAsACopy) {
  HMODULE help = LoadLibraryA(KOLVANE_WINHLP32);
  ASSERT_NE(help, nullptr);
  // The module was loaded by path but is found by its bare file name, in any case.
  EXPECT_EQ(GetModuleHandleA("WINHLP32.EXE"), help);
  EXPECT_EQ(w32::ModulePath(help), KOLVANE_WINHLP32);
  HCURSOR hand = LoadCursorA(help, MAKEINTRESOURCEA(106));
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(LoadCursorA(help, MAKEINTRESOURCEA(106)), hand);
  w32::CursorImage img;
  ASSERT_TRUE(w32::GetCursorImage(hand, img));
  EXPECT_EQ(img.width, 32);
  EXPECT_EQ(img.height, 32);
  EXPECT_EQ(img.hotspot.x, 5);
  EXPECT_EQ(img.hotspot.y, 0);
  EXPECT_EQ(img.argb[5], 0xFF000000u); // the black outline of the fingertip
  EXPECT_EQ(img.argb[0], 0u);          // transparent beside it
  // Row 1, column 5, just below the hot spot: the white inside of the finger.
  EXPECT_EQ(img.argb[size_t(1) * 32 + 5], 0xFFFFFFFFu);

  // The shared cursor is already loaded and counted here. Copying adds one and freeing the module
  // takes one away, so the count ends where it began.
  size_t before = w32::LiveIconCount();
  HCURSOR copy = CopyIcon(hand);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(FreeLibrary(help));
  EXPECT_FALSE(w32::GetCursorImage(hand, img)); // shared cursors go with their module
  ASSERT_TRUE(w32::GetCursorImage(copy, img));
  EXPECT_EQ(img.hotspot.x, 5);
  EXPECT_EQ(w32::LiveIconCount(), before); // the copy in, the shared one out
  EXPECT_TRUE(DestroyCursor(copy));
  EXPECT_EQ(GetModuleHandleA("winhlp32.exe"), nullptr);
  // The handle died with the first FreeLibrary. The main module, tried next, cannot be destroyed
  // at all.
  EXPECT_FALSE(FreeLibrary(help));
  EXPECT_FALSE(w32::DestroyModule(GetModuleHandleA(nullptr)));
}

TEST(Modules, MalformedImagesAreRefused) {
  std::vector<unsigned char> good = ReadBytes(KOLVANE_WINHLP32);
  // Guards the writes at offsets 32 and 33 and makes half the file a meaningful cut.
  ASSERT_GT(good.size(), 64u);
  std::vector<unsigned char> overlong = good;
  // Offset 32 is where the first real entry starts, after the empty one, and its first field is
  // the data size. Setting the low two bytes makes that at least 65535.
  overlong[32] = 0xFF; // first entry's data size far past the end
  overlong[33] = 0xFF;
  struct {
    const char *what;
    std::vector<unsigned char> image;
  } cases[] = {
      {"empty", {}},
      {"not a resource file", std::vector<unsigned char>(64, 'x')},
      {"cut short", std::vector<unsigned char>(good.begin(), good.begin() + long(good.size() / 2))},
      {"entry past the end", overlong},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(w32::CreateModule("bad.exe", c.image), nullptr);
  }
}

TEST(Modules, CorruptIconImagesLoadNothing) {
  // A sound 32x32 image at 4 bits needs 40 bytes of header, 64 of palette, 512 of colour rows and
  // 128 of mask, 744 in all. The 2000 bytes given to most cases therefore rule out a short buffer
  // as the cause, except for the huge one. Seventeen palette entries exceed the 16 that 4 bits can
  // address.
  struct {
    const char *what;
    std::vector<unsigned char> dib;
  } cases[] = {
      {"header only", Dib(32, 64, 4, 0, 40)},
      {"bits cut short", Dib(32, 64, 4, 0, 40 + 64 + 100)},
      {"odd height", Dib(32, 63, 4, 0, 2000)},
      {"depth 3", Dib(32, 64, 3, 0, 2000)},
      {"palette larger than the depth", Dib(32, 64, 4, 17, 2000)},
      {"negative width", Dib(-32, 64, 4, 0, 2000)},
      {"huge", Dib(100000, 200000, 32, 0, 2000)},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.what);
    HMODULE m = w32::CreateModule("icons.dll", IconModule(c.dib));
    // The module is well formed around the bad image, so creating it succeeds and the refusal has
    // to come from LoadIconA.
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(LoadIconA(m, MAKEINTRESOURCEA(1)), nullptr);
    EXPECT_TRUE(w32::DestroyModule(m));
  }
  // The same frame with a sound image loads.
  HMODULE m = w32::CreateModule("icons.dll", IconModule(Dib(32, 64, 4, 0, 40 + 64 + 512 + 128)));
  // This shows that IconModule builds a loadable frame, so the failures above are due to the
  // images.
  ASSERT_NE(m, nullptr);
  EXPECT_NE(LoadIconA(m, MAKEINTRESOURCEA(1)), nullptr);
  EXPECT_TRUE(w32::DestroyModule(m));
}
