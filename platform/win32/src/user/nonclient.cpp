// The non-client frame of the classic look: borders, caption with small icon, text and close box.
#include "user/wm_state.h"

#include <algorithm>

namespace w32::user {

namespace {

// Works out from the style bits how much of a window its frame takes, then places, hit-tests and
// paints the frame parts from that one result. FrameFor gives border width and caption height;
// FrameOf applies it to a live window. The client, close box and icon rectangles derive from it,
// and NonClientHitTest and PaintFrame share them, so a click lands on what was drawn. These parts
// are in window coordinates, with the window's top left at 0,0.
bool HasModalFrame(DWORD style, DWORD exStyle, const WindowClass *cls) {
  if (exStyle & WS_EX_DLGMODALFRAME) return true;
  // The dialog class takes its template's modal frame bit as the frame itself.
  return cls && cls->name == "#32770" && (style & 0x80L /* DS_MODALFRAME */);
}

Frame FrameFor(DWORD style, DWORD exStyle, const WindowClass *cls) {
  Frame f;
  // The widest style wins. WS_CAPTION contains WS_DLGFRAME, so the sizing frame has to be tested
  // first or a captioned sizable window would get the dialog border.
  if (style & WS_THICKFRAME)
    f.border = GetSystemMetrics(SM_CXFRAME);
  else if ((style & WS_DLGFRAME) || HasModalFrame(style, exStyle, cls))
    f.border = GetSystemMetrics(SM_CXDLGFRAME);
  else if (style & WS_BORDER)
    f.border = GetSystemMetrics(SM_CXBORDER);
  if (exStyle & WS_EX_CLIENTEDGE) f.border += GetSystemMetrics(SM_CXEDGE);
  if (exStyle & WS_EX_STATICEDGE) f.border += GetSystemMetrics(SM_CXBORDER);
  // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME; either alone is only a border, so both must
  // be set.
  if ((style & WS_CAPTION) == WS_CAPTION) f.caption = GetSystemMetrics(SM_CYCAPTION);
  return f;
}

// A frame too small for a part leaves that part out (FillRect would fill an inverted box).
void Fill(HDC dc, int l, int t, int r, int b, int color) {
  RECT rc{l, t, r, b};
  if (r > l && b > t) FillRect(dc, &rc, GetSysColorBrush(color));
}

// Two-tone raised edge: `tl` on top and left, `br` on bottom and right, one pixel wide.
void Edge(HDC dc, const RECT &r, int tl, int br) {
  // The top and left strips stop one pixel short, which leaves the top right and bottom left
  // corners to `br`.
  Fill(dc, r.left, r.top, r.right - 1, r.top + 1, tl);
  Fill(dc, r.left, r.top, r.left + 1, r.bottom - 1, tl);
  Fill(dc, r.left, r.bottom - 1, r.right, r.bottom, br);
  Fill(dc, r.right - 1, r.top, r.right, r.bottom, br);
}

void DrawCloseBox(HDC dc, const RECT &r) {
  Fill(dc, r.left, r.top, r.right, r.bottom, COLOR_BTNFACE);
  Edge(dc, r, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
  RECT in{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  Edge(dc, in, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
  // An X of two-pixel strokes, centred.
  int size = std::min(r.right - r.left, r.bottom - r.top) - 7;
  if (size < 2) return;
  // The doubled strokes make the X size + 1 wide, hence the extra -1. A 16 by 14 box gives size 7,
  // x offset 4 and y offset 3: columns 4 to 11, rows 3 to 9.
  int x0 = r.left + (r.right - r.left - size - 1) / 2, y0 = r.top + (r.bottom - r.top - size) / 2;
  COLORREF ink = GetSysColor(COLOR_BTNTEXT);
  for (int i = 0; i < size; ++i) {
    SetPixelV(dc, x0 + i, y0 + i, ink);
    SetPixelV(dc, x0 + i + 1, y0 + i, ink);
    SetPixelV(dc, x0 + size - 1 - i, y0 + i, ink);
    SetPixelV(dc, x0 + size - i, y0 + i, ink);
  }
}

} // namespace

Frame FrameOf(const Window *w) {
  // Without a frame, the client area of a minimised window is its whole rectangle, and it has no
  // close box or icon.
  if (w->minimized) return {};
  return FrameFor(w->style, w->exStyle, w->cls);
}

RECT ClientFromWindowRect(const Window *w, const RECT &r) {
  Frame f = FrameOf(w);
  RECT c{r.left + f.border, r.top + f.border + f.caption, r.right - f.border, r.bottom - f.border};
  // A window smaller than its frame gets an empty client area, not an inverted one: width 6 with
  // border 4 gives left 4 and right 2, raised to 4.
  c.right = std::max(c.right, c.left);
  c.bottom = std::max(c.bottom, c.top);
  return c;
}

RECT CloseBoxRect(const Window *w) {
  Frame f = FrameOf(w);
  if (!f.caption || !(w->style & WS_SYSMENU)) return {};
  int width = w->rect.right - w->rect.left;
  int bw = GetSystemMetrics(SM_CXSIZE), bh = f.caption - 4;
  // Two pixels stay free above, below and to the right. With width 200, border 4, caption 18 and a
  // box 18 wide, this is 176,6 to 194,20.
  return {width - f.border - 2 - bw, f.border + 2, width - f.border - 2, f.border + 2 + bh};
}

RECT IconRect(const Window *w) {
  Frame f = FrameOf(w);
  if (!f.caption || !(w->style & WS_SYSMENU)) return {};
  int s = GetSystemMetrics(SM_CXSMICON);
  int top = f.border + (f.caption - s) / 2;
  return {f.border + 1, top, f.border + 1 + s, top + s};
}

// Answers by the frame's geometry, whatever the window region (a point outside it never reaches
// the window as pointer input); a minimised window is all caption, so that a click on it is the
// window manager's.
LRESULT NonClientHitTest(Window *w, POINT screen) {
  POINT o = WindowOriginScreen(w);
  POINT p{screen.x - o.x, screen.y - o.y};
  int width = w->rect.right - w->rect.left, height = w->rect.bottom - w->rect.top;
  if (p.x < 0 || p.y < 0 || p.x >= width || p.y >= height) return HTNOWHERE;
  if (w->minimized) return HTCAPTION;
  if (PtInRect(&w->client, p)) return HTCLIENT;
  Frame f = FrameOf(w);
  if (f.caption && p.y >= f.border && p.y < f.border + f.caption && p.x >= f.border && p.x < width - f.border) {
    RECT close = CloseBoxRect(w), icon = IconRect(w);
    if (PtInRect(&close, p)) return HTCLOSE;
    // The icon's zone is the full caption height and reaches from the border to one pixel past the
    // icon.
    if (p.x < icon.right + 1 && (w->style & WS_SYSMENU)) return HTSYSMENU;
    return HTCAPTION;
  }
  return HTBORDER;
}

void PaintFrame(HWND hwnd) {
  Window *w = W(hwnd);
  if (!w || w->minimized) return;
  Frame f = FrameOf(w);
  if (!f.border && !f.caption) return;
  HDC dc = GetWindowDC(hwnd);
  if (!dc) return;
  int width = w->rect.right - w->rect.left, height = w->rect.bottom - w->rect.top;
  RECT outer{0, 0, width, height};
  // These widths must match what FrameFor added for the same styles, since the rest of the border
  // is taken as the outer frame. Border 5 with a client edge leaves 3: two raised rings and one
  // face-coloured ring.
  int edge = (w->exStyle & WS_EX_CLIENTEDGE) ? 2 : (w->exStyle & WS_EX_STATICEDGE) ? 1 : 0;
  int frame = f.border - edge;
  if (frame == 1) {
    FrameRect(dc, &outer, GetSysColorBrush(COLOR_WINDOWFRAME));
  } else if (frame >= 2) {
    Edge(dc, outer, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
    RECT in{1, 1, width - 1, height - 1};
    Edge(dc, in, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
    for (int i = 2; i < frame; ++i) {
      RECT ring{i, i, width - i, height - i};
      FrameRect(dc, &ring, GetSysColorBrush(COLOR_BTNFACE));
    }
  }
  if (edge) {
    RECT r{frame, frame + f.caption, width - frame, height - frame};
    if (edge == 2) {
      // Shadow on the top and left turns the raised edge into a sunken one.
      Edge(dc, r, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
      RECT in{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
      Edge(dc, in, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
    } else {
      Edge(dc, r, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
    }
  }
  if (f.caption) {
    bool active = w->ncActive;
    RECT cap{f.border, f.border, width - f.border, f.border + f.caption};
    Fill(dc, cap.left, cap.top, cap.right, cap.bottom, active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    int textLeft = cap.left + 2;
    if (w->style & WS_SYSMENU) {
      HICON icon = HICON(SendMessageA(hwnd, WM_GETICON, ICON_SMALL, 0));
      if (!icon) icon = HICON(SendMessageA(hwnd, WM_GETICON, ICON_BIG, 0));
      // WM_GETICON runs the window's own procedure, which may destroy the window, so the pointer
      // is looked up again before use.
      if (!(w = W(hwnd))) {
        ReleaseDC(hwnd, dc);
        return;
      }
      if (!icon) icon = w->cls->iconSmall ? w->cls->iconSmall : w->cls->icon;
      RECT ir = IconRect(w);
      if (icon) DrawIconEx(dc, ir.left, ir.top, icon, ir.right - ir.left, ir.bottom - ir.top, 0, nullptr, DI_NORMAL);
      textLeft = ir.right + 2;
      DrawCloseBox(dc, CloseBoxRect(w));
    }
    RECT close = CloseBoxRect(w);
    // A close.left of 0 means there is no close box, and the text may run to the caption's end.
    RECT tr{textLeft, cap.top, close.left ? close.left - 2 : cap.right - 2, cap.bottom};
    LOGFONTA lf{};
    HFONT bold = nullptr;
    if (GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf)) {
      lf.lfWeight = FW_BOLD;
      bold = CreateFontIndirectA(&lf);
    }
    HGDIOBJ oldFont = bold ? SelectObject(dc, bold) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    DrawTextA(dc, w->text.c_str(), int(w->text.size()), &tr, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    if (bold) {
      // The font has to leave the DC before it is deleted.
      SelectObject(dc, oldFont);
      DeleteObject(bold);
    }
  }
  // Releasing also marks the DC's box dirty, which gets the frame presented later.
  ReleaseDC(hwnd, dc);
}

} // namespace w32::user

using namespace w32::user;

extern "C" {

// The reverse of ClientFromWindowRect: border 3 and caption 18 turn 0,0,100,50 into -3,-21,103,53.
// With no class to pass, DS_MODALFRAME does not count here, and the menu flag is ignored.
BOOL WINAPI AdjustWindowRectEx(LPRECT r, DWORD style, BOOL, DWORD exStyle) {
  if (!r) return FALSE;
  Frame f = FrameFor(style, exStyle, nullptr);
  r->left -= f.border;
  r->right += f.border;
  r->top -= f.border + f.caption;
  r->bottom += f.border;
  return TRUE;
}

} // extern "C"
