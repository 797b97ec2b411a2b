#include "core/printable_text.h"

bool IsPrintableText(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      if (b < 0x20 || b == 0x7f) return false;
      ++i;
      continue;
    }
    std::size_t length = 0;
    char32_t cp = 0;
    if (b >= 0xc2 && b <= 0xdf) length = 2, cp = b & 0x1f;
    else if (b >= 0xe0 && b <= 0xef) length = 3, cp = b & 0x0f;
    else if (b >= 0xf0 && b <= 0xf4) length = 4, cp = b & 0x07;
    else return false;
    if (i + length > s.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xc0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3f);
    }
    if ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10ffff))) return false;
    if (cp >= 0xd800 && cp <= 0xdfff) return false;
    if (cp >= 0x80 && cp <= 0x9f) return false;
    i += length;
  }
  return true;
}
