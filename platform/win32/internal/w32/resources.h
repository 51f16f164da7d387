// Resources of the program: the build embeds the compiled resource file (the binary .res format)
// and registers it here before main runs.
#pragma once

#include "win32/types.h"
#include <cstddef>

namespace w32 {

// Registers the resources of a module; `data` (a .res image) must outlive the program.
// Registering for the main module (GetModuleHandleA(NULL)) is what the generated file does.
void RegisterModuleResources(HMODULE module, const unsigned char *data, size_t size);
void RegisterMainModuleResources(const unsigned char *data, size_t size);

} // namespace w32
