/* Shell: opening documents and addresses. */
#ifndef KOLVANE_SHELLAPI_H
#define KOLVANE_SHELLAPI_H
#include "windows.h"

W32_BEGIN_DECLS

W32_END_DECLS

#endif
