// The window-manager calls the hosts use.
#pragma once

#include <windows.h>
