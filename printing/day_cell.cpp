#include "printing/day_cell.h"

#include <algorithm>
#include <string>

#include "holidays/holiday_status.h"
#include "printing/text_fit.h"

Ink DayNumberInk(const DayDescription& day) {
  if (day.holiday.status == HolidayStatus::Off) return Ink::Red;
  if (day.holiday.status == HolidayStatus::Work) return Ink::Black;
  return day.numberInk;
}

void LayOutDayCell(Page& page, const DayDescription& day, const PageRect& cell, const DayCellStyle& style,
                   const ScriptConverter& script) {
  const bool extraLine = (style.pair || style.officer) && day.inAlmanacYears;
  // The rows from the top: the number, the lower line, and the pair and
  // officer when asked for.
  const double numberHeight = cell.height * (extraLine ? 0.42 : 0.55);
  const double lowerHeight = cell.height * (extraLine ? 0.30 : 0.45);
  const double inset = std::min(cell.width, cell.height) * 0.04;

  // The badge's square; the same room is kept on the right, so that the day
  // number stays centred whether or not the day has a mark.
  const double badge = std::min(numberHeight * 0.62, cell.width * 0.24);
  const std::string_view mark = HolidayMark(day.holiday.status);
  if (!mark.empty()) {
    const PageRect square{cell.x + inset, cell.y + inset, badge, badge};
    page.boxes.push_back({square, InkRgb(day.holiday.ink), std::nullopt});
    page.texts.push_back(FittedText(script(mark), square, style.textPoints, kWhiteRgb));
  }
  const PageRect numberBox{cell.x + inset + badge, cell.y + inset, cell.width - 2 * (inset + badge),
                           numberHeight - inset};
  page.texts.push_back(
      FittedText(std::to_string(day.day), numberBox, style.numberPoints, InkRgb(DayNumberInk(day)), TextAlign::Centre, true));

  if (!day.lowerLine.empty()) {
    const PageRect lowerBox{cell.x + inset, cell.y + numberHeight, cell.width - 2 * inset, lowerHeight - inset};
    page.texts.push_back(FittedText(script(day.lowerLine), lowerBox, style.textPoints, InkRgb(day.lowerLineInk)));
  }
  if (!extraLine) return;
  const double top = cell.y + numberHeight + lowerHeight;
  const double height = cell.height - numberHeight - lowerHeight - inset;
  const double half = (cell.width - 2 * inset) / 2;
  if (style.pair && style.officer) {
    page.texts.push_back(
        FittedText(script(day.dayPair), {cell.x + inset, top, half, height}, style.textPoints, kBlackRgb));
    page.texts.push_back(FittedText(script(day.officer), {cell.x + inset + half, top, half, height}, style.textPoints,
                                    InkRgb(day.auspicious ? Ink::Orange : Ink::Black)));
  } else {
    const std::string_view text = style.pair ? day.dayPair : day.officer;
    const Ink ink = style.officer && day.auspicious ? Ink::Orange : Ink::Black;
    page.texts.push_back(
        FittedText(script(text), {cell.x + inset, top, cell.width - 2 * inset, height}, style.textPoints, InkRgb(ink)));
  }
}
