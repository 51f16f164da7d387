// The template reader on what a window cannot show: a template cut short anywhere is refused
// without reading past its end, and ordinal titles and help ids come through.
#include "template_builder.h"
#include "user/dialog_template.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

test::DialogDef Sample(bool extended) {
  test::DialogDef d;
  d.extended = extended;
  d.items = {{WS_CHILD | WS_VISIBLE | SS_ICON, 7, 13, 20, 20, -1, "Static", "", 128},
             {WS_CHILD | WS_VISIBLE | WS_TABSTOP, 178, 7, 50, 14, IDOK, "Button", "OK"},
             {WS_CHILD | WS_VISIBLE, 1, 2, 3, 4, 1003, "msctls_trackbar32", "Slider1"}};
  return d;
}

TEST(TemplateReader, ReadsOrdinalsAndClasses) {
  for (bool extended : {true, false}) {
    test::TemplateBytes t(Sample(extended));
    w32::dlg::DialogTemplate out;
    ASSERT_TRUE(w32::dlg::ParseDialogTemplate(t.get(), t.size(), out));
    EXPECT_EQ(out.extended, extended);
    EXPECT_EQ(out.face, "MS Sans Serif");
    EXPECT_EQ(out.pointSize, 8);
    ASSERT_EQ(out.items.size(), 3u);
    EXPECT_TRUE(out.items[0].title.isOrdinal);
    EXPECT_EQ(out.items[0].title.ordinal, 128);
    EXPECT_EQ(int(out.items[0].id), extended ? -1 : 0xFFFF); // a DLGTEMPLATE's ids are WORDs
    EXPECT_EQ(out.items[0].className, "Static");
    EXPECT_EQ(out.items[1].className, "Button");
    EXPECT_EQ(out.items[2].className, "msctls_trackbar32");
    EXPECT_EQ(out.items[2].title.text, "Slider1");
  }
}

// Each prefix is copied to a buffer of exactly its size, so a read past it is an error the
// address sanitizer reports.
TEST(TemplateReader, EveryTruncationIsRefused) {
  for (bool extended : {true, false}) {
    test::TemplateBytes t(Sample(extended));
    const auto *bytes = reinterpret_cast<const unsigned char *>(t.get());
    for (size_t n = 0; n < t.size(); ++n) {
      auto copy = std::make_unique<unsigned char[]>(n ? n : 1);
      std::copy(bytes, bytes + n, copy.get());
      w32::dlg::DialogTemplate out;
      EXPECT_FALSE(w32::dlg::ParseDialogTemplate(copy.get(), n, out)) << "cut at " << n;
    }
  }
}

TEST(TemplateReader, TextBecomesWindows1252) {
  EXPECT_EQ(w32::dlg::CharFromUtf16(0x00FC), '\xFC');
  EXPECT_EQ(w32::dlg::CharFromUtf16(0x20AC), '\x80');
  EXPECT_EQ(w32::dlg::CharFromUtf16(0x00B0), '\xB0');
  EXPECT_EQ(w32::dlg::CharFromUtf16(0x4E00), '?');
}

} // namespace
