#include "cli/display_width.h"

int DisplayWidth(std::string_view text) {
  int width = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    if (length > 1 && i + length <= text.size()) {
      width += 2;
      i += length;
    } else {
      width += 1;
      i += 1;
    }
  }
  return width;
}

std::string PadRight(std::string_view text, int width) {
  const int spare = width - DisplayWidth(text);
  std::string result(text);
  if (spare > 0) result.append(static_cast<std::size_t>(spare), ' ');
  return result;
}

std::string PadCentre(std::string_view text, int width) {
  const int spare = width - DisplayWidth(text);
  if (spare <= 0) return std::string(text);
  const int left = spare / 2;
  return std::string(static_cast<std::size_t>(left), ' ') + std::string(text) +
         std::string(static_cast<std::size_t>(spare - left), ' ');
}

