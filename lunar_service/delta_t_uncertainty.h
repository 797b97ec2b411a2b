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
//           - 1900 to the last observed value: 0.1 s;
//           - after it, a prediction: Morrison & Stephenson's parabola
//             again, and never less than one minute, as predictions of a
//             few decades have missed by tens of seconds.
#pragma once

// The last year of data/delta-t.tsv whose value is observed; the later
// rows are a prediction.
constexpr int kLastObservedDeltaTYear = 2025;

double DeltaTUncertaintySeconds(double decimalYear);
