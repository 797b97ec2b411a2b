// SolarTermOfDayNumber: the number 1..24 of the solar term whose moment
// falls on a civil day (days since 1899-12-30, Beijing time), else 0.
#pragma once

int SolarTermOfDayNumber(int day);
