// Registration of the standard control classes and the dialog class.
#pragma once

namespace w32::controls {
void RegisterStaticClass();
void RegisterButtonClass();
void RegisterDialogClass();
void RegisterMenuClass(); // the pop-up menu window
} // namespace w32::controls
