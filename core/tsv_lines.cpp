#include "core/tsv_lines.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

bool HoldsData(std::string_view content) {
  const std::size_t first = content.find_first_not_of(" \t");
  return first != std::string_view::npos && content[first] != '#';
}

}  // namespace

std::vector<TsvLine> TsvDataLines(std::string_view text) {
  std::vector<TsvLine> lines;
  std::size_t start = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  int number = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    const std::size_t length = (end == std::string_view::npos ? text.size() : end + 1) - start;
    std::string_view content = text.substr(start, stop - start);
    if (content.ends_with('\r')) content.remove_suffix(1);
    ++number;
    if (HoldsData(content)) lines.push_back({number, start, length, content});
    start += length;
  }
  return lines;
}
