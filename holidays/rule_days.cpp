#include "holidays/rule_days.h"
