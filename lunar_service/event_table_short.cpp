#include "lunar_service/event_table_short.h"

#include "core/date_conversions.h"

namespace {

const ShortTableSpan* SpanOfYear(int year) {
  for (int s = 0; s < kShortTableSpanCount; ++s)
    if (year >= kShortTableSpans[s].firstYear && year <= kShortTableSpans[s].lastYear)
      return &kShortTableSpans[s];
  return nullptr;
}

}  // namespace

void SpanPhaseMoments(const ShortTableSpan& span, int year, int quarter, PhaseMoments& phases) {
  phases.count = StreamMomentsOfDays(span.phase[quarter], DayNumberOfDate(year, 1, 1),
                                     DayNumberOfDate(year + 1, 1, 1), phases.moment, kMaxNewMoons);
  for (int i = 0; i < phases.count; ++i) phases.day[i] = DayNumberOfSeconds(phases.moment[i]);
}

void SpanYearEvents(const ShortTableSpan& span, int year, YearEvents& events) {
  for (int k = 0; k < kTermCount; ++k) {
    events.term[k] = StreamMoment(span.term[k], year - span.firstYear);
    events.termDay[k] = DayNumberOfSeconds(events.term[k]);
  }
  PhaseMoments newMoons;
  SpanPhaseMoments(span, year, 0, newMoons);
  for (int i = 0; i < newMoons.count; ++i) {
    events.newMoon[i] = newMoons.moment[i];
    events.newMoonDay[i] = newMoons.day[i];
  }
  events.newMoonCount = newMoons.count;
}

bool ShortTableYearEvents(int year, YearEvents& events) {
  const ShortTableSpan* span = SpanOfYear(year);
  if (!span) return false;
  SpanYearEvents(*span, year, events);
  return true;
}

bool ShortTablePhaseMoments(int year, int quarter, PhaseMoments& phases) {
  const ShortTableSpan* span = SpanOfYear(year);
  if (!span || quarter < 0 || quarter > 3) return false;
  SpanPhaseMoments(*span, year, quarter, phases);
  return true;
}
