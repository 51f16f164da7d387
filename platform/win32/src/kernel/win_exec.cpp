#include <windows.h>

extern "C" UINT WINAPI WinExec(LPCSTR lpCmdLine, UINT uCmdShow) { return ERROR_FILE_NOT_FOUND; }
