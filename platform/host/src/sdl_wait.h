// Waiting for the next SDL event without SDL's own blocking wait where the desktop is X11.
//
// SDL's blocking wait arranges to be woken by an event sent to one of its windows over a second
// X connection. When the program destroys that window at the same moment (a menu closed by a
// key), the server may take the destroy first and refuse the wakeup, and Xlib's answer to a
// refused request ends the program. Waiting on the X connection itself needs no wakeup.
#pragma once

union SDL_Event;
struct SDL_Window;

namespace host {

// Waits at most timeoutMs (-1: forever) for an event; false when none came. `any` is one of the
// program's windows (it names the X connection), or nullptr when there is none yet.
bool WaitForSdlEvent(SDL_Event &event, int timeoutMs, SDL_Window *any);

} // namespace host
