// PNG files (8-bit RGB) from platform surfaces.
#pragma once

#include "w32/surface.h"
#include <string>

namespace host {

// Writes the view as an 8-bit RGB PNG; false with `error` set when the file cannot be written.
bool WritePng(const w32::SurfaceView &view, const std::string &path, std::string &error);

} // namespace host
