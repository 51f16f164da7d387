// Window classes of the common controls, registered with the system classes.
#pragma once

namespace w32::comctl {
void RegisterTrackbarClass();
void RegisterTooltipClass();
} // namespace w32::comctl
