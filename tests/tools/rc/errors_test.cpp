// A faulty script stops the compilation with `file:line: message` and a non-zero status, and
// writes no output.
#include "res_reader.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace rctest;

// Runs each script in a compilation of its own and checks four things: the status, the place at
// the start of the output, the message and the absence of a .res file.
TEST(RcErrors, FaultsNameTheirFileAndLine) {
  struct Case {
    const char *what, *script;
    int line;
    const char *message;
  } cases[] = {
      {"unknown symbol", "#include <windows.h>\n1 DIALOG 0, 0, 1, 1\nSTYLE WS_POPUP | WS_NOSUCH\nBEGIN\nEND\n", 3, "undefined symbol 'WS_NOSUCH'"},
      {"missing END", "1 DIALOG 0, 0, 1, 1\nBEGIN\n  LTEXT \"a\", 1, 0, 0, 1, 1\n", 1, "END of dialog missing"},
      {"unterminated string", "STRINGTABLE\nBEGIN\n 1 \"abc\nEND\n", 3, "unterminated string"},
      {"missing include", "\n#include \"nothere.h\"\n", 2, "cannot open include file 'nothere.h'"},
      {"duplicate string", "STRINGTABLE\nBEGIN\n 1 \"a\"\n 1 \"b\"\nEND\n", 4, "duplicate string id 1"},
      {"open #if", "#if 1\n", 1, "#if without #endif"},
      {"stray #endif", "\n\n#endif\n", 3, "#endif without #if"},
      {"missing icon", "\n1 ICON \"missing.ico\"\n", 2, "cannot open icon file 'missing.ico'"},
      {"bad icon", "1 ICON \"bad.ico\"\n", 1, "bad icon file 'bad.ico'"},
      {"unknown control", "1 DIALOG 0, 0, 1, 1\nBEGIN\n  SLIDER \"a\", 1, 0, 0, 1, 1\nEND\n", 3, "unknown control statement 'SLIDER'"},
      {"font promised", "#include <windows.h>\n1 DIALOG 0, 0, 1, 1\nSTYLE DS_SETFONT\nBEGIN\nEND\n", 2, "DS_SETFONT without a FONT statement"},
      {"missing comma", "1 DIALOG 0, 0 1, 1\nBEGIN\nEND\n", 1, "',' expected"},
      {"coordinate range", "1 DIALOG 0, 0, 70000, 1\nBEGIN\nEND\n", 1, "coordinate 70000 out of range"},
      {"unknown type", "1 MENUX \"a\"\n", 1, "unknown resource type 'MENUX'"},
      {"#error", "\n#error stop here\n", 2, "#error stop here"},
      {"division by zero", "#if 1 / 0\n#endif\n", 1, "division by zero"},
      {"code page", "#pragma code_page(437)\n", 1, "unsupported code page 437"},
      {"duplicate resource", "1 DIALOG 0, 0, 1, 1\nBEGIN\nEND\n1 DIALOG 0, 0, 1, 1\nBEGIN\nEND\n", 4, "duplicate resource"},
      {"self include", "#include \"bad.rc\"\n", 1, "nested too deeply"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    std::string dir;
    // Each case gets the broken bad.ico, though only the bad icon script names it; missing.ico is
    // never written, so opening it fails.
    RunResult r = Compile({{"bad.rc", c.script}, {"bad.ico", "not an icon"}}, &dir);
    EXPECT_EQ(r.status, 1);
    std::string prefix = dir + "/bad.rc:" + std::to_string(c.line) + ": ";
    // rfind with position 0 can match only at the start, so nothing may be printed before the
    // place of the fault.
    EXPECT_EQ(r.errors.rfind(prefix, 0), 0u) << r.errors;
    // A search rather than a comparison, because `message` may be just a part of the text.
    EXPECT_NE(r.errors.find(c.message), std::string::npos) << r.errors;
    EXPECT_FALSE(std::filesystem::exists(dir + "/bad.rc.res"));
  }
}

TEST(RcErrors, FaultInAnIncludedFileNamesThatFile) {
  std::string dir;
  RunResult r = Compile({{"main.rc", "#include \"ids.h\"\n"}, {"ids.h", "#define A 1\n\n#if A +\n#endif\n"}}, &dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.errors.rfind(dir + "/ids.h:3: ", 0), 0u) << r.errors;
}
