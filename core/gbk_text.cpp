#include "core/gbk_text.h"

#include "core/text_width.h"

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

int GbkLength(std::string_view text) { return DisplayWidth(text); }

std::string FirstCharacter(std::string_view text) {
  if (text.empty()) return {};
  std::size_t end = 1;
  while (end < text.size() && IsContinuationByte(text[end])) ++end;
  return std::string(text.substr(0, end));
}

std::string LastCharacter(std::string_view text) {
  if (text.empty()) return {};
  std::size_t start = text.size() - 1;
  while (start > 0 && IsContinuationByte(text[start])) --start;
  return std::string(text.substr(start));
}
