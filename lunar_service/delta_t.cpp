#include "lunar_service/delta_t.h"

#include <cmath>
#include <iterator>

namespace {

struct DeltaTRow {
  int year;
  double seconds;
};

// The rows of data/delta-t.tsv, generated into the build tree by CMake.
constexpr DeltaTRow kDeltaT[] = {
#include "delta_t_values.inc"
};
constexpr int kRows = static_cast<int>(std::size(kDeltaT));
static_assert(kRows > 2);

// The lookup below indexes by year, so the rows must be consecutive years.
constexpr bool Consecutive() {
  for (int i = 1; i < kRows; ++i)
    if (kDeltaT[i].year != kDeltaT[i - 1].year + 1) return false;
  return true;
}
static_assert(Consecutive(), "data/delta-t.tsv must list consecutive years");

double Parabola(double year) {
  const double u = (year - 1820.0) / 100.0;
  return -20.0 + 32.0 * u * u;
}

}  // namespace

double DeltaTSeconds(double decimalYear) {
  // Each value stands at 1 July, i.e. at year + 0.5.
  const double first = kDeltaT[0].year + 0.5;
  const double last = kDeltaT[kRows - 1].year + 0.5;
  if (!(decimalYear == decimalYear)) return kDeltaT[0].seconds;  // NaN
  if (decimalYear <= first) return Parabola(decimalYear) + (kDeltaT[0].seconds - Parabola(first));
  if (decimalYear >= last)
    return Parabola(decimalYear) + (kDeltaT[kRows - 1].seconds - Parabola(last));
  const double x = decimalYear - first;
  int i = static_cast<int>(std::floor(x));
  if (i > kRows - 2) i = kRows - 2;
  const double f = x - i;
  return kDeltaT[i].seconds + f * (kDeltaT[i + 1].seconds - kDeltaT[i].seconds);
}
