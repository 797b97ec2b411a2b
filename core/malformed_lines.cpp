#include "core/malformed_lines.h"

#include <map>

#include "core/tsv_lines.h"

namespace {

// The content of each data line, by its number.
std::map<int, std::string_view> LinesByNumber(std::string_view text) {
  std::map<int, std::string_view> lines;
  for (const TsvLine& line : TsvDataLines(text)) lines.emplace(line.number, line.content);
  return lines;
}

}  // namespace

MalformedLines MalformedLinesOf(std::string_view text, const std::vector<TsvLineProblem>& problems) {
  if (problems.empty()) return {};  // the usual case: the text is not walked again
  const std::map<int, std::string_view> lines = LinesByNumber(text);
  MalformedLines malformed;
  for (const TsvLineProblem& problem : problems) {
    const auto line = lines.find(problem.lineNumber);
    if (line != lines.end()) malformed.emplace(line->second);
  }
  return malformed;
}

std::string UnseenMalformedLine(const std::string& path, std::string_view text,
                                const std::vector<TsvLineProblem>& problems, const MalformedLines& seen) {
  const std::map<int, std::string_view> lines = LinesByNumber(text);
  MalformedLines left = seen;
  for (const TsvLineProblem& problem : problems) {
    const auto line = lines.find(problem.lineNumber);
    const std::string content = line == lines.end() ? std::string() : std::string(line->second);
    const auto match = left.find(content);
    if (match != left.end()) {
      left.erase(match);
      continue;
    }
    return path + ":" + std::to_string(problem.lineNumber) + ": " + problem.message +
           "; the file changed since it was read, so it is not replaced";
  }
  return {};
}
