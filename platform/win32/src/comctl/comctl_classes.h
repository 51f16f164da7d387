// Window classes of the common controls, registered by the module's start-up and initialisation.
#pragma once

namespace w32::comctl {
void RegisterTrackbarClass();
void RegisterTooltipClass();
} // namespace w32::comctl
