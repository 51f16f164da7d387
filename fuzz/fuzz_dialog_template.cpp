// Dialog templates from resources: any bytes are read or refused, never read past their end.
#include "user/dialog_template.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // A heap copy of exactly `size` bytes, so that ASan sees any read past the end.
  std::unique_ptr<uint8_t[]> copy(new uint8_t[size ? size : 1]);
  if (size) std::memcpy(copy.get(), data, size);
  w32::dlg::DialogTemplate t;
  bool ok = w32::dlg::ParseDialogTemplate(copy.get(), size, t);
  // Every item the reader returns was read whole from inside the template.
  size_t creation = 0;
  for (const auto &item : t.items) creation += item.creationData.size();
  if (ok && creation > size) std::abort();
  return 0;
}
