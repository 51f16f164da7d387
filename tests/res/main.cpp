// res_tests [GoogleTest options] [FILE]: the program's compiled resources against the values they
// must hold. FILE is a .res image or a Windows program, whose resource section is read; by
// default the .res image the program of this build embeds.
#include "resource_source.h"

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc > 2) {
    std::fprintf(stderr, "usage: res_tests [GoogleTest options] [FILE.res | PROGRAM.exe]\n");
    return 2;
  }
  restest::SetResourceFile(argc == 2 ? argv[1] : KOLVANE_DEMO_RES);
  return RUN_ALL_TESTS();
}
