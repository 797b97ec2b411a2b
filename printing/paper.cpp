#include "printing/paper.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

PageSize PaperSize(Paper paper, bool landscape) {
  PageSize size;
  switch (paper) {
    case Paper::A4: size = {210, 297}; break;
    case Paper::Letter: size = {215.9, 279.4}; break;
    case Paper::A3: size = {297, 420}; break;
  }
  if (landscape) std::swap(size.width, size.height);
  return size;
}

std::optional<Paper> PaperFromName(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "a4") return Paper::A4;
  if (lower == "letter") return Paper::Letter;
  if (lower == "a3") return Paper::A3;
  return std::nullopt;
}
