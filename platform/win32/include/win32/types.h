/* Base types, handles, structures and macros of the Win32 subset (8-bit forms). */
#ifndef KOLVANE_WIN32_TYPES_H
#define KOLVANE_WIN32_TYPES_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
/* C linkage keeps function names unmangled, so C and C++ callers link to the same symbols; in C
   these macros expand to nothing. */
#define W32_EXTERN_C extern "C"
#define W32_BEGIN_DECLS extern "C" {
#define W32_END_DECLS }
#else
#define W32_EXTERN_C
#define W32_BEGIN_DECLS
#define W32_END_DECLS
#endif

/* Calling conventions have no meaning on this platform. */
#define WINAPI
#define CALLBACK
#define APIENTRY
#define WINUSERAPI
#define WINGDIAPI
#define CONST const
#define VOID void

#ifndef FALSE
#define FALSE 0
#endif
#ifndef TRUE
#define TRUE 1
#endif
#ifndef NULL
#define NULL 0
#endif
#define MAX_PATH 260

typedef int BOOL;
typedef unsigned char BYTE;
typedef unsigned short WORD;
/* Fixed at 32 bits, because unsigned long is 64 bits wide on LP64 systems and would change
   structure layouts. */
typedef uint32_t DWORD;
typedef unsigned int UINT;
typedef int INT;
typedef int32_t LONG; /* 32 bits, as on the real platform */
typedef uint32_t ULONG;
typedef short SHORT;
typedef unsigned short USHORT;
typedef char CHAR;
typedef unsigned char UCHAR;
/* A UTF-16 code unit; wchar_t may be 32 bits wide, so a wide string literal is not necessarily an
   LPCWSTR. */
typedef uint16_t WCHAR;
typedef char TCHAR;
typedef BYTE BOOLEAN;
typedef float FLOAT;
typedef int64_t LONGLONG;
typedef uint64_t ULONGLONG;

typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
typedef ULONG_PTR DWORD_PTR;
typedef ULONG_PTR SIZE_T;

/* Pointer-sized, so a message can carry a handle or an address in either parameter without losing
   its upper half. */
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;

typedef void *PVOID, *LPVOID;
typedef const void *LPCVOID;
typedef CHAR *LPSTR, *PSTR;
typedef const CHAR *LPCSTR, *PCSTR;
typedef LPSTR LPTSTR;
typedef LPCSTR LPCTSTR;
typedef const WCHAR *LPCWSTR;
typedef WCHAR *LPWSTR;
typedef BYTE *LPBYTE, *PBYTE;
typedef const BYTE *LPCBYTE;
typedef DWORD *LPDWORD, *PDWORD;
typedef WORD *LPWORD;
typedef LONG *LPLONG, *PLONG;
typedef int *LPINT;
typedef BOOL *LPBOOL;

typedef WORD ATOM;
typedef DWORD COLORREF;
typedef DWORD *LPCOLORREF;
typedef LONG HRESULT;
typedef LONG LSTATUS;

/* Handles are opaque pointer-sized values; the platform checks their type and age on use. */
#define DECLARE_HANDLE(name) \
  struct name##__ {          \
    int unused;              \
  };                         \
  typedef struct name##__ *name
typedef void *HANDLE;
/* Each use creates its own structure type, so passing an HMENU where an HWND is expected does not
   compile in C++. HANDLE and its aliases are void pointers and give up that check. */
DECLARE_HANDLE(HWND);
DECLARE_HANDLE(HINSTANCE);
DECLARE_HANDLE(HMENU);
DECLARE_HANDLE(HICON);
DECLARE_HANDLE(HDC);
DECLARE_HANDLE(HBITMAP);
DECLARE_HANDLE(HBRUSH);
DECLARE_HANDLE(HPEN);
DECLARE_HANDLE(HFONT);
DECLARE_HANDLE(HRGN);
DECLARE_HANDLE(HRSRC);
DECLARE_HANDLE(HKEY);
DECLARE_HANDLE(HACCEL);
typedef HANDLE HGDIOBJ;
typedef HICON HCURSOR;
typedef HINSTANCE HMODULE;
typedef HANDLE HGLOBAL;
typedef HKEY *PHKEY;

typedef struct tagPOINT {
  LONG x;
  LONG y;
} POINT, *PPOINT, *LPPOINT;

typedef struct tagSIZE {
  LONG cx;
  LONG cy;
} SIZE, *PSIZE, *LPSIZE;

typedef struct tagRECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
} RECT, *PRECT, *LPRECT;
typedef const RECT *LPCRECT;

typedef struct tagPOINTS {
  SHORT x;
  SHORT y;
} POINTS;

#define LOBYTE(w) ((BYTE)(((DWORD_PTR)(w)) & 0xff))
#define HIBYTE(w) ((BYTE)((((DWORD_PTR)(w)) >> 8) & 0xff))
/* The result is unsigned: a coordinate of -1 packed as 0xFFFF comes back as 65535 unless it is
   cast to SHORT. */
#define LOWORD(l) ((WORD)(((DWORD_PTR)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((DWORD_PTR)(l)) >> 16) & 0xffff))
#define MAKEWORD(a, b) ((WORD)(((BYTE)(((DWORD_PTR)(a)) & 0xff)) | ((WORD)((BYTE)(((DWORD_PTR)(b)) & 0xff))) << 8))
#define MAKELONG(a, b) \
  ((LONG)(((WORD)(((DWORD_PTR)(a)) & 0xffff)) | ((DWORD)((WORD)(((DWORD_PTR)(b)) & 0xffff))) << 16))
/* The step through DWORD prevents sign extension on 64-bit builds: MAKEWPARAM(0, 0x8000) gives
   0x80000000, not 0xFFFFFFFF80000000. */
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
#define MAKELRESULT(l, h) ((LRESULT)(DWORD)MAKELONG(l, h))

/* Red is the lowest byte, so RGB(255, 128, 0) is 0x000080FF. Components are cut to 8 bits, so 256
   becomes 0. */
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(rgb) (LOBYTE(rgb))
#define GetGValue(rgb) (LOBYTE(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) (LOBYTE((rgb) >> 16))

/* The id travels as a pointer with nothing above its low 16 bits; test with IS_INTRESOURCE before
   reading such a value as a string. NULL passes that test too. */
#define MAKEINTRESOURCEA(i) ((LPSTR)((ULONG_PTR)((WORD)(i))))
#define MAKEINTRESOURCE MAKEINTRESOURCEA
#define IS_INTRESOURCE(p) ((((ULONG_PTR)(p)) >> 16) == 0)

#define UNREFERENCED_PARAMETER(p) (void)(p)

#endif
