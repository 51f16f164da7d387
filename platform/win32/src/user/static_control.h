// Registration of the classes user itself provides: static, button, dialog and the pop-up menu.
#pragma once

namespace w32::controls {
void RegisterStaticClass();
void RegisterButtonClass();
void RegisterDialogClass();
void RegisterMenuClass(); // the pop-up menu window
} // namespace w32::controls
