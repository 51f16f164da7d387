/* Multibyte string functions of the C run-time. */
#ifndef KOLVANE_MBSTRING_H
#define KOLVANE_MBSTRING_H
#include "win32/types.h"

W32_BEGIN_DECLS
unsigned char *_mbsstr(const unsigned char *str, const unsigned char *substr);
W32_END_DECLS

#endif
