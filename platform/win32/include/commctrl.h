/* Common controls: trackbar and tooltip. */
#ifndef KOLVANE_COMMCTRL_H
#define KOLVANE_COMMCTRL_H
#include "windows.h"

W32_BEGIN_DECLS

W32_END_DECLS

#endif
