// Fuzz target: typed text read as a number, by ToNumber and by the number
// boxes of the window (their text, their validator, their spin steps).
//
// Input:  two bytes of spin bounds and step, then the text.
// Checks: ToNumber equals an independent reading of the text's leading
//         number (strtod of the same characters, within rounding); the box
//         keeps whatever code writes; the validator accepts exactly the texts
//         of at most MaxLength digits; a step gives the truncated number plus
//         the step, held within the spin bounds.
#include <QApplication>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/numbers.h"
#include "fuzz/fuzz_checks.h"
#include "runtime/number_box.h"

namespace {

// LeadingNumber: the characters ToNumber reads (blanks, sign, digits, a
// fraction), and whether they hold a digit.
std::string LeadingNumber(std::string_view text, bool& anyDigit) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  anyDigit = false;
  auto digits = [&] {
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') { ++i; anyDigit = true; }
  };
  digits();
  if (i < text.size() && text[i] == '.') { ++i; digits(); }
  return std::string(text.substr(start, i - start));
}

// Close: equal within the rounding of a digit-by-digit sum.
bool Close(double a, double b) {
  if (std::isinf(a) || std::isinf(b)) return std::fabs(a) > 1e307 && std::fabs(b) > 1e307 && (a > 0) == (b > 0);
  return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int lower = data[0] % 50, upper = lower + data[0] / 50 * 40;  // lower <= upper
  const int step = static_cast<int>(data[1] % 7) - 3;
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);

  bool anyDigit = false;
  const std::string leading = LeadingNumber(text, anyDigit);
  const double n = ToNumber(text);
  if (!anyDigit) FUZZ_CHECK(n == 0);
  else FUZZ_CHECK(Close(n, std::strtod(leading.c_str(), nullptr)));
  FUZZ_CHECK(ToNumber(leading) == n);
  const int whole = TruncToInt(n);
  FUZZ_CHECK(std::fabs(whole) <= std::fabs(n) + 1e-9 || std::isinf(n));

  NumberBox box;
  box.SetSpinBounds(lower, upper);
  const QString written = QString::fromUtf8(text);
  box.SetText(written);
  FUZZ_CHECK(box.Text() == written);
  QString input = written;
  int pos = 0;
  const bool digitsOnly = std::all_of(written.begin(), written.end(),
                                      [](QChar c) { return c >= u'0' && c <= u'9'; });
  const bool acceptable = digitsOnly && written.size() <= box.MaxLength();
  FUZZ_CHECK((box.validate(input, pos) == QValidator::Acceptable) == acceptable);

  const double read = std::trunc(ToNumber(box.Text().toStdString()));
  box.stepBy(step);
  const double expected = std::clamp(read + step, static_cast<double>(lower), static_cast<double>(upper));
  FUZZ_CHECK(box.Text() == QString::number(static_cast<long long>(expected)));
  return 0;
}
