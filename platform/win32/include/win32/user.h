/*
 * Supplies the base types and declares nothing of its own.
 */
#ifndef KOLVANE_WIN32_USER_H
#define KOLVANE_WIN32_USER_H
#include "types.h"

W32_BEGIN_DECLS

W32_END_DECLS

#endif
