// Control containment.
#ifndef KOLVANE_AFXDISP_H
#define KOLVANE_AFXDISP_H
#include "afxwin.h"

// Kept for programs that host embedded controls; dialogs here hold system controls only, so
// there is nothing to enable.
void AFXAPI AfxEnableControlContainer();
#endif
