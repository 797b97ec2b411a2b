#include "lunar_service/ephemeris.h"

#include <erfa.h>
#include <erfam.h>
#include <libnova/lunar.h>

#include <cmath>

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kJulianYear = 365.25;
constexpr double kJulianCentury = 36525.0;

// Mean light time of the Moon, days (384400 km at the speed of light).
constexpr double kMoonLightTime = 384400.0e3 / ERFA_CMPS / ERFA_DAYSEC;

// Beyond this many days from J2000 the long-term precession takes over.
constexpr double kLongTermFrom = 1000.0 * kJulianYear;

// The Moon's mean longitude W1, its secular terms in arcseconds, T in Julian
// centuries TT from J2000.
// ELP 2000-82B (Chapront-Touze & Chapront 1983; ELP 2000-82B as distributed
// by the Bureau des longitudes, the theory libnova implements): W1 =
// 218d18'59.95571" + 1732559343.73604" T - 5.8883" T^2 + ...
constexpr double kElpW1Rate = 1732559343.73604;
constexpr double kElpW1T2 = -5.8883;
// The Moon's tidal acceleration dn/dt: -23.8946"/cy^2 in ELP 2000-82B
// (Chapront-Touze & Chapront 1983); -25.82"/cy^2 in DE430 and DE431
// (Williams, Boggs & Folkner 2013, "DE430 Lunar Orbit, Physical Librations,
// and Surface Coordinates", JPL IOM 335-JW,DB,WF-20130722-016; Folkner et
// al. 2014, IPN Progress Report 42-196). The mean longitude takes half of
// it times T^2.
constexpr double kElpTidalAcceleration = -23.8946;
constexpr double kDe430TidalAcceleration = -25.82;
// The corrections to W1's constant and rate that ELP/MPP02 fitted to DE405
// over 1950-2060 (Chapront & Francou 2003, A&A 404, 735: Dw1_0, Dw1_1). Its
// T^2 correction (Dw1_2, DE405's tidal acceleration) is left out: the DE430
// value above takes its place, within 0.005" T^2. The corrections to the
// perigee, the node and the Earth-Moon barycentre move a new moon by under
// 0.05 s over 1800..2200 and are left out.
constexpr double kMppW1Constant = -0.07008;
constexpr double kMppW1Rate = -0.35106;
// eraMoon98's mean longitude, of the mean equinox of date (its source:
// elp1 = 481267.88123421 deg/cy, elp2 = -0.0015786 deg/cy^2, as in Meeus,
// Astronomical Algorithms, 2nd ed., ch. 47), against ELP 2000-82B's carried
// to the equinox of date by the IAU 2006 general precession in longitude
// p_A = 5028.796195" T + 1.1054348" T^2 (Capitaine et al. 2003, A&A 412,
// 567). Its constant is ELP's to 0.00002".
constexpr double kMeeusW1Rate = 481267.88123421 * 3600.0;
constexpr double kMeeusW1T2 = -0.0015786 * 3600.0;
constexpr double kPrecessionRate = 5028.796195;
constexpr double kPrecessionT2 = 1.1054348;

double Normalised(double angle) {
  angle = std::fmod(angle, kTwoPi);
  return angle < 0 ? angle + kTwoPi : angle;
}

// The longitude of a vector of the ICRS/J2000 equator on the mean ecliptic
// of date.
double MeanLongitude(double rm[3][3], double p[3]) {
  double q[3];
  eraRxp(rm, p, q);
  return std::atan2(q[1], q[0]);
}

double NutationInLongitude(double tt) {
  double dpsi = 0, deps = 0;
  eraNut00b(ERFA_DJ00, tt, &dpsi, &deps);
  return dpsi;
}

// The Sun's apparent direction (aberration included), ICRS/J2000 equator.
void SunDirection(double tt, double apparent[3]) {
  double pvh[2][3], pvb[2][3];
  eraEpv00(ERFA_DJ00, tt, pvh, pvb);  // status 1 (outside 1900-2100) is expected

  // Natural direction of the Sun from the Earth, and its distance in au.
  double sun[3] = {-pvh[0][0], -pvh[0][1], -pvh[0][2]};
  double distance = 0, direction[3];
  eraPn(sun, &distance, direction);

  // The Earth's barycentric velocity in units of c.
  double v[3];
  eraSxp(ERFA_AULT / ERFA_DAYSEC, pvb[1], v);
  const double bm1 = std::sqrt(1.0 - eraPdp(v, v));
  eraAb(direction, v, distance, bm1, apparent);
}

// The Moon's geocentric position at tt minus the light time, ICRS/J2000
// equator, its mean longitude corrected.
void MoonPosition(double tt, MoonTheory theory, double p[3]) {
  // Days the theory is run ahead so that W1 gains the correction.
  const double shift = MoonMeanLongitudeCorrection(tt, theory) / kElpW1Rate * kJulianCentury;
  const double t = tt - kMoonLightTime + shift;
  if (theory != MoonTheory::kShort) {
    ln_rect_posn moon{};
    ln_get_lunar_geo_posn(ERFA_DJ00 + t, &moon, 0.0);
    // Mean ecliptic of J2000 -> mean equator of J2000.
    const double eps0 = eraObl06(ERFA_DJ00, 0.0);
    const double c = std::cos(eps0), s = std::sin(eps0);
    p[0] = moon.X;
    p[1] = c * moon.Y - s * moon.Z;
    p[2] = s * moon.Y + c * moon.Z;
  } else {
    double pv[2][3];
    eraMoon98(ERFA_DJ00, t, pv);
    eraCp(pv[0], p);
  }
}

}  // namespace

double MoonMeanLongitudeCorrection(double tt, MoonTheory theory) {
  if (theory == MoonTheory::kFullAsPublished) return 0.0;
  const double t = tt / kJulianCentury;
  const double tidal = 0.5 * (kDe430TidalAcceleration - kElpTidalAcceleration);
  const double correction = kMppW1Constant + kMppW1Rate * t + tidal * t * t;
  if (theory == MoonTheory::kFull) return correction;
  // eraMoon98: first to ELP 2000-82B's W1 of date, then the same correction.
  const double toElp = (kElpW1Rate + kPrecessionRate - kMeeusW1Rate) * t +
                       (kElpW1T2 + kPrecessionT2 - kMeeusW1T2) * t * t;
  return toElp + correction;
}

void EclipticOfDateMatrix(double tt, double rm[3][3]) {
  if (std::fabs(tt) <= kLongTermFrom)
    eraEcm06(ERFA_DJ00, tt, rm);
  else
    eraLtecm(2000.0 + tt / kJulianYear, rm);
}

double SunApparentLongitude(double tt) {
  double p[3], rm[3][3];
  SunDirection(tt, p);
  EclipticOfDateMatrix(tt, rm);
  return Normalised(MeanLongitude(rm, p) + NutationInLongitude(tt));
}

double MoonApparentLongitude(double tt, MoonTheory theory) {
  double p[3], rm[3][3];
  MoonPosition(tt, theory, p);
  EclipticOfDateMatrix(tt, rm);
  return Normalised(MeanLongitude(rm, p) + NutationInLongitude(tt));
}

double MoonSunElongationInLongitude(double tt, MoonTheory theory) {
  double moon[3], sun[3], rm[3][3];
  MoonPosition(tt, theory, moon);
  SunDirection(tt, sun);
  EclipticOfDateMatrix(tt, rm);
  return Normalised(MeanLongitude(rm, moon) - MeanLongitude(rm, sun));
}
