// Seams of the in-memory registry for set-up and tests.
#pragma once

#include <optional>
#include <string>

namespace w32 {

// Empties every root and keeps HKEY_CLASSES_ROOT from being filled from the desktop's
// associations later, so that a test works on exactly the keys it creates. Open key handles
// become stale.
void ResetRegistry();

// The platform command line (program and arguments quoted by the platform's rules) for the Exec
// line of a desktop entry, with its file or address field code turned into "%1" in quotes and the
// other field codes dropped; nullopt when the line is malformed or empty.
std::optional<std::string> DesktopExecToCommand(const std::string &exec);

} // namespace w32
