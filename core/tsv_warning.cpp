#include "core/tsv_warning.h"

std::string TsvLineWarning(const std::string& path, const TsvLineProblem& problem) {
  return path + ":" + std::to_string(problem.lineNumber) + ": " + problem.message + "; line skipped";
}

std::string QuotedColumn(std::string_view column) { return "\"" + std::string(column) + "\""; }
