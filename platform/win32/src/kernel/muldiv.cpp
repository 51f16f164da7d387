#include <windows.h>

#include <climits>
#include <cstdint>

extern "C" int WINAPI MulDiv(int nNumber, int nNumerator, int nDenominator) {
  if (nDenominator == 0) return -1;
  int64_t p = int64_t(nNumber) * nNumerator;
  int64_t half = int64_t(nDenominator) / 2;
  // Round half away from zero: push the product away from zero before truncating.
  int64_t r = ((p < 0) == (nDenominator < 0)) ? (p + half) / nDenominator : (p - half) / nDenominator;
  if (r > INT_MAX || r < INT_MIN) return -1;
  return int(r);
}
