// The predefined window classes, registered once on the window manager's first class look-up.
#include "w32/system_classes.h"
#include "comctl/comctl_classes.h"
#include "user/static_control.h"

namespace w32 {

void RegisterSystemClasses() {
  controls::RegisterStaticClass();
  controls::RegisterButtonClass();
  controls::RegisterDialogClass();
  controls::RegisterMenuClass();
  comctl::RegisterTrackbarClass();
  comctl::RegisterTooltipClass();
}

} // namespace w32
