#include "month_view/test_seam.h"

TestSeamCounts testSeamCounts;
