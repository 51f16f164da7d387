/* Common controls: trackbar and tooltip. */
#ifndef KOLVANE_COMMCTRL_H
#define KOLVANE_COMMCTRL_H
#include "windows.h"

W32_BEGIN_DECLS

/* Initialisation */
typedef struct tagINITCOMMONCONTROLSEX {
  DWORD dwSize;
  DWORD dwICC;
} INITCOMMONCONTROLSEX, *LPINITCOMMONCONTROLSEX;

#define ICC_LISTVIEW_CLASSES 0x00000001
#define ICC_TREEVIEW_CLASSES 0x00000002
#define ICC_BAR_CLASSES 0x00000004
#define ICC_TAB_CLASSES 0x00000008
#define ICC_UPDOWN_CLASS 0x00000010
#define ICC_PROGRESS_CLASS 0x00000020
#define ICC_HOTKEY_CLASS 0x00000040
#define ICC_ANIMATE_CLASS 0x00000080
#define ICC_WIN95_CLASSES 0x000000FF

void WINAPI InitCommonControls(void);
BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX *picce);

/* Trackbar */
#define TRACKBAR_CLASSA "msctls_trackbar32"
#define TRACKBAR_CLASS TRACKBAR_CLASSA

#define TBS_AUTOTICKS 0x0001
#define TBS_VERT 0x0002
#define TBS_HORZ 0x0000
#define TBS_TOP 0x0004
#define TBS_BOTTOM 0x0000
#define TBS_LEFT 0x0004
#define TBS_RIGHT 0x0000
#define TBS_BOTH 0x0008
#define TBS_NOTICKS 0x0010
#define TBS_ENABLESELRANGE 0x0020
#define TBS_FIXEDLENGTH 0x0040
#define TBS_NOTHUMB 0x0080

#define TBM_GETPOS 0x0400
#define TBM_GETRANGEMIN 0x0401
#define TBM_GETRANGEMAX 0x0402
#define TBM_SETPOS 0x0405
#define TBM_SETRANGE 0x0406
#define TBM_SETRANGEMIN 0x0407
#define TBM_SETRANGEMAX 0x0408
#define TBM_SETPAGESIZE 0x0415
#define TBM_GETPAGESIZE 0x0416
#define TBM_SETLINESIZE 0x0417
#define TBM_GETLINESIZE 0x0418
#define TBM_GETTHUMBRECT 0x0419 /* lParam: RECT* filled with the thumb's client rectangle */

/* Scroll codes in the low word of WM_HSCROLL/WM_VSCROLL from a trackbar */
#define TB_LINEUP 0
#define TB_LINEDOWN 1
#define TB_PAGEUP 2
#define TB_PAGEDOWN 3
#define TB_THUMBPOSITION 4
#define TB_THUMBTRACK 5
#define TB_TOP 6
#define TB_BOTTOM 7
#define TB_ENDTRACK 8

/* WM_NOTIFY code from a trackbar whose own press has ended */
#define NM_RELEASEDCAPTURE ((UINT)-16)

/* Tooltip */
#define TOOLTIPS_CLASSA "tooltips_class32"
#define TOOLTIPS_CLASS TOOLTIPS_CLASSA

#define TTS_ALWAYSTIP 0x01
#define TTS_NOPREFIX 0x02

#define TTF_IDISHWND 0x0001
#define TTF_CENTERTIP 0x0002
#define TTF_RTLREADING 0x0004
#define TTF_SUBCLASS 0x0010

#define TTDT_AUTOMATIC 0
#define TTDT_RESHOW 1
#define TTDT_AUTOPOP 2
#define TTDT_INITIAL 3

#define TTM_ACTIVATE 0x0401       /* wParam: TRUE to activate */
#define TTM_SETDELAYTIME 0x0403   /* wParam: TTDT_*, lParam: milliseconds in the low word */
#define TTM_ADDTOOLA 0x0404       /* lParam: TTTOOLINFOA* */
#define TTM_DELTOOLA 0x0405       /* lParam: TTTOOLINFOA* (hwnd, uId) */
#define TTM_NEWTOOLRECTA 0x0406   /* lParam: TTTOOLINFOA* (hwnd, uId, rect) */
#define TTM_RELAYEVENT 0x0407     /* lParam: MSG* */
#define TTM_UPDATETIPTEXTA 0x040C /* lParam: TTTOOLINFOA* (hwnd, uId, lpszText) */
#define TTM_GETTOOLCOUNT 0x040D
#define TTM_POP 0x041C
#define TTM_ADDTOOL TTM_ADDTOOLA
#define TTM_DELTOOL TTM_DELTOOLA
#define TTM_NEWTOOLRECT TTM_NEWTOOLRECTA
#define TTM_UPDATETIPTEXT TTM_UPDATETIPTEXTA

typedef struct tagTOOLINFOA {
  UINT cbSize;
  UINT uFlags;
  HWND hwnd;
  UINT_PTR uId;
  RECT rect;
  HINSTANCE hinst;
  LPSTR lpszText;
  LPARAM lParam;
} TTTOOLINFOA, *PTOOLINFOA, *LPTTTOOLINFOA;
typedef TTTOOLINFOA TOOLINFOA;
typedef TTTOOLINFOA TTTOOLINFO;
typedef TTTOOLINFOA TOOLINFO;
typedef LPTTTOOLINFOA LPTOOLINFO;

/* The first version of the structure ends after lpszText; both sizes are accepted. */
#define TTTOOLINFOA_V1_SIZE (offsetof(TTTOOLINFOA, lpszText) + sizeof(LPSTR))

W32_END_DECLS

#endif
