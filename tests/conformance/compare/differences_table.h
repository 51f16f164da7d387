// The table of the differences between Wine and the stand-in that docs/windows.md shows, made
// from the allowances.
#pragma once

#include "allowances.h"

#include <string>
#include <vector>

namespace conformance {

// The paragraph line that introduces the table on the page.
inline const char *kTableIntro = "Where Wine and the stand-in differ";

// The table as the page shows it: one row per allowance, in the file's order, with the probes whose
// lines it allows and how many.
std::string MakeTable(const std::vector<Allowance> &allowances);

// The table that follows the introducing line; false when the page has none.
bool FindTable(const std::string &page, std::string &table);

} // namespace conformance
