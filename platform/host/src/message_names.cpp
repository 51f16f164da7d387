// Symbolic names of the messages the platform knows, for the message log.
#include "host/message_log.h"

#include <strings.h>

namespace host {
namespace {

// One row of a name table. The names are string literals, so a pointer taken from a row stays good
// for the whole run and nobody has to free it.
struct Name {
  UINT msg;
  const char *name;
};

// Numbers below 0x0400, whose names do not depend on the window class. The BM_ and STM_ rows
// belong here for that reason: 0x00F1 is logged as BM_SETCHECK even when it goes to a window that
// is no button. The rows ascend for the reader's sake only, as the search does not rely on it. A
// row of 0x0400 or above would never be found here, because MessageName looks in this table for
// lower numbers only.
const Name kWindowMessages[] = {
    {0x0000, "WM_NULL"},
    {0x0001, "WM_CREATE"},
    {0x0002, "WM_DESTROY"},
    {0x0003, "WM_MOVE"},
    {0x0005, "WM_SIZE"},
    {0x0006, "WM_ACTIVATE"},
    {0x0007, "WM_SETFOCUS"},
    {0x0008, "WM_KILLFOCUS"},
    {0x000A, "WM_ENABLE"},
    {0x000B, "WM_SETREDRAW"},
    {0x000C, "WM_SETTEXT"},
    {0x000D, "WM_GETTEXT"},
    {0x000E, "WM_GETTEXTLENGTH"},
    {0x000F, "WM_PAINT"},
    {0x0010, "WM_CLOSE"},
    {0x0011, "WM_QUERYENDSESSION"},
    {0x0012, "WM_QUIT"},
    {0x0014, "WM_ERASEBKGND"},
    {0x0015, "WM_SYSCOLORCHANGE"},
    {0x0016, "WM_ENDSESSION"},
    {0x0018, "WM_SHOWWINDOW"},
    {0x0019, "WM_CTLCOLOR"},
    {0x001A, "WM_SETTINGCHANGE"},
    {0x001C, "WM_ACTIVATEAPP"},
    {0x001F, "WM_CANCELMODE"},
    {0x0020, "WM_SETCURSOR"},
    {0x0021, "WM_MOUSEACTIVATE"},
    {0x0022, "WM_CHILDACTIVATE"},
    {0x0024, "WM_GETMINMAXINFO"},
    {0x0026, "WM_PAINTICON"},
    {0x0027, "WM_ICONERASEBKGND"},
    {0x0028, "WM_NEXTDLGCTL"},
    {0x002B, "WM_DRAWITEM"},
    {0x002C, "WM_MEASUREITEM"},
    {0x002D, "WM_DELETEITEM"},
    {0x0030, "WM_SETFONT"},
    {0x0031, "WM_GETFONT"},
    {0x0037, "WM_QUERYDRAGICON"},
    {0x0046, "WM_WINDOWPOSCHANGING"},
    {0x0047, "WM_WINDOWPOSCHANGED"},
    {0x004E, "WM_NOTIFY"},
    {0x0053, "WM_HELP"},
    {0x0055, "WM_NOTIFYFORMAT"},
    {0x007B, "WM_CONTEXTMENU"},
    {0x007C, "WM_STYLECHANGING"},
    {0x007D, "WM_STYLECHANGED"},
    {0x007E, "WM_DISPLAYCHANGE"},
    {0x007F, "WM_GETICON"},
    {0x0080, "WM_SETICON"},
    {0x0081, "WM_NCCREATE"},
    {0x0082, "WM_NCDESTROY"},
    {0x0083, "WM_NCCALCSIZE"},
    {0x0084, "WM_NCHITTEST"},
    {0x0085, "WM_NCPAINT"},
    {0x0086, "WM_NCACTIVATE"},
    {0x0087, "WM_GETDLGCODE"},
    {0x00A0, "WM_NCMOUSEMOVE"},
    {0x00A1, "WM_NCLBUTTONDOWN"},
    {0x00A2, "WM_NCLBUTTONUP"},
    {0x00A3, "WM_NCLBUTTONDBLCLK"},
    {0x00A4, "WM_NCRBUTTONDOWN"},
    {0x00A5, "WM_NCRBUTTONUP"},
    {0x00A6, "WM_NCRBUTTONDBLCLK"},
    {0x00A7, "WM_NCMBUTTONDOWN"},
    {0x00A8, "WM_NCMBUTTONUP"},
    {0x00F0, "BM_GETCHECK"},
    {0x00F1, "BM_SETCHECK"},
    {0x00F2, "BM_GETSTATE"},
    {0x00F3, "BM_SETSTATE"},
    {0x00F4, "BM_SETSTYLE"},
    {0x00F5, "BM_CLICK"},
    {0x00F6, "BM_GETIMAGE"},
    {0x00F7, "BM_SETIMAGE"},
    {0x00F8, "BM_SETDONTCLICK"},
    {0x0100, "WM_KEYDOWN"},
    {0x0101, "WM_KEYUP"},
    {0x0102, "WM_CHAR"},
    {0x0103, "WM_DEADCHAR"},
    {0x0104, "WM_SYSKEYDOWN"},
    {0x0105, "WM_SYSKEYUP"},
    {0x0106, "WM_SYSCHAR"},
    {0x0107, "WM_SYSDEADCHAR"},
    {0x0110, "WM_INITDIALOG"},
    {0x0111, "WM_COMMAND"},
    {0x0112, "WM_SYSCOMMAND"},
    {0x0113, "WM_TIMER"},
    {0x0114, "WM_HSCROLL"},
    {0x0115, "WM_VSCROLL"},
    {0x0116, "WM_INITMENU"},
    {0x0117, "WM_INITMENUPOPUP"},
    {0x011F, "WM_MENUSELECT"},
    {0x0120, "WM_MENUCHAR"},
    {0x0121, "WM_ENTERIDLE"},
    {0x0125, "WM_UNINITMENUPOPUP"},
    {0x0127, "WM_CHANGEUISTATE"},
    {0x0128, "WM_UPDATEUISTATE"},
    {0x0129, "WM_QUERYUISTATE"},
    {0x0132, "WM_CTLCOLORMSGBOX"},
    {0x0133, "WM_CTLCOLOREDIT"},
    {0x0134, "WM_CTLCOLORLISTBOX"},
    {0x0135, "WM_CTLCOLORBTN"},
    {0x0136, "WM_CTLCOLORDLG"},
    {0x0137, "WM_CTLCOLORSCROLLBAR"},
    {0x0138, "WM_CTLCOLORSTATIC"},
    {0x0170, "STM_SETICON"},
    {0x0171, "STM_GETICON"},
    {0x0172, "STM_SETIMAGE"},
    {0x0173, "STM_GETIMAGE"},
    {0x0200, "WM_MOUSEMOVE"},
    {0x0201, "WM_LBUTTONDOWN"},
    {0x0202, "WM_LBUTTONUP"},
    {0x0203, "WM_LBUTTONDBLCLK"},
    {0x0204, "WM_RBUTTONDOWN"},
    {0x0205, "WM_RBUTTONUP"},
    {0x0206, "WM_RBUTTONDBLCLK"},
    {0x0207, "WM_MBUTTONDOWN"},
    {0x0208, "WM_MBUTTONUP"},
    {0x0209, "WM_MBUTTONDBLCLK"},
    {0x020A, "WM_MOUSEWHEEL"},
    {0x0210, "WM_PARENTNOTIFY"},
    {0x0211, "WM_ENTERMENULOOP"},
    {0x0212, "WM_EXITMENULOOP"},
    {0x0215, "WM_CAPTURECHANGED"},
    {0x0216, "WM_MOVING"},
    {0x0231, "WM_ENTERSIZEMOVE"},
    {0x0232, "WM_EXITSIZEMOVE"},
    {0x02A1, "WM_MOUSEHOVER"},
    {0x02A3, "WM_MOUSELEAVE"},
    {0x0317, "WM_PRINT"},
    {0x0318, "WM_PRINTCLIENT"},
};

// Class-specific messages, WM_USER (0x0400) and up.
const Name kTrackbarMessages[] = {
    {0x0400, "TBM_GETPOS"},         {0x0401, "TBM_GETRANGEMIN"},    {0x0402, "TBM_GETRANGEMAX"},
    {0x0403, "TBM_GETTIC"},         {0x0404, "TBM_SETTIC"},         {0x0405, "TBM_SETPOS"},
    {0x0406, "TBM_SETRANGE"},       {0x0407, "TBM_SETRANGEMIN"},    {0x0408, "TBM_SETRANGEMAX"},
    {0x0409, "TBM_CLEARTICS"},      {0x040A, "TBM_SETSEL"},         {0x040B, "TBM_SETSELSTART"},
    {0x040C, "TBM_SETSELEND"},      {0x040E, "TBM_GETPTICS"},       {0x040F, "TBM_GETTICPOS"},
    {0x0410, "TBM_GETNUMTICS"},     {0x0411, "TBM_GETSELSTART"},    {0x0412, "TBM_GETSELEND"},
    {0x0413, "TBM_CLEARSEL"},       {0x0414, "TBM_SETTICFREQ"},     {0x0415, "TBM_SETPAGESIZE"},
    {0x0416, "TBM_GETPAGESIZE"},    {0x0417, "TBM_SETLINESIZE"},    {0x0418, "TBM_GETLINESIZE"},
    {0x0419, "TBM_GETTHUMBRECT"},   {0x041A, "TBM_GETCHANNELRECT"}, {0x041B, "TBM_SETTHUMBLENGTH"},
    {0x041C, "TBM_GETTHUMBLENGTH"}, {0x041D, "TBM_SETTOOLTIPS"},    {0x041E, "TBM_GETTOOLTIPS"},
    {0x041F, "TBM_SETTIPSIDE"},     {0x0420, "TBM_SETBUDDY"},       {0x0421, "TBM_GETBUDDY"},
};

// These numbers overlap the trackbar's with other meanings: 0x0405 is TTM_DELTOOLA here and
// TBM_SETPOS there, so the two tables cannot be merged. Gaps are harmless: 0x0402 has no row, so
// the log shows it as a number.
const Name kTooltipMessages[] = {
    {0x0401, "TTM_ACTIVATE"},        {0x0403, "TTM_SETDELAYTIME"},    {0x0404, "TTM_ADDTOOLA"},
    {0x0405, "TTM_DELTOOLA"},        {0x0406, "TTM_NEWTOOLRECTA"},    {0x0407, "TTM_RELAYEVENT"},
    {0x0408, "TTM_GETTOOLINFOA"},    {0x0409, "TTM_SETTOOLINFOA"},    {0x040A, "TTM_HITTESTA"},
    {0x040B, "TTM_GETTEXTA"},        {0x040C, "TTM_UPDATETIPTEXTA"},  {0x040D, "TTM_GETTOOLCOUNT"},
    {0x040E, "TTM_ENUMTOOLSA"},      {0x040F, "TTM_GETCURRENTTOOLA"}, {0x0410, "TTM_WINDOWFROMPOINT"},
    {0x0411, "TTM_TRACKACTIVATE"},   {0x0412, "TTM_TRACKPOSITION"},   {0x0413, "TTM_SETTIPBKCOLOR"},
    {0x0414, "TTM_SETTIPTEXTCOLOR"}, {0x0415, "TTM_GETDELAYTIME"},    {0x0416, "TTM_GETTIPBKCOLOR"},
    {0x0417, "TTM_GETTIPTEXTCOLOR"}, {0x0418, "TTM_SETMAXTIPWIDTH"},  {0x0419, "TTM_GETMAXTIPWIDTH"},
    {0x041A, "TTM_SETMARGIN"},       {0x041B, "TTM_GETMARGIN"},       {0x041C, "TTM_POP"},
    {0x041D, "TTM_UPDATE"},
};

// Takes the table by reference to an array, so the compiler works out N and a new row needs no
// count kept in step. A plain pointer would not compile here.
template <size_t N> const char *Find(const Name (&table)[N], UINT msg) {
  // Goes through the rows in order and stops at the first match, so if a number were listed twice
  // the later row would never show.
  for (const Name &n : table)
    if (n.msg == msg) return n.name;
  // Null means "no name known" rather than an error: FormatMessageLine then prints the number
  // itself, 0x0004 for message 4.
  return nullptr;
}

// Window class names do not depend on case, so "MSCTLS_TRACKBAR32" matches too. A null a simply
// matches nothing, but b goes straight to strcasecmp and must be a real string.
bool SameClass(const char *a, const char *b) { return a && strcasecmp(a, b) == 0; }

} // namespace

// From 0x0400 up each window class gives the numbers its own meaning, so the class decides the
// name: 0x0401 is TBM_GETRANGEMIN for a trackbar, TTM_ACTIVATE for a tooltip and null for any
// other class.
const char *MessageName(UINT msg, const char *className) {
  // Must come before the class checks: a trackbar also gets messages such as WM_PAINT (0x000F),
  // which its own table does not hold. The class name is not looked at here, so it may be null.
  if (msg < 0x0400) return Find(kWindowMessages, msg);
  // The whole name has to match, so a control registered under a name of its own is logged by
  // number even if it behaves as a trackbar.
  if (SameClass(className, "msctls_trackbar32")) return Find(kTrackbarMessages, msg);
  if (SameClass(className, "tooltips_class32")) return Find(kTooltipMessages, msg);
  // Also reached when there is no live window, as FormatMessageLine then passes an empty class
  // name, which equals neither of the two.
  return nullptr;
}

} // namespace host
