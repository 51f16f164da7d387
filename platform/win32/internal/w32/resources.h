// Resources of the program: the build embeds the compiled resource file (the binary .res format)
// and registers it here before main runs.
#pragma once

#include "win32/types.h"
#include <cstddef>

namespace w32 {

// Registers the resources of the main module (GetModuleHandleA(NULL)), as the generated file does;
// `data` (a .res image) must outlive the program.
void RegisterMainModuleResources(const unsigned char *data, size_t size);

} // namespace w32

#include <string>
#include <vector>

namespace w32 {

// Modules: the main module (GetModuleHandleA(NULL)) and those LoadLibraryA loads. A loaded module
// is a file holding a .res image; its resources answer FindResourceA like the main module's.
HMODULE CreateModule(const std::string &path, std::vector<unsigned char> resImage);
bool DestroyModule(HMODULE module); // false for the main module or a bad handle
std::string ModulePath(HMODULE module);

} // namespace w32

namespace w32 {

// Live icons and cursors owned by callers and shared ones loaded from resources, for leak checks
// (the built-in stock icons and cursors are not counted).
size_t LiveIconCount();

} // namespace w32
