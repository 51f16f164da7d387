/*
 * Checks the text that the message log is made of: the symbolic name found for a message number,
 * and the whole line built from one message. A name depends on the number and the window class
 * together, and a number without a name gives null. The line tests pass a null window and fixed
 * sequence numbers, so that apart from a text's address the whole output is known beforehand.
 */
#include "host/message_log.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MessageNames, ClassDecidesWhatUserMessagesMean) {
  // Numbers from WM_USER (0x0400) up belong to the window class: 0x0405 is TBM_SETPOS for a
  // trackbar but has no name for a dialog, and 0x0404 has one for a tooltip but not for a Static.
  struct Case {
    unsigned msg;
    const char *cls;
    const char *name; // nullptr: no symbolic name
  } cases[] = {
      {0x000F, "#32770", "WM_PAINT"},
      {0x0114, "#32770", "WM_HSCROLL"},
      {0x0112, "#32770", "WM_SYSCOMMAND"},
      {0x020A, "msctls_trackbar32", "WM_MOUSEWHEEL"},
      {0x0405, "msctls_trackbar32", "TBM_SETPOS"},
      {0x0418, "msctls_trackbar32", "TBM_GETLINESIZE"},
      {0x0405, "MSCTLS_TRACKBAR32", "TBM_SETPOS"}, // class names ignore case
      {0x0404, "tooltips_class32", "TTM_ADDTOOLA"},
      {0x0401, "tooltips_class32", "TTM_ACTIVATE"},
      {0x0404, "Static", nullptr},
      {0x0405, "#32770", nullptr},
      {0x0172, "Static", "STM_SETIMAGE"},
      {0x00F5, "Button", "BM_CLICK"},
      {0x0363, "#32770", nullptr}, // framework-private
      {0xC123, "Static", nullptr}, // registered messages
  };
  for (const Case &c : cases) {
    const char *got = host::MessageName(c.msg, c.cls);
    if (c.name)
      EXPECT_STREQ(got, c.name) << std::hex << c.msg << " " << c.cls;
    else
      EXPECT_EQ(got, nullptr) << std::hex << c.msg << " " << c.cls << " got " << got;
  }
}

// A sent WM_SETTEXT shows the text it sets, quoted, on the one line; a posted one carries no
// text that could still be read.
TEST(MessageLogLine, SentSetTextEndsWithItsTextQuoted) {
  // Quotes and backslashes gain a backslash, and bytes that are not printable ASCII become \x with
  // two capital hex digits: a tab shows as \x09, a newline as \x0A. This keeps each message on one
  // line.
  struct Case {
    const char *text;
    const char *shown;
  } cases[] = {
      {"Volume: 63 %", "\"Volume: 63 %\""},
      {"90\xB0 \"E\"", "\"90\\xB0 \\\"E\\\"\""},
      {"a\\b\tc\n", "\"a\\\\b\\x09c\\x0A\""},
      {"", "\"\""},
  };
  for (const Case &c : cases) {
    std::string line = host::FormatMessageLine(7, false, nullptr, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(c.text));
    // The last number is the address of the text, which changes between runs, so the comparison
    // stops after its "0x".
    ASSERT_EQ(line.rfind("7 sent 0x0 WM_SETTEXT 0x00000000 0x", 0), 0u) << line;
    std::string suffix = std::string(" ") + c.shown;
    ASSERT_GE(line.size(), suffix.size());
    EXPECT_EQ(line.substr(line.size() - suffix.size()), suffix) << line;
  }
  // The literal is still readable here, so its absence shows that the posted flag alone keeps the
  // text out.
  std::string posted = host::FormatMessageLine(8, true, nullptr, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("gone"));
  EXPECT_EQ(posted.find("gone"), std::string::npos) << posted;
  // A sent message with a null text gets no quotes at all, unlike the empty string above, which
  // shows as "".
  EXPECT_EQ(host::FormatMessageLine(9, false, nullptr, WM_SETTEXT, 0, 0), "9 sent 0x0 WM_SETTEXT 0x00000000 0x0");
}

} // namespace
