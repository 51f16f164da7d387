#include "sdl_backend.h"
#include "beep.h"
#include "scale.h"
#include "sdl_keys.h"
#include "sdl_wait.h"
#include "user_api.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

namespace host {
namespace {

// Window texts are Windows-1252; SDL wants UTF-8. The Latin-1 range covers what titles use.
std::string TitleUtf8(const char *text) {
  std::string out;
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; ++p) {
    if (*p < 0x80) {
      out += char(*p);
    } else if (*p < 0xA0) {
      out += '?';
    } else {
      out += char(0xC0 | (*p >> 6));
      out += char(0x80 | (*p & 0x3F));
    }
  }
  return out;
}

} // namespace

std::unique_ptr<SdlBackend> SdlBackend::Open(Driver &driver, int scale, std::string &error) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // Presses outside a window still reach it while a button is held, as with mouse capture.
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (!scale) {
    float dpi = 0;
    scale = SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 ? ScaleForDpi(dpi) : 1;
  }
  return std::unique_ptr<SdlBackend>(new SdlBackend(driver, scale));
}

SdlBackend::~SdlBackend() {
  for (auto &[hwnd, w] : windows_) Destroy(w);
  for (auto &[h, c] : cursors_) SDL_FreeCursor(c);
  tone_.reset();
  SDL_Quit();
}

void SdlBackend::Destroy(Window &w) {
  if (w.texture) SDL_DestroyTexture(w.texture);
  if (w.renderer) SDL_DestroyRenderer(w.renderer);
  if (w.window) SDL_DestroyWindow(w.window);
  w = Window{};
}

SdlBackend::Window *SdlBackend::Find(unsigned sdlWindowId, HWND *hwnd) {
  SDL_Window *sw = SDL_GetWindowFromID(sdlWindowId);
  for (auto &[h, w] : windows_)
    if (w.window && w.window == sw) {
      if (hwnd) *hwnd = h;
      return &w;
    }
  return nullptr;
}

void SdlBackend::WindowCreated(HWND topLevel, const RECT &r) {
  Window w;
  w.rect = r;
  int width = std::max<int>(1, r.right - r.left), height = std::max<int>(1, r.bottom - r.top);
  w.window = SDL_CreateWindow("", r.left * scale_, r.top * scale_, width * scale_, height * scale_,
                              SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
  if (!w.window) {
    SDL_Log("cannot create a window: %s", SDL_GetError());
    return;
  }
  w.renderer = SDL_CreateRenderer(w.window, -1, 0);
  if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
  windows_[topLevel] = w;
}

void SdlBackend::WindowDestroyed(HWND topLevel) {
  auto it = windows_.find(topLevel);
  if (it == windows_.end()) return;
  LetGoOfKeyboard(it->second);
  Destroy(it->second);
  windows_.erase(it);
}

void SdlBackend::WindowShown(HWND topLevel, bool visible) {
  driver_.WindowShown(topLevel, visible);
  auto it = windows_.find(topLevel);
  if (it == windows_.end() || !it->second.window) return;
  if (visible) {
    char title[256] = "";
    GetWindowTextA(topLevel, title, int(sizeof title));
    SDL_SetWindowTitle(it->second.window, TitleUtf8(title).c_str()); // for the task bar
    SDL_ShowWindow(it->second.window);
    SDL_RaiseWindow(it->second.window);
    it->second.dirty = true;
  } else {
    LetGoOfKeyboard(it->second);
    SDL_HideWindow(it->second.window);
  }
}

void SdlBackend::WindowMoved(HWND topLevel, const RECT &r) {
  auto it = windows_.find(topLevel);
  if (it == windows_.end() || !it->second.window) return;
  it->second.rect = r;
  SDL_SetWindowPosition(it->second.window, r.left * scale_, r.top * scale_);
  SDL_SetWindowSize(it->second.window, std::max<int>(1, r.right - r.left) * scale_,
                    std::max<int>(1, r.bottom - r.top) * scale_);
}

void SdlBackend::Present(HWND topLevel, const w32::SurfaceView &s, const RECT &dirty) {
  auto it = windows_.find(topLevel);
  if (it == windows_.end() || !it->second.renderer || !s.Valid()) return;
  Window &w = it->second;
  if (!w.texture || w.textureW != s.width || w.textureH != s.height) {
    if (w.texture) SDL_DestroyTexture(w.texture);
    // The surface's 0x00RRGGBB pixels are SDL's RGB888.
    w.texture = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, s.width, s.height);
    w.textureW = s.width;
    w.textureH = s.height;
    if (!w.texture) return;
    // Scaled up, each pixel becomes a crisp square; at 1 the copy to the window is one to one.
    SDL_SetTextureScaleMode(w.texture, SDL_ScaleModeNearest);
    SDL_UpdateTexture(w.texture, nullptr, s.pixels, int(s.stride * 4));
  } else {
    int l = std::clamp<int>(dirty.left, 0, s.width), t = std::clamp<int>(dirty.top, 0, s.height);
    int r = std::clamp<int>(dirty.right, 0, s.width), b = std::clamp<int>(dirty.bottom, 0, s.height);
    if (r <= l || b <= t) return;
    SDL_Rect area{l, t, r - l, b - t};
    SDL_UpdateTexture(w.texture, &area, s.Row(t) + l, int(s.stride * 4));
  }
  w.dirty = true;
}

// Shown once per wait rather than per Present, so a burst of paints costs one frame.
void SdlBackend::PresentDirty() {
  for (auto &[hwnd, w] : windows_) {
    if (!w.dirty || !w.renderer || !w.texture) continue;
    SDL_RenderClear(w.renderer);
    SDL_RenderCopy(w.renderer, w.texture, nullptr, nullptr);
    SDL_RenderPresent(w.renderer);
    w.dirty = false;
  }
}

void SdlBackend::SetCursor(HCURSOR cursor) {
  if (!cursor) {
    SDL_ShowCursor(SDL_DISABLE);
    return;
  }
  SDL_Cursor *&c = cursors_[cursor];
  if (!c) {
    w32::CursorImage image;
    if (w32::GetCursorImage(cursor, image) && image.width > 0 && image.height > 0 &&
        image.argb.size() >= size_t(image.width) * size_t(image.height)) {
      // The cursor grows with the windows it points into.
      std::vector<uint32_t> scaled;
      w32::SurfaceView view = ScaleUp({image.argb.data(), image.width, image.height, image.width}, scale_, scaled);
      SDL_Surface *s = SDL_CreateRGBSurfaceWithFormatFrom(view.pixels, view.width, view.height, 32,
                                                          int(view.stride * 4), SDL_PIXELFORMAT_ARGB8888);
      if (s) {
        c = SDL_CreateColorCursor(s, image.hotspot.x * scale_, image.hotspot.y * scale_);
        SDL_FreeSurface(s);
      }
    }
  }
  SDL_ShowCursor(SDL_ENABLE);
  SDL_SetCursor(c ? c : SDL_GetDefaultCursor());
}

void SdlBackend::PostPointer(int kind, unsigned windowId, int x, int y, int button) {
  HWND hwnd = nullptr;
  Window *w = Find(windowId, &hwnd);
  if (!w) return;
  w32::InputEvent e;
  e.kind = w32::InputEvent::Kind(kind);
  // The platform's own window position, not wherever the desktop put the real window; a scaled
  // window's pixels map back to the program pixel they show.
  e.screen = {w->rect.left + ToProgram(x, scale_), w->rect.top + ToProgram(y, scale_)};
  e.button = button;
  pointer_ = e.screen;
  w32::PostInputEvent(e);
}

void SdlBackend::Handle(const SDL_Event &e) {
  switch (e.type) {
  case SDL_MOUSEMOTION: PostPointer(w32::InputEvent::MouseMove, e.motion.windowID, e.motion.x, e.motion.y, 0); break;
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP: {
    int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                 : e.button.button == SDL_BUTTON_RIGHT  ? 1
                 : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                        : -1;
    if (button < 0) break;
    PostPointer(e.type == SDL_MOUSEBUTTONDOWN ? w32::InputEvent::ButtonDown : w32::InputEvent::ButtonUp,
                e.button.windowID, e.button.x, e.button.y, button);
    break;
  }
  case SDL_MOUSEWHEEL: {
    int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
    if (notches == 0) break;
    w32::InputEvent w;
    w.kind = w32::InputEvent::Wheel;
    w.screen = pointer_;
    w.wheelDelta = notches * 120; // WHEEL_DELTA per notch, away from the user positive
    w32::PostInputEvent(w);
    break;
  }
  case SDL_KEYDOWN:
  case SDL_KEYUP: {
    unsigned vk = VirtualKeyFromSdl(e.key.keysym.sym);
    if (!vk) break;
    w32::InputEvent k;
    k.kind = e.type == SDL_KEYDOWN ? w32::InputEvent::KeyDown : w32::InputEvent::KeyUp;
    k.vk = vk;
    k.repeat = e.key.repeat != 0; // auto-repeat arrives as further key-downs
    w32::PostInputEvent(k);
    break;
  }
  case SDL_WINDOWEVENT: {
    HWND hwnd = nullptr;
    Window *w = Find(e.window.windowID, &hwnd);
    if (!w) break;
    if (e.window.event == SDL_WINDOWEVENT_EXPOSED) w->dirty = true;
    // The desktop's own close (a key or a task-bar menu) is the window's close box.
    if (e.window.event == SDL_WINDOWEVENT_CLOSE) PostMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    break;
  }
  case SDL_QUIT:
    for (auto &[hwnd, w] : windows_) PostMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    break;
  default: break;
  }
}

void SdlBackend::WaitForInput(int timeoutMs) {
  driver_.Waiting();
  PresentDirty();
  FollowActiveWindow();
  SDL_Event e;
  // While the script or the screenshots have work, take only what is already there.
  if (driver_.OnIdle()) {
    while (SDL_PollEvent(&e)) Handle(e);
    return;
  }
  SDL_Window *any = nullptr;
  for (auto &[hwnd, w] : windows_)
    if ((any = w.window)) break;
  if (!WaitForSdlEvent(e, timeoutMs, any)) return;
  Handle(e);
  while (SDL_PollEvent(&e)) Handle(e);
}

// Keys reach the program only through the desktop window that has the keyboard, so that window
// follows the platform's active one: when another becomes active (a closed message box leaves the
// desktop with none), and when a window that had the keyboard goes away while the active one
// stays (without a window manager, a closed menu leaves it with none).
void SdlBackend::FollowActiveWindow() {
  HWND active = w32::ActiveTopLevel();
  if (active == focused_ && !refocus_) return;
  auto it = windows_.find(active);
  if (it == windows_.end() || !it->second.window || !IsWindowVisible(active)) {
    if (!active) focused_ = nullptr; // the next active window is new to the desktop, whichever it is
    return;                          // otherwise once it shows
  }
  focused_ = active;
  refocus_ = false;
  SDL_RaiseWindow(it->second.window);
  SDL_SetWindowInputFocus(it->second.window);
}

void SdlBackend::LetGoOfKeyboard(const Window &w) {
  if (w.window && SDL_GetKeyboardFocus() == w.window) refocus_ = true;
}

void SdlBackend::Beep(UINT) {
  CountBeep();
  if (!tone_) tone_ = std::make_unique<WarningTone>();
  tone_->Play();
}

} // namespace host
