// kolvane-gallery: the pictures of docs/dial.md and docs/hyperlink.md, drawn by the controls
// themselves on the headless platform.
//
//   kolvane-gallery write DIR   writes DIR/<name>.png for every picture (docs/make-gallery.sh)
//   kolvane-gallery check DIR   draws every picture afresh and compares it with DIR/<name>.png
//                               pixel for pixel; a picture that differs is left in the working
//                               folder as <name>.png. Status 1 on any difference.
//
// Each picture is one top-level window of its own with the controls in it, brought into its
// state by the program's calls and by real input, then taken as the window's surface.
#include <afxwin.h>
#include <afxcmn.h>
#include <commctrl.h>

#include "KolvaneCtrl.h"
#include "hyperlink.h"

#include "host/png.h"
#include "w32/host_backend.h"
#include "w32/launch_hooks.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The pictures' windows: frames of the button-face colour that the framework routes, so that
// they reflect the static's colour query to a link.
const char kFrameClass[] = "KolvaneGalleryFrame";
const int kScreenX = 100, kScreenY = 100;
const int kDialSide = 96, kMargin = 4;

void RegisterFrameClass() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
  wc.lpszClassName = kFrameClass;
  RegisterClassA(&wc);
}

// Everything queued is handled and every window painted, as at the idle time of a message loop.
void Settle() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  AfxLockTempMaps();
  AfxUnlockTempMaps(TRUE);
}

// Input as a person gives it, at a point in the client area of `hwnd`.
void Input(w32::InputEvent::Kind kind, HWND hwnd, int x, int y) {
  POINT pt{x, y};
  ClientToScreen(hwnd, &pt);
  w32::InputEvent e;
  e.kind = kind;
  e.screen = pt;
  w32::PostInputEvent(e);
  Settle();
}

struct Frame {
  CWnd wnd;
  Frame(int cx, int cy) {
    wnd.CreateEx(0, kFrameClass, "", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, kScreenX, kScreenY, cx, cy, nullptr,
                 nullptr);
  }
  ~Frame() {
    wnd.DestroyWindow();
    Settle();
  }
};

// A dial in the pictures' set-up: a trackbar of 96 x 96 pixels, created by the control itself,
// 0..359 at 60 unless the picture says otherwise.
template <class Dial = CKolvaneCtrl> struct DialScene {
  Frame frame{kDialSide + 2 * kMargin, kDialSide + 2 * kMargin};
  Dial dial;
  // `before` runs before the window exists (what the geometry depends on); `after` once it does.
  DialScene(const std::function<void(Dial &)> &before, const std::function<void(Dial &)> &after) {
    if (before) before(dial);
    dial.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(kMargin, kMargin, kMargin + kDialSide, kMargin + kDialSide),
                &frame.wnd, 1001);
    dial.SetPos(60);
    if (after) after(dial);
    dial.Invalidate();
    Settle();
  }
  ~DialScene() { dial.DestroyWindow(); }
  HWND Top() const { return frame.wnd.m_hWnd; }
};

// A link to an address, attached to a static of the dialog font as a dialog's data exchange does.
struct LinkScene {
  Frame frame{188, 22};
  CHyperLink link;
  HFONT font = nullptr;
  explicit LinkScene(DWORD flags) {
    HWND hStatic = CreateWindowExA(0, "Static", "https://kolvane.example.org/controls", WS_CHILD | WS_VISIBLE | SS_LEFT,
                                   6, 4, 176, 14, frame.wnd.m_hWnd, (HMENU)1004, nullptr, nullptr);
    LOGFONTA lf{};
    lf.lfHeight = -11; // 8 points on a screen of 96 dots an inch
    std::strcpy(lf.lfFaceName, "MS Sans Serif");
    font = CreateFontIndirectA(&lf);
    SendMessageA(hStatic, WM_SETFONT, (WPARAM)font, FALSE);
    link.m_nLinkFlags = flags;
    link.SubclassWindow(hStatic);
    Settle();
  }
  ~LinkScene() {
    link.DestroyWindow();
    DeleteObject(font);
    w32::SetShellExecuteHook(nullptr);
  }
  HWND Top() const { return frame.wnd.m_hWnd; }
};

const DWORD kDefaultLinkFlags = LINK_UNDERLINE | LINK_FITTOTEXT | LINK_FOCUSONPRESS;

// A label of the subclass's own: the state of a switch.
class CSwitchCtrl : public CKolvaneCtrl {
public:
  CString FormatLabel() override { return GetPos() < 180 ? "Off" : "On"; }
};

struct Picture {
  std::string name;
  std::vector<uint32_t> pixels; // 0x00RRGGBB, row by row
  int width = 0, height = 0;
};

using Take = std::function<void(const std::string &name, HWND top)>;

// Every picture of the gallery, handed to `take` while its window shows it.
void MakeAll(const Take &take) {
  using Before = std::function<void(CKolvaneCtrl &)>;
  using After = std::function<void(CKolvaneCtrl &)>;
  auto dial = [&](const char *name, const Before &before, const After &after) {
    DialScene<> s(before, after);
    take(name, s.Top());
  };

  // Looks.
  dial("ring", nullptr, nullptr);
  dial("rotary", nullptr, [](CKolvaneCtrl &d) { d.SetRotaryStyle(true); });
  // Where the minimum sits, and which way the values grow.
  dial("zero-0", nullptr, [](CKolvaneCtrl &d) { d.SetPos(0); });
  dial("zero-90", nullptr, [](CKolvaneCtrl &d) {
    d.SetPos(0);
    d.SetZeroAngle(90);
  });
  dial("reversed", nullptr, [](CKolvaneCtrl &d) { d.SetReversed(true); });
  // Thumb radii: set before the window exists, the track follows them.
  dial(
      "thumb-4", [](CKolvaneCtrl &d) { d.SetThumbRadius(4); }, nullptr);
  dial(
      "thumb-10", [](CKolvaneCtrl &d) { d.SetThumbRadius(10); }, nullptr);
  dial(
      "rotary-thumb-10", [](CKolvaneCtrl &d) { d.SetThumbRadius(10); },
      [](CKolvaneCtrl &d) { d.SetRotaryStyle(true); });
  // Colours.
  dial("face-colour", nullptr, [](CKolvaneCtrl &d) { d.SetFaceColor(RGB(255, 255, 0)); });
  dial("thumb-colour", nullptr, [](CKolvaneCtrl &d) { d.SetThumbColor(RGB(0, 0, 255)); });
  dial("label-colour", nullptr, [](CKolvaneCtrl &d) { d.SetLabelColor(RGB(255, 0, 0)); });
  // Label fonts.
  dial("label-bold", nullptr, [](CKolvaneCtrl &d) { d.SetLabelBold(true); });
  dial("label-italic", nullptr, [](CKolvaneCtrl &d) { d.SetLabelItalic(true); });
  dial("label-underline", nullptr, [](CKolvaneCtrl &d) { d.SetLabelUnderline(true); });
  dial("label-height-20", nullptr, [](CKolvaneCtrl &d) { d.SetLabelHeight(20); });
  dial("label-face", nullptr, [](CKolvaneCtrl &d) {
    d.SetLabelFace("Comic Sans MS");
    d.SetLabelHeight(14);
  });
  // Label templates, and a subclass's own label.
  dial("template-percent", nullptr, [](CKolvaneCtrl &d) {
    d.SetRange(0, 100);
    d.SetPos(75);
    d.SetLabelFormat("%d %%");
  });
  dial("template-refused", nullptr, [](CKolvaneCtrl &d) { d.SetLabelFormat("%s"); });
  {
    DialScene<CSwitchCtrl> s(nullptr, [](CSwitchCtrl &d) { d.SetPos(200); });
    take("format-label", s.Top());
  }
  // States.
  dial("disabled", nullptr, [](CKolvaneCtrl &d) { d.EnableWindow(FALSE); });
  dial("disabled-rotary", nullptr, [](CKolvaneCtrl &d) {
    d.SetRotaryStyle(true);
    d.EnableWindow(FALSE);
  });
  dial("focused", nullptr, [](CKolvaneCtrl &d) { d.SetFocus(); });
  dial("focused-rotary", nullptr, [](CKolvaneCtrl &d) {
    d.SetRotaryStyle(true);
    d.SetFocus();
  });
  {
    // The button held down on the lower right diagonal, 135 degrees from the top.
    DialScene<> s(nullptr, nullptr);
    Input(w32::InputEvent::ButtonDown, s.dial.m_hWnd, 76, 76);
    take("dragging", s.Top());
    Input(w32::InputEvent::ButtonUp, s.dial.m_hWnd, 76, 76);
  }

  // The link's states.
  {
    LinkScene s(kDefaultLinkFlags);
    take("link-normal", s.Top());
  }
  {
    LinkScene s(kDefaultLinkFlags | LINK_HOTCOLOR);
    Input(w32::InputEvent::MouseMove, s.link.m_hWnd, 20, 6);
    take("link-hot", s.Top());
  }
  {
    LinkScene s(kDefaultLinkFlags);
    s.link.SetFocus();
    Settle();
    take("link-focused", s.Top());
  }
  {
    // Opened by a click (the shell answers that it opened the address), then the focus goes.
    LinkScene s(kDefaultLinkFlags);
    w32::SetShellExecuteHook([](const char *, int) -> INT_PTR { return 42; });
    Input(w32::InputEvent::ButtonDown, s.link.m_hWnd, 20, 6);
    Input(w32::InputEvent::ButtonUp, s.link.m_hWnd, 20, 6);
    Input(w32::InputEvent::MouseMove, s.frame.wnd.m_hWnd, 2, 2);
    s.frame.wnd.SetFocus();
    Settle();
    take("link-visited", s.Top());
  }
}

Picture Grab(const std::string &name, HWND top) {
  Picture p;
  p.name = name;
  const w32::SurfaceView *s = w32::TopLevelSurface(top);
  if (!s || !s->Valid()) return p;
  p.width = s->width;
  p.height = s->height;
  for (int y = 0; y < s->height; ++y) p.pixels.insert(p.pixels.end(), s->Row(y), s->Row(y) + s->width);
  return p;
}

bool ReadPng(const std::string &path, Picture &p) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return false;
  p.width = int(image.width);
  p.height = int(image.height);
  p.pixels.resize(size_t(p.width) * p.height);
  for (size_t i = 0; i < p.pixels.size(); ++i)
    p.pixels[i] = uint32_t(bytes[3 * i]) << 16 | uint32_t(bytes[3 * i + 1]) << 8 | bytes[3 * i + 2];
  return true;
}

bool WritePicture(const Picture &p, const std::string &path) {
  std::vector<uint32_t> pixels = p.pixels;
  w32::SurfaceView view{pixels.data(), p.width, p.height, p.width};
  std::string error;
  if (!host::WritePng(view, path, error)) {
    std::fprintf(stderr, "kolvane-gallery: %s\n", error.c_str());
    return false;
  }
  return true;
}

const char kRemake[] = "docs/make-gallery.sh";

int Check(const std::string &dir, const std::vector<Picture> &pictures) {
  int status = 0;
  std::set<std::string> drawn;
  for (const Picture &p : pictures) {
    drawn.insert(p.name + ".png");
    std::string kept = dir + "/" + p.name + ".png";
    Picture k;
    if (!ReadPng(kept, k)) {
      std::printf("%s: missing or unreadable; %s makes it\n", kept.c_str(), kRemake);
      WritePicture(p, p.name + ".png");
      status = 1;
      continue;
    }
    size_t differ = 0;
    if (k.width != p.width || k.height != p.height) {
      differ = p.pixels.size();
    } else {
      for (size_t i = 0; i < p.pixels.size(); ++i) differ += k.pixels[i] != p.pixels[i];
    }
    if (differ) {
      WritePicture(p, p.name + ".png");
      std::printf("%s: %zu pixels differ from what the controls draw now (%dx%d, kept %dx%d; drawn: %s);"
                  " if the change is meant, make the pictures again with %s and look at them\n",
                  kept.c_str(), differ, p.width, p.height, k.width, k.height,
                  (fs::current_path() / (p.name + ".png")).c_str(), kRemake);
      status = 1;
    }
  }
  // A picture kept that the gallery no longer draws would go stale unseen.
  std::error_code ec;
  for (const auto &entry : fs::directory_iterator(dir, ec)) {
    std::string file = entry.path().filename().string();
    if (entry.path().extension() == ".png" && !drawn.count(file)) {
      std::printf("%s: no longer drawn by the gallery; %s removes it\n", entry.path().c_str(), kRemake);
      status = 1;
    }
  }
  if (status == 0) std::printf("kolvane-gallery: %zu pictures as kept in %s\n", pictures.size(), dir.c_str());
  return status;
}

int Write(const std::string &dir, const std::vector<Picture> &pictures) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  std::set<std::string> drawn;
  for (const Picture &p : pictures) {
    if (!WritePicture(p, dir + "/" + p.name + ".png")) return 1;
    drawn.insert(p.name + ".png");
  }
  for (const auto &entry : fs::directory_iterator(dir, ec))
    if (entry.path().extension() == ".png" && !drawn.count(entry.path().filename().string()))
      fs::remove(entry.path(), ec);
  std::printf("kolvane-gallery: %zu pictures written to %s\n", pictures.size(), dir.c_str());
  return 0;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 3 || (std::strcmp(argv[1], "write") != 0 && std::strcmp(argv[1], "check") != 0)) {
    std::fprintf(stderr, "usage: kolvane-gallery write|check DIR\n");
    return 2;
  }
  InitCommonControls();
  RegisterFrameClass();
  std::vector<Picture> pictures;
  bool grabbed = true;
  MakeAll([&](const std::string &name, HWND top) {
    Settle();
    pictures.push_back(Grab(name, top));
    if (pictures.back().pixels.empty()) {
      std::fprintf(stderr, "kolvane-gallery: %s: no picture of its window\n", name.c_str());
      grabbed = false;
    }
  });
  if (!grabbed) return 1;
  return std::strcmp(argv[1], "write") == 0 ? Write(argv[2], pictures) : Check(argv[2], pictures);
}
