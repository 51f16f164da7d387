/* Kernel services: strings, arithmetic, errors, time, program start, the Windows directory and
   loadable modules. */
#ifndef KOLVANE_WIN32_KERNEL_H
#define KOLVANE_WIN32_KERNEL_H
#include "types.h"

/* System error codes (GetLastError, registry results). */
#define ERROR_SUCCESS 0L
#define NO_ERROR 0L
#define ERROR_INVALID_FUNCTION 1L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_PATH_NOT_FOUND 3L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_NOT_ENOUGH_MEMORY 8L
#define ERROR_BAD_FORMAT 11L
#define ERROR_INVALID_DATA 13L
#define ERROR_OUTOFMEMORY 14L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_INSUFFICIENT_BUFFER 122L
#define ERROR_MOD_NOT_FOUND 126L
#define ERROR_PROC_NOT_FOUND 127L
#define ERROR_ALREADY_EXISTS 183L
#define ERROR_BAD_PATHNAME 161L
#define ERROR_MORE_DATA 234L
#define ERROR_NO_MORE_ITEMS 259L
#define ERROR_CANTREAD 1012L
#define ERROR_KEY_DELETED 1018L

typedef INT_PTR(WINAPI *FARPROC)(void);

typedef struct _SECURITY_ATTRIBUTES {
  DWORD nLength;
  LPVOID lpSecurityDescriptor;
  BOOL bInheritHandle;
} SECURITY_ATTRIBUTES, *PSECURITY_ATTRIBUTES, *LPSECURITY_ATTRIBUTES;

W32_BEGIN_DECLS

/* Strings. The copying forms write no more than their destination can take only where a size is
   given (lstrcpynA); lstrcpyA and lstrcatA trust the caller's buffer, as the real ones do. */
LPSTR WINAPI lstrcpyA(LPSTR lpString1, LPCSTR lpString2);
LPSTR WINAPI lstrcpynA(LPSTR lpString1, LPCSTR lpString2, int iMaxLength);
LPSTR WINAPI lstrcatA(LPSTR lpString1, LPCSTR lpString2);
int WINAPI lstrlenA(LPCSTR lpString);
int WINAPI lstrcmpA(LPCSTR lpString1, LPCSTR lpString2);
int WINAPI lstrcmpiA(LPCSTR lpString1, LPCSTR lpString2);

/* (nNumber * nNumerator) / nDenominator with a 64-bit intermediate, rounded half away from zero;
   -1 when nDenominator is 0 or the result does not fit an int. */
int WINAPI MulDiv(int nNumber, int nNumerator, int nDenominator);

DWORD WINAPI GetLastError(void);
void WINAPI SetLastError(DWORD dwErrCode);

DWORD WINAPI GetTickCount(void);
void WINAPI Sleep(DWORD dwMilliseconds);
void WINAPI OutputDebugStringA(LPCSTR lpOutputString);

/* Starts a program from a command line; never through a shell. */
UINT WINAPI WinExec(LPCSTR lpCmdLine, UINT uCmdShow);

UINT WINAPI GetWindowsDirectoryA(LPSTR lpBuffer, UINT uSize);

HMODULE WINAPI LoadLibraryA(LPCSTR lpLibFileName);
BOOL WINAPI FreeLibrary(HMODULE hLibModule);

/* The program's entry point, which the program defines; the platform's main calls it. */
int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nShowCmd);

W32_END_DECLS

#define lstrcpy lstrcpyA
#define lstrcpyn lstrcpynA
#define lstrcat lstrcatA
#define lstrlen lstrlenA
#define lstrcmp lstrcmpA
#define lstrcmpi lstrcmpiA
#define OutputDebugString OutputDebugStringA
#define GetWindowsDirectory GetWindowsDirectoryA
#define LoadLibrary LoadLibraryA

#endif
