// The framework's core: objects, strings, geometry, message maps, windows, device contexts and
// GDI objects, menus, dialogs and the application.
#ifndef KOLVANE_AFXWIN_H
#define KOLVANE_AFXWIN_H

#include <windows.h>
#include <tchar.h>

#include "afx/base.h"
#include "afx/geometry.h"
#include "afx/cstring.h"
#include "afx/msgmap.h"
#include "afx/gdi.h"
#include "afx/menu.h"
#include "afx/wnd.h"
#include "afx/dialog.h"
#include "afx/app.h"

#endif
