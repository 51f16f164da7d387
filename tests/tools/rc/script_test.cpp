// The script language: preprocessing, statement defaults and the string table layout.
#include "res_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace rctest;

namespace {
// A failed compile is recorded as a non-fatal failure with the compiler's messages, and the test
// goes on with an empty list; the output is parsed only when the status is 0.
std::vector<Entry> CompileOk(const std::vector<std::pair<std::string, std::string>> &files) {
  RunResult r = Compile(files);
  EXPECT_EQ(r.status, 0) << r.errors;
  return r.status == 0 ? ReadRes(r.res) : std::vector<Entry>{};
}
// A numeric title comes back as "#", so comparing it with expected text fails instead of reading a
// name that was not set.
std::u16string Title(const Item &it) { return it.title.isId ? u"#" : it.title.name; }
} // namespace

TEST(RcScript, PreprocessorDefinesConditionsMacrosAndHeaders) {
  auto entries = CompileOk({
      {"main.rc", R"(#include "ids.h"
#include <windows.h>
#define WIDTH (10 * 4 + \
               2)
#define PAIR(a, b) a, b
#if defined(IDD_X) && IDD_X > 5
#  define CAPTION_TEXT "yes"
#elif 1
#  define CAPTION_TEXT "elif"
#else
#  define CAPTION_TEXT "else"
#endif
#ifdef NOT_DEFINED
this line would not parse
#endif
/* a comment
   over lines */
IDD_X DIALOG PAIR(1, 2), WIDTH, 20 // trailing comment
STYLE WS_POPUP | WS_VISIBLE | NOT WS_VISIBLE
CAPTION CAPTION_TEXT
BEGIN
    LTEXT "say ""hi""\tnow", IDC_A, 0, 0, 10, 8, NOT WS_GROUP | SS_NOPREFIX
    LTEXT L"wide", IDC_A + 1, 0, 0, 10, 8
END
)"},
      {"ids.h", "// ids\nint declarations_are_ignored(void);\nstruct s { int x; };\n#define IDD_X 7\n#define IDC_A 200\n"},
  });
  // Type 5 is RT_DIALOG and 7 is IDD_X from ids.h, so finding the entry already shows that the
  // header's macro reached the dialog's name.
  const Entry *dlg = Find(entries, 5, 7);
  ASSERT_NE(dlg, nullptr);
  Dialog d = ReadDialog(dlg->data);
  EXPECT_EQ(d.x, 1);
  EXPECT_EQ(d.y, 2);
  EXPECT_EQ(d.cx, 42);
  EXPECT_EQ(d.caption, u"yes");
  EXPECT_EQ(d.style, 0x80000000u | 0x00C00000u); // NOT took WS_VISIBLE away; CAPTION adds WS_CAPTION
  ASSERT_EQ(d.items.size(), 2u);
  EXPECT_EQ(Title(d.items[0]), u"say \"hi\"\tnow");
  // WS_CHILD 0x40000000, WS_VISIBLE 0x10000000 and SS_NOPREFIX 0x80; the WS_GROUP bit 0x00020000
  // that LTEXT brings by default is gone.
  EXPECT_EQ(d.items[0].style, 0x50000080u); // child, visible, SS_NOPREFIX, not WS_GROUP
  EXPECT_EQ(d.items[1].id, 201);
  EXPECT_EQ(Title(d.items[1]), u"wide");
}

TEST(RcScript, CodePagesGiveTheSameUtf16) {
  // "\xFC" escapes, a raw 1252 byte and UTF-8 under code_page(65001) all give U+00FC; 0x80 in
  // code page 1252 is the euro sign.
  auto a = CompileOk({{"a.rc", "#pragma code_page(1252)\nSTRINGTABLE\nBEGIN\n 1 \"\\xFCber\"\n 2 \"\xFC\x80\"\nEND\n"}});
  // The C++ compiler turns the two escapes into raw bytes, so the script itself holds UTF-8 and
  // the pair must become one character.
  auto b = CompileOk({{"b.rc", "#pragma code_page(65001)\nSTRINGTABLE\nBEGIN\n 1 \"\xC3\xBC\"\nEND\n"}});
  ASSERT_NE(Find(a, 6, 1), nullptr);
  ASSERT_NE(Find(b, 6, 1), nullptr);
  // Type 6 is RT_STRING. Block 1 starts at id 0, so here a string's index in the block equals its
  // id.
  auto sa = ReadStringBlock(Find(a, 6, 1)->data), sb = ReadStringBlock(Find(b, 6, 1)->data);
  EXPECT_EQ(sa[1], u"\u00FCber");
  EXPECT_EQ(sa[2], u"\u00FC\u20AC");
  EXPECT_EQ(sb[1], u"\u00FC");
}

TEST(RcScript, StringTablesAreBlocksOfSixteenById) {
  // The comma after an id is optional. The empty string 47 is the only one in its block, and the
  // block must still be written.
  auto entries = CompileOk({{"s.rc", "STRINGTABLE\nBEGIN\n 1, \"one\"\n 15 \"fifteen\"\n 16 \"sixteen\"\n 47 \"\"\nEND\n"
                                      "LANGUAGE 7, 1\nSTRINGTABLE\nBEGIN\n 17 \"siebzehn\"\nEND\n"}});
  // Blocks: 1 (ids 0-15), 2 (16-31) in two languages, 3 (32-47).
  std::vector<std::pair<uint16_t, uint16_t>> blocks;
  for (const Entry &e : entries) blocks.emplace_back(e.name.id, e.language);
  std::sort(blocks.begin(), blocks.end());
  // A block's number is id / 16 + 1, so 17 gives 2 and 47 gives 3. A language is the sublanguage
  // shifted left by 10 plus the primary one: LANGUAGE 7, 1 gives 0x407.
  EXPECT_EQ(blocks, (std::vector<std::pair<uint16_t, uint16_t>>{{1, 0x409}, {2, 0x407}, {2, 0x409}, {3, 0x409}}));
  auto b1 = ReadStringBlock(Find(entries, 6, 1)->data);
  EXPECT_EQ(b1[0], u"");
  EXPECT_EQ(b1[1], u"one");
  EXPECT_EQ(b1[15], u"fifteen");
  // Block 2 exists in two languages, so the entry is picked by language as well; id 17 is at index
  // 17 - 16 = 1.
  for (const Entry &e : entries) {
    if (e.name.id == 2 && e.language == 0x407) {
      EXPECT_EQ(ReadStringBlock(e.data)[1], u"siebzehn");
    }
  }
}

TEST(RcScript, ControlStatementsAddTheirDefaultStyles) {
  auto entries = CompileOk({{"c.rc", R"(#include <windows.h>
1 DIALOGEX 0, 0, 100, 100
FONT 9, "Tahoma", 700, 1, 0
BEGIN
    PUSHBUTTON "p", 10, 0, 0, 1, 1
    CTEXT "c", 11, 0, 0, 1, 1
    RTEXT "r", 12, 0, 0, 1, 1
    GROUPBOX "g", 13, 0, 0, 1, 1
    EDITTEXT 14, 0, 0, 1, 1, ES_READONLY, WS_EX_CLIENTEDGE
    ICON "NAMED", 15, 3, 4
    CONTROL "b", 16, "button", BS_AUTOCHECKBOX | WS_TABSTOP, 0, 0, 1, 1, 0, 77
END
)"}});
  ASSERT_NE(Find(entries, 5, 1), nullptr);
  Dialog d = ReadDialog(Find(entries, 5, 1)->data);
  // WS_POPUP 0x80000000, WS_BORDER 0x00800000, WS_SYSMENU 0x00080000 and DS_SETFONT 0x40, which
  // comes from the FONT statement.
  EXPECT_EQ(d.style, 0x80880040u); // the default dialog style with DS_SETFONT
  EXPECT_EQ(d.weight, 700);
  EXPECT_EQ(d.italic, 1);
  EXPECT_EQ(d.charset, 0);
  // Rows follow the script's order. Classes are 0x80 button, 0x81 edit and 0x82 static. EDITTEXT,
  // for example, is child and visible 0x50000000, WS_BORDER 0x00800000, WS_TABSTOP 0x00010000 and
  // ES_READONLY 0x800.
  struct {
    uint16_t cls;
    uint32_t style, exStyle, helpId;
  } want[] = {
      {0x80, 0x50010000, 0, 0},   {0x82, 0x50020001, 0, 0}, {0x82, 0x50020002, 0, 0},     {0x80, 0x50000007, 0, 0},
      {0x81, 0x50810800, 0x200, 0}, {0x82, 0x50000003, 0, 0}, {0x80, 0x50010003, 0, 77},
  };
  // Fatal on a mismatch, because the loop uses the item index to read the table too.
  ASSERT_EQ(d.items.size(), std::size(want));
  for (size_t i = 0; i < d.items.size(); ++i) {
    SCOPED_TRACE(i);
    // This holds for the CONTROL line as well, whose class is written as the text "button" but
    // stored as a number.
    EXPECT_TRUE(d.items[i].cls.isId);
    EXPECT_EQ(d.items[i].cls.id, want[i].cls);
    EXPECT_EQ(d.items[i].style, want[i].style);
    EXPECT_EQ(d.items[i].exStyle, want[i].exStyle);
    EXPECT_EQ(d.items[i].helpId, want[i].helpId);
  }
  EXPECT_EQ(d.items[5].title.name, u"NAMED");
  EXPECT_EQ(d.items[5].cx, 0);
}

TEST(RcScript, NamedResourcesAreStoredUpperCase) {
  auto entries = CompileOk({{"n.rc", "myDialog DIALOG 0, 0, 1, 1\nBEGIN\nEND\n"}});
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_FALSE(entries[0].name.isId);
  EXPECT_EQ(entries[0].name.name, u"MYDIALOG");
}
