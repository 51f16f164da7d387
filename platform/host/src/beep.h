// Beeps are counted whatever the backend, so tests can see that one happened.
#pragma once

namespace host {
void CountBeep();
}
