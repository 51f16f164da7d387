// Where the stand-in system programs are found when the libraries are installed.
#pragma once

namespace w32 {

// Makes `path` the Windows directory of this program, unless KOLVANE_WINDOWS_DIR names another.
// A program built against the installed package calls it before main, from a file the package
// adds to it, since the libraries were built before the place they were installed to was known.
void SetInstalledWindowsDirectory(const char *path);

} // namespace w32
