// The system colours: the classic "Windows Standard" scheme, in one table.
#include "windows.h"

namespace {

// COLORREF values, 0x00BBGGRR. COLOR_3DLIGHT is DFDFDF, a step between the face and the highlight,
// so that sunken and raised 3-D edges keep their two-tone look on the grey face.
constexpr COLORREF kColors[] = {
    /* COLOR_SCROLLBAR               0 */ RGB(0xC0, 0xC0, 0xC0),
    /* COLOR_BACKGROUND              1 */ RGB(0x00, 0x80, 0x80),
    /* COLOR_ACTIVECAPTION           2 */ RGB(0x00, 0x00, 0x80),
    /* COLOR_INACTIVECAPTION         3 */ RGB(0x80, 0x80, 0x80),
    /* COLOR_MENU                    4 */ RGB(0xC0, 0xC0, 0xC0),
    /* COLOR_WINDOW                  5 */ RGB(0xFF, 0xFF, 0xFF),
    /* COLOR_WINDOWFRAME             6 */ RGB(0x00, 0x00, 0x00),
    /* COLOR_MENUTEXT                7 */ RGB(0x00, 0x00, 0x00),
    /* COLOR_WINDOWTEXT              8 */ RGB(0x00, 0x00, 0x00),
    /* COLOR_CAPTIONTEXT             9 */ RGB(0xFF, 0xFF, 0xFF),
    /* COLOR_ACTIVEBORDER           10 */ RGB(0xC0, 0xC0, 0xC0),
    /* COLOR_INACTIVEBORDER         11 */ RGB(0xC0, 0xC0, 0xC0),
    /* COLOR_APPWORKSPACE           12 */ RGB(0x80, 0x80, 0x80),
    /* COLOR_HIGHLIGHT              13 */ RGB(0x00, 0x00, 0x80),
    /* COLOR_HIGHLIGHTTEXT          14 */ RGB(0xFF, 0xFF, 0xFF),
    /* COLOR_BTNFACE                15 */ RGB(0xC0, 0xC0, 0xC0),
    /* COLOR_BTNSHADOW              16 */ RGB(0x80, 0x80, 0x80),
    /* COLOR_GRAYTEXT               17 */ RGB(0x80, 0x80, 0x80),
    /* COLOR_BTNTEXT                18 */ RGB(0x00, 0x00, 0x00),
    /* COLOR_INACTIVECAPTIONTEXT    19 */ RGB(0xC0, 0xC0, 0xC0),
    /* COLOR_BTNHIGHLIGHT           20 */ RGB(0xFF, 0xFF, 0xFF),
    /* COLOR_3DDKSHADOW             21 */ RGB(0x00, 0x00, 0x00),
    /* COLOR_3DLIGHT                22 */ RGB(0xDF, 0xDF, 0xDF),
    /* COLOR_INFOTEXT               23 */ RGB(0x00, 0x00, 0x00),
    /* COLOR_INFOBK                 24 */ RGB(0xFF, 0xFF, 0xE1),
    /* (unused)                     25 */ RGB(0xB5, 0xB5, 0xB5),
    /* COLOR_HOTLIGHT               26 */ RGB(0x00, 0x00, 0xFF),
    /* COLOR_GRADIENTACTIVECAPTION  27 */ RGB(0x10, 0x84, 0xD0),
    /* COLOR_GRADIENTINACTIVECAPTION 28 */ RGB(0xB5, 0xB5, 0xB5),
    /* COLOR_MENUHILIGHT            29 */ RGB(0x00, 0x00, 0x80),
    /* COLOR_MENUBAR                30 */ RGB(0xC0, 0xC0, 0xC0),
};

} // namespace

extern "C" {

// 0 for an index outside the table.
DWORD WINAPI GetSysColor(int index) {
  if (index < 0 || size_t(index) >= sizeof kColors / sizeof kColors[0]) return 0;
  return kColors[index];
}

} // extern "C"
