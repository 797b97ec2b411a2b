#include "core/utf8.h"

Utf8Sequence ReadUtf8(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t value = 0;
  if (lead >= 0xc2 && lead <= 0xdf) length = 2, value = lead & 0x1f;
  else if (lead >= 0xe0 && lead <= 0xef) length = 3, value = lead & 0x0f;
  else if (lead >= 0xf0 && lead <= 0xf4) length = 4, value = lead & 0x07;
  else return {};
  if (length > text.size() - at) return {};
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xc0) != 0x80) return {};
    value = (value << 6) | (next & 0x3f);
  }
  // The shortest form only (C0 and C1 leads are refused above), and no
  // surrogate or value past the last code point.
  if ((length == 3 && value < 0x800) || (length == 4 && (value < 0x10000 || value > 0x10ffff))) return {};
  if (value >= 0xd800 && value <= 0xdfff) return {};
  return {value, length};
}

bool IsWellFormedUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Sequence s = ReadUtf8(text, i);
    if (s.length == 0) return false;
    i += s.length;
  }
  return true;
}
