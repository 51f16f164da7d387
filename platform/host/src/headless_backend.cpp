/*
 * Hands each beep to the shared counter, whatever its type.
 */
#include "headless_backend.h"
#include "beep.h"

namespace host {

void HeadlessBackend::Beep(UINT) { CountBeep(); }

} // namespace host
