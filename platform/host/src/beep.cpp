/*
 * Counts beeps in one process-wide atomic, so concurrent calls lose none.
 */
#include "beep.h"
#include "host/host.h"

#include <atomic>

namespace host {
namespace {
std::atomic<unsigned> g_beeps{0};
}

void CountBeep() { ++g_beeps; }
unsigned BeepCount() { return g_beeps; }

} // namespace host
