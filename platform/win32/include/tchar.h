/* 8-bit text macros. */
#ifndef KOLVANE_TCHAR_H
#define KOLVANE_TCHAR_H
#define _T(x) x
#define _TEXT(x) x
#define TEXT(x) x
#endif
