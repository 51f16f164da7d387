/* Resources of the window manager: strings, icons and cursors. */
#ifndef KOLVANE_WIN32_USER_RESOURCES_H
#define KOLVANE_WIN32_USER_RESOURCES_H
#include "types.h"

/* Stock icons (LoadIconA with a NULL instance). */
#define IDI_APPLICATION MAKEINTRESOURCEA(32512)
#define IDI_HAND MAKEINTRESOURCEA(32513)
#define IDI_QUESTION MAKEINTRESOURCEA(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCEA(32515)
#define IDI_ASTERISK MAKEINTRESOURCEA(32516)
#define IDI_WARNING IDI_EXCLAMATION
#define IDI_ERROR IDI_HAND
#define IDI_INFORMATION IDI_ASTERISK

/* Stock cursors (LoadCursorA with a NULL instance). */
#define IDC_ARROW MAKEINTRESOURCEA(32512)
#define IDC_IBEAM MAKEINTRESOURCEA(32513)
#define IDC_WAIT MAKEINTRESOURCEA(32514)
#define IDC_HAND MAKEINTRESOURCEA(32649)

/* DrawIconEx flags. */
#define DI_MASK 0x0001
#define DI_IMAGE 0x0002
#define DI_NORMAL 0x0003
#define DI_COMPAT 0x0004
#define DI_DEFAULTSIZE 0x0008

W32_BEGIN_DECLS

/* Copies at most cchBufferMax - 1 characters (converted to Windows-1252) and a terminator and
   returns the number copied; 0 when the string is missing or empty, or cchBufferMax is 0. */
int WINAPI LoadStringA(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int cchBufferMax);

/* The image of the icon group nearest the standard icon size. Icons and cursors loaded from
   resources are shared: the same handle on every load, and destroying one changes nothing. */
HICON WINAPI LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName);
HCURSOR WINAPI LoadCursorA(HINSTANCE hInstance, LPCSTR lpCursorName);
/* A new icon of the caller's own, valid until DestroyIcon even after its source's module is freed. */
HICON WINAPI CopyIcon(HICON hIcon);
BOOL WINAPI DestroyIcon(HICON hIcon);
BOOL WINAPI DestroyCursor(HCURSOR hCursor);

/* Draws through the AND mask (SRCAND) and then the colour image (SRCINVERT), in the DC's
   coordinates and clip; sizes of 0 mean the icon's own size (DI_DEFAULTSIZE: the standard size). */
BOOL WINAPI DrawIcon(HDC hDC, int X, int Y, HICON hIcon);
BOOL WINAPI DrawIconEx(HDC hdc, int xLeft, int yTop, HICON hIcon, int cxWidth, int cyWidth, UINT istepIfAniCur,
                       HBRUSH hbrFlickerFreeDraw, UINT diFlags);

W32_END_DECLS

#define LoadString LoadStringA
#define LoadIcon LoadIconA
#define LoadCursor LoadCursorA

#endif
