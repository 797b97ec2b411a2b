#include "holiday_import/ics_arrangement.h"

#include <chrono>
#include <memory>
#include <string>

#include "core/date_conversions.h"
#include "core/iso_date.h"
#include "core/printable_text.h"
#include "holiday_import/arrangement_date.h"
#include "holiday_import/holiday_names.h"
#include "holiday_import/ical_library.h"
#include "holiday_import/region_holiday_names.h"

namespace {

using Component = std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)>;

// The longest event taken: a holiday period is at most a few weeks long.
constexpr int kLongestEventDays = 60;

bool Contains(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

// StatusOfSummary: what the summary says its days are; None when it says
// neither. 班 in any form (上班, 补班) is work; 放假 is a period off, also
// in the notices' own words 放假调休 ("off, with days swapped"), so it is
// looked for before 调休, which alone names a make-up working day.
HolidayStatus StatusOfSummary(std::string_view summary) {
  if (Contains(summary, "班")) return HolidayStatus::Work;
  if (Contains(summary, "放假")) return HolidayStatus::Off;
  for (std::string_view work : {"调休", "調休"}) {
    if (Contains(summary, work)) return HolidayStatus::Work;
  }
  for (std::string_view off : {"休", "假期"}) {
    if (Contains(summary, off)) return HolidayStatus::Off;
  }
  return HolidayStatus::None;
}

// NameOfSummary: the summary without the words that say what its days are,
// without brackets and separators, and without the 补 of "补春节假期" (in
// make-up of the 春节 holiday).
std::string NameOfSummary(std::string_view summary) {
  std::string name(summary);
  for (std::string_view word : {"调休上班", "調休上班", "补班", "補班", "上班", "调休", "調休", "放假", "假期", "休息",
                                "休", "班", "(", ")", "（", "）", "[", "]", "【", "】", "·", ":", "："}) {
    for (std::size_t at = name.find(word); at != std::string::npos; at = name.find(word, at)) name.erase(at, word.size());
  }
  for (std::string_view makeUp : {"补", "補"}) {
    if (name.size() > makeUp.size() && name.starts_with(makeUp)) name.erase(0, makeUp.size());
  }
  return name;
}

// RegionStatusOfSummary: what another region's event says its days are:
// every event of such a calendar is a holiday, unless it says otherwise.
HolidayStatus RegionStatusOfSummary(std::string_view summary) {
  if (Contains(summary, "豁免上班")) return Contains(summary, "下午") ? HolidayStatus::Half : HolidayStatus::Off;
  if (Contains(summary, "班")) return HolidayStatus::Work;
  return HolidayStatus::Off;
}

// RegionNameOfSummary: the holiday's name in another region's event.
std::string RegionNameOfSummary(Region region, std::string_view summary, HolidayStatus status) {
  if (status == HolidayStatus::Work) return RegionHolidayName(region, NameOfSummary(summary));
  if (!Contains(summary, "豁免上班")) return RegionHolidayName(region, summary);
  std::string name(summary);
  for (std::string_view word : {"下午", "豁免上班", "(", ")", "（", "）"}) {
    for (std::size_t at = name.find(word); at != std::string::npos; at = name.find(word, at)) name.erase(at, word.size());
  }
  return RegionHolidayName(region, name);
}

// ValueText: a property's value as written in the file.
std::string ValueText(icalproperty* property) {
  const char* text = Ical().icalproperty_get_value_as_string(property);
  return text != nullptr ? text : "";
}

}  // namespace

ArrangementRead ReadIcsArrangement(std::string_view text, Region region) {
  // Without libical (a broken installation) the file is not read, and the
  // reader says why, as for any other file it cannot take.
  try {
    Ical();
  } catch (const IcalUnavailable& e) {
    return {{}, e.what()};
  }
  ArrangementRead read;
  read.arrangement.format = "ics";
  const std::string copy(text);
  Component calendar(Ical().icalparser_parse_string(copy.c_str()), Ical().icalcomponent_free);
  if (!calendar) return {{}, "not a valid iCalendar file"};
  // A file of one VEVENT parses as that event; a calendar holds its events.
  std::vector<icalcomponent*> events;
  if (Ical().icalcomponent_isa(calendar.get()) == ICAL_VEVENT_COMPONENT) {
    events.push_back(calendar.get());
  } else {
    for (icalcomponent* e = Ical().icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
         e != nullptr;
         e = Ical().icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
      events.push_back(e);
    }
  }
  for (icalcomponent* event : events) {
    icalproperty* start = Ical().icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    icalproperty* summaryProperty = Ical().icalcomponent_get_first_property(event, ICAL_SUMMARY_PROPERTY);
    if (start == nullptr || summaryProperty == nullptr) continue;
    const char* summaryText = Ical().icalproperty_get_summary(summaryProperty);
    const std::string summary = summaryText != nullptr ? summaryText : "";
    const HolidayStatus status = region == Region::CN ? StatusOfSummary(summary) : RegionStatusOfSummary(summary);
    const std::string startText = ValueText(start);
    if (status == HolidayStatus::None || startText.size() != 8) continue;  // not a day of the arrangement, or not all-day

    ImportedDay first;
    if (std::string wrong = ParseArrangementDate(startText, first); !wrong.empty()) {
      return {{}, (IsPrintableText(startText) ? startText : std::string("DTSTART")) + ": " + wrong};
    }
    const std::string where = IsoDateText(first.year, first.month, first.day);
    if (!IsPrintableText(summary)) return {{}, where + ": the event's summary is not valid UTF-8 text"};
    first.status = status;
    first.name = region == Region::CN ? CanonicalHolidayName(NameOfSummary(summary))
                                      : RegionNameOfSummary(region, summary, status);
    if (first.name.empty()) return {{}, where + ": the event \"" + summary + "\" names no holiday"};

    long long length = 1;
    if (icalproperty* end = Ical().icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
      ImportedDay last;
      const std::string endText = ValueText(end);
      // DTEND may name the day after 9999-12-31, which no DATE can hold.
      if (std::string wrong = ParseArrangementDate(endText, last); !wrong.empty()) {
        return {{}, where + ": the event's end " + (IsPrintableText(endText) ? endText : std::string()) + " is " + wrong};
      }
      length = DayNumberOfDate(last.year, last.month, last.day) - DayNumberOfDate(first.year, first.month, first.day);
    } else if (icalproperty* duration = Ical().icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
      const icaldurationtype d = Ical().icalproperty_get_duration(duration);
      length = d.is_neg ? -1 : static_cast<long long>(d.weeks) * 7 + d.days;
    }
    if (length < 1 || length > kLongestEventDays) {
      return {{}, where + ": the event \"" + summary + "\" does not span 1 to " + std::to_string(kLongestEventDays) +
                      " days"};
    }
    const std::chrono::sys_days firstDay = SysDaysOfDate(first.year, first.month, first.day);
    for (long long i = 0; i < length; ++i) {
      const std::chrono::year_month_day ymd{firstDay + std::chrono::days{i}};
      ImportedDay day = first;
      day.year = static_cast<int>(ymd.year());
      day.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
      day.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
      if (day.year > kLastYear) return {{}, where + ": the event runs past 9999-12-31"};
      read.arrangement.days.push_back(std::move(day));
    }
  }
  return read;
}
