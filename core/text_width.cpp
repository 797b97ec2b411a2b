#include "core/text_width.h"

namespace {

bool IsContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

// SequenceLength: how many bytes the UTF-8 sequence led by `lead` takes:
// 1 for ASCII, 2..4 for a lead byte, 0 for a byte that leads nothing.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC0 && lead < 0xE0) return 2;
  if (lead >= 0xE0 && lead < 0xF0) return 3;
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  return 0;
}

}  // namespace

int DisplayWidth(std::string_view text) {
  int width = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
    bool whole = length > 1 && i + length <= text.size();
    for (std::size_t k = 1; whole && k < length; ++k)
      whole = IsContinuationByte(static_cast<unsigned char>(text[i + k]));
    if (whole) {
      width += 2;
      i += length;
    } else {
      width += 1;  // ASCII, or a byte of a malformed sequence
      i += 1;
    }
  }
  return width;
}

Padding CentrePadding(int textWidth, int width) {
  const int spare = width - textWidth;
  if (spare <= 0) return {};
  return {spare / 2, spare - spare / 2};
}

std::string Blanks(int count) { return count > 0 ? std::string(static_cast<std::size_t>(count), ' ') : std::string(); }

std::string PadRight(std::string_view text, int width) { return std::string(text) + Blanks(width - DisplayWidth(text)); }

std::string PadCentre(std::string_view text, int width) {
  const Padding padding = CentrePadding(DisplayWidth(text), width);
  return Blanks(padding.left) + std::string(text) + Blanks(padding.right);
}
