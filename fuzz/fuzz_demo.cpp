// Storms of host input on the whole demo (storm/demo_storm.h): its main dialog, its about box and
// the boxes they open, driven through the host's script commands, WM_SYSCOMMAND with any id
// included. Around every command it checks that both dials' positions stay in their ranges and
// that every WM_HSCROLL posted carries a scroll code a dial sends, that dial's position in its
// high word and that dial as lParam, and goes to the dial's dialog; once the program has ended,
// that the live GDI objects, windows and icons are where they were before it started.
#include "storm/demo_storm.h"

#include "w32/gdi_internal.h"
#include "w32/host_backend.h"
#include "w32/resources.h"

#include <commctrl.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string g_line = "(start)";
unsigned long long g_operations = 0; // commands run in this process, for scripts/fuzz's figures

[[noreturn]] void Fail(const char *what) {
  std::fprintf(stderr, "fuzz_demo: %s (at '%s')\n", what, g_line.c_str());
  std::abort();
}

// One of the demo's two dials: a trackbar 1001 or 1002 in a dialog.
bool IsDial(HWND hwnd) {
  char cls[32] = "";
  GetClassNameA(hwnd, cls, sizeof cls);
  int id = GetDlgCtrlID(hwnd);
  return IsWindow(hwnd) && lstrcmpiA(cls, TRACKBAR_CLASSA) == 0 && (id == 1001 || id == 1002);
}

void ObserveMessage(bool posted, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!posted || msg != WM_HSCROLL) return;
  HWND dial = HWND(lParam);
  if (!IsDial(dial)) Fail("a WM_HSCROLL was posted that names no dial");
  if (hwnd != GetParent(dial)) Fail("a WM_HSCROLL was posted to another window than the dial's dialog");
  if (uint64_t(wParam) >> 32) Fail("a WM_HSCROLL's wParam is wider than 32 bits");
  UINT code = LOWORD(wParam);
  if (code > TB_THUMBTRACK && code != TB_ENDTRACK) Fail("a WM_HSCROLL carries a scroll code no dial sends");
  if (HIWORD(wParam) != WORD(SendMessageA(dial, TBM_GETPOS, 0, 0)))
    Fail("a WM_HSCROLL carries another position than the dial's");
}

class Checks : public storm::DemoWatcher {
public:
  void Before(const std::string &line) override {
    g_line = line;
    ++g_operations;
    // KOLVANE_STORM_TRACE=1: each command as it runs, to read what an input does.
    if (trace_) std::fprintf(stderr, "%s\n", line.c_str());
  }
  void After() override {
    for (HWND top : w32::TopLevelWindows()) {
      for (int id : {1001, 1002}) {
        HWND dial = GetDlgItem(top, id);
        if (!dial || !IsDial(dial)) continue;
        int min = int(SendMessageA(dial, TBM_GETRANGEMIN, 0, 0));
        int max = int(SendMessageA(dial, TBM_GETRANGEMAX, 0, 0));
        int pos = int(SendMessageA(dial, TBM_GETPOS, 0, 0));
        if (min <= max && (pos < min || pos > max)) Fail("a dial's position left its range");
      }
    }
  }

private:
  bool trace_ = std::getenv("KOLVANE_STORM_TRACE") != nullptr;
};

struct Counts {
  w32::gdi::LiveCounts gdi;
  size_t windows = 0, icons = 0;
};

Counts Now() { return Counts{w32::gdi::GetLiveCounts(), w32::LiveWindowCount(), w32::LiveIconCount()}; }

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  // One run that opens the about box first: what the program loads once and keeps for the
  // process's life (its icon, the link's hand cursor) is loaded before any run is measured.
  const uint8_t kAbout[] = {0, 8, 1, 0};
  storm::DemoWatcher none;
  storm::RunDemoStorm(kAbout, sizeof kAbout, none);
  w32::SetMessageObserver(&ObserveMessage);
  std::atexit([] { std::fprintf(stderr, "stat::storm_operations: %llu\n", g_operations); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  Counts start = Now();
  Checks checks;
  g_line = "(start)";
  storm::RunDemoStorm(data, size, checks);
  g_line = "(the end)";
  Counts end = Now();
  if (std::memcmp(&start.gdi, &end.gdi, sizeof start.gdi) != 0) {
    std::fprintf(stderr,
                 "fuzz_demo: live at the start and at the end: dcs %zu %zu, bitmaps %zu %zu, brushes %zu %zu, "
                 "pens %zu %zu, fonts %zu %zu, regions %zu %zu\n",
                 start.gdi.dcs, end.gdi.dcs, start.gdi.bitmaps, end.gdi.bitmaps, start.gdi.brushes, end.gdi.brushes,
                 start.gdi.pens, end.gdi.pens, start.gdi.fonts, end.gdi.fonts, start.gdi.regions, end.gdi.regions);
    Fail("GDI objects are left alive at the end");
  }
  if (end.windows != start.windows) Fail("windows are left alive at the end");
  if (end.icons != start.icons) Fail("icons are left alive at the end");
  return 0;
}
