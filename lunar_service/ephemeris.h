// The apparent geocentric ecliptic longitudes of the Sun and the Moon.
//
// Time argument: tt, days of Terrestrial Time from J2000.0 (JD 2451545.0 TT).
// Longitudes are in radians, 0..2pi, referred to the true ecliptic and
// equinox of date (nutation in longitude included).
#pragma once

// Which lunar theory gives the Moon's position.
// Both are held to the same corrected mean longitude of the Moon (see
// MoonMeanLongitudeCorrection below).
enum class MoonTheory {
  kFull,    // ELP 2000-82B (libnova), within a second of DE431 at new moons; about 2 ms
  kShort,   // ERFA's eraMoon98 (a Meeus-level series), within ~20 s; microseconds
  kFullAsPublished,  // ELP 2000-82B without the correction: for comparisons only
};

// MoonMeanLongitudeCorrection: what the service adds to the Moon's mean
// longitude W1 of a theory, in seconds of arc.
//
// Given:    tt      days TT from J2000.0
//           theory  the lunar theory
// Returns:  the correction, arcseconds (0 for kFullAsPublished)
// Notes:    ELP 2000-82B was fitted with a tidal acceleration of the Moon of
//           -23.8946"/cy^2; the JPL ephemerides DE430/DE431 have -25.82"/cy^2.
//           Half the difference times T^2, with the constant and rate
//           corrections of W1 that ELP/MPP02 fitted to DE405, brings the new
//           moons of 1850..2150 within a second of DE431 (they ran up to 6 s
//           early). eraMoon98's own secular terms already carry most of the
//           T^2 term; it gets what brings it to the same corrected W1.
//           Applied by evaluating the theory at tt + correction / (the rate
//           of W1): W1 moves by exactly the correction, and with it the
//           Moon's anomaly, its argument of latitude and (to 8 %) its
//           elongation, as they would in a theory fitted with the new value.
double MoonMeanLongitudeCorrection(double tt, MoonTheory theory);

// SunApparentLongitude: the Sun's apparent geocentric ecliptic longitude.
//
// Given:    tt  days TT from J2000.0
// Returns:  longitude in radians, 0..2pi
// Notes:    eraEpv00 (Earth heliocentric and barycentric position and
//           velocity) -> Sun direction is minus the Earth's heliocentric
//           position -> eraAb with the Earth's barycentric velocity (annual
//           aberration) -> rotation to the mean ecliptic and equinox of date
//           -> longitude -> plus the nutation in longitude of eraNut00b.
//           Leaving out a link moves the terms by minutes to hours.
double SunApparentLongitude(double tt);

// MoonApparentLongitude: the Moon's apparent geocentric ecliptic longitude.
//
// Given:    tt      days TT from J2000.0
//           theory  the lunar theory to use
// Returns:  longitude in radians, 0..2pi
// Notes:    The position is taken at tt minus the light time (1.28 s on a
//           mean distance). ELP 2000-82B as libnova gives it is referred to
//           the mean ecliptic and equinox of J2000 (whatever libnova's
//           documentation says): it is turned to the J2000 equator by the
//           J2000 obliquity and then to the ecliptic of date with ERFA. None
//           of libnova's own precession, nutation or Delta T is used.
double MoonApparentLongitude(double tt, MoonTheory theory);

// MoonSunElongationInLongitude: the Moon's apparent longitude minus the
// Sun's, 0..2pi; zero at new moon.
//
// Given:    tt      days TT from J2000.0
//           theory  the lunar theory to use
// Returns:  the difference in radians, 0..2pi
// Notes:    As the two longitudes above, with one precession matrix and
//           without the nutation in longitude, which cancels.
double MoonSunElongationInLongitude(double tt, MoonTheory theory);

// EclipticOfDateMatrix: the rotation from the ICRS/J2000 equator to the mean
// ecliptic and equinox of date.
//
// Given:    tt  days TT from J2000.0
// Returns:  rm  the rotation matrix
// Notes:    IAU 2006 precession (eraEcm06) within 1000 years of J2000; the
//           long-term precession of Vondrak et al. 2011 (eraLtecm) beyond,
//           where the IAU 2006 polynomials drift. The two agree to far better
//           than an arcsecond where they meet.
void EclipticOfDateMatrix(double tt, double rm[3][3]);
