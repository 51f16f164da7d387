// Memory-DC helpers for benchmarks that drive the GDI directly.
#pragma once

#include <windows.h>

namespace bench {

// A memory DC with a 32-bit colour bitmap of its own selected.
class MemoryTarget {
public:
  MemoryTarget(int width, int height);
  ~MemoryTarget();
  MemoryTarget(const MemoryTarget &) = delete;
  MemoryTarget &operator=(const MemoryTarget &) = delete;
  HDC dc() const { return dc_; }

private:
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

// The GDI calls of one ring-look dial paint of a square client area, with a label, made directly:
// a buffer compatible with the target, background, six shaded circles, face, thumb, label, one
// BitBlt back to the target.
class GdiDialPainter {
public:
  explicit GdiDialPainter(int side);
  ~GdiDialPainter();
  GdiDialPainter(const GdiDialPainter &) = delete;
  GdiDialPainter &operator=(const GdiDialPainter &) = delete;
  void Paint(HDC target);

private:
  int side_;
  HBRUSH face_ = nullptr;
  HBRUSH thumb_ = nullptr;
  HFONT font_ = nullptr;
};

} // namespace bench
