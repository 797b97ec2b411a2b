#include "core/printable_text.h"

#include "core/utf8.h"

bool IsPrintableText(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const Utf8Sequence c = ReadUtf8(s, i);
    if (c.length == 0) return false;
    // C0 controls, DEL and C1 controls.
    if (c.codePoint < 0x20 || (c.codePoint >= 0x7f && c.codePoint <= 0x9f)) return false;
    i += c.length;
  }
  return true;
}
