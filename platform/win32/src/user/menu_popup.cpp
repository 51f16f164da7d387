// Pop-up menus: TrackPopupMenu and the system menu opened from the caption.
#include "w32/menu_internal.h"

namespace w32 {

void ShowSystemMenu(HWND hwnd, POINT screen) {}

} // namespace w32
