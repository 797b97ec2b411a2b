// Numbers read from the entry fields: the text read as a number (an empty
// text reads as 0), and that number truncated toward zero.
#pragma once

#include "core/numbers.h"
#include "runtime/number_box.h"

inline double FieldNumber(const NumberBox* field) {
  return field ? ToNumber(field->Text().toStdString()) : 0;
}
inline int FieldInteger(const NumberBox* field) { return TruncToInt(FieldNumber(field)); }

// InRange: lower <= x <= upper with the tolerance of 1e-7 that every range
// test on a field's number uses.
inline bool InRange(double x, double lower, double upper) {
  return x >= lower - 1e-7 && x <= upper + 1e-7;
}
