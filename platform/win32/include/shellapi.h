/* Shell: opening documents and addresses. */
#ifndef KOLVANE_SHELLAPI_H
#define KOLVANE_SHELLAPI_H
#include "windows.h"

/* Results of ShellExecute at or below 32. */
#define SE_ERR_FNF 2
#define SE_ERR_PNF 3
#define SE_ERR_ACCESSDENIED 5
#define SE_ERR_OOM 8
/* The highest failure code. Callers cast the returned HINSTANCE to an integer and take only values
   above 32 as success: 33 passes, 32 does not. It is no real module handle. */
#define SE_ERR_DLLNOTFOUND 32
#define SE_ERR_SHARE 26
#define SE_ERR_ASSOCINCOMPLETE 27
#define SE_ERR_DDETIMEOUT 28
#define SE_ERR_DDEFAIL 29
#define SE_ERR_DDEBUSY 30
#define SE_ERR_NOASSOC 31

W32_BEGIN_DECLS

HINSTANCE WINAPI ShellExecuteA(HWND hwnd, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters, LPCSTR lpDirectory,
                               INT nShowCmd);

W32_END_DECLS

#define ShellExecute ShellExecuteA

#endif
