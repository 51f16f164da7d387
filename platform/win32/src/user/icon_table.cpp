// The icon table: CopyIcon, DestroyIcon, the shared icons of modules and the cursor pixels for
// real host backends.
#include "icon_object.h"

#include <windows.h>

#include "w32/handle_table.h"
#include "w32/host_backend.h"
#include "w32/resources.h"

#include <memory>

namespace w32::icon {
namespace {
HandleTable<Icon> &Table() {
  static HandleTable<Icon> table(HandleTag::Icon);
  return table;
}
size_t &StockCount() {
  static size_t n = 0;
  return n;
}
} // namespace

Icon *Get(HICON h) { return Table().Get(h); }

HICON Add(Icon icon) {
  if (icon.stock) ++StockCount();
  return ToHandle<HICON>(Table().Add(std::make_unique<Icon>(std::move(icon))));
}

} // namespace w32::icon

namespace w32 {

size_t LiveIconCount() { return icon::Table().Live() - icon::StockCount(); }

// Shared icons belong to their module and go when it is freed; copies stay.
void ReleaseModuleIcons(HMODULE module) {
  std::vector<uint64_t> dying;
  icon::Table().ForEach([&](uint64_t h, const icon::Icon &i) {
    if (i.shared && i.module == module) dying.push_back(h);
  });
  for (uint64_t h : dying) icon::Table().Remove(ToHandle<HICON>(h));
}

bool GetCursorImage(HCURSOR cursor, CursorImage &out) {
  const icon::Icon *i = icon::Get(cursor);
  if (!i) return false;
  out.width = i->width;
  out.height = i->height;
  out.hotspot = i->hotspot;
  out.argb.resize(i->color.size());
  for (size_t p = 0; p < i->color.size(); ++p) {
    uint32_t a = i->alpha.empty() ? 0xFF : i->alpha[p];
    if (!i->mask[p])
      out.argb[p] = a << 24 | i->color[p];
    else
      out.argb[p] = i->color[p] ? 0xFF000000 : 0; // inverted pixels show black; a backend cannot invert
  }
  return true;
}

} // namespace w32

extern "C" HICON WINAPI CopyIcon(HICON hIcon) {
  const w32::icon::Icon *src = w32::icon::Get(hIcon);
  if (!src) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  w32::icon::Icon copy = *src;
  copy.shared = copy.stock = false;
  copy.module = nullptr;
  return w32::icon::Add(std::move(copy));
}

extern "C" BOOL WINAPI DestroyIcon(HICON hIcon) {
  const w32::icon::Icon *i = w32::icon::Get(hIcon);
  if (!i) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (i->shared || i->stock) return TRUE; // shared icons live with their module
  return w32::icon::Table().Remove(hIcon);
}

extern "C" BOOL WINAPI DestroyCursor(HCURSOR hCursor) { return DestroyIcon(hCursor); }
