/*
 * Holds the error code per thread, so threads never overwrite each other's.
 */
#include <windows.h>

namespace {
thread_local DWORD g_lastError = 0;
}

extern "C" DWORD WINAPI GetLastError(void) { return g_lastError; }
extern "C" void WINAPI SetLastError(DWORD dwErrCode) { g_lastError = dwErrCode; }
