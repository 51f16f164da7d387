// Resource statements: LANGUAGE, DIALOG, DIALOGEX, STRINGTABLE, ICON, CURSOR, VERSIONINFO.
#pragma once

#include "preprocessor.h"
#include "resource.h"

namespace rc {

// Compiles the preprocessed tokens of `scriptPath`; files named in ICON and CURSOR statements
// are found through `pp`. Throws Error on the first fault.
std::vector<Resource> CompileScript(const TokenList &tokens, const std::string &scriptPath, Preprocessor &pp);

} // namespace rc
