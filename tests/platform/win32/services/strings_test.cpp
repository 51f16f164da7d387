/*
 * Calls MulDiv, the lstr functions and _mbsstr on fixed inputs and compares the results exactly.
 * The tests share no state, so they can run in any order.
 */
#include <windows.h>
#include <mbstring.h>

#include <gtest/gtest.h>

#include <cstring>

TEST(MulDiv, RoundsHalfAwayFromZeroAndRefusesWhatDoesNotFit) {
  struct Case {
    int number, numerator, denominator, expected;
  } cases[] = {
      {10, 3, 4, 8},          {5, 1, 2, 3},  {-5, 1, 2, -3},  {-5, 1, -2, 3},
      {5, 1, -2, -3},         {7, 1, 3, 2},  {8, 96, 72, 11}, {0x7FFFFFFF, 2, 2, 0x7FFFFFFF},
      {0x7FFFFFFF, 2, 1, -1}, {1, 1, 0, -1},
  };
  // The products need more than 32 bits: 0x7FFFFFFF * 2 / 2 must come back whole. 5 * 1 / 2 is 2.5
  // and gives 3, while -5 gives -3. Overflow and a zero denominator both give -1.
  for (const Case &c : cases)
    EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
        << c.number << " * " << c.numerator << " / " << c.denominator;
}

TEST(Lstr, CopyNTruncatesAndAlwaysTerminates) {
  char buf[8];
  // A non-zero fill proves that the terminator at buf[4] comes from the call.
  std::memset(buf, 'x', sizeof buf);
  EXPECT_EQ(lstrcpynA(buf, "abcdefghij", 5), buf);
  EXPECT_STREQ(buf, "abcd");
  EXPECT_EQ(buf[5], 'x'); // nothing written past the limit
  lstrcpynA(buf, "abc", 1);
  EXPECT_STREQ(buf, "");
}

TEST(Lstr, CompareAndConcatenate) {
  EXPECT_EQ(lstrcmpiA("Shell\\OPEN", "shell\\open"), 0);
  EXPECT_LT(lstrcmpiA("abc", "ABD"), 0);
  EXPECT_GT(lstrcmpA("b", "a"), 0);
  EXPECT_EQ(lstrlenA(nullptr), 0);
  char buf[32] = "htmlfile";
  lstrcatA(buf, "\\shell\\open\\command");
  EXPECT_STREQ(buf, "htmlfile\\shell\\open\\command");
}

TEST(Mbsstr, FindsTheFirstOccurrence) {
  const unsigned char *s = reinterpret_cast<const unsigned char *>("a \"%1\" \"%1\"");
  // The second match starts at s + 7, so a search from the end would fail here.
  EXPECT_EQ(_mbsstr(s, reinterpret_cast<const unsigned char *>("\"%1\"")), s + 2);
  EXPECT_EQ(_mbsstr(s, reinterpret_cast<const unsigned char *>("%2")), nullptr);
}
