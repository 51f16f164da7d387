// Creation faults on request, so that callers' handling of a failed creation can be tested: the
// chosen creation returns NULL as the real call does when the system runs out of GDI resources.
#include "w32/gdi_internal.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace w32::gdi {
namespace {

struct Setting {
  unsigned failAt = 0; // 1-based creation to fail, counted from when it was set; 0 is off
  unsigned count = 0;
};

const char *const kKindNames[] = {"font", "brush", "bitmap", "region"};

// KOLVANE_FAIL_GDI=KIND:N[,KIND:N...], KIND one of font, brush, bitmap, region, N from 1 on.
// A bad value is reported on stderr and the whole setting ignored.
std::array<Setting, 4> FromEnvironment() {
  std::array<Setting, 4> s{};
  const char *env = std::getenv("KOLVANE_FAIL_GDI");
  if (!env || !*env) return s;
  std::string value = env;
  size_t at = 0;
  while (at <= value.size()) {
    size_t end = value.find(',', at);
    std::string item = value.substr(at, end == std::string::npos ? std::string::npos : end - at);
    size_t colon = item.find(':');
    int kind = -1;
    for (int k = 0; k < 4 && colon != std::string::npos; ++k)
      if (item.compare(0, colon, kKindNames[k]) == 0) kind = k;
    char *stop = nullptr;
    unsigned long n = kind < 0 ? 0 : std::strtoul(item.c_str() + colon + 1, &stop, 10);
    if (kind < 0 || n == 0 || n > 0xFFFFFFFFul || !stop || *stop || item[colon + 1] < '0' || item[colon + 1] > '9') {
      std::fprintf(stderr,
                   "KOLVANE_FAIL_GDI: bad item '%s' (expected KIND:N, KIND font, brush, bitmap or region, N >= 1); "
                   "no creation faults\n",
                   item.c_str());
      return {};
    }
    s[size_t(kind)].failAt = unsigned(n);
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return s;
}

std::array<Setting, 4> &Settings() {
  static std::array<Setting, 4> s = FromEnvironment();
  return s;
}

} // namespace

void SetCreationFaultInjection(CreationKind kind, unsigned n) { Settings()[size_t(kind)] = Setting{n, 0}; }

bool CreationFails(CreationKind kind) {
  Setting &s = Settings()[size_t(kind)];
  if (s.failAt == 0) return false;
  return ++s.count == s.failAt;
}

} // namespace w32::gdi
