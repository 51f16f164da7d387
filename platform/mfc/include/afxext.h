// Framework extensions: everything this program uses is in the core.
#ifndef KOLVANE_AFXEXT_H
#define KOLVANE_AFXEXT_H
#include "afxwin.h"
#endif
