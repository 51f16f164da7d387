// CString: formatting with the C run-time's conversions, loading string resources, and the
// bounds of the substring operations.
#include "mfc_fixture.h"

#include "fixture_ids.h"

#include <string>

namespace {

// The \xB0 and \xDF bytes in this file are single characters, so it relies on CString holding
// 8-bit text.
TEST(CString, FormatFollowsTheRuntimeConversions) {
  CString s;
  s.Format("%ld\xB0", 42L);
  EXPECT_STREQ(s, "42\xB0");
  s.Format("%d", -179);
  EXPECT_STREQ(s, "-179");
  s.Format("%.1f MHz", 94.8);
  EXPECT_STREQ(s, "94.8 MHz");
  s.Format("%s|%5s|%-3c|", "ab", "cd", 'x');
  EXPECT_STREQ(s, "ab|   cd|x  |");
  // The value needs more than 32 bits, so a conversion that took only an int from the arguments
  // would print another number.
  s.Format("%lld", (long long)-5000000000LL);
  EXPECT_STREQ(s, "-5000000000");
  s.Format("100%%");
  EXPECT_STREQ(s, "100%");
}

TEST(CString, FormatGrowsForLongResultsAndMayUseItsOwnText) {
  CString s;
  // Zero flag plus width 700: 699 zeros, then the 7 at index 699.
  s.Format("%0700d", 7);
  EXPECT_EQ(s.GetLength(), 700);
  EXPECT_EQ(s[699], '7');
  EXPECT_EQ(s[0], '0');
  s = "abc";
  // Both arguments point into the text being replaced, so Format must finish reading them before
  // it overwrites or frees that buffer.
  s.Format("%s-%s", (LPCTSTR)s, (LPCTSTR)s);
  EXPECT_STREQ(s, "abc-abc");
  s.Format("");
  EXPECT_TRUE(s.IsEmpty());
}

TEST(CString, LoadStringReadsTheResourceAndLeavesEmptyWhenMissing) {
  CString s;
  EXPECT_TRUE(s.LoadString(IDS_FIXTURE_GREETING));
  EXPECT_STREQ(s, "Gr\xFC\xDF Gott");
  // Old text goes in first, so that the empty result proves a failed load clears the string.
  s = "old";
  EXPECT_FALSE(s.LoadString(9999));
  EXPECT_TRUE(s.IsEmpty());
  // The pointer carries a resource id instead of an address, and the constructor must load the
  // string, not read characters through it.
  CString byId(MAKEINTRESOURCE(IDS_FIXTURE_GREETING));
  EXPECT_STREQ(byId, "Gr\xFC\xDF Gott");
  s.Format(IDS_FIXTURE_FORMAT, 90);
  EXPECT_STREQ(s, "90 Grad");
}

// The first letter of op picks the method; b is the count for Mid and is ignored for Left and
// Right.
struct SubCase {
  const char *op;
  int a, b;
  const char *expected;
};

TEST(CString, SubstringsStayInsideTheString) {
  // A negative start moves to 0 with the count kept, so Mid(-3, 2) is "ab"; a count past the end
  // is cut, so Mid(4, 99) is "ef"; negative counts give an empty string.
  static const SubCase kCases[] = {
      {"Mid", 2, 3, "cde"},  {"Mid", 4, 99, "ef"},       {"Mid", -3, 2, "ab"},      {"Mid", 9, 1, ""},
      {"Mid", 1, -1, ""},    {"Left", 2, 0, "ab"},       {"Left", 99, 0, "abcdef"}, {"Left", -1, 0, ""},
      {"Right", 2, 0, "ef"}, {"Right", 99, 0, "abcdef"}, {"Right", -4, 0, ""},
  };
  const CString s("abcdef");
  for (const SubCase &c : kCases) {
    SCOPED_TRACE(std::string(c.op) + " " + std::to_string(c.a) + " " + std::to_string(c.b));
    CString r = c.op[0] == 'M' ? s.Mid(c.a, c.b) : c.op[0] == 'L' ? s.Left(c.a) : s.Right(c.a);
    EXPECT_STREQ(r, c.expected);
  }
  // Index 6 equals the length, one past the 'f'.
  EXPECT_EQ(s.GetAt(6), '\0');
  EXPECT_EQ(s.GetAt(-1), '\0');
}

TEST(CString, CopiesAndAppendsKeepTheirOwnBuffers) {
  CString a("dial");
  CString b = a;
  b += " tuner";
  EXPECT_STREQ(a, "dial");
  EXPECT_STREQ(b, "dial tuner");
  b += b;
  EXPECT_STREQ(b, "dial tunerdial tuner");
  // The text is 20 characters long here and offset 15 starts the second "tuner", so the source
  // must survive a buffer change during the append.
  b += (LPCTSTR)b + 15; // a part of itself
  EXPECT_STREQ(b, "dial tunerdial tunertuner");
  EXPECT_TRUE(CString("x") + 'y' == "xy");
  EXPECT_TRUE("w" + CString("x") == "wx");
  EXPECT_EQ(CString("Abc").CompareNoCase("aBC"), 0);
  EXPECT_EQ(CString((LPCSTR)NULL).GetLength(), 0);
  EXPECT_EQ(CString('-', 3), "---");
  char *p = b.GetBuffer(3);
  strcpy(p, "ok");
  // Without a length, ReleaseBuffer counts up to the terminator strcpy wrote, taking the length
  // from 25 to 2.
  b.ReleaseBuffer();
  EXPECT_STREQ(b, "ok");
  EXPECT_EQ(b.GetLength(), 2);
  EXPECT_EQ(b.Find("k"), 1);
  EXPECT_EQ(b.ReverseFind('z'), -1);
}

// Short strings live inside the object, long ones on the heap: moves, growth across the line
// and buffers of either kind keep the text.
TEST(CString, ShortAndLongTextsSurviveMovesAndGrowth) {
  const std::string shortText = "45\xB0", longText(40, 'x');
  for (const std::string &text : {shortText, longText}) {
    SCOPED_TRACE(text.size());
    CString a(text.c_str());
    CString moved(std::move(a));
    EXPECT_STREQ(moved, text.c_str());
    EXPECT_TRUE(a.IsEmpty());
    CString assigned("previous");
    assigned = std::move(moved);
    EXPECT_STREQ(assigned, text.c_str());
    assigned += assigned; // may cross from inside the object to the heap
    EXPECT_EQ(std::string(assigned), text + text);
    CString grown(text.c_str());
    // Room for 29 characters and the terminator: the 3-character text has to grow, the
    // doubled-as-long 40-character one ends up shorter.
    char *p = grown.GetBuffer(30);
    strcpy(p, "twenty-nine characters long..");
    grown.ReleaseBuffer();
    EXPECT_STREQ(grown, "twenty-nine characters long..");
  }
}

} // namespace
