// SolarTermOfDayNumber: the number 1..24 of the solar term whose moment
// falls on a civil day (days since 1899-12-30, Beijing time), else 0.
#pragma once

#include <span>

int SolarTermOfDayNumber(int day);

// SolarTermsOfDays: SolarTermOfDayNumber of the days in a row from firstDay,
// one for each element of `terms`, from one look at each year's term days.
void SolarTermsOfDays(int firstDay, std::span<int> terms);
