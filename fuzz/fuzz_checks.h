// Checks of the fuzz targets: a failed check prints what failed and aborts,
// which libFuzzer reports as a crash and keeps the input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#define FUZZ_CHECK(condition)                                                        \
  do {                                                                               \
    if (!(condition)) {                                                              \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                  \
    }                                                                                \
  } while (false)

// OneOf: text equals one of the entries of a table.
template <typename Table>
bool OneOf(std::string_view text, const Table& table) {
  for (std::string_view entry : table)
    if (text == entry) return true;
  return false;
}
