// DeltaTUncertaintySeconds: how far Delta T (TT - UT) of a moment may be
// from the value the service uses, in seconds (one standard error).
//
// Given:    decimalYear  the moment as a year with fraction, any value
// Returns:  the uncertainty in seconds, > 0
// Notes:    Published estimates, as Espenak & Meeus collect them for the
//           NASA Five Millennium Canon ("Uncertainty in Delta T"):
//           - up to 1600, Morrison & Stephenson (2004, J. Hist. Astron. 35,
//             327): sigma = 0.8 u^2 s, u = (year - 1820) / 100, and not
//             under the 20 s of the decade fluctuations of 1300..1600;
//           - 1600..1900, the telescopic era (Stephenson & Houlden 1986):
//             20 s in 1600, 5 s in 1700, 1 s in 1800, 0.1 s in 1900,
//             interpolated geometrically;
//           - 1900 to the end of the last observed year: 0.1 s.
//           After it Delta T is a prediction, and the predictions published
//           for this century part widely: for 2097 the service's table
//           (data/delta-t.tsv, extrapolated from the IERS values as Swiss
//           Ephemeris' table is) gives 92 s, Espenak & Meeus' polynomials
//           (NASA, 2006) 195 s and Morrison & Stephenson's long-term
//           parabola -20 + 32 u^2 (2004) 225 s. The uncertainty there is
//           - the spread of those three predictions, each counted from its
//             own value at the end of the last observed year (the two
//             formulas were fitted before it and already miss it by 6 and
//             47 s), plus
//           - 0.28 s for every year since then, the rate at which Espenak &
//             Meeus' prediction moved away from the observed values in the
//             twenty years after its data (74.8 s predicted for mid-2025,
//             68.95 s observed), plus the 0.1 s of the observed value,
//           and never less than the growth of Morrison & Stephenson's
//           0.8 u^2 since the end of the last observed year, which takes
//           over from 5785. So 0.1 s at the start of 2026, 6 s in
//           2030, 46 s in 2057, 102 s in 2089, 119 s in 2097, 235 s in 2150,
//           474 s in 3000 and 5348 s in 9999.
#pragma once

// The last year of data/delta-t.tsv whose value is observed; the later
// rows are a prediction.
constexpr int kLastObservedDeltaTYear = 2025;

double DeltaTUncertaintySeconds(double decimalYear);
