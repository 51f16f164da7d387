// Framework extensions. A program includes this as usual; what it uses of the framework is in afxwin.h.
#ifndef KOLVANE_AFXEXT_H
#define KOLVANE_AFXEXT_H
#include "afxwin.h"
#endif
