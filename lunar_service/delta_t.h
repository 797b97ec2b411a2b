// DeltaTSeconds: TT - UT in seconds for a moment given as a decimal year.
//
// Given:    decimalYear  the moment as a year with fraction (2025.5 is about
//                        1 July 2025), any value
// Returns:  Delta T = TT - UT, in seconds
// Notes:    The yearly values of data/delta-t.tsv (a published model for
//           -500..2150, each value at 1 July of its year) are compiled in and
//           interpolated linearly. Outside that span the long-term parabola
//           -20 + 32 u^2, u = (year - 1820) / 100, is used, shifted by a
//           constant so that it joins the yearly values at each end.
#pragma once

double DeltaTSeconds(double decimalYear);
