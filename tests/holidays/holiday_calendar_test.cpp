#include <gtest/gtest.h>

#include "holidays/holiday_calendar.h"
