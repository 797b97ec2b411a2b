// Which solar term belongs to a Gregorian month or half-month. Term numbers:
// 1 立春 .. 22 冬至, 23 小寒 and 24 大寒 of January of the same year.
#pragma once

// 清明, whose eve is 寒食节.
constexpr int kQingmingTerm = 5;

// MonthOpeningTerm: the term that opens the solar month beginning during
// Gregorian month m: 2m-3 for February..December, 23 for January.
int MonthOpeningTerm(int month);

// HalfMonthTerm: the month-opening term for days 1..15, the mid-month term
// (one more) for days 16 on.
int HalfMonthTerm(int month, int day);
