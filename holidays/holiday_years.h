// The years a public-holiday arrangement can be given for: from 1949, the
// year the People's Republic's public holidays were first set, to the end of
// the calendar's range. An earlier date in an arrangement file is a
// mistake, and a face offers an import only for a year from then on.
#pragma once

constexpr int kFirstImportYear = 1949;
