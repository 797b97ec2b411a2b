#include "cli/ics_file.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <unordered_map>

#include "anniversaries/anniversary_date.h"
#include "anniversaries/anniversary_occurrences.h"
#include "cli/anniversary_list.h"
#include "cli/date_time_text.h"
#include "cli/term_list.h"
#include "almanac/day_description.h"
#include "almanac/holiday_periods.h"
#include "core/date_arithmetic.h"
#include "core/date_conversions.h"
#include "core/date_seconds.h"
#include "core/date_value.h"
#include "holiday_import/ical_library.h"

namespace {

using Component = std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)>;
using Property = std::unique_ptr<icalproperty, decltype(&icalproperty_free)>;

icaltimetype DateOnly(int year, int month, int day) {
  icaltimetype t = Ical().icaltime_null_date();
  t.year = year;
  t.month = month;
  t.day = day;
  return t;
}

icaltimetype UtcMoment(std::time_t seconds) {
  return Ical().icaltime_from_timet_with_zone(seconds, 0, Ical().icaltimezone_get_utc_timezone());
}

// SetTimeValue: a DTSTART, DTEND or DTSTAMP value, set from the text libical
// writes for it (YYYYMMDD, or YYYYMMDDTHHMMSSZ in UTC). libical holds no
// time after the year 3000 (icaltime_is_valid_time): set as a time, a moment
// of 3001..9999 is written 00000000T000000; set from its text, as given.
void SetTimeValue(icalproperty* property, icaltimetype t) {
  Ical().icalproperty_set_value_from_string(property, Ical().icaltime_as_ical_string(t),
                                            t.is_date ? "DATE" : "DATE-TIME");
}

icalproperty* NewTimeProperty(icalproperty_kind kind, icaltimetype t) {
  icalproperty* property = Ical().icalproperty_new(kind);
  SetTimeValue(property, t);
  return property;
}

// EndProperty: the end of an all-day event of `length` days from `first`:
// DTEND, the day after the last, as RFC 5545 has it for dates, or DURATION
// where that day would fall in the year 10000, which a DATE cannot write.
icalproperty* EndProperty(icaltimetype first, int length) {
  icaldurationtype duration = Ical().icaldurationtype_null_duration();
  duration.days = static_cast<unsigned int>(length);
  const icaltimetype end = Ical().icaltime_add(first, duration);
  if (end.year > kLastYear) return Ical().icalproperty_new_duration(duration);
  return NewTimeProperty(ICAL_DTEND_PROPERTY, end);
}

// A Beijing-time DateValue as seconds since 1970 UTC.
std::time_t UtcSecondsOf(DateValue beijing) {
  return static_cast<std::time_t>(UtcOfBeijingSeconds(LocalSecondsOf(beijing)).time_since_epoch().count());
}

// The texts of the events: summary, category and description are written
// in the reader's script here, and nowhere else.
struct EventTexts {
  icalcomponent* calendar;
  std::time_t stamp;
  const ScriptConverter& script;
};

icalcomponent* NewEvent(const EventTexts& texts, const std::string& uid, const std::string& summary,
                        const char* category) {
  icalcomponent* event = Ical().icalcomponent_new_vevent();
  Ical().icalcomponent_add_property(event, Ical().icalproperty_new_uid(uid.c_str()));
  Ical().icalcomponent_add_property(event, NewTimeProperty(ICAL_DTSTAMP_PROPERTY, UtcMoment(texts.stamp)));
  Ical().icalcomponent_add_property(event, Ical().icalproperty_new_summary(texts.script(summary).c_str()));
  Ical().icalcomponent_add_property(event, Ical().icalproperty_new_categories(texts.script(category).c_str()));
  Ical().icalcomponent_add_property(event, Ical().icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
  return event;
}

// An all-day event of `length` days from the given day: DTEND is the day
// after the last, as RFC 5545 has it for dates.
void AddDayEvent(const EventTexts& texts, int year, int month, int day, std::string_view kind,
                 const std::string& name, const char* category, int length = 1) {
  char uid[96];
  std::snprintf(uid, sizeof uid, "%04d%02d%02d-%.*s@qorvel", year, month, day, static_cast<int>(kind.size()),
                kind.data());
  icalcomponent* event = NewEvent(texts, uid, name, category);
  Ical().icalcomponent_add_property(event, NewTimeProperty(ICAL_DTSTART_PROPERTY, DateOnly(year, month, day)));
  Ical().icalcomponent_add_property(event, EndProperty(DateOnly(year, month, day), length));
  Ical().icalcomponent_add_component(texts.calendar, event);
}

// The holiday periods with a day in the year, whole (almanac/holiday_periods.h),
// and its make-up working days, in the order of the year's days: a period at
// its first day in the year, a working day at its day; then its afternoons
// off (Macau's), each at its day.
void AddHolidayEvents(const EventTexts& texts, int year) {
  const YearHolidays holidays = HolidaysOfYear(year);
  auto inYear = [year](const HolidayDay& d) { return d.year < year ? 0 : d.month * 100 + d.day; };
  std::size_t p = 0, w = 0;
  while (p < holidays.periods.size() || w < holidays.workdays.size()) {
    const bool workdayFirst =
        p == holidays.periods.size() ||
        (w < holidays.workdays.size() && inYear(holidays.workdays[w].day) <= inYear(holidays.periods[p].first));
    if (workdayFirst) {
      const HolidayWorkday& d = holidays.workdays[w++];
      AddDayEvent(texts, d.day.year, d.day.month, d.day.day, "workday", d.name + "调休上班", "调休上班");
    } else {
      const HolidayPeriod& period = holidays.periods[p++];
      AddDayEvent(texts, period.first.year, period.first.month, period.first.day, "holiday", period.name + "假期",
                  "法定节假日", period.days);
    }
  }
  for (const HolidayWorkday& h : holidays.halfDays) {
    AddDayEvent(texts, h.day.year, h.day.month, h.day.day, "halfday", h.name + "下午放假", "半日假");
  }
}

// PropertyText: one property as libical writes it (folded, CRLF line ends).
std::string PropertyText(const icalproperty* property) {
  char* written = Ical().icalproperty_as_ical_string_r(const_cast<icalproperty*>(property));
  std::string text = written != nullptr ? written : "";
  Ical().icalmemory_free_buffer(written);
  return text;
}

// The anniversaries' events (see IcsAnniversaries) as iCalendar text, in the
// order libical writes a component: BEGIN, the properties as added, the
// alarm, END. The properties that are the same in every event are written
// once; those that change (UID, days, summary, descriptions) are set on one
// set of properties and written per occurrence, the days once per day. Making and writing 100,000
// whole events spent most of the time in the allocator.
std::string AnniversaryEvents(const IcsAnniversaries& request, const EventTexts& texts) {
  const Component event(NewEvent(texts, "-", "-", "纪念日"), Ical().icalcomponent_free);
  icalproperty* uid = Ical().icalcomponent_get_first_property(event.get(), ICAL_UID_PROPERTY);
  icalproperty* summary = Ical().icalcomponent_get_first_property(event.get(), ICAL_SUMMARY_PROPERTY);
  // Between the summary and the days: the event's fixed properties.
  const std::string stamp = PropertyText(Ical().icalcomponent_get_first_property(event.get(), ICAL_DTSTAMP_PROPERTY));
  const std::string fixed =
      PropertyText(Ical().icalcomponent_get_first_property(event.get(), ICAL_CATEGORIES_PROPERTY)) +
      PropertyText(Ical().icalcomponent_get_first_property(event.get(), ICAL_TRANSP_PROPERTY));
  icalproperty* start = Ical().icalproperty_new_dtstart(Ical().icaltime_null_date());
  Ical().icalcomponent_add_property(event.get(), start);
  icalproperty* description = Ical().icalproperty_new_description("-");
  Ical().icalcomponent_add_property(event.get(), description);
  std::string alarmStart;
  icalproperty* alarmDescription = nullptr;
  if (request.remindDays >= 0) {
    icalcomponent* alarm = Ical().icalcomponent_new_valarm();
    Ical().icalcomponent_add_component(event.get(), alarm);
    icalproperty* action = Ical().icalproperty_new_action(ICAL_ACTION_DISPLAY);
    Ical().icalcomponent_add_property(alarm, action);
    icaltriggertype trigger = Ical().icaltriggertype_from_int(0);
    trigger.duration = Ical().icaldurationtype_null_duration();
    trigger.duration.is_neg = request.remindDays > 0 ? 1 : 0;
    trigger.duration.days = static_cast<unsigned int>(request.remindDays);
    icalproperty* triggerProperty = Ical().icalproperty_new_trigger(trigger);
    Ical().icalcomponent_add_property(alarm, triggerProperty);
    alarmDescription = Ical().icalproperty_new_description("-");
    Ical().icalcomponent_add_property(alarm, alarmDescription);
    alarmStart = "BEGIN:VALARM\r\n" + PropertyText(action) + PropertyText(triggerProperty);
  }

  std::unordered_map<DateValue, std::string> dayLines;  // the start and end lines of a day
  std::string text;
  const std::vector<Anniversary>& list = *request.list;
  for (int year = request.fromYear; year <= request.toYear; ++year) {
    for (const AnniversaryOccurrence& o : AnniversariesInYear(list, year)) {
      const Anniversary& a = list[o.index];
      const std::string title = texts.script(o.title);
      Ical().icalproperty_set_uid(uid, AnniversaryUid(a, o.year).c_str());
      Ical().icalproperty_set_summary(summary, title.c_str());
      Ical().icalproperty_set_description(description, texts.script(AnniversaryDescription(a, o)).c_str());
      text += "BEGIN:VEVENT\r\n";
      text += PropertyText(uid);
      text += stamp;
      text += PropertyText(summary);
      text += fixed;
      // About three anniversaries a year share each day: its two lines are
      // written once.
      auto [days, fresh] = dayLines.try_emplace(o.day);
      if (fresh) {
        const icaltimetype day = DateOnly(YearOf(o.day), MonthOf(o.day), DayOf(o.day));
        SetTimeValue(start, day);
        const Property end(EndProperty(day, 1), Ical().icalproperty_free);
        days->second = PropertyText(start) + PropertyText(end.get());
      }
      text += days->second;
      text += PropertyText(description);
      if (alarmDescription != nullptr) {
        Ical().icalproperty_set_description(alarmDescription, title.c_str());
        text += alarmStart;
        text += PropertyText(alarmDescription);
        text += "END:VALARM\r\n";
      }
      text += "END:VEVENT\r\n";
    }
  }
  return text;
}

}  // namespace

std::string AnniversaryUid(const Anniversary& a, int year) {
  // FNV-1a, 64 bits: fixed by its definition, so the UID is the same on
  // every machine and in every version.
  std::uint64_t hash = 14695981039346656037ULL;
  for (const unsigned char c : AnniversaryDateCode(a.date) + "\t" + a.name) {
    hash ^= c;
    hash *= 1099511628211ULL;
  }
  char uid[80];
  std::snprintf(uid, sizeof uid, "%016llx-%04d-anniversary@qorvel", static_cast<unsigned long long>(hash), year);
  return uid;
}

namespace {

// NewCalendar: an empty VCALENDAR with its fixed properties and its title.
Component NewCalendar(const std::string& title) {
  Component calendar(Ical().icalcomponent_new_vcalendar(), Ical().icalcomponent_free);
  Ical().icalcomponent_add_property(calendar.get(), Ical().icalproperty_new_version("2.0"));
  Ical().icalcomponent_add_property(calendar.get(), Ical().icalproperty_new_prodid("-//Qorvel//qorvel-cal//ZH"));
  Ical().icalcomponent_add_property(calendar.get(), Ical().icalproperty_new_calscale("GREGORIAN"));
  icalproperty* name = Ical().icalproperty_new_x(title.c_str());
  Ical().icalproperty_set_x_name(name, "X-WR-CALNAME");
  Ical().icalcomponent_add_property(calendar.get(), name);
  return calendar;
}

std::string CalendarText(const Component& calendar) {
  char* text = Ical().icalcomponent_as_ical_string_r(calendar.get());
  std::string result = text != nullptr ? text : "";
  Ical().icalmemory_free_buffer(text);
  return result;
}

}  // namespace

std::string IcsHolidayCalendar(int year, std::time_t stamp, const ScriptConverter& script) {
  const Component calendar = NewCalendar(script("Qorvel " + std::to_string(year) + " 节假日安排"));
  AddHolidayEvents({calendar.get(), stamp, script}, year);
  return CalendarText(calendar);
}

std::string IcsCalendar(int year, std::time_t stamp, const ScriptConverter& script,
                        const std::optional<IcsAnniversaries>& anniversaries) {
  const std::string title = script(year != 0 ? "Qorvel " + std::to_string(year) + " 节日与节气"
                                             : "Qorvel 纪念日 " + std::to_string(anniversaries->fromYear) + "–" +
                                                   std::to_string(anniversaries->toYear));
  const Component calendar = NewCalendar(title);
  const EventTexts texts{calendar.get(), stamp, script};

  for (int month = 1; year != 0 && month <= 12; ++month) {
    for (int day = 1, length = DaysInMonth(year, month); day <= length; ++day) {
      // Festivals exist only where the grid has a lower line: inside the lunar table.
      const DayDescription d = DescribeLunarDay(MakeDate(year, month, day, 0, 0, 0));
      if (!d.lunarFestival.empty()) {
        AddDayEvent(texts, year, month, day, "lunar-festival", std::string(d.lunarFestival), "农历节日");
      }
      if (!d.gregorianFestival.empty()) {
        AddDayEvent(texts, year, month, day, "gregorian-festival", std::string(d.gregorianFestival), "公历节日");
      }
      // A folk day's UID carries its own id, so that two on one day (上巳节
      // and 寒食节) stay two events.
      for (const FolkDay& folk : d.folkDays) {
        AddDayEvent(texts, year, month, day, "folk-" + std::string(folk.id), std::string(folk.name), "民俗节日");
      }
    }
  }

  if (year != 0) AddHolidayEvents(texts, year);

  for (const TermEntry& term : year != 0 ? TermList(year) : std::vector<TermEntry>{}) {
    char uid[64];
    std::snprintf(uid, sizeof uid, "%04d-term-%02d@qorvel", year, term.number);
    icalcomponent* event = NewEvent(texts, uid, term.name, "节气");
    Ical().icalcomponent_add_property(event,
                                      NewTimeProperty(ICAL_DTSTART_PROPERTY, UtcMoment(UtcSecondsOf(term.moment))));
    const std::string description = term.name + " " + DateTimeText(term.moment) + " (UTC+8)";
    Ical().icalcomponent_add_property(event, Ical().icalproperty_new_description(script(description).c_str()));
    Ical().icalcomponent_add_component(calendar.get(), event);
  }

  std::string result = CalendarText(calendar);
  if (anniversaries) {
    // The events go inside the calendar, before its last line.
    constexpr std::string_view kEnd = "END:VCALENDAR\r\n";
    const std::size_t end = result.rfind(kEnd);
    if (end != std::string::npos) result.insert(end, AnniversaryEvents(*anniversaries, texts));
  }
  return result;
}
