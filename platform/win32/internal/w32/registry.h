// Seams of the in-memory registry for set-up and tests.
#pragma once

#include <optional>
#include <string>

namespace w32 {

// Empties every root, so that a test works on exactly the keys it creates; open key handles
// answer ERROR_KEY_DELETED from then on. HKEY_CLASSES_ROOT stays empty, or with `fromDesktop` is
// filled from the desktop's associations at its next access (also in a headless session).
void ResetRegistry(bool fromDesktop = false);

// The platform command line (program and arguments quoted by the platform's rules) for the Exec
// line of a desktop entry, with its file or address field code turned into "%1" in quotes and the
// other field codes dropped; nullopt when the line is malformed or empty.
std::optional<std::string> DesktopExecToCommand(const std::string &exec);

} // namespace w32
