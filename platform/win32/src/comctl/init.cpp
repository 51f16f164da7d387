// The module's start-up and InitCommonControls(Ex): comctl registers its own window classes.
#include "comctl/comctl_classes.h"
#include "w32/system_classes.h"

#include <commctrl.h>

namespace {

// Registers the named classes that are missing (a program may have unregistered one).
void RegisterMissing(bool trackbar, bool tooltip) {
  WNDCLASSA wc;
  if (trackbar && !GetClassInfoA(nullptr, TRACKBAR_CLASSA, &wc)) w32::comctl::RegisterTrackbarClass();
  if (tooltip && !GetClassInfoA(nullptr, TOOLTIPS_CLASSA, &wc)) w32::comctl::RegisterTooltipClass();
}

void RegisterAll() {
  w32::comctl::RegisterTrackbarClass();
  w32::comctl::RegisterTooltipClass();
}

// The module's start-up, as the real one registers its classes when it is loaded: they join the
// system classes, so a dialog template naming the trackbar works without InitCommonControls. This
// object shares its file with InitCommonControls, which every program linking win32 is made to
// import (platform/win32/CMakeLists.txt), so it is linked whatever the link order.
[[maybe_unused]] const bool started = (w32::AddSystemClasses(&RegisterAll), true);

} // namespace

extern "C" {

void WINAPI InitCommonControls(void) { RegisterMissing(true, true); }

// Registers the classes that `dwICC` names (the trackbar with ICC_BAR_CLASSES, the tooltip with
// ICC_BAR_CLASSES, ICC_TAB_CLASSES or ICC_TREEVIEW_CLASSES); FALSE only for a bad argument.
BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX *picce) {
  if (!picce || picce->dwSize != sizeof(INITCOMMONCONTROLSEX)) return FALSE;
  RegisterMissing(picce->dwICC & ICC_BAR_CLASSES,
                  picce->dwICC & (ICC_BAR_CLASSES | ICC_TAB_CLASSES | ICC_TREEVIEW_CLASSES));
  return TRUE;
}

} // extern "C"
