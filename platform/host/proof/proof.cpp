// The platform's own proof program: a top-level window with a child pad that paints, follows the
// mouse (a click puts the marker there, a drag moves it) and the keyboard (arrows move the
// marker, space changes its colour). It ends when its window is closed.
#include <windows.h>

namespace {

constexpr int kPadId = 100;
constexpr int kMarker = 24; // marker diameter
const COLORREF kColours[] = {RGB(200, 40, 40), RGB(40, 140, 60), RGB(40, 70, 200)};

// The one pad's state, shared by painting and input; the marker is its centre in client
// coordinates.
struct Pad {
  POINT marker{60, 60};
  int colour = 0;
  bool dragging = false;
} g_pad;

// Repaints the whole client area, background first: the window class has no background brush and
// the invalidations ask for no erase, so an old marker would otherwise stay visible.
void PaintPad(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  HBRUSH back = CreateSolidBrush(RGB(250, 250, 240));
  FillRect(dc, &client, back);
  DeleteObject(back);
  HPEN grid = CreatePen(PS_SOLID, 1, RGB(220, 220, 210));
  HGDIOBJ oldPen = SelectObject(dc, grid);
  // Rectangle leaves out its right and bottom edges, so a width of 1 draws a single column of
  // pixels.
  for (int x = 0; x < client.right; x += 20) Rectangle(dc, x, 0, x + 1, client.bottom);
  for (int y = 0; y < client.bottom; y += 20) Rectangle(dc, 0, y, client.right, y + 1);
  // The old pen goes back first, as a pen still selected into a device context must not be
  // deleted.
  SelectObject(dc, oldPen);
  DeleteObject(grid);

  HBRUSH fill = CreateSolidBrush(kColours[g_pad.colour]);
  HGDIOBJ oldBrush = SelectObject(dc, fill);
  // A centre at 60 gives bounds from 48 to 72.
  Ellipse(dc, g_pad.marker.x - kMarker / 2, g_pad.marker.y - kMarker / 2, g_pad.marker.x + kMarker / 2,
          g_pad.marker.y + kMarker / 2);
  SelectObject(dc, oldBrush);
  DeleteObject(fill);

  SetBkMode(dc, TRANSPARENT);
  static const char kHint[] = "Click, drag, arrow keys, space";
  TextOutA(dc, 6, client.bottom - 20, kHint, int(sizeof kHint - 1));
  if (GetFocus() == hwnd) FrameRect(dc, &client, (HBRUSH)GetStockObject(BLACK_BRUSH));
  EndPaint(hwnd, &ps);
}

// Clamps the centre to the client area, so part of the disc may be cut off at an edge: from x = 5,
// the left arrow asks for -5 and gets 0.
void MoveMarker(HWND hwnd, int x, int y) {
  RECT client;
  GetClientRect(hwnd, &client);
  g_pad.marker.x = x < 0 ? 0 : x >= client.right ? client.right - 1 : x;
  g_pad.marker.y = y < 0 ? 0 : y >= client.bottom ? client.bottom - 1 : y;
  InvalidateRect(hwnd, nullptr, FALSE);
}

LRESULT CALLBACK PadProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
  case WM_PAINT:
    PaintPad(hwnd);
    return 0;
  case WM_LBUTTONDOWN:
    SetFocus(hwnd);
    // With the capture, moves and the release still arrive when a drag leaves the pad.
    SetCapture(hwnd);
    g_pad.dragging = true;
    // Captured coordinates can be negative: the cast reads 0xFFFB as -5, where 65531 would throw
    // the marker to the far edge.
    MoveMarker(hwnd, (short)LOWORD(lParam), (short)HIWORD(lParam));
    return 0;
  case WM_MOUSEMOVE:
    if (g_pad.dragging) MoveMarker(hwnd, (short)LOWORD(lParam), (short)HIWORD(lParam));
    return 0;
  case WM_LBUTTONUP:
    if (g_pad.dragging) ReleaseCapture();
    g_pad.dragging = false;
    return 0;
  case WM_KEYDOWN:
    switch (wParam) {
    case VK_LEFT: MoveMarker(hwnd, g_pad.marker.x - 10, g_pad.marker.y); break;
    case VK_RIGHT: MoveMarker(hwnd, g_pad.marker.x + 10, g_pad.marker.y); break;
    case VK_UP: MoveMarker(hwnd, g_pad.marker.x, g_pad.marker.y - 10); break;
    case VK_DOWN: MoveMarker(hwnd, g_pad.marker.x, g_pad.marker.y + 10); break;
    case VK_SPACE:
      // The modulus must match the length of kColours; after index 2 comes 0.
      g_pad.colour = (g_pad.colour + 1) % 3;
      InvalidateRect(hwnd, nullptr, FALSE);
      break;
    }
    return 0;
  case WM_SETFOCUS:
  // Either change repaints, since the black frame is drawn while the pad has the focus.
  case WM_KILLFOCUS:
    InvalidateRect(hwnd, nullptr, FALSE);
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK MainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
  case WM_CREATE:
    CreateWindowExA(WS_EX_CLIENTEDGE, "ProofPad", "", WS_CHILD | WS_VISIBLE, 10, 10, 300, 200, hwnd,
                    (HMENU)(INT_PTR)kPadId, ((LPCREATESTRUCTA)lParam)->hInstance, nullptr);
    return 0;
  case WM_SETFOCUS:
    // Keys go to the focused window, so the frame window hands the focus on to the pad.
    SetFocus(GetDlgItem(hwnd, kPadId));
    return 0;
  case WM_DESTROY:
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int nShowCmd) {
  WNDCLASSA pad{};
  pad.lpfnWndProc = PadProc;
  pad.hInstance = hInstance;
  pad.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  pad.lpszClassName = "ProofPad";
  WNDCLASSA main{};
  main.lpfnWndProc = MainProc;
  main.hInstance = hInstance;
  main.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  main.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  main.lpszClassName = "ProofMain";
  // Both classes must exist before the main window is created, because its WM_CREATE already
  // creates the pad.
  if (!RegisterClassA(&pad) || !RegisterClassA(&main)) return 1;

  // The client size leaves a margin of 10 around the 300 by 200 pad. Adjusting moves left and top
  // below zero, hence the differences below.
  RECT frame{0, 0, 320, 220};
  AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
  HWND hwnd = CreateWindowExA(0, "ProofMain", "Kolvane platform proof", WS_OVERLAPPEDWINDOW, 100, 100,
                              frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, hInstance,
                              nullptr);
  if (!hwnd) return 1;
  ShowWindow(hwnd, nShowCmd);
  UpdateWindow(hwnd);
  MSG msg;
  // Ends on 0 for WM_QUIT and also on -1 for an error.
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return int(msg.wParam);
}
