// What the regions' holiday rules share: the Gregorian day of a lunar date
// or a term, Western Easter, and the substitute-day searches. No Qt.
#pragma once
