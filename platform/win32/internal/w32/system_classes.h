// The predefined window classes ("Static", "Button", "#32770", "msctls_trackbar32",
// "tooltips_class32"). The window manager calls this once, before its first class look-up.
#pragma once

namespace w32 {
void RegisterSystemClasses();
}
