/* The Win32 subset of this platform: what the program and its framework call, with the real names,
   types, constants and signatures (8-bit forms). Each module has its own header below. */
#ifndef KOLVANE_WINDOWS_H
#define KOLVANE_WINDOWS_H

#include "win32/types.h"
#include "win32/kernel.h"
#include "win32/kernel_resources.h"
#include "win32/gdi.h"
#include "win32/user.h"
#include "win32/user_draw.h"
#include "win32/user_controls.h"
#include "win32/user_resources.h"
#include "win32/advapi.h"

#endif
