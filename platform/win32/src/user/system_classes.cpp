// The predefined window classes, registered once on the window manager's first class look-up.
#include "w32/system_classes.h"
#include "user/static_control.h"

#include <vector>

namespace w32 {

namespace {

bool registered = false; // constant-initialised: safe to read while static objects are made

// Constructed on first use: the modules add theirs while static objects are made, in no set order.
std::vector<void (*)()> &Added() {
  static std::vector<void (*)()> added;
  return added;
}

} // namespace

void EnsureSystemClasses() {
  if (registered) return;
  registered = true;
  controls::RegisterStaticClass();
  controls::RegisterButtonClass();
  controls::RegisterDialogClass();
  controls::RegisterMenuClass();
  for (auto registerClasses : Added()) registerClasses();
}

void AddSystemClasses(void (*registerClasses)()) {
  Added().push_back(registerClasses);
  if (registered) registerClasses();
}

} // namespace w32
