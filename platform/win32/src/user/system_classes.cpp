// The predefined window classes, registered once on the window manager's first class look-up.
#include "w32/system_classes.h"

namespace w32 {

void RegisterSystemClasses() {}

} // namespace w32
