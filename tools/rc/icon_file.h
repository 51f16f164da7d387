// Icons and cursors from .ico and .cur files: the images become RT_ICON or RT_CURSOR resources
// and the directory a RT_GROUP_ICON or RT_GROUP_CURSOR one.
#pragma once

#include "resource.h"

namespace rc {

// Appends the image resources, numbered from `nextImageId` on, and the group resource `group`
// (its type, name and language set by the caller). Throws Error at `where` for a bad file.
void AddIconFile(const std::vector<uint8_t> &file, bool cursor, const Resource &group, uint16_t &nextImageId,
                 std::vector<Resource> &out, const std::string &fileName);

} // namespace rc
