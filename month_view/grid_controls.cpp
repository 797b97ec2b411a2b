#include "month_view/grid_controls.h"

GridControls gridControls;
