/* Resources of modules: finding and loading them, module handles and file names. */
#ifndef KOLVANE_WIN32_KERNEL_RESOURCES_H
#define KOLVANE_WIN32_KERNEL_RESOURCES_H
#include "types.h"

/* Predefined resource types. */
#define RT_CURSOR MAKEINTRESOURCEA(1)
#define RT_BITMAP MAKEINTRESOURCEA(2)
#define RT_ICON MAKEINTRESOURCEA(3)
#define RT_MENU MAKEINTRESOURCEA(4)
#define RT_DIALOG MAKEINTRESOURCEA(5)
#define RT_STRING MAKEINTRESOURCEA(6)
#define RT_ACCELERATOR MAKEINTRESOURCEA(9)
#define RT_GROUP_CURSOR MAKEINTRESOURCEA(12)
#define RT_GROUP_ICON MAKEINTRESOURCEA(14)
#define RT_VERSION MAKEINTRESOURCEA(16)

/* Language identifiers of resources. */
#define MAKELANGID(p, s) ((((WORD)(s)) << 10) | (WORD)(p))
#define PRIMARYLANGID(lgid) ((WORD)(lgid)&0x3ff)
#define SUBLANGID(lgid) ((WORD)(lgid) >> 10)
#define LANG_NEUTRAL 0x00
#define LANG_ENGLISH 0x09
#define LANG_GERMAN 0x07
#define SUBLANG_NEUTRAL 0x00
#define SUBLANG_DEFAULT 0x01
#define SUBLANG_ENGLISH_US 0x01
#define SUBLANG_GERMAN 0x01

W32_BEGIN_DECLS

/* A resource by name and type (ordinals by MAKEINTRESOURCE, strings case-insensitive, "#123" for
   ordinal 123) of any language; hModule NULL is the main module. */
HRSRC WINAPI FindResourceA(HMODULE hModule, LPCSTR lpName, LPCSTR lpType);
/* The same, preferring the given language, then the neutral one, then any. */
HRSRC WINAPI FindResourceExA(HMODULE hModule, LPCSTR lpType, LPCSTR lpName, WORD wLanguage);
/* The data of a resource stays valid while its module is loaded; LockResource gives its address. */
HGLOBAL WINAPI LoadResource(HMODULE hModule, HRSRC hResInfo);
LPVOID WINAPI LockResource(HGLOBAL hResData);
DWORD WINAPI SizeofResource(HMODULE hModule, HRSRC hResInfo);
BOOL WINAPI FreeResource(HGLOBAL hResData);

/* NULL names the main module; other names are matched against the file names of loaded modules. */
HMODULE WINAPI GetModuleHandleA(LPCSTR lpModuleName);
/* Copies at most nSize - 1 characters and a terminator; returns the length copied (nSize when
   the path was cut short). NULL is the program's own executable. */
DWORD WINAPI GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize);

W32_END_DECLS

#define FindResource FindResourceA
#define FindResourceEx FindResourceExA
#define GetModuleHandle GetModuleHandleA
#define GetModuleFileName GetModuleFileNameA

#endif
