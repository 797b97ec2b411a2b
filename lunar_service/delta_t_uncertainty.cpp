#include "lunar_service/delta_t_uncertainty.h"

#include <algorithm>
#include <cmath>

namespace {

// Morrison & Stephenson's parabola, seconds.
double Parabola(double year) {
  const double u = (year - 1820.0) / 100.0;
  return 0.8 * u * u;
}

constexpr double kDecadeFluctuations = 20.0;  // 1300..1600
constexpr double kPredictionFloor = 60.0;     // after the last observed value
constexpr double kObserved = 0.1;             // 1900..the last observed value

// The telescopic era's standard errors, a century apart from 1600.
constexpr double kTelescopic[] = {20.0, 5.0, 1.0, 0.1};

}  // namespace

double DeltaTUncertaintySeconds(double year) {
  if (!(year == year)) return kPredictionFloor;  // NaN
  if (year > kLastObservedDeltaTYear + 1.0) return std::max(kPredictionFloor, Parabola(year));
  if (year >= 1900.0) return kObserved;
  if (year <= 1600.0) return std::max(kDecadeFluctuations, Parabola(year));
  const double x = (year - 1600.0) / 100.0;  // 0..3
  const int i = std::min(2, static_cast<int>(x));
  const double f = x - i;
  return kTelescopic[i] * std::pow(kTelescopic[i + 1] / kTelescopic[i], f);
}
