// System metrics of the classic look on a virtual 1024 x 768 screen.
#include "user/wm_state.h"
#include "windows.h"

extern "C" {

int WINAPI GetSystemMetrics(int index) {
  switch (index) {
  case SM_CXSCREEN: case SM_CXFULLSCREEN: return 1024;
  case SM_CYSCREEN: return 768;
  case SM_CYFULLSCREEN: return 768 - 18;
  case SM_CXVSCROLL: case SM_CYHSCROLL: return 16;
  case SM_CYCAPTION: return 18;
  case SM_CXBORDER: case SM_CYBORDER: return 1;
  case SM_CXDLGFRAME: case SM_CYDLGFRAME: return 3;
  case SM_CXFRAME: case SM_CYFRAME: return 4;
  case SM_CXEDGE: case SM_CYEDGE: return 2;
  case SM_CXICON: case SM_CYICON: case SM_CXCURSOR: case SM_CYCURSOR: return 32;
  case SM_CXSMICON: case SM_CYSMICON: return 16;
  case SM_CXSIZE: case SM_CYSIZE: return 16;
  case SM_CYMENU: return 18;
  case SM_CYSMCAPTION: return 15;
  case SM_CXMIN: case SM_CXMINTRACK: return 112;
  case SM_CYMIN: case SM_CYMINTRACK: return 27;
  case SM_CXDOUBLECLK: case SM_CYDOUBLECLK: return 4;
  case SM_CXICONSPACING: case SM_CYICONSPACING: return 75;
  // A minimised window is an icon with no frame: its client area is 36 high and, unless the
  // minimised metrics say otherwise, 36 wide.
  case SM_CXMINIMIZED: return w32::user::S().minimizedWidth;
  case SM_CYMINIMIZED: return 36;
  case SM_MOUSEPRESENT: case SM_MOUSEWHEELPRESENT: return 1;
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
