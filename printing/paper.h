// The paper a page is laid out for: its size and orientation, and the
// margin every page keeps. No Qt.
#pragma once

#include <optional>
#include <string_view>

enum class Paper { A4, Letter, A3 };

struct PageSize {
  double width = 0, height = 0;  // millimetres, as the paper is held
};

// PaperSize: ISO 216 A4 (210 x 297 mm) and A3 (297 x 420 mm), US Letter
// (8.5 x 11 inches, 215.9 x 279.4 mm); turned on its side when landscape.
PageSize PaperSize(Paper paper, bool landscape);

// PaperFromName: a4, letter or a3 in any case; nothing for any other text.
std::optional<Paper> PaperFromName(std::string_view name);

// kPageMargin: the margin on every side, millimetres; office printers print
// from about 5 mm of the edge, so 10 mm leaves room on every one.
inline constexpr double kPageMargin = 10;

// PageOptions: how a page is laid out, as the reader asked.
struct PageOptions {
  Paper paper = Paper::A4;
  bool landscape = false;
  bool mondayFirst = false;  // weeks from Monday (ISO 8601) instead of Sunday
  bool pairs = false;        // the month page: each day's stem-branch pair
  bool officers = false;     // the month page: each day's officer
  // The user's anniversaries (the list in force, through the days'
  // descriptions): the days marked, their names in the month page's cells
  // and in the year page's foot.
  bool anniversaries = false;
  bool advice = false;       // the month page: each day's 宜 and 忌, shortened
};
