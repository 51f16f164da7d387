// The resource constants of the system headers (<windows.h>, <commctrl.h>, <winres.h> ...), with
// their real values, so that scripts written for the real toolchain compile unchanged.
#pragma once

#include <string>

namespace rc {

// The #define text standing for a system header, or nullptr when `name` is not one.
const char *BuiltinHeader(const std::string &name);

} // namespace rc
