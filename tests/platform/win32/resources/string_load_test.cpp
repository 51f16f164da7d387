// LoadStringA: counted UTF-16 strings out, Windows-1252 in, never past the buffer.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(LoadString, ConvertsToWindows1252AndCutsToTheBuffer) {
  // The literal is split because \xDF would otherwise take the following "e" as another hex digit.
  // The text is 9 bytes long.
  const std::string full = "Gr\xFC\xDF"
                           "e \x80 5";
  // `cch` includes the terminator: 10 holds all 9 characters, while 9 cuts the text to 8.
  struct Case {
    int cch;
    int ret;
    std::string text;
  } cases[] = {
      {64, 9, full}, {10, 9, full}, {9, 8, full.substr(0, 8)}, {4, 3, full.substr(0, 3)}, {1, 0, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.cch);
    char buf[80];
    std::memset(buf, '#', sizeof buf);
    EXPECT_EQ(LoadStringA(nullptr, 5, buf, c.cch), c.ret);
    EXPECT_EQ(std::string(buf), c.text);
    EXPECT_EQ(buf[c.cch], '#'); // nothing written past the buffer
  }
}

TEST(LoadString, MissingStringsAndEmptyBuffersGiveZero) {
  char buf[8] = "keep";
  EXPECT_EQ(LoadStringA(nullptr, 5, buf, 0), 0);
  EXPECT_STREQ(buf, "keep");
  EXPECT_EQ(LoadStringA(nullptr, 5, nullptr, 8), 0);
  // String ids are stored in blocks of 16, so 4 and 5 share the block of 0 to 15, and 17 falls in
  // the next one.
  EXPECT_EQ(LoadStringA(nullptr, 4, buf, 8), 0); // same block, empty entry
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(LoadStringA(nullptr, 999, buf, 8), 0);
  EXPECT_EQ(LoadStringA(nullptr, 17, buf, 8), 1);
  EXPECT_STREQ(buf, "x");
}
