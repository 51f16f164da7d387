// The file whose resources the tests read: a .res image or a PE program.
#pragma once

#include "res_reader.h"

#include <string>
#include <vector>

namespace restest {

void SetResourceFile(const std::string &path);
const std::string &ResourceFile();

// The file's resources, read once; throws std::runtime_error when it cannot be read.
const std::vector<Entry> &Resources();

} // namespace restest
