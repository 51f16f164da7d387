// The SDL2 host: each top-level window is a real, borderless window showing the platform's whole
// window rectangle (the platform draws the frame), scaled up by a whole factor on a high-density
// screen; SDL input becomes host input.
#pragma once

#include "driver.h"
#include "warning_tone.h"
#include "w32/host_backend.h"

#include <map>
#include <memory>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;
union SDL_Event;

namespace host {

class SdlBackend : public w32::HostBackend {
public:
  // nullptr when SDL finds no display. `scale` is the factor asked for, 0 to take the one the
  // primary display's density asks for.
  static std::unique_ptr<SdlBackend> Open(Driver &driver, int scale, std::string &error);
  ~SdlBackend() override;

  int Scale() const { return scale_; }

  bool HasDisplay() const override { return true; }
  void WindowCreated(HWND topLevel, const RECT &screenRect) override;
  void WindowDestroyed(HWND topLevel) override;
  void WindowShown(HWND topLevel, bool visible) override;
  void WindowMoved(HWND topLevel, const RECT &screenRect) override;
  void Present(HWND topLevel, const w32::SurfaceView &surface, const RECT &dirty) override;
  void SetCursor(HCURSOR cursor) override;
  void WaitForInput(int timeoutMs) override;
  void Beep(UINT type) override;

private:
  struct Window {
    SDL_Window *window = nullptr;
    SDL_Renderer *renderer = nullptr;
    SDL_Texture *texture = nullptr;
    int textureW = 0, textureH = 0;
    RECT rect{};
    bool dirty = false;
  };

  SdlBackend(Driver &driver, int scale) : driver_(driver), scale_(scale) {}
  Window *Find(unsigned sdlWindowId, HWND *hwnd = nullptr);
  void Destroy(Window &w);
  void Handle(const SDL_Event &e);
  void PresentDirty();
  void PostPointer(int kind, unsigned windowId, int x, int y, int button);

  void FollowActiveWindow();
  void LetGoOfKeyboard(const Window &w);

  Driver &driver_;
  const int scale_;        // desktop pixels per program pixel, along each axis
  HWND focused_ = nullptr; // the active window the desktop was last asked to focus
  bool refocus_ = false;   // a window that had the desktop's keyboard went away
  std::map<HWND, Window> windows_;
  std::map<HCURSOR, SDL_Cursor *> cursors_;
  POINT pointer_{0, 0};               // last pointer position in screen coordinates
  std::unique_ptr<WarningTone> tone_; // made on the first beep
};

} // namespace host
