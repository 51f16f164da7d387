// The program's own script compiles to the templates, strings, icons and version information
// the program is built on.
#include "res_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>

using namespace rctest;

namespace {

constexpr uint16_t kGerman = 0x0407;

// Compiles the script once for the whole suite; the tests share the decoded entries and only read
// them.
class DemoScript : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    RunResult r = CompileFile(KOLVANE_DEMO_RC);
    ASSERT_EQ(r.status, 0) << r.errors;
    entries_ = ReadRes(r.res);
  }
  static const Entry &Get(uint16_t type, uint16_t name) {
    // The ASSERT macros need a function returning void, so a missing entry throws instead, which
    // ends the calling test as a failure.
    const Entry *e = Find(entries_, type, name);
    if (!e) throw std::runtime_error("resource missing");
    return *e;
  }
  static std::vector<Entry> entries_;
};
std::vector<Entry> DemoScript::entries_;

NameOrId Ord(uint16_t v) { return {true, v, {}}; }
NameOrId Str(const std::u16string &s) { return {false, 0, s}; }
// Compares the unused member too. That works because SzOrId leaves id at 0 beside a name and the
// name empty beside an ordinal, just as Ord and Str do.
bool operator==(const NameOrId &a, const NameOrId &b) { return a.isId == b.isId && a.id == b.id && a.name == b.name; }

struct ItemCase {
  int32_t id;
  NameOrId cls, title;
  int16_t x, y, cx, cy;
  uint32_t style;
};

// Compares the items in template order. Extended style and help id have no column in ItemCase
// because they must be 0 for each item; a classic template stores no help id, so there the default
// is what gets compared.
void ExpectItems(const Dialog &d, const std::vector<ItemCase> &want) {
  // Stops here on a wrong count, since the loop indexes d.items by the size of `want`.
  ASSERT_EQ(d.items.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE("item " + std::to_string(i + 1));
    const Item &it = d.items[i];
    EXPECT_EQ(it.id, want[i].id);
    EXPECT_TRUE(it.cls == want[i].cls);
    EXPECT_TRUE(it.title == want[i].title);
    EXPECT_EQ(it.x, want[i].x);
    EXPECT_EQ(it.y, want[i].y);
    EXPECT_EQ(it.cx, want[i].cx);
    EXPECT_EQ(it.cy, want[i].cy);
    EXPECT_EQ(it.style, want[i].style);
    EXPECT_EQ(it.exStyle, 0u);
    EXPECT_EQ(it.helpId, 0u);
  }
}

} // namespace

TEST_F(DemoScript, EveryResourceIsGerman) {
  for (const Entry &e : entries_) EXPECT_EQ(e.language, kGerman);
}

TEST_F(DemoScript, MainDialogIsTheExtendedTemplate102) {
  Dialog d = ReadDialog(Get(5, 102).data);
  EXPECT_TRUE(d.ex);
  EXPECT_EQ(d.style, 0x90C800C0u);
  EXPECT_EQ(d.exStyle, 0x00040000u);
  EXPECT_EQ(d.helpId, 0u);
  EXPECT_EQ(d.x, 0);
  EXPECT_EQ(d.y, 0);
  EXPECT_EQ(d.cx, 177);
  EXPECT_EQ(d.cy, 105);
  // No menu may be stored in two ways: a lone zero word reads as an empty name, FF FF 00 00 as
  // ordinal 0.
  EXPECT_TRUE(d.menu == Ord(0) || (!d.menu.isId && d.menu.name.empty()));
  EXPECT_TRUE(!d.cls.isId && d.cls.name.empty());
  EXPECT_EQ(d.caption, u"KolvaneCtrlDemo");
  // The font fields are filled only because the style above has bit 0x40 set; without it
  // ReadDialog would leave them at their defaults.
  EXPECT_EQ(d.pointSize, 8);
  EXPECT_EQ(d.face, u"MS Sans Serif");
  EXPECT_EQ(d.weight, 0);
  EXPECT_EQ(d.italic, 0);
  EXPECT_EQ(d.charset, 1);
  ExpectItems(d, {
                     {1002, Str(u"msctls_trackbar32"), Str(u"Slider1"), 19, 18, 52, 44, 0x50010018},
                     {1001, Str(u"msctls_trackbar32"), Str(u"Slider2"), 91, 7, 79, 73, 0x50010018},
                     {1, Ord(0x80), Str(u"OK"), 61, 84, 50, 14, 0x50010001},
                 });
}

TEST_F(DemoScript, AboutBoxIsTheClassicTemplate100) {
  Dialog d = ReadDialog(Get(5, 100).data);
  EXPECT_FALSE(d.ex);
  EXPECT_EQ(d.style, 0x80C800C0u);
  EXPECT_EQ(d.exStyle, 0u);
  EXPECT_EQ(d.cx, 235);
  EXPECT_EQ(d.cy, 55);
  EXPECT_EQ(d.caption, u"Info \u00FCber KolvaneCtrlDemo");
  EXPECT_EQ(d.pointSize, 8);
  EXPECT_EQ(d.face, u"MS Sans Serif");
  // Must be fatal and come before the table, which itself reads d.items[2] and d.items[4].
  ASSERT_EQ(d.items.size(), 5u);
  // Items 3 and 5 take their expected title from the dialog itself, so the table pins their place
  // and style but not their wording. The ids of -1 are 16-bit 0xFFFF in the template, widened by
  // ReadDialog.
  ExpectItems(d, {
                     {-1, Ord(0x82), Ord(128), 7, 13, 20, 20, 0x50000003},
                     {-1, Ord(0x82), Str(u"KolvaneCtrlDemo Version 1.2"), 39, 10, 119, 8, 0x50020080},
                     {-1, Ord(0x82), d.items[2].title, 39, 25, 119, 8, 0x50020000},
                     {1, Ord(0x80), Str(u"OK"), 178, 7, 50, 14, 0x50030001},
                     {1003, Ord(0x82), d.items[4].title, 39, 40, 119, 8, 0x50020000},
                 });
  EXPECT_FALSE(d.items[4].title.isId);
  EXPECT_FALSE(d.items[4].title.name.empty());
}

TEST_F(DemoScript, String101IsTheMenuEntryInUtf16) {
  // Blocks are numbered from 1 and hold 16 ids each: 101 / 16 + 1 = 7 is the block of ids 96 to
  // 111, and 101 % 16 = 5 is the place inside it.
  auto block = ReadStringBlock(Get(6, 101 / 16 + 1).data);
  EXPECT_EQ(block[101 % 16], u"Inf&o \u00FCber KolvaneCtrlDemo...");
}

TEST_F(DemoScript, IconGroup128HoldsA32And16PixelSixteenColourImage) {
  // The group is only a directory: three header words, then one record per image, whose last word
  // is the id of the type 3 entry with the pixels.
  Cursor c(Get(14, 128).data);
  EXPECT_EQ(c.U16(), 0u);
  EXPECT_EQ(c.U16(), 1u);
  uint32_t count = c.U16();
  ASSERT_EQ(count, 2u);
  std::vector<int> sizes;
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t w = c.U8(), h = c.U8();
    EXPECT_EQ(c.U8(), 16u); // colours
    c.U8();
    c.U16(); // planes
    EXPECT_EQ(c.U16(), 4u); // bits per pixel
    uint32_t bytes = c.U32();
    uint16_t id = uint16_t(c.U16());
    EXPECT_EQ(w, h);
    sizes.push_back(int(w));
    const Entry *img = Find(entries_, 3, id);
    ASSERT_NE(img, nullptr);
    // The size is stored in the group and follows from the image entry as well; the two must
    // agree.
    EXPECT_EQ(img->data.size(), bytes);
    Cursor bi(img->data);
    EXPECT_EQ(bi.U32(), 40u);
    EXPECT_EQ(bi.U32(), w);
    // The bitmap header counts the colour rows and the mask rows together, so the 32 pixel icon
    // has 64 here.
    EXPECT_EQ(bi.U32(), 2 * h); // both masks
  }
  // Sorted so that the order of the images in the group does not matter.
  std::sort(sizes.begin(), sizes.end());
  EXPECT_EQ(sizes, (std::vector<int>{16, 32}));
}

TEST_F(DemoScript, VersionResourceHoldsFixedInfoStringsAndTranslation) {
  VersionNode root = ReadVersion(Get(16, 1).data);
  EXPECT_EQ(root.key, u"VS_VERSION_INFO");
  // 13 words of 4 bytes; a shorter value would make the reads below throw.
  ASSERT_EQ(root.value.size(), 52u);
  Cursor f(root.value);
  uint32_t fixed[13];
  for (uint32_t &v : fixed) v = f.U32();
  EXPECT_EQ(fixed[0], 0xFEEF04BDu);
  // Each word packs two version parts, the first in the high half, so 1, 1, 0, 2 becomes
  // 0x00010001 and 0x00000002.
  EXPECT_EQ(fixed[2], 0x00010001u); // 1, 1
  EXPECT_EQ(fixed[3], 0x00000002u); // 0, 2
  EXPECT_EQ(fixed[4], 0x00010001u);
  EXPECT_EQ(fixed[5], 0x00000002u);
  EXPECT_EQ(fixed[6], 0x3Fu);
  EXPECT_EQ(fixed[7], 0u);
  EXPECT_EQ(fixed[8], 4u); // VOS__WINDOWS32
  EXPECT_EQ(fixed[9], 1u); // VFT_APP
  EXPECT_EQ(fixed[10], 0u);
  EXPECT_EQ(fixed[11], 0u);
  EXPECT_EQ(fixed[12], 0u);

  ASSERT_EQ(root.children.size(), 2u);
  const VersionNode &sfi = root.children[0];
  EXPECT_EQ(sfi.key, u"StringFileInfo");
  ASSERT_EQ(sfi.children.size(), 1u);
  // Language 0407 and code page 04b0 in hexadecimal text, the same pair that Translation holds as
  // little-endian words.
  EXPECT_EQ(sfi.children[0].key, u"040704b0");
  std::map<std::u16string, std::u16string> strings;
  for (const VersionNode &v : sfi.children[0].children) {
    EXPECT_EQ(v.type, 1);
    std::u16string s;
    for (size_t i = 0; i + 1 < v.value.size(); i += 2) s += char16_t(v.value[i] | v.value[i + 1] << 8);
    // The terminator counts as part of the value, so even an empty string has one unit. The check
    // is fatal because back() and pop_back() need one.
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.back(), u'\0');
    s.pop_back();
    strings[v.key] = s;
  }
  EXPECT_EQ(strings[u"FileDescription"], u"MFC-Anwendung KolvaneCtrlDemo");
  EXPECT_EQ(strings[u"FileVersion"], u"1, 1, 0, 2");
  EXPECT_EQ(strings[u"InternalName"], u"KolvaneCtrlDemo");
  EXPECT_EQ(strings[u"OriginalFilename"], u"KolvaneCtrlDemo.EXE");
  EXPECT_EQ(strings[u"ProductName"], u"Anwendung KolvaneCtrlDemo");
  EXPECT_EQ(strings[u"ProductVersion"], u"1, 1, 0, 2");
  for (const char16_t *empty : {u"Comments", u"CompanyName", u"LegalTrademarks", u"PrivateBuild", u"SpecialBuild"}) {
    // Checked first because operator[] would insert a missing key with an empty string, and the
    // comparison would then pass.
    ASSERT_TRUE(strings.count(empty));
    EXPECT_EQ(strings[empty], u"");
  }
  EXPECT_FALSE(strings[u"LegalCopyright"].empty());

  const VersionNode &vfi = root.children[1];
  EXPECT_EQ(vfi.key, u"VarFileInfo");
  ASSERT_EQ(vfi.children.size(), 1u);
  EXPECT_EQ(vfi.children[0].key, u"Translation");
  // Type 0 makes valueLength a count of bytes, here 4.
  EXPECT_EQ(vfi.children[0].type, 0);
  EXPECT_EQ(vfi.children[0].value, (std::vector<uint8_t>{0x07, 0x04, 0xB0, 0x04}));
}

// Reads a finished .res image rather than compiling a script, so it needs no fixture.
TEST(StandInHelpProgram, HoldsHandCursor106WithItsHotSpot) {
  std::vector<Entry> entries = ReadRes(ReadFileBytes(KOLVANE_WINHLP32));
  const Entry *group = Find(entries, 12, 106);
  ASSERT_NE(group, nullptr);
  Cursor c(group->data);
  EXPECT_EQ(c.U16(), 0u);
  EXPECT_EQ(c.U16(), 2u);
  ASSERT_EQ(c.U16(), 1u);
  // Cursor records store width and height as words, where the icon records above use single bytes.
  EXPECT_EQ(c.U16(), 32u); // width
  EXPECT_EQ(c.U16(), 64u); // height of both masks
  c.U16();
  EXPECT_EQ(c.U16(), 1u); // monochrome
  uint32_t bytes = c.U32();
  const Entry *image = Find(entries, 1, uint16_t(c.U16()));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->data.size(), bytes);
  // The hot spot, x then y, comes before the bitmap in the cursor's data and is included in the
  // size compared above.
  Cursor hot(image->data);
  EXPECT_EQ(hot.U16(), 5u);
  EXPECT_EQ(hot.U16(), 0u);
}
