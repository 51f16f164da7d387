// SDL key codes to virtual keys.
#pragma once

#include <SDL.h>

namespace host {
unsigned VirtualKeyFromSdl(SDL_Keycode key); // 0 for keys the platform does not know
}
