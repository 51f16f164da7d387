# cmake -DRES=<file.res> -DCPP=<out.cpp> -DSCRIPT=<file.rc> -P EmbedRes.cmake
# Writes a C++ file that holds the .res image and registers it as the program's resources before
# main runs.
if(NOT RES OR NOT CPP)
  message(FATAL_ERROR "EmbedRes.cmake needs RES and CPP")
endif()
file(READ ${RES} hex HEX)
string(LENGTH "${hex}" digits)
if(digits EQUAL 0)
  message(FATAL_ERROR "${RES}: empty resource image")
endif()
# Sixteen bytes a line (CMake's expressions have no counted repeats).
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REPEAT "0x..," 16 line)
string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
string(REGEX REPLACE "\n    $" "" bytes "${bytes}")
get_filename_component(script_name ${SCRIPT} NAME)
file(WRITE ${CPP}.tmp
"// Generated from ${script_name} at build time; do not edit.
#include <cstddef>

namespace w32 {
void RegisterMainModuleResources(const unsigned char *data, size_t size);
}

namespace {
alignas(4) const unsigned char kResources[] = {
    ${bytes}
};

struct Registration {
  Registration() { w32::RegisterMainModuleResources(kResources, sizeof kResources); }
} const registration;
} // namespace
")
file(RENAME ${CPP}.tmp ${CPP})
