// The demo's compiled resources, field by field: the two dialog templates, the system-menu string,
// the icon group and the version resource, all German. The same table checks the .res image of
// this build and the resource section of the Windows program.
#include "res_reader.h"
#include "resource_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>

using namespace restest;

namespace {

// Looks up each resource by numeric type and name in one shared entry list, hands its raw bytes to
// the matching reader, and compares the parsed result with literal tables in the tests. The
// fixture fetches the list before each test and Get does the lookup, turning a missing resource
// into an exception. Want and the Matches overloads are the common language of the text
// comparisons: a table can demand a number, exact text, a class name, or merely some wording. The
// last test works on whole files instead and ties the .res image to the program's bytes.
constexpr uint16_t kGerman = 0x0407;
constexpr uint16_t kIcon = 3, kDialog = 5, kString = 6, kGroupIcon = 14, kVersion = 16;
constexpr uint16_t kButtonClass = 0x0080, kStaticClass = 0x0082;

// For messages: the text with everything beyond ASCII as \x escapes.
std::string Narrow(const std::u16string &s) {
  std::string out;
  for (char16_t c : s) {
    if (c >= 0x20 && c < 0x7F) {
      out += char(c);
    } else {
      // The longest escape, \xFFFF, takes six characters and the terminator, so eight bytes are
      // enough.
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%X", unsigned(c));
      out += hex;
    }
  }
  return out;
}

// A type, name, class or text field as the table gives it.
struct Want {
  // The kind decides which of the other members counts: ordinal for kOrdinal, text for kText and
  // kClassName, neither for kSomeText. The helpers below fill the unused ones with zero or empty
  // text.
  enum Kind { kOrdinal, kText, kClassName, kSomeText } kind;
  uint16_t ordinal = 0;
  std::u16string text;
};
Want Ordinal(uint16_t v) { return {Want::kOrdinal, v, {}}; }
Want Text(const std::u16string &t) { return {Want::kText, 0, t}; }
// Window class names compare without regard to case; windres stores the ones it is given in
// upper case.
Want ClassName(const std::u16string &t) { return {Want::kClassName, 0, t}; }
// Wording the program chooses: any text that is not empty.
Want SomeText() { return {Want::kSomeText, 0, {}}; }

std::u16string Upper(std::u16string s) {
  for (char16_t &c : s)
    if (c >= u'a' && c <= u'z') c = char16_t(c - 32);
  return s;
}

// A number never matches a text or the reverse: ordinal 128 fails against the text "128". The
// result carries both sides in readable form, so callers need to add only the field's name.
testing::AssertionResult Matches(const NameOrId &got, const Want &want) {
  std::string shown = got.isId ? "ordinal " + std::to_string(got.id) : "\"" + Narrow(got.name) + "\"";
  bool ok = false;
  switch (want.kind) {
  case Want::kOrdinal: ok = got.isId && got.id == want.ordinal; break;
  case Want::kText: ok = !got.isId && got.name == want.text; break;
  case Want::kClassName: ok = !got.isId && Upper(got.name) == Upper(want.text); break;
  case Want::kSomeText: ok = !got.isId && !got.name.empty(); break;
  }
  if (ok) return testing::AssertionSuccess();
  std::string wanted = want.kind == Want::kOrdinal    ? "ordinal " + std::to_string(want.ordinal)
                       : want.kind == Want::kSomeText ? "some text"
                                                      : "\"" + Narrow(want.text) + "\"";
  return testing::AssertionFailure() << "is " << shown << ", not " << wanted;
}
// Treats a plain string as a name that is not a number, so an Ordinal expectation always fails
// here.
testing::AssertionResult Matches(const std::u16string &got, const Want &want) { return Matches({false, 0, got}, want); }

class DemoResources : public testing::Test {
protected:
  // A list that cannot be read is reported as a fatal failure, after which GoogleTest does not run
  // the test body. The bodies may therefore use entries_ without a null check.
  void SetUp() override {
    try {
      entries_ = &Resources();
    } catch (const std::runtime_error &e) {
      FAIL() << e.what();
    }
  }
  // Throws rather than returning null, so that tests can chain the result straight into a reader;
  // GoogleTest reports the exception as a failure of that test. The language is not part of the
  // lookup.
  const Entry &Get(uint16_t type, uint16_t name) const {
    const Entry *e = Find(*entries_, type, name);
    if (!e) throw std::runtime_error("no resource of type " + std::to_string(type) + " named " + std::to_string(name));
    return *e;
  }
  // Borrowed from Resources(), not owned by the fixture.
  const std::vector<Entry> *entries_ = nullptr;
};

// Filled by position in the tables, so the order of the members must not change without them. The
// id is signed because the tables write -1 for static controls.
struct WantControl {
  int32_t id;
  Want cls, text;
  int16_t x, y, cx, cy;
  uint32_t style;
};

struct WantDialog {
  bool extended;
  uint32_t style, exStyle;
  int16_t x, y, cx, cy;
  std::u16string caption;
  uint16_t pointSize;
  std::u16string face;
  uint16_t weight; // the rest of the font, in extended templates only
  uint8_t italic, charset;
  std::vector<WantControl> controls;
};

// Controls are compared by position, so their order in the template matters as well as their
// contents. Help ids, extended control styles and extra bytes have no column in the tables and
// must be zero.
void ExpectDialog(const Dialog &d, const WantDialog &w) {
  EXPECT_EQ(d.ex, w.extended);
  EXPECT_EQ(d.helpId, 0u);
  EXPECT_EQ(d.style, w.style);
  EXPECT_EQ(d.exStyle, w.exStyle);
  EXPECT_EQ(d.x, w.x);
  EXPECT_EQ(d.y, w.y);
  EXPECT_EQ(d.cx, w.cx);
  EXPECT_EQ(d.cy, w.cy);
  // Empty text here means that the field holds neither a name nor a number; an ordinal would fail.
  EXPECT_TRUE(Matches(d.menu, Text(u""))) << "menu";
  EXPECT_TRUE(Matches(d.cls, Text(u""))) << "window class";
  EXPECT_TRUE(Matches(d.caption, Text(w.caption))) << "caption";
  EXPECT_EQ(d.pointSize, w.pointSize);
  EXPECT_TRUE(Matches(d.face, Text(w.face))) << "font";
  if (w.extended) {
    EXPECT_EQ(d.weight, w.weight);
    EXPECT_EQ(d.italic, w.italic);
    EXPECT_EQ(d.charset, w.charset);
  }
  // Ends this function when the counts differ, since the loop indexes both lists with the same i.
  ASSERT_EQ(d.items.size(), w.controls.size());
  for (size_t i = 0; i < w.controls.size(); ++i) {
    SCOPED_TRACE("control " + std::to_string(i + 1));
    const Item &got = d.items[i];
    const WantControl &want = w.controls[i];
    EXPECT_EQ(got.id, want.id);
    EXPECT_TRUE(Matches(got.cls, want.cls)) << "class";
    EXPECT_TRUE(Matches(got.title, want.text)) << "text";
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.cx, want.cx);
    EXPECT_EQ(got.cy, want.cy);
    // The added message repeats the styles in hexadecimal, because EXPECT_EQ prints them in
    // decimal.
    EXPECT_EQ(got.style, want.style) << std::hex << "0x" << got.style << " against 0x" << want.style;
    EXPECT_EQ(got.exStyle, 0u);
    EXPECT_EQ(got.helpId, 0u);
    EXPECT_EQ(got.extraBytes, 0u);
  }
}

TEST_F(DemoResources, EveryResourceIsGerman) {
  // Without this an empty list would pass, as the loop would have nothing to check.
  ASSERT_FALSE(entries_->empty());
  for (const Entry &e : *entries_) {
    SCOPED_TRACE("type " + std::to_string(e.type.id) + ", name " + std::to_string(e.name.id));
    EXPECT_EQ(e.language, kGerman);
  }
}

TEST_F(DemoResources, AboutBoxIsTheClassicTemplate100) {
  // The three zeros after the font name are weight, italic and charset, which ExpectDialog skips
  // when extended is false. The first control's text is the ordinal 128, the number of the icon
  // group checked further down.
  ExpectDialog(ReadDialog(Get(kDialog, 100).data),
               {false,
                0x80C800C0,
                0,
                0,
                0,
                235,
                55,
                u"Info \u00FCber KolvaneCtrlDemo",
                8,
                u"MS Sans Serif",
                0,
                0,
                0,
                {
                    {-1, Ordinal(kStaticClass), Ordinal(128), 7, 13, 20, 20, 0x50000003},
                    {-1, Ordinal(kStaticClass), Text(u"KolvaneCtrlDemo Version 1.2"), 39, 10, 119, 8, 0x50020080},
                    {-1, Ordinal(kStaticClass), SomeText(), 39, 25, 119, 8, 0x50020000},
                    {1, Ordinal(kButtonClass), Text(u"OK"), 178, 7, 50, 14, 0x50030001},
                    {1003, Ordinal(kStaticClass), SomeText(), 39, 40, 119, 8, 0x50020000},
                }});
}

TEST_F(DemoResources, MainDialogIsTheExtendedTemplate102) {
  // Being extended, this template has its weight, italic and charset compared too: 0, 0 and 1.
  ExpectDialog(ReadDialog(Get(kDialog, 102).data),
               {true,
                0x90C800C0,
                0x00040000,
                0,
                0,
                177,
                105,
                u"KolvaneCtrlDemo",
                8,
                u"MS Sans Serif",
                0,
                0,
                1,
                {
                    {1002, ClassName(u"msctls_trackbar32"), Text(u"Slider1"), 19, 18, 52, 44, 0x50010018},
                    {1001, ClassName(u"msctls_trackbar32"), Text(u"Slider2"), 91, 7, 79, 73, 0x50010018},
                    {1, Ordinal(kButtonClass), Text(u"OK"), 61, 84, 50, 14, 0x50010001},
                }});
}

TEST_F(DemoResources, String101IsTheSystemMenuEntry) {
  // Strings live in blocks of sixteen, block n + 1 holding 16 n to 16 n + 15.
  std::vector<std::u16string> block = ReadStringBlock(Get(kString, 101 / 16 + 1).data);
  // For 101 that is block 7, which holds 96 to 111, and index 5 within it.
  EXPECT_TRUE(Matches(block[101 % 16], Text(u"Inf&o \u00FCber KolvaneCtrlDemo...")));
}

TEST_F(DemoResources, IconGroup128HoldsA32AndA16PixelImageAt4Bits) {
  // Each read moves the cursor on, so the checks also serve to step over fields; removing or
  // reordering one would shift all that follow.
  Cursor c(Get(kGroupIcon, 128).data);
  EXPECT_EQ(c.U16(), 0u); // reserved
  EXPECT_EQ(c.U16(), 1u); // icons, not cursors
  uint32_t count = c.U16();
  ASSERT_EQ(count, 2u);
  std::vector<uint32_t> sizes;
  for (uint32_t i = 0; i < count; ++i) {
    SCOPED_TRACE("image " + std::to_string(i + 1));
    uint32_t width = c.U8(), height = c.U8();
    EXPECT_EQ(height, width);
    sizes.push_back(width);
    EXPECT_EQ(c.U8(), 16u); // colours
    EXPECT_EQ(c.U8(), 0u);
    EXPECT_EQ(c.U16(), 1u); // planes
    EXPECT_EQ(c.U16(), 4u); // bits per pixel
    uint32_t bytes = c.U32();
    // A group entry ends with the number of the icon resource that holds its image, which leads to
    // the second lookup. Its size must agree with the byte count read just before.
    const Entry &image = Get(kIcon, uint16_t(c.U16()));
    EXPECT_EQ(image.data.size(), bytes);
    Cursor header(image.data);
    EXPECT_EQ(header.U32(), 40u); // BITMAPINFOHEADER
    EXPECT_EQ(header.U32(), width);
    // The header counts the colour rows and the mask rows together, so the 32 pixel image states
    // 64.
    EXPECT_EQ(header.U32(), 2 * height); // colour and mask
    EXPECT_EQ(header.U16(), 1u);
    EXPECT_EQ(header.U16(), 4u);
  }
  // Sorting makes the order of the images within the group irrelevant.
  std::sort(sizes.begin(), sizes.end());
  EXPECT_EQ(sizes, (std::vector<uint32_t>{16, 32}));
}

// The map points into parent.children, so the parent must outlive it unchanged. A repeated key
// fails the test and the first node is kept.
std::map<std::u16string, const VersionNode *> ByKey(const VersionNode &parent) {
  std::map<std::u16string, const VersionNode *> out;
  for (const VersionNode &n : parent.children) EXPECT_TRUE(out.emplace(n.key, &n).second) << Narrow(n.key) << " twice";
  return out;
}

// Keys come out in the map's ascending order, so literal lists compared with them must be sorted
// the same way.
std::vector<std::u16string> Keys(const std::map<std::u16string, const VersionNode *> &m) {
  std::vector<std::u16string> out;
  for (const auto &[key, node] : m) out.push_back(key);
  return out;
}

TEST_F(DemoResources, VersionResourceHoldsFixedInfoStringsAndTranslation) {
  VersionNode root = ReadVersion(Get(kVersion, 1).data);
  EXPECT_EQ(Narrow(root.key), "VS_VERSION_INFO");
  EXPECT_EQ(root.type, 0);
  // The table below reads thirteen values of four bytes, exactly these 52.
  ASSERT_EQ(root.value.size(), 52u);
  const struct {
    const char *field;
    uint32_t value;
  } kFixed[] = {
      {"signature", 0xFEEF04BD},
      {"structure version", 0x00010000},
      {"file version 1, 1", 0x00010001},
      {"file version 0, 2", 0x00000002},
      {"product version 1, 1", 0x00010001},
      {"product version 0, 2", 0x00000002},
      {"flags mask", 0x3F},
      {"flags", 0},
      {"OS: VOS__WINDOWS32", 4},
      {"type: VFT_APP", 1},
      {"subtype", 0},
      {"date, high", 0},
      {"date, low", 0},
  };
  // Rows are read in sequence, so their order is the layout of the structure. Each version takes
  // two values of two 16-bit halves: 0x00010001 and 0x00000002 give 1, 1, 0, 2, as in the
  // FileVersion string.
  Cursor fixed(root.value);
  for (const auto &f : kFixed) EXPECT_EQ(fixed.U32(), f.value) << f.field;

  auto blocks = ByKey(root);
  // Must stop the test on a mismatch: operator[] on a missing key would insert a null pointer,
  // which is dereferenced next. The same holds for the other key checks made with ASSERT_EQ.
  ASSERT_EQ(Keys(blocks), (std::vector<std::u16string>{u"StringFileInfo", u"VarFileInfo"}));
  auto tables = ByKey(*blocks[u"StringFileInfo"]);
  ASSERT_EQ(Keys(tables), (std::vector<std::u16string>{u"040704b0"}));
  const std::map<std::u16string, Want> kStrings = {
      {u"Comments", Text(u"")},
      {u"CompanyName", Text(u"")},
      {u"FileDescription", Text(u"MFC-Anwendung KolvaneCtrlDemo")},
      {u"FileVersion", Text(u"1, 1, 0, 2")},
      {u"InternalName", Text(u"KolvaneCtrlDemo")},
      {u"LegalCopyright", SomeText()},
      {u"LegalTrademarks", Text(u"")},
      {u"OriginalFilename", Text(u"KolvaneCtrlDemo.EXE")},
      {u"PrivateBuild", Text(u"")},
      {u"ProductName", Text(u"Anwendung KolvaneCtrlDemo")},
      {u"ProductVersion", Text(u"1, 1, 0, 2")},
      {u"SpecialBuild", Text(u"")},
  };
  auto strings = ByKey(*tables[u"040704b0"]);
  std::vector<std::u16string> wantedKeys;
  for (const auto &[key, want] : kStrings) wantedKeys.push_back(key);
  // Not fatal, so the strings that do exist are still compared; the loop passes over a missing
  // one, already reported here.
  EXPECT_EQ(Keys(strings), wantedKeys);
  for (const auto &[key, want] : kStrings) {
    SCOPED_TRACE(Narrow(key));
    auto found = strings.find(key);
    if (found == strings.end()) continue;
    const VersionNode &v = *found->second;
    EXPECT_EQ(v.type, 1); // text
    std::u16string s;
    // Joins two bytes, low one first, into a UTF-16 unit: 0x31 0x00 gives u'1'. An odd last byte
    // is left out.
    for (size_t i = 0; i + 1 < v.value.size(); i += 2) s += char16_t(v.value[i] | v.value[i + 1] << 8);
    // An empty string may be stored with no value at all or as a lone terminator; both match
    // Text(u"").
    if (!s.empty()) {
      EXPECT_EQ(s.back(), u'\0') << "ends with its terminator";
      s.pop_back();
    }
    EXPECT_TRUE(Matches(s, want));
  }

  auto vars = ByKey(*blocks[u"VarFileInfo"]);
  ASSERT_EQ(Keys(vars), (std::vector<std::u16string>{u"Translation"}));
  const VersionNode &translation = *vars[u"Translation"];
  EXPECT_EQ(translation.type, 0);                                               // binary
  // Two 16-bit numbers, low byte first; they are the language and code page that the table key
  // 040704b0 spells out.
  EXPECT_EQ(translation.value, (std::vector<uint8_t>{0x07, 0x04, 0xB0, 0x04})); // 0x0407, 0x04B0
}

// What the tests read is what the program carries: its image holds the .res bytes unchanged.
TEST_F(DemoResources, TheProgramEmbedsTheImage) {
  // The comparison only makes sense for this build's own .res file and program, so it is skipped
  // when the tests are pointed elsewhere.
  if (ResourceFile() != KOLVANE_DEMO_RES) GTEST_SKIP() << "the resources of another program are read";
  std::vector<uint8_t> res = ReadFileBytes(ResourceFile()), program = ReadFileBytes(KOLVANE_DEMO);
  // An empty sequence would be found in any program, so the search needs real content to prove
  // something.
  ASSERT_GT(res.size(), 32u);
  // The whole file must appear as one unbroken run of bytes; where it lies in the program does not
  // matter.
  EXPECT_NE(std::search(program.begin(), program.end(), res.begin(), res.end()), program.end());
}

} // namespace
