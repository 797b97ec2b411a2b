#include "lunar_service/delta_t_uncertainty.h"

#include <algorithm>
#include <cmath>

#include "core/date_value.h"
#include "lunar_service/delta_t.h"

namespace {

// Morrison & Stephenson's standard error, 0.8 u^2 seconds.
double Parabola(double year) {
  const double u = (year - 1820.0) / 100.0;
  return 0.8 * u * u;
}

constexpr double kDecadeFluctuations = 20.0;  // 1300..1600
constexpr double kObserved = 0.1;             // 1900..the last observed value

// The telescopic era's standard errors, a century apart from 1600.
constexpr double kTelescopic[] = {20.0, 5.0, 1.0, 0.1};

// The end of the last observed year: the predictions start here.
constexpr double kPredictionStart = kLastObservedDeltaTYear + 1.0;

// How fast a prediction leaves the observed values, seconds a year: Espenak
// & Meeus' polynomial for 2005..2050 gives 74.8 s for mid-2025, 5.8 s above
// the observed 68.95 s, twenty years after its data.
constexpr double kDriftPerYear = 0.28;

// Morrison & Stephenson's long-term Delta T (2004), seconds.
double LongTermDeltaT(double year) {
  const double u = (year - 1820.0) / 100.0;
  return -20.0 + 32.0 * u * u;
}

// Espenak & Meeus' Delta T after 2005 (NASA Five Millennium Canon, 2006),
// seconds; from 2050 it bends to the long-term parabola, reached in 2150.
double EspenakMeeusDeltaT(double year) {
  if (year < 2050.0) {
    const double t = year - 2000.0;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
  }
  if (year < 2150.0) return LongTermDeltaT(year) - 0.5628 * (2150.0 - year);
  return LongTermDeltaT(year);
}

// The spread of the three predictions at `year`, each counted from its own
// value at the start of the predictions.
double PredictionSpread(double year) {
  const auto [low, high] = std::minmax({
      DeltaTSeconds(year) - DeltaTSeconds(kPredictionStart),
      EspenakMeeusDeltaT(year) - EspenakMeeusDeltaT(kPredictionStart),
      LongTermDeltaT(year) - LongTermDeltaT(kPredictionStart),
  });
  return high - low;
}

}  // namespace

double DeltaTUncertaintySeconds(double year) {
  if (!(year == year)) year = kLastYear;  // NaN: taken as the least known year
  if (year > kPredictionStart) {
    const double predicted = kObserved + PredictionSpread(year) + kDriftPerYear * (year - kPredictionStart);
    // Far ahead the error grows as Morrison & Stephenson's parabola does
    // from the last observation on.
    return std::max(predicted, Parabola(year) - Parabola(kPredictionStart));
  }
  if (year >= 1900.0) return kObserved;
  if (year <= 1600.0) return std::max(kDecadeFluctuations, Parabola(year));
  const double x = (year - 1600.0) / 100.0;  // 0..3
  const int i = std::min(2, static_cast<int>(x));
  const double f = x - i;
  return kTelescopic[i] * std::pow(kTelescopic[i + 1] / kTelescopic[i], f);
}
