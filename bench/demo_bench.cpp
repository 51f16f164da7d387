// The demo's main dialog, built from its template with both dials attached, painted whole:
// frame, dialog background, the dials and the buttons, headless.
#include <afxwin.h>

#include <benchmark/benchmark.h>

#include "DemoDlg.h"
#include "alloc_count.h"
#include "floor.h"

namespace {

// Runs the modal dialog and, once it is set up and shown, paints it whole for a benchmark, then
// ends it.
class BenchDemoDlg : public CDemoDlg {
public:
  explicit BenchDemoDlg(benchmark::State &state) : state_(state) {}

protected:
  BOOL OnInitDialog() override {
    BOOL result = CDemoDlg::OnInitDialog();
    ShowWindow(SW_SHOW);
    CRect rc;
    GetWindowRect(&rc);
    Paint();
    Paint(); // caches and glyphs warm
    bench::PairedFloor floor(size_t(rc.Width()) * size_t(rc.Height()));
    {
      bench::HeapMeter heap(state_);
      for (auto _ : state_) {
        Paint();
        floor.Tick(state_);
      }
    }
    floor.Report(state_);
    EndDialog(IDOK);
    return result;
  }

private:
  void Paint() {
    ::RedrawWindow(m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
  benchmark::State &state_;
};

void BM_DemoDialogPaint(benchmark::State &state) {
  BenchDemoDlg dlg(state);
  if (dlg.DoModal() != IDOK) state.SkipWithError("the main dialog did not run");
}
BENCHMARK(BM_DemoDialogPaint)->Name("DemoDialogPaint");

} // namespace
