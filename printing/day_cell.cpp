#include "printing/day_cell.h"

#include <algorithm>
#include <string>
#include <vector>

#include "holidays/holiday_status.h"
#include "printing/text_fit.h"

Ink DayNumberInk(const DayDescription& day) {
  if (day.holiday.status == HolidayStatus::Off) return Ink::Red;
  if (day.holiday.status == HolidayStatus::Work) return Ink::Black;
  return day.numberInk;
}

namespace {

// The share of the cell's height the number takes, by the rows under it.
double NumberShare(int rows) { return rows <= 1 ? 0.55 : rows == 2 ? 0.42 : 0.34; }

// The names written in `rows` rows: one a row, the last row holding the
// rest when there are more.
std::vector<std::string> NameRows(const DayDescription& day, int rows, const ScriptConverter& script) {
  std::vector<std::string> lines;
  if (rows <= 0) return lines;
  for (const std::string& title : day.anniversaries) {
    if (static_cast<int>(lines.size()) < rows) {
      lines.push_back(script(title));
    } else {
      lines.back() += " " + script(title);
    }
  }
  return lines;
}

}  // namespace

void LayOutDayCell(Page& page, const DayDescription& day, const PageRect& cell, const DayCellStyle& style,
                   const ScriptConverter& script) {
  const bool extraLine = (style.pair || style.officer) && day.inAlmanacYears;
  const bool advice = style.advice && day.inAlmanacYears;
  // The rows under the number, from the top: the lower line, the pair and
  // officer, the names, 宜 and 忌. Rows of names too small to read are left
  // out; every cell of a page drops the same ones.
  const int fixedRows = 1 + (extraLine ? 1 : 0) + (advice ? 2 : 0);
  const double inset = std::min(cell.width, cell.height) * 0.04;
  const auto rowHeight = [&](int rows) { return (cell.height * (1 - NumberShare(rows)) - inset) / rows; };
  int nameRows = std::max(style.anniversaryRows, 0);
  while (nameRows > 0 && rowHeight(fixedRows + nameRows) < style.leastPoints * kMillimetresPerPoint) --nameRows;
  const int rows = fixedRows + nameRows;
  const double numberHeight = cell.height * NumberShare(rows);
  const double row = rowHeight(rows);
  const auto rowBox = [&](int i) {
    return PageRect{cell.x + inset, cell.y + numberHeight + row * i, cell.width - 2 * inset, row};
  };

  // The badge's square; the same room is kept on the right, so that the day
  // number stays centred whether or not the day has a mark.
  const double badge = std::min(numberHeight * 0.62, cell.width * 0.24);
  const std::string_view mark = HolidayMark(day.holiday.status);
  if (!mark.empty()) {
    const PageRect square{cell.x + inset, cell.y + inset, badge, badge};
    page.boxes.push_back({square, InkRgb(day.holiday.ink), std::nullopt});
    page.texts.push_back(FittedText(script(mark), square, style.textPoints, kWhiteRgb));
  }
  // The anniversary mark: a small rose square in the room on the right, in
  // the corner where the grid draws its rose triangle.
  if (style.anniversaryMark && !day.anniversaries.empty()) {
    const double side = badge * 0.6;
    page.boxes.push_back({{cell.Right() - inset - side, cell.y + inset, side, side}, kRoseRgb, std::nullopt});
  }
  const PageRect numberBox{cell.x + inset + badge, cell.y + inset, cell.width - 2 * (inset + badge),
                           numberHeight - inset};
  page.texts.push_back(
      FittedText(std::to_string(day.day), numberBox, style.numberPoints, InkRgb(DayNumberInk(day)), TextAlign::Centre, true));

  int next = 0;
  if (!day.lowerLine.empty()) {
    page.texts.push_back(FittedText(script(day.lowerLine), rowBox(next), style.textPoints, InkRgb(day.lowerLineInk)));
  }
  ++next;
  if (extraLine) {
    const PageRect box = rowBox(next++);
    const double half = box.width / 2;
    if (style.pair && style.officer) {
      page.texts.push_back(FittedText(script(day.dayPair), {box.x, box.y, half, box.height}, style.textPoints, kBlackRgb));
      page.texts.push_back(FittedText(script(day.officer), {box.x + half, box.y, half, box.height}, style.textPoints,
                                      InkRgb(day.auspicious ? Ink::Orange : Ink::Black)));
    } else {
      const std::string_view text = style.pair ? day.dayPair : day.officer;
      const Ink ink = style.officer && day.auspicious ? Ink::Orange : Ink::Black;
      page.texts.push_back(FittedText(script(text), box, style.textPoints, InkRgb(ink)));
    }
  }
  // The names shrink to fit down to some two thirds of the row's size, then
  // are shortened: a cut name at about the size of its neighbours reads
  // better than a whole one in small print. The advice, long on every day,
  // is all at that smaller size.
  const double least = std::max(style.leastPoints, std::min(style.textPoints, row / kMillimetresPerPoint) * 0.65);
  const std::vector<std::string> names = NameRows(day, nameRows, script);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const TextRun run = ShortenedText(names[i], rowBox(next + static_cast<int>(i)), style.textPoints, least,
                                      kRoseRgb);
    if (!run.text.empty()) page.texts.push_back(run);
  }
  next += nameRows;
  if (!advice) return;
  for (const std::string_view part : {day.suitable, day.unsuitable}) {
    const PageRect box = rowBox(next++);
    if (part.empty()) continue;
    const TextRun run = ShortenedText(script(part), box, least, least, kBlackRgb, TextAlign::Left);
    if (!run.text.empty()) page.texts.push_back(run);
  }
}
