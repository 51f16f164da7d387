// System metrics of the classic look on a virtual 1024 x 768 screen, the desktop's only monitor.
#include "user/wm_state.h"
#include "windows.h"

namespace {
constexpr int kScreenW = 1024, kScreenH = 768;
} // namespace

extern "C" {

// The screen, the virtual screen, the monitors and the maximised and track sizes derived from
// them are the desktop's own; the rest is the classic look's. Unknown indexes answer 0.
int WINAPI GetSystemMetrics(int index) {
  switch (index) {
  case SM_CXSCREEN:
  case SM_CXFULLSCREEN:
  case SM_CXVIRTUALSCREEN: return kScreenW;
  case SM_CYSCREEN:
  case SM_CYVIRTUALSCREEN: return kScreenH;
  case SM_CYFULLSCREEN: return kScreenH - 18;
  case SM_CMONITORS: return 1;
  // A maximised window covers the work area (the whole screen) with its sizing frame outside it;
  // a window may be sized up to the screen with a frame and an edge beyond it on each side.
  case SM_CXMAXIMIZED: return kScreenW + 2 * 4;
  case SM_CYMAXIMIZED: return kScreenH + 2 * 4;
  case SM_CXMAXTRACK: return kScreenW + 2 * (4 + 2);
  case SM_CYMAXTRACK: return kScreenH + 2 * (4 + 2);
  // Scroll bars 16 wide, with square arrows and thumbs.
  case SM_CXVSCROLL:
  case SM_CYHSCROLL:
  case SM_CYVSCROLL:
  case SM_CXHSCROLL: return 16;
  case SM_CYVTHUMB:
  case SM_CXHTHUMB: return 16;
  case SM_CYCAPTION: return 18;
  case SM_CXBORDER:
  case SM_CYBORDER: return 1;
  case SM_CXDLGFRAME:
  case SM_CYDLGFRAME: return 3;
  case SM_CXFRAME:
  case SM_CYFRAME: return 4;
  case SM_CXEDGE:
  case SM_CYEDGE: return 2;
  case SM_CXICON:
  case SM_CYICON:
  case SM_CXCURSOR:
  case SM_CYCURSOR: return 32;
  case SM_CXSMICON:
  case SM_CYSMICON: return 16;
  // Caption and menu-bar buttons are two pixels lower than their bar.
  case SM_CXSIZE:
  case SM_CYSIZE: return 16;
  case SM_CYMENU: return 18;
  case SM_CXMENUSIZE:
  case SM_CYMENUSIZE: return 16;
  case SM_CYSMCAPTION: return 15;
  case SM_CXSMSIZE:
  case SM_CYSMSIZE: return 13;
  case SM_CXMENUCHECK:
  case SM_CYMENUCHECK: return 13;
  case SM_CXFOCUSBORDER:
  case SM_CYFOCUSBORDER: return 1; // the dotted focus frame
  case SM_CXDRAG:
  case SM_CYDRAG: return 4;
  case SM_CXMIN:
  case SM_CXMINTRACK: return 112;
  case SM_CYMIN:
  case SM_CYMINTRACK: return 27;
  case SM_CXDOUBLECLK:
  case SM_CYDOUBLECLK: return 4;
  case SM_CXICONSPACING:
  case SM_CYICONSPACING: return 75;
  // A minimised window is an icon with no frame: its client area is 36 high and, unless the
  // minimised metrics say otherwise, 36 wide.
  case SM_CXMINIMIZED: return w32::user::S().minimizedWidth;
  case SM_CYMINIMIZED: return 36;
  case SM_MOUSEPRESENT:
  case SM_MOUSEWHEELPRESENT: return 1;
  case SM_CMOUSEBUTTONS: return 3;
  default: return 0;
  }
}

// The work area, which is the whole screen (there is no task bar), and the minimised metrics:
// their width sets the client width of windows minimised afterwards.
BOOL WINAPI SystemParametersInfoA(UINT uiAction, UINT uiParam, PVOID pvParam, UINT fWinIni) {
  if (uiAction == SPI_GETWORKAREA) {
    if (!pvParam) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    *static_cast<RECT *>(pvParam) = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return TRUE;
  }
  auto *mm = static_cast<MINIMIZEDMETRICS *>(pvParam);
  if ((uiAction != SPI_GETMINIMIZEDMETRICS && uiAction != SPI_SETMINIMIZEDMETRICS) || !mm ||
      mm->cbSize != sizeof(MINIMIZEDMETRICS)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  int &width = w32::user::S().minimizedWidth;
  if (uiAction == SPI_GETMINIMIZEDMETRICS) {
    *mm = MINIMIZEDMETRICS{sizeof(MINIMIZEDMETRICS), width, 0, 0, 0};
    return TRUE;
  }
  if (mm->iWidth < 1 || mm->iWidth > 1024) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  width = mm->iWidth;
  return TRUE;
}

} // extern "C"
